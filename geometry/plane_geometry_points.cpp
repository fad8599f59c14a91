// Points along and beside segments, distances, the on-segment test and the
// four-way direction code.
#include "geometry/plane_geometry.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kShortSegment = 0.5;
constexpr double kDegenerate = 0.0001;
constexpr double kOnLineTolerance = 0.5;

// Just above pi/4 and 3 pi/4, so that exact diagonals fall on the
// horizontal side at pi/4 and on the vertical side at 3 pi/4.
constexpr double kQuarterBound = 0.7853981633975;
constexpr double kThreeQuarterBound = 2.3561944901925003;

double Distance(Point2 p, Point2 q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

// Whether `value` lies above `limit` (positive) by more than rounding can
// explain: true when above by a part in 10^12, false when below by as much,
// nothing when nearer or when either is not a sound number to judge by.
std::optional<bool> ClearlyAbove(double value, double limit)
{
    constexpr double kMargin = 1e-12;
    constexpr double kSmallest = 1e-250, kLargest = 1e250;
    if (!(limit >= kSmallest && limit <= kLargest)) return std::nullopt;
    if (value > limit * (1.0 + kMargin)) return true;
    if (value < limit * (1.0 - kMargin)) return false;
    return std::nullopt;
}

// PointOnSegment's answer from square roots and squared distances, which
// settle all but the calls within a part in 10^12 of a tolerance; nothing
// for those. (dx, dy) runs from first to second, `offLine` is the cross
// product that measures p's distance from the line.
std::optional<int> PointOnSegmentByRoots(Point2 p, Point2 first, Point2 second, double dx, double dy,
                                         double offLine)
{
    const double squared = dx * dx + dy * dy;
    if (!(squared <= 1e250)) return std::nullopt;
    const double length = std::sqrt(squared);
    const std::optional<bool> beside = ClearlyAbove(offLine / length, kOnLineTolerance);
    if (!beside) return std::nullopt;
    if (*beside) return -1;
    const double reach = length + kSegmentLengthSlack;
    const auto beyond = [&](Point2 end) {
        const double ex = p.x - end.x, ey = p.y - end.y;
        return ClearlyAbove(ex * ex + ey * ey, reach * reach);
    };
    const std::optional<bool> beyondFirst = beyond(first);
    if (!beyondFirst) return std::nullopt;
    if (*beyondFirst) return -1;
    const std::optional<bool> beyondSecond = beyond(second);
    if (!beyondSecond) return std::nullopt;
    return *beyondSecond ? -1 : 0;
}

}  // namespace

int OffsetPointFromSegmentStart(Point2 first, Point2 second, double distance, int mode, Point2& result)
{
    const double length = Distance(first, second);
    if (length < kShortSegment) return 1;
    const double ux = (second.x - first.x) / length;
    const double uy = (second.y - first.y) / length;
    if (mode == 0) {
        result = {first.x + distance * ux, first.y + distance * uy};
    } else if (mode < 0) {
        result = {first.x + distance * uy, first.y - distance * ux};  // right of the direction
    } else {
        result = {first.x - distance * uy, first.y + distance * ux};  // left of the direction
    }
    return 0;
}

Point2 PointAtDistance(Point2 first, Point2 second, double distance)
{
    const double length = Distance(first, second);
    if (length == 0.0) return first;
    return {first.x + distance * (second.x - first.x) / length,
            first.y + distance * (second.y - first.y) / length};
}

int PointDistance(Point2 p1, Point2 p2, double& distance)
{
    distance = 0.0;
    if (p1 == p2) return -1;
    distance = Distance(p1, p2);
    return 0;
}

int PointOnSegment(Point2 p, Point2 first, Point2 second)
{
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    if (std::fabs(dy) < kDegenerate && std::fabs(dx) < kDegenerate) return -1;
    const double cross = std::fabs(dx * (p.y - first.y) - dy * (p.x - first.x));
    // Square roots answer as hypot does, but for the calls on the edge of a
    // tolerance, which hypot decides.
    if (const std::optional<int> settled = PointOnSegmentByRoots(p, first, second, dx, dy, cross))
        return *settled;
    const double length = std::hypot(dx, dy);
    const double offLine = cross / length;
    if (offLine > kOnLineTolerance) return -1;
    const double reach = length + kSegmentLengthSlack;
    if (Distance(p, first) > reach || Distance(p, second) > reach) return -1;
    return 0;
}

int DirectionCode(Point2 from, Point2 to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (std::fabs(dx) < kDegenerate && std::fabs(dy) < kDegenerate) return -1;
    const double a = std::atan2(dy, dx);
    if (a >= kQuarterBound && a <= kThreeQuarterBound) return 1;
    if (a >= -kThreeQuarterBound && a <= -kQuarterBound) return 2;
    if (a > -kQuarterBound && a < kQuarterBound) return 3;
    return 4;
}
