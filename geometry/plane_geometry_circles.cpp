// Circles: meeting a line or another circle, tangents, the circle through
// three points.
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

constexpr double kTouchTolerance = 0.5;
constexpr double kCollinear = 0.000001;

}  // namespace

int IntersectLineCircle(const Line2& line, Point2 centre, double radius, PointPair& result)
{
    result = {};
    const double a = line.a;
    const double b = line.b;
    const double n = std::sqrt(a * a + b * b);
    if (n == 0.0) return -2;
    const double t = -(a * centre.x + b * centre.y + line.c) / n;  // signed distance of the line
    if (std::fabs(std::fabs(t) - radius) < kTouchTolerance) {
        result.count = 1;
        result.points[0] = {centre.x + t * a / n, centre.y + t * b / n};
        return 0;
    }
    if (std::fabs(t) > radius) return -1;
    const double h = std::sqrt(radius * radius - t * t);
    result.count = 2;
    result.points[0] = {centre.x + (t * a - h * b) / n, centre.y + (h * a + t * b) / n};
    result.points[1] = {centre.x + (t * a + h * b) / n, centre.y + (t * b - h * a) / n};
    return 0;
}

int IntersectCircles(Point2 centre1, double radius1, Point2 centre2, double radius2, PointPair& result)
{
    result = {};
    const double d = std::hypot(centre2.x - centre1.x, centre2.y - centre1.y);
    if (d == 0.0 || d > radius1 + radius2 + kTouchTolerance ||
        d < std::fabs(radius1 - radius2) - kTouchTolerance) {
        return 1;
    }
    const double e = (radius1 * radius1 - radius2 * radius2) / (2.0 * d) + d / 2.0;
    // Circles that miss each other by less than the tolerance touch: the
    // chord is imaginary there, and its size must not turn into two points.
    const double h2 = radius1 * radius1 - e * e;
    double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    const double u = (centre2.x - centre1.x) / d;
    const double v = (centre2.y - centre1.y) / d;
    if (h < kTouchTolerance) {
        h = 0.0;
        result.count = 1;
    } else {
        result.count = 2;
    }
    result.points[0] = {centre1.x + e * u + h * v, centre1.y + e * v - h * u};
    if (result.count == 2) result.points[1] = {centre1.x + e * u - h * v, centre1.y + e * v + h * u};
    return 0;
}

int TangentPoints(Point2 p, Point2 centre, double radius, PointPair& result)
{
    result = {};
    const double d = std::hypot(p.x - centre.x, p.y - centre.y);
    if (std::fabs(d - radius) < kTouchTolerance) {
        result.count = 1;
        result.points[0] = p;
        return 0;
    }
    if (radius > d) return 1;
    // The tangent points see p at a right angle: they lie on the circle about
    // p whose radius is the tangent length.
    IntersectCircles(centre, radius, p, std::sqrt(d * d - radius * radius), result);
    return 0;
}

CircleThroughPoints CircleFrom3Points(Point2 p1, Point2 p2, Point2 p3)
{
    const double A = p2.x - p1.x;
    const double B = p2.y - p1.y;
    const double C = p3.x - p1.x;
    const double D = p3.y - p1.y;
    const double det = C * B - D * A;
    if (std::fabs(det) <= kCollinear) return {};
    const double s2 = A * A + B * B;
    const double s3 = C * C + D * D;
    CircleThroughPoints circle;
    circle.centre = {p1.x + (s3 * B - s2 * D) / (2.0 * det), p1.y + (s2 * C - s3 * A) / (2.0 * det)};
    circle.radius = std::hypot(circle.centre.x - p1.x, circle.centre.y - p1.y);
    circle.direction = A * D - B * C > 0.0 ? 1 : -1;
    return circle;
}
