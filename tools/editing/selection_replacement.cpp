#include "tools/editing/selection_replacement.h"

#include "document/outline_builder.h"
#include "document/outline_segments.h"
#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/editing/grip_edits.h"
#include "tools/editing/moved_copies.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

struct Planned {
    EntityRecord* entity;
    SelectionEdit edit;
};

void Deselect(EntityList& list, std::int16_t state)
{
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (e->state == state) e->state = ES_NORMAL;
    }
}

// Calls add(r) for every record that the plan adds, in the order they go
// to the end of the list: each entity's re-creation, then its edit's
// additions, in plan order. No other place orders them.
template <typename Add>
void ForEachAdded(const std::vector<Planned>& plan, Add&& add)
{
    for (const Planned& p : plan) {
        if (p.edit.fate == EditFate::Recreate) add(p.edit.recreation);
        for (const Recreation& r : p.edit.additions) add(r);
    }
}

// The fate of every selected entity. A member of an owner that stays stays
// too: its owner's re-creation would not make it again.
std::vector<Planned> PlanSelection(const EntityList& list, const SelectionRule& rule, std::int16_t state,
                                   std::span<EntityRecord* const> candidates)
{
    std::vector<Planned> plan;
    if (!candidates.empty()) plan.reserve(candidates.size());
    std::unordered_set<const EntityRecord*> kept;
    const auto plan1 = [&](EntityRecord* e) {
        if (e->state != state || e->kind == EK_MODULE) return;
        SelectionEdit edit = e->parent && kept.contains(e->parent) ? SelectionEdit{} : rule(*e);
        if (edit.fate == EditFate::Keep) kept.insert(e);
        plan.emplace_back(e, std::move(edit));
    };
    if (candidates.empty()) {
        for (EntityRecord* e = list.first(); e; e = e->next) plan1(e);
    } else {
        // In list order, a record given twice is given twice in a row.
        const EntityRecord* previous = nullptr;
        for (EntityRecord* e : candidates) {
            if (e && e != previous) plan1(e);
            previous = e;
        }
    }
    return plan;
}

// Whether placed parts take part: a header, or a member of one.
bool TouchesPlacedParts(const std::vector<Planned>& plan)
{
    const auto part = [](std::int16_t kind, std::int16_t category) {
        return kind == EK_PART_GROUP || category == CATEGORY_PART;
    };
    return std::ranges::any_of(plan, [&](const Planned& p) {
        return part(p.entity->kind, p.entity->category) ||
               std::ranges::any_of(p.edit.additions,
                                   [&](const Recreation& r) { return part(r.input.kind, r.category); });
    });
}

// Members of placed parts belong to the header of their sequence that is
// in the list (the last such header when there are more).
void RelinkPlacedParts(EntityList& list)
{
    std::unordered_map<std::int16_t, EntityRecord*> headers;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (e->kind == EK_PART_GROUP && e->category == CATEGORY_PART) headers[e->sequence] = e;
    }
    if (headers.empty()) return;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (e->kind == EK_PART_GROUP || e->category != CATEGORY_PART) continue;
        if (const auto found = headers.find(e->sequence); found != headers.end()) e->parent = found->second;
    }
}

// The label text of each room: its first text.
std::unordered_map<const EntityRecord*, const EntityRecord*> RoomLabels(
    const EntityList& list, std::span<EntityRecord* const> candidates)
{
    std::unordered_map<const EntityRecord*, const EntityRecord*> labels;
    const auto take = [&](const EntityRecord* e) {
        if (e->kind == EK_TEXT && e->parent && IsRoomKind(e->parent->kind)) labels.try_emplace(e->parent, e);
    };
    if (candidates.empty()) {
        for (const EntityRecord* e = list.first(); e; e = e->next) take(e);
    } else {
        // A selected room's label is selected with it.
        for (const EntityRecord* e : candidates) take(e);
    }
    return labels;
}

}  // namespace

