// Where typed distances put a door or window on an edge of a room: the
// start point at a distance from the edge's start vertex and the end point a
// fitting length further, both on the line of the edge.
#pragma once

#include "geometry/point2.h"

#include <optional>

// The shortest fitting that typed distances place.
inline constexpr double kShortestTypedFitting = 10.0;

struct FittingEnds {
    Point2 start;
    Point2 end;
};

// The start point is the edge's start vertex itself for a start distance of
// at most 0.01 mm; the end point may lie beyond the edge's end vertex. None
// for a length under 10 mm, and for an edge under 0.5 mm, which gives no
// direction to measure along.
std::optional<FittingEnds> FittingEndsOnEdge(Point2 edgeStart, Point2 edgeEnd, double startDistance,
                                             double length);
