// What an attribute dialog's OK does to the drawing: the edited entity is
// replaced by its re-creation in one undo step (its own children with it,
// any other selected entity kept), or a curve is changed in place.
#pragma once

#include "model/entity_record.h"
#include "tools/framework/entity_recreation.h"

#include <cstdint>

class CQuendol2Doc;

// A pen code is line type x 10 + pen number.
inline std::int16_t PenNumberOf(std::int16_t penCode)
{
    return std::int16_t(penCode % 10);
}
inline std::int16_t LineTypeOf(std::int16_t penCode)
{
    return std::int16_t(penCode / 10);
}
inline std::int16_t PenCodeOf(int lineType, int penNumber)
{
    return std::int16_t(lineType * 10 + penNumber);
}

// The old entity's value of a group code, or 0 when it has none.
float ValueOfCode(const EntityRecord& entity, std::int16_t code);

// Replaces `edited` by the re-creation: a protected drawing and a
// re-creation outside the drawing area refuse with their message and leave
// the drawing and the selection as they were; otherwise the old entity and
// its own children go to the undo chain and the re-creation is added last.
// True when the drawing changed.
bool ReplaceEditedEntity(CQuendol2Doc& document, EntityRecord& edited, const Recreation& recreation);

// Gives a curve a new pen code and colour where it lies: no undo step, but a
// protected drawing refuses with its message, and a change marks the
// drawing modified. True when the curve changed.
bool ChangeCurveInPlace(CQuendol2Doc& document, EntityRecord& curve, std::int16_t penCode, COLORREF colour);
