// The corner of two lines, as the corner tool makes it: both lines run to
// the point where they cross, or to the ends of a straight chamfer that cuts
// the corner off, or to the tangent points of an arc that rounds it. Each
// line keeps the end on the side of the corner where it was picked.
#pragma once

#include "geometry/point2.h"
#include "geometry/stored_arc.h"

#include <array>
#include <optional>

enum class CornerShape { Plain, Chamfer, Rounded };

struct LineCorner {
    Point2 corner;  // where the two lines, taken endless, cross
    // Each line made again: from the end it keeps to the corner, the
    // chamfer's end or the arc's tangent point on it.
    std::array<Segment2, 2> remade;
    std::optional<Segment2> chamfer;  // a chamfer: from its end on the first line to its end on the second
    std::optional<StoredArc> arc;     // a rounded corner: tangent to both lines, from the first to the second
};

// The corner of the lines `first` and `second`, picked at the points on them
// `firstPick` and `secondPick`, with the chamfer's distance from the corner
// along each line or the arc's radius. The chamfer's ends and the arc lie on
// the picked side of the corner on each line; a distance longer than what a
// line keeps puts its end beyond the kept end, and the line made again then
// runs from the kept end out to it. Nothing when the lines are parallel or
// lie on one straight line (both ends of the second within 0.5 mm of the
// first's line), or when a chamfer or an arc has no side to go to (a line
// picked at the corner itself).
std::optional<LineCorner> MakeLineCorner(Segment2 first, Point2 firstPick, Segment2 second, Point2 secondPick,
                                         CornerShape shape, double distance);
