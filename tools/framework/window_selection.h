// Window selection: everything of the current floor and layer lying wholly
// inside a world rectangle gets a state (selected, or marked for an
// operation) and is repainted in it; the per-kind tests that decide
// "inside"; the highlighting of a parent's children; and putting the
// entities of one state back to normal.
//
// The rectangle is xmin, ymin, xmax, ymax in millimetres with the corners
// ordered by the caller; its border is inside. The per-kind tests read the
// value layout of their kinds; an entity with too few values for its test is
// not inside. The drawing tools' slots 16 to 27 and 31 forward here.
#pragma once

#include "model/entity_record.h"

#include <cstdint>

class DeviceContext;
class EntityList;
class SnapPointList;
class ViewState;

// Walks the list: every entity on the view's current floor and layer whose
// kind has a test (points and pillars, lines and images, splines, free
// curves, polygons and walls, circles, arcs, texts, leader texts, fills,
// hatchings, rooms) and lies inside gets `state` and is repainted in it. An
// entity inside that has a parent highlights the parent's children (state 1)
// and gives the parent the state; a room inside gives it to its children.
// 1 when anything got the state, else 0.
int SelectInRect(const ViewState& view, DeviceContext& dc, EntityList& entities, float xmin, float ymin,
                 float xmax, float ymax, std::int16_t state);

// Points (10) and pillars (150): the first point.
int IsPointInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Lines (20) and images (80): both points.
int IsLineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Splines (24): every control point.
int IsCurveInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Free curves (26), polygons (90), walls (160): the box of all points; an
// entity without points is never inside.
int IsPolylineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Arcs (31): both ends and the middle of the arc (the ends alone for an arc
// shorter than 1 mm).
int IsArcInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Circles (30): the circle's box.
int IsCircleInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Leader texts (41): the text's box as for a text, and both leader points.
int IsLeaderTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength, const EntityRecord& e);
// Texts (40): the insertion point and the corner textLength x height / 2 to
// the right and one height up (the angle is not considered). Callers pass
// the text's half-width columns (SjisTextColumns), as the pick and the move
// preview measure a text: a count of characters would take a full-width
// text as half its width.
int IsTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength, const EntityRecord& e);
// Solid fills (isFill 1) and hatchings (0): every boundary figure; a vertex
// by its point, an arc by its start point and its circle's box, a circle by
// its box. A figure of an unknown code is not inside; a fill without figures
// is not inside.
int IsPaintInRect(int isFill, float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
// Rooms (110, 111): every point of the ring but the closing one.
int IsRoomInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);

// The run of entities right after `parent` whose parent it is (children
// follow their parent in the list) get state 1 and are repainted highlighted.
void HighlightChildren(const ViewState& view, DeviceContext& dc, EntityRecord& parent);

// Every entity on the view's current layer (any floor) in `state` goes back
// to state 0, is repainted, and its snap points and those of its children
// become searchable again.
void DeselectByState(const ViewState& view, DeviceContext& dc, EntityList& entities,
                     SnapPointList& snapPoints, std::int16_t state);
