// Appending the generated children of a symbol element (a fitting, stairs,
// a pillar): each child is a category-2 record that follows its owner in the
// list, on the owner's floor and layer, with colour 0.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "model/entity_record.h"

#include <cstdint>
#include <span>

// The direction of a vector as an angle is stored: degrees in [0, 360).
double StoredAngleOf(Point2 vector);

class SymbolChildWriter {
public:
    // `penCode` is the pen code of every child that does not name its own.
    SymbolChildWriter(EntityList& list, EntityRecord& parent, const EntityInput& input, std::int16_t penCode);

    void AddLine(Point2 from, Point2 to) const { AddLine(from, to, penCode_); }
    void AddLine(Point2 from, Point2 to, std::int16_t penCode) const;
    // An arc about `centre` from `startDegrees` to `endDegrees`; direction 1
    // runs counter-clockwise, 0 clockwise.
    void AddArc(Point2 centre, double radius, double startDegrees, double endDegrees, int direction) const;

private:
    void AddChild(std::int16_t kind, std::int16_t subkind, std::int16_t penCode,
                  std::span<const std::int16_t> codes, std::span<const float> values) const;

    EntityList& list_;
    EntityRecord& parent_;
    std::int16_t floor_;
    std::int16_t layer_;
    std::int16_t penCode_;
};
