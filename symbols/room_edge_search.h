// The edge of a room outline under a point: where a double click of the door
// and window tool hangs a fitting.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "model/entity_record.h"

#include <optional>

struct RoomEdge {
    const EntityRecord* room = nullptr;
    Point2 start;  // the edge runs from vertex `index` of the room's ring
    Point2 end;    // to vertex index + 1
    int index = 0;
};

// The first edge, rooms (kinds 110 and 111, not marked for removal) in list
// order and each ring's edges in order, for which the foot of the
// perpendicular from `click` lies on the edge (PointOnSegment) and within
// `tolerance` of the click in x and, separately, in y: a square window, not
// a circle. Floor, layer and display are not looked at. None when no edge
// qualifies.
std::optional<RoomEdge> FindRoomEdge(const EntityList& list, Point2 click, double tolerance);
