// The two thin rings that edge a room's outline band: the room's ring moved
// half a wall width to either side.
#pragma once

#include "geometry/point2.h"

#include <span>
#include <vector>

// The corners of a closed ring stored with its first corner repeated at the
// end (an unrepeated last corner counts as a corner).
std::span<const Point2> RingCorners(std::span<const Point2> ring);

struct BandRings {
    std::vector<Point2> left;   // to the left of the ring's direction
    std::vector<Point2> right;  // to the right of it
};

// Corner by corner, the crossing of the two edges that meet there, each moved
// `distance` to the side (the last edge with the first at corner 0). A corner
// whose edges are parallel, or one of them of no length, stays where it is.
BandRings OffsetRings(std::span<const Point2> corners, double distance);
