// The selection markers of an entity at its registered snap points.
#pragma once

#include "model/entity_record.h"
#include "platform/device_context.h"
#include "view/view_state.h"

// A DrawSnapMarker square at every snap point of the view's snap point list
// that the entity owns, but for intersections and the quadrant points of
// arcs. Nothing without a snap point list.
void DrawSnapMarkers(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag);
