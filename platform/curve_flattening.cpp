#include "platform/curve_flattening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Inscribed ellipse of a box whose right and bottom edges are exclusive, in
// pixel-centre coordinates.
struct Ellipse {
    double cx, cy, a, b;
};

Ellipse InscribedEllipse(const IntRect& box)
{
    const IntRect r = NormalizedRect(box);
    return {(r.left + r.right - 1) / 2.0, (r.top + r.bottom - 1) / 2.0,
            std::max(0.0, (r.right - r.left - 1) / 2.0), std::max(0.0, (r.bottom - r.top - 1) / 2.0)};
}

// Parametric angle of the ellipse point on the ray towards p. Angles grow
// counter-clockwise on the screen, so device y is negated.
double ParameterOfRay(const Ellipse& e, IntPoint p)
{
    const double rayAngle = std::atan2(-(p.y - e.cy), p.x - e.cx);
    return std::atan2(e.a * std::sin(rayAngle), e.b * std::cos(rayAngle));
}

IntPoint PointAt(const Ellipse& e, double t)
{
    return {int(std::lround(e.cx + e.a * std::cos(t))), int(std::lround(e.cy - e.b * std::sin(t)))};
}

void AppendDistinct(std::vector<IntPoint>& points, IntPoint p)
{
    if (points.empty() || points.back() != p) points.push_back(p);
}

// Enough segments that no chord strays more than a quarter pixel from the
// curve, within a bound that keeps huge printer radii affordable.
int SegmentCount(double sweep, double radius)
{
    constexpr int kMaxSegments = 4096;
    if (radius <= 0.25) return 1;
    const double step = 2.0 * std::acos(1.0 - 0.25 / radius);
    return std::clamp(int(std::ceil(sweep / step)), 1, kMaxSegments);
}

}  // namespace

IntRect NormalizedRect(const IntRect& box)
{
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}

IntPoint EllipseCentre(const IntRect& box)
{
    const Ellipse e = InscribedEllipse(box);
    return {int(std::floor(e.cx)), int(std::floor(e.cy))};
}

IntPoint EllipseRayPoint(const IntRect& box, IntPoint p)
{
    const Ellipse e = InscribedEllipse(box);
    return PointAt(e, ParameterOfRay(e, p));
}

std::vector<IntPoint> FlattenEllipseArc(const IntRect& box, IntPoint start, IntPoint end)
{
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    const Ellipse e = InscribedEllipse(box);
    const double t0 = ParameterOfRay(e, start);
    double sweep = std::fmod(ParameterOfRay(e, end) - t0, kTwoPi);
    if (sweep <= 1e-12) sweep += kTwoPi;
    const int n = SegmentCount(sweep, std::max(e.a, e.b));
    std::vector<IntPoint> points;
    points.reserve(n + 1);
    for (int i = 0; i <= n; ++i) AppendDistinct(points, PointAt(e, t0 + sweep * i / n));
    return points;
}

std::vector<IntPoint> FlattenBeziers(std::span<const IntPoint> controlPoints)
{
    std::vector<IntPoint> points;
    if (controlPoints.empty()) return points;
    points.push_back(controlPoints[0]);
    for (std::size_t i = 0; i + 3 < controlPoints.size(); i += 3) {
        const IntPoint p[4] = {controlPoints[i], controlPoints[i + 1], controlPoints[i + 2],
                               controlPoints[i + 3]};
        double hull = 0;
        for (int k = 0; k < 3; ++k) hull += std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
        const int n = std::clamp(int(hull / 3.0) + 1, 1, 1000);
        for (int s = 1; s <= n; ++s) {
            const double t = double(s) / n;
            const double u = 1.0 - t;
            const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            const double x = w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x;
            const double y = w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y;
            AppendDistinct(points, s == n ? p[3] : IntPoint{int(std::lround(x)), int(std::lround(y))});
        }
    }
    return points;
}
