// The direction of a door or window that the cursor chooses while it is
// placed: the end it hinges on and the side it opens to, or for an opening
// along a polyline the side its band lies on.
#pragma once

#include "geometry/point2.h"

#include <optional>
#include <span>

// Four candidates at `distance` from the ends of the segment from `start` to
// `end`, with left and right seen from start towards end: c0 = start + left,
// c1 = start + right, c2 = end + right, c3 = end + left. Taken in that order,
// a candidate wins only when it lies strictly nearer the cursor than the best
// so far (from 999999.9 mm), so that a tie goes to the earlier one. With four
// directions the winner's index is the direction; with two the side: 1 when
// c1 or c2 wins (the right), 0 when c0 or c3 does (the left). None when the
// ends lie closer than 0.5 mm, or no candidate is nearer than 999999.9 mm.
std::optional<int> ChooseFittingDirection(Point2 start, Point2 end, double distance, int directions,
                                          Point2 cursor);

// The side of an opening along `path` (a path as CleanOpeningPath gives it)
// that the cursor chooses among candidates 450 mm beside the ends of its last
// segment: 1 its left, 0 its right. The candidates are those of the last
// segment walked backwards, which numbers the sides the other way round from
// the doors' two directions. None for a path of fewer than two points.
std::optional<int> ChooseOpeningSide(std::span<const Point2> path, Point2 cursor);
