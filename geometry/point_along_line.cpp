/*
 * Drops both the point and the click onto one line, reads a four-way direction between the two
 * feet, and steps the point that way.
 */
#include "geometry/point_along_line.h"

#include "geometry/plane_geometry.h"

PointAlongLineResult MovePointAlongLine(Point2 point, Point2 first, Point2 second, Point2 towards,
                                        double distance)
{
    if (PointOnSegment(point, first, second) != 0) return {AlongLineOutcome::OffSegment, {}};
    // A segment on the point has length: the ends differ.
    Line2 line;
    LineFromPoints(first, second, line);
    Point2 from, to;
    FootOfPerpendicular(point, line, from);
    FootOfPerpendicular(towards, line, to);
    // Feet less than 0.0001 apart on both axes give -1, so a click straight across from the point
    // ends here.
    const int direction = DirectionCode(from, to);
    if (direction < 0) return {AlongLineOutcome::NoSide, {}};
    Point2 moved;
    if (PointAlongLine(point, line, distance, direction, moved) != 0) return {AlongLineOutcome::Refused, {}};
    return {AlongLineOutcome::Moved, moved};
}
