// The outline lines of the CAD-drawing mode: the double outline of every
// wall and room edge, mitred at corners and branches and squared off at the
// free ends of walls, built on the graph of junctions.
#pragma once

#include "document/outline_segments.h"
#include "geometry/point2.h"
#include "model/entity_record.h"

#include <array>
#include <vector>

// One outline line; its owner is the wall its edge runs along, or else the
// wall or room that made the junction it was drawn from.
struct OutlineLine {
    EntityRecord* owner = nullptr;
    Point2 from;
    Point2 to;
};

// The lines of the walls and rooms whose segments `segments` holds, in the
// order they are added: for every junction in order and each of its edges not
// yet drawn, the cap of a free wall start, the cap of a free wall end, then
// the two side lines.
std::vector<OutlineLine> BuildOutlineLines(const OutlineSegments& segments);

// The values of the line (kind 20) that stands for an outline line: x1, y1, x2, y2.
std::array<float, 4> OutlineLineValues(const OutlineLine& line);

// A line (kind 20) owned by a wall or a room: one of the outline lines.
bool IsGeneratedOutline(const EntityRecord& e);
