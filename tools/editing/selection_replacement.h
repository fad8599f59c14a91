// The one commit of the select tool's move and grip edit: every selected
// entity is kept, dropped or made again by a rule, in one undo step that
// Edit > Undo takes back whole. Nothing is changed in place: the old entities
// go to the undo chain and their re-creations are added at the end of the
// list.
#pragma once

#include "model/entity_record.h"
#include "tools/editing/grip_geometry.h"
#include "tools/framework/entity_recreation.h"

#include <functional>
#include <span>

class CQuendol2Doc;

using SelectionRule = std::function<SelectionEdit(const EntityRecord& selected)>;

// Which entities a replacement takes and what becomes of the originals: the
// select tool's selection is state 3 and is replaced; the move tool's box is
// state 1; a copy keeps the originals and adds the re-creations as one
// addition.
// The records in the scope's state are found by a walk of the list, or
// among the candidates when the caller knows them: a superset of them, in
// list order (the select tool's pick, the edited entity with its members),
// so that a step costs what it touches.
struct SelectionScope {
    std::int16_t state = ES_SELECTED;
    bool copy = false;
    std::span<EntityRecord* const> candidates = {};
};

struct ReplacementResult {
    bool refused = false;                // nothing changed
    EntityRecord* firstAdded = nullptr;  // the first record added, or null
    bool roomRecreated = false;
};

// Applies the rule to every entity in the scope's state but the module
// record, in list order:
// - a protected drawing refuses with its message, and so does a drawing in
//   which a new record would leave the drawing area ("図面で扱える範囲を超える
//   座標を含むため、追加できません。", once): every selected entity goes back to
//   state 0 and nothing else changes;
// - a rule that keeps every entity and adds nothing (a copy: that re-creates
//   none and adds nothing) changes nothing either: the entities go back to
//   state 0 and the previous undo step stays whole for Undo;
// - a copy closes the previous undo step, puts every original back to state
//   0 and adds the new records as one addition (MarkOperationStart);
// - otherwise the previous undo step is closed, the kept entities go back
//   to state 0 (a member of a kept owner with it), the others leave the list
//   for the undo chain, and the new records are added. Placed parts'
//   members are linked to their headers again, the snap points follow (the
//   old ones are not found, the new ones are), and the step becomes a
//   replacement that one Undo swaps back (an addition, when nothing was
//   replaced).
// The new records go to the end of the list in the order of the entities
// they are made of: each entity's re-creation, then its edit's additions.
// In CAD-drawing mode the outline lines are built once after the last
// new record when a wall or room left the list or came into it, or the rule
// dropped outline lines, within the same step.
ReplacementResult ReplaceSelection(CQuendol2Doc& document, const SelectionRule& rule,
                                   SelectionScope scope = {});

// The move of the selection by (dx, dy) world mm: each selected entity by
// MoveFateOf and MovedCopyOf, a room's label keeping its place beside it.
// The selection among `candidates` when they are given (SelectionScope).
ReplacementResult MoveSelection(CQuendol2Doc& document, float dx, float dy, bool cadDrawingMode,
                                std::span<EntityRecord* const> candidates = {});
// The grip edit of the selection by the drag (GripEditOf).
ReplacementResult ReshapeSelection(CQuendol2Doc& document, const GripDrag& drag, bool cadDrawingMode,
                                   std::span<EntityRecord* const> candidates = {});