ReplacementResult ReplaceSelection(CQuendol2Doc& document, const SelectionRule& rule, SelectionScope scope)
{
    EntityList& list = document.m_entities;
    UserServices& ui = document.GetUserServices();
    ReplacementResult result;
    if (RefuseWhenProtected(document.m_protection, ui)) {
        Deselect(list, scope.state);
        result.refused = true;
        return result;
    }
    std::vector<Planned> plan = PlanSelection(list, rule, scope.state, scope.candidates);
    bool storable = true;
    ForEachAdded(plan, [&](const Recreation& r) { storable = storable && RecreationStorable(document, r); });
    if (!storable) {
        ui.ShowMessage(kOutsideDrawingAreaMessage);
        Deselect(list, scope.state);
        result.refused = true;
        return result;
    }
    // A copy only adds: what it drops stays where it is.
    const bool changes = std::ranges::any_of(plan, [&](const Planned& p) {
        return p.edit.fate == EditFate::Recreate || (p.edit.fate == EditFate::Drop && !scope.copy) ||
               !p.edit.additions.empty();
    });
    if (!changes) {
        Deselect(list, scope.state);
        return result;
    }

    list.CommitOperation(document.m_snapPoints);
    for (const Planned& p : plan) {
        p.entity->state = p.edit.fate == EditFate::Keep || scope.copy ? ES_NORMAL : ES_MARKED_FOR_REMOVAL;
    }
    // The outline lines follow the walls and rooms: they are built again when
    // one of them leaves the list or comes into it (the document tells which
    // came), whoever owns the lines about it, and outline lines a rule
    // dropped come back with them.
    bool outlinesChange = false;
    for (const Planned& p : plan) {
        const bool leaves = p.edit.fate != EditFate::Keep && !scope.copy;
        if ((leaves && OutlineGraphOf(*p.entity)) ||
            (p.edit.fate == EditFate::Drop && IsGeneratedOutline(*p.entity)))
            outlinesChange = true;
    }
    // The old entities leave the list before their re-creations come: a
    // re-creation then crosses only what stays in the drawing, and its snap
    // points include no crossing with the place it left. The plan holds
    // every entity marked, in list order: no walk of the list finds them.
    if (!scope.copy) {
        std::vector<EntityRecord*> marked;
        marked.reserve(plan.size());
        for (const Planned& p : plan) marked.push_back(p.entity);
        list.CollectMarked(marked);
    }
    // A wall or room added in CAD-drawing mode would rebuild the outlines at
    // once and close the step over the re-creations before it.
    document.HoldOutlineRebuild();
    ForEachAdded(plan, [&](const Recreation& r) {
        EntityRecord* added = AddRecreation(document, r);
        if (!added) return;
        if (!result.firstAdded) result.firstAdded = added;
        if (r.route == RecreationRoute::Room) result.roomRecreated = true;
    });
    if (document.ReleaseOutlineRebuild()) outlinesChange = true;
    if (scope.candidates.empty() || TouchesPlacedParts(plan)) RelinkPlacedParts(list);
    const bool outlinesRebuilt = g_cadDrawingMode && result.firstAdded && outlinesChange;
    if (outlinesRebuilt) document.RebuildOutlinesInStep(result.firstAdded);
    if (outlinesRebuilt) {
        document.m_snapPoints.TakeOwnerStates();
    } else {
        // The entities kept in the list, the only ones whose state changed;
        // those that left are not found until Undo brings them back, and the
        // re-creations are new.
        std::vector<const EntityRecord*> kept;
        for (const Planned& p : plan) {
            if (p.edit.fate == EditFate::Keep || scope.copy) kept.push_back(p.entity);
        }
        document.m_snapPoints.TakeOwnerStates(kept);
    }
    if (!result.firstAdded) return result;
    // The rebuild took the old outlines out: the step is already a replacement.
    if (list.undoState() == UNDO_REPLACED) return result;
    if (scope.copy || !list.undoChain()) {
        list.MarkOperationStart(result.firstAdded, ui);
    } else {
        list.MarkReplacement(result.firstAdded);
    }
    return result;
}

ReplacementResult MoveSelection(CQuendol2Doc& document, float dx, float dy, bool cadDrawingMode,
                                std::span<EntityRecord* const> candidates)
{
    const auto labels = RoomLabels(document.m_entities, candidates);
    SelectionScope scope;
    scope.candidates = candidates;
    return ReplaceSelection(
        document,
        [&](const EntityRecord& e) {
            // One edit, returned where the plan takes it.
            SelectionEdit edit{MoveFateOf(e, cadDrawingMode), {}};
            if (edit.fate != EditFate::Recreate) return edit;
            const auto label = labels.find(&e);
            std::optional<Recreation> copy =
                MovedCopyOf(e, dx, dy, label != labels.end() ? label->second : nullptr);
            if (copy) {
                edit.recreation = std::move(*copy);
            } else {
                edit.fate = EditFate::Keep;
            }
            return edit;
        },
        scope);
}

ReplacementResult ReshapeSelection(CQuendol2Doc& document, const GripDrag& drag, bool cadDrawingMode,
                                   std::span<EntityRecord* const> candidates)
{
    SelectionScope scope;
    scope.candidates = candidates;
    return ReplaceSelection(
        document, [&](const EntityRecord& e) { return GripEditOf(e, drag, cadDrawingMode); }, scope);
}
