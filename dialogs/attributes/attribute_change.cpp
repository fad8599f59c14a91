#include "dialogs/attributes/attribute_change.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "tools/editing/selection_replacement.h"

#include <utility>
#include <vector>

namespace {

// The state the replacement takes: no tool leaves an entity in it, so only
// the edited entity and its own children are replaced, while every other
// selected entity (state 3) stays as it is.
constexpr std::int16_t kEditedState = 5;

}  // namespace

float ValueOfCode(const EntityRecord& entity, std::int16_t code)
{
    for (std::size_t i = 0; i < entity.codes.size() && i < entity.values.size(); ++i) {
        if (entity.codes[i] == code) return entity.values[i];
    }
    return 0.0f;
}

bool ReplaceEditedEntity(CQuendol2Doc& document, EntityRecord& edited, const Recreation& recreation)
{
    // The edited entity and its members, in list order: only an entity of
    // a kind that can own members is looked for in the list.
    std::vector<std::pair<EntityRecord*, std::int16_t>> taken;
    std::vector<EntityRecord*> candidates;
    const auto take = [&](EntityRecord* e) {
        taken.emplace_back(e, e->state);
        candidates.push_back(e);
        e->state = kEditedState;
    };
    if (CanOwnMembers(edited.kind)) {
        for (EntityRecord* e = document.m_entities.first(); e; e = e->next) {
            if (e == &edited || e->parent == &edited) take(e);
        }
    } else {
        take(&edited);
    }
    SelectionScope scope{kEditedState, false};
    scope.candidates = candidates;
    const ReplacementResult result = ReplaceSelection(
        document,
        [&](const EntityRecord& e) {
            if (&e != &edited) return SelectionEdit{EditFate::Drop, {}};
            return SelectionEdit{EditFate::Recreate, recreation};
        },
        scope);
    if (result.refused) {
        for (auto& [entity, state] : taken) entity->state = state;
        return false;
    }
    return result.firstAdded != nullptr;
}

bool ChangeCurveInPlace(CQuendol2Doc& document, EntityRecord& curve, std::int16_t penCode, COLORREF colour)
{
    if (RefuseWhenProtected(document.m_protection, document.GetUserServices())) return false;
    curve.state = ES_NORMAL;
    curve.penCode = penCode;
    curve.colour = colour;
    document.m_entities.NoteRewritten(curve);
    document.SetModifiedFlag();
    return true;
}
