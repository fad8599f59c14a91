// The draw mode a painter draws an entity in.
#pragma once

#include "model/entity_record.h"
#include "view/state/view_state.h"

// A normal draw mode becomes dimmed when the entity's floor or layer is
// shown dimmed; every other mode stands.
inline int ResolvedDrawMode(const ViewState& view, const EntityRecord& entity, int drawMode)
{
    if (drawMode == kDrawNormal && view.GetLayerDisplayMode(entity.floor, entity.layer) == kDisplayDimmed)
        return kDrawDimmed;
    return drawMode;
}
