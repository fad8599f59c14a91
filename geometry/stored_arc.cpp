/*
 * Converts between points about a centre and the degrees an arc entity keeps.
 */
#include "geometry/stored_arc.h"

#include "geometry/arc_sweep.h"

#include <cmath>
#include <numbers>

double StoredDegrees(Point2 centre, Point2 p)
{
    const double degrees = DegreesAbout(centre, p);
    // The test is on the float, the result stays double: 359.999999 rounds to 360 and becomes 0,
    // while 359.5 is returned as it is.
    return float(degrees) >= 360.0f ? 0.0 : degrees;
}

StoredArc ArcBetween(const Circle2& circle, Point2 start, Point2 end, int direction)
{
    return {circle.centre, circle.radius, StoredDegrees(circle.centre, start),
            StoredDegrees(circle.centre, end), direction};
}

Point2 PointAtDegrees(const Circle2& circle, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {circle.centre.x + circle.radius * std::cos(radians),
            circle.centre.y + circle.radius * std::sin(radians)};
}
