// The routines through which the paint passes and the tools reach the
// painters (entity_painters.h): one entity, the members of a family, and the
// walks over the whole drawing that the paint pass makes.
#pragma once

#include "model/entity_record.h"
#include "platform/device_context.h"
#include "view/state/view_coordinates.h"
#include "view/state/view_state.h"

#include <cstdint>

// --- Single entities, for tools after an edit (plain client context: device flag 1).
// The painter of the entity's kind with drawMode; no visibility test; a null
// entity and kinds outside the dispatch table draw nothing.
void DrawEntity(const ViewState& view, DeviceContext& dc, const EntityRecord* entity, int drawMode);
// Any kind, when its floor and layer are shown: rooms, walls, doors and
// windows, pillars by the view's painters (doors and windows of sub-kinds 5
// and 6 and stairs show only their markers, when selected); every other kind
// by DrawEntity. Symbol members are not drawn.
void DrawEntityAnyKind(const ViewState& view, DeviceContext& dc, const EntityRecord* entity, int drawMode);
// A symbol after it was added or changed: its own figure (doors and windows,
// stairs markers, pillars) and then its generated members.
void DrawEntityWithSymbolParts(const ViewState& view, DeviceContext& dc, const EntityRecord* entity,
                               int drawMode);
// The members (category 2) of `parent` on a shown floor and layer.
void DrawSymbolChildren(const ViewState& view, DeviceContext& dc, const EntityRecord* parent, int drawMode);
// The labels and outline band (category 1) of `room` on a shown floor and
// layer, for the tools that change a room.
void DrawRoomChildren(const ViewState& view, DeviceContext& dc, const EntityRecord* room, int drawMode);
// The entity and the run of entities right behind it whose parent it is (a
// dimension and its parts), in draw mode 0, all when the first entity's
// floor and layer are shown, none otherwise.
void DrawEntityWithChildren(const ViewState& view, DeviceContext& dc, const EntityRecord* entity);

// --- Walks of the drawing, each entity with its own state as draw mode.
// Plain entities and placed parts (categories 0 and 3).
void DrawAllEntities(const ViewState& view, DeviceContext& dc, int deviceFlag);
// Symbol members (category 2); their solid fills not in CAD-drawing mode.
void DrawSymbolEntities(const ViewState& view, DeviceContext& dc, int deviceFlag);
// Room labels and outline bands (category 1): pass 0 those of porch-type
// rooms (room type 0), pass 1 the others; a child without a room in both.
void DrawAllRoomChildren(const ViewState& view, DeviceContext& dc, int deviceFlag, int pass);
// Whether those walks take the entity, whatever its floor and layer.
bool InPlainPass(const EntityRecord& entity);
bool InSymbolMemberPass(const EntityRecord& entity);
bool InRoomChildPass(const EntityRecord& entity, int pass);

// Doors and windows of sub-kinds 5 and 6 and stairs show nothing of their own
// but, when selected, a marker at each of their points.
bool ShowsOnlyMarkers(const EntityRecord& entity);
// A marker at each x, y pair of the entity's values.
void DrawMarkersAtPoints(const ViewState& view, DeviceContext& dc, const EntityRecord& entity,
                         int deviceFlag);

// A selection marker: a green square of 7 x 7 pixels with a black edge
// around the world point.
void DrawSnapMarker(const ViewState& view, float x, float y, DeviceContext& dc, int deviceFlag);
// A selection marker at each snap point of the entity, its intersections and
// arc quadrants left out.
void DrawSnapMarkers(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag);
// The position of the entity's first snap point of `snapKind`; (0, 0) when
// it has none (the select tool's grips).
WorldPoint GetEntitySnapPoint(const ViewState& view, const EntityRecord* entity, std::int16_t snapKind);
