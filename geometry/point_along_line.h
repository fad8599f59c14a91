// A point moved along a line, as the point tool's "移動点" mode moves a point
// that lies on a picked line: a distance along the line, towards the side of
// the line where the user clicked it.
#pragma once

#include "geometry/point2.h"

enum class AlongLineOutcome {
    Moved,
    // The point does not lie on the segment (PointOnSegment).
    OffSegment,
    // The click's foot on the line is the point's own: it names no side.
    NoSide,
    // The line taken (LineFromPoints, which straightens a segment within
    // 0.5 mm of an axis onto the axis through its first end) lies more than
    // 0.5 mm from the point (PointAlongLine).
    Refused,
};

struct PointAlongLineResult {
    AlongLineOutcome outcome = AlongLineOutcome::Refused;
    Point2 point;  // when Moved
};

// `point`, lying on the segment first-second, moved `distance` (a negative
// distance: the other way) along the line through first and second, towards
// the foot of `towards` on that line as seen from the foot of `point`. The
// side is told by feet on the line, so that a click beside the line, or
// straight across from the point, never names a direction across it.
PointAlongLineResult MovePointAlongLine(Point2 point, Point2 first, Point2 second, Point2 towards,
                                        double distance);
