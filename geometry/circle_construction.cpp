/*
 * Two points become a circle once PointDistance returns 0 for them; a nonzero return yields no
 * circle. Points are carried onto a circle by scaling the unit direction from its centre.
 */
#include "geometry/circle_construction.h"

#include "geometry/plane_geometry.h"

#include <cmath>

std::optional<Circle2> CircleByCentre(Point2 centre, Point2 onCircle)
{
    double radius = 0.0;
    if (PointDistance(centre, onCircle, radius) != 0) return std::nullopt;
    return Circle2{centre, radius};
}

std::optional<Circle2> CircleByDiameter(Point2 first, Point2 second)
{
    double diameter = 0.0;
    if (PointDistance(first, second, diameter) != 0) return std::nullopt;
    // Ends 10 apart give radius 5, which is also the distance from first at which PointAlongLine
    // then sets the centre.
    const double radius = diameter / 2.0;
    Line2 line;
    LineFromPoints(first, second, line);
    Point2 centre = first;
    PointAlongLine(first, line, radius, DirectionCode(first, second), centre);
    return Circle2{centre, radius};
}

std::optional<Point2> RadialProjection(const Circle2& circle, Point2 p)
{
    const double dx = p.x - circle.centre.x;
    const double dy = p.y - circle.centre.y;
    const double distance = std::hypot(dx, dy);
    if (distance == 0.0) return std::nullopt;
    // The unit vector first: the radius over a tiny distance could overflow.
    return Point2{circle.centre.x + circle.radius * (dx / distance),
                  circle.centre.y + circle.radius * (dy / distance)};
}
