// The outlines that the floor-plan painters draw, as plain geometry in
// millimetres: the fill ring of a balcony-type room, the two sides of a wall
// band and the ends of a door or window opening. Every function takes any
// number of points.
#pragma once

#include "geometry/point2.h"

#include <span>
#include <vector>

// The ring of `corners` (closing corner left out) with every edge moved by
// `distance` to its left, seen along the ring; for a clockwise ring that is
// outwards. Each corner goes to where the moved lines of its two edges meet
// (corner 0 joins the closing edge to the first); a corner whose edges are
// parallel or degenerate keeps its own position.
std::vector<Point2> OffsetRingToLeft(std::span<const Point2> corners, double distance);

// The outline of a wall band of half width `half` about its centre line
// `corners`: the left and right sides (seen along the wall) from the first
// end to the last. The ends lie `half` beyond the first and last corner, where
// a square cap ends; an inner corner is where the moved lines of its two
// segments meet, or its own centre-line position when they are parallel or
// degenerate (a straight run through it). Fewer than two corners: no sides.
struct WallOutline {
    std::vector<Point2> left;
    std::vector<Point2> right;
};
WallOutline WallOutlineOf(std::span<const Point2> corners, double half);

// The points of a door or window opening with its ends pulled in by
// `distance`: along a polyline opening (kind 123) the first point towards the
// second and the last towards the last but one (an end segment shorter than
// 0.5 mm stays); for a two-point opening the first point towards the second
// and then the second towards the new first.
std::vector<Point2> PullInOpeningEnds(std::span<const Point2> points, bool polyline, double distance);
