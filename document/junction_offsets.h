// The side points of an edge at a junction: where the two outline lines of
// the edge end there. Side 0 lies to the left of the direction from the
// junction to the edge's neighbour, side 1 to the right; each is where the
// edge's offset line meets the offset line of the next edge round that side
// (a mitre), or the plain offset point at a free end or where the two lines
// are parallel.
#pragma once

#include "document/junction_list.h"
#include "geometry/point2.h"

#include <array>

using SidePoints = std::array<Point2, 2>;

// A junction of one or two edges: a free end, or a corner mitred with edge
// `edge`'s half thickness on both offset lines.
SidePoints JunctionOffsetsAtCorner(int edge, const JunctionNode& junction);
// A junction of three or more edges: each side meets the nearest edge round
// that side (counter-clockwise for side 0, clockwise for side 1), offset by
// that edge's own half thickness.
SidePoints JunctionOffsetsAtBranch(int edge, const JunctionNode& junction);
// The one of the two above that the junction's edge count calls for.
SidePoints JunctionOffsets(int edge, const JunctionNode& junction);
