#include "platform/curve_flattening.h"

#include <algorithm>
#include <array>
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

// The parameter step of a chord that strays at most a quarter pixel from an
// ellipse whose larger half axis is radius.
double ComputedFineStep(double radius)
{
    return radius <= 0.25 ? 2.0 * std::numbers::pi : 2.0 * std::acos(1.0 - 0.25 / radius);
}

// The same, for the half axes of boxes of whole pixels (halves of whole
// numbers) up to some thousand pixels worked out once: a drawing seen whole
// draws many small arcs, and an arc cosine costs more than a small arc's
// points.
double FineStep(double radius)
{
    constexpr int kKeptHalves = 4096;
    static const std::array<double, kKeptHalves> kept = [] {
        std::array<double, kKeptHalves> steps{};
        for (int halves = 0; halves < kKeptHalves; ++halves) steps[halves] = ComputedFineStep(halves / 2.0);
        return steps;
    }();
    const double halves = 2.0 * radius;
    if (halves >= 0.0 && halves < kKeptHalves && halves == std::floor(halves)) return kept[int(halves)];
    return ComputedFineStep(radius);
}

double SweepBetweenRays(const Ellipse& e, IntPoint start, IntPoint end, double& t0)
{
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    t0 = ParameterOfRay(e, start);
    double sweep = std::fmod(ParameterOfRay(e, end) - t0, kTwoPi);
    if (sweep <= 1e-12) sweep += kTwoPi;
    return sweep;
}

// Enough segments of at most `step` (FineStep, worked out once per curve:
// an arc cosine costs more than a small arc's points) to sweep, within a
// bound that keeps huge printer radii affordable. One for a curve of a
// quarter pixel, whatever its sweep.
int SegmentCount(double sweep, double step)
{
    constexpr int kMaxSegments = 4096;
    if (step >= 2.0 * std::numbers::pi) return 1;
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

namespace {

// The arc's points evaluated one by one from the rays' parameters, into
// points (emptied first).
void EvaluateEllipseArc(const Ellipse& e, IntPoint start, IntPoint end, std::vector<IntPoint>& points)
{
    double t0 = 0.0;
    const double sweep = SweepBetweenRays(e, start, end, t0);
    const int n = SegmentCount(sweep, FineStep(std::max(e.a, e.b)));
    points.clear();
    points.reserve(n + 1);
    for (int i = 0; i <= n; ++i) AppendDistinct(points, PointAt(e, t0 + sweep * i / n));
}

// How far v may move before std::lround gives another whole number.
double RoundingSlack(double v)
{
    return std::abs(v - (std::floor(v) + 0.5));
}

// The points EvaluateEllipseArc gives, found with a third of its sines,
// cosines and arc tangents: a drawing seen whole holds many small arcs, and
// these calls cost more than drawing them. A ray's parameter comes from one
// arc tangent, and the points by turning the first one step by step. Both
// differ from the evaluated values only in their last bits, by far less than
// the bound used here; wherever that could change a decision (the sweep of
// nearly coinciding rays, the number of segments, the pixel a point rounds
// to), it gives false and the caller evaluates the arc. The points go into
// points (emptied first).
bool QuickEllipseArc(const Ellipse& e, IntPoint start, IntPoint end, std::vector<IntPoint>& points)
{
    constexpr double kPi = std::numbers::pi;
    constexpr double kTwoPi = 2.0 * kPi;
    // Far above the few units in the last place that both ways stray from
    // the exact values, scaled by how much a flat ellipse magnifies them.
    constexpr double kError = 1e-13;
    if (!(e.a > 0.0 && e.b > 0.0) || !std::isfinite(e.a) || !std::isfinite(e.b)) return false;
    const double radius = std::max(e.a, e.b);
    const double parameterError = kError * (1.0 + radius / std::min(e.a, e.b));
    const auto parameterOf = [&](IntPoint p) { return std::atan2(e.a * -(p.y - e.cy), e.b * (p.x - e.cx)); };
    if ((start.x == e.cx && start.y == e.cy) || (end.x == e.cx && end.y == e.cy)) return false;
    // Both ways give a parameter of the sign of the ray's y (zeros
    // included), so that they fall on the same side of the half turn.
    const double t0 = parameterOf(start);
    double sweep = kTwoPi;  // equal rays (a circle): the whole ellipse, exactly
    double sweepError = 0.0;
    if (start != end) {
        const double d = parameterOf(end) - t0;
        if (std::abs(d) <= 1e-12 + 4.0 * parameterError) return false;
        sweep = d > 0.0 ? d : d + kTwoPi;
        sweepError = 2.0 * parameterError + kError;
    }
    const double fine = FineStep(radius);
    const int n = SegmentCount(sweep, fine);
    if (SegmentCount(sweep - sweepError, fine) != n || SegmentCount(sweep + sweepError, fine) != n)
        return false;

    const double step = sweep / n;
    const double stepCos = std::cos(step), stepSin = std::sin(step);
    double c = std::cos(t0), s = std::sin(t0);
    const double placeError = kError * (std::abs(e.cx) + std::abs(e.cy) + radius);
    points.clear();
    points.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double x = e.cx + e.a * c, y = e.cy - e.b * s;
        const double angleError = parameterError + sweepError + kError * (i + 1);
        if (!(RoundingSlack(x) > e.a * angleError + placeError &&
              RoundingSlack(y) > e.b * angleError + placeError))
            return false;
        AppendDistinct(points, {int(std::lround(x)), int(std::lround(y))});
        const double turned = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = turned;
    }
    return true;
}

}  // namespace

void FlattenEllipseArc(const IntRect& box, IntPoint start, IntPoint end, std::vector<IntPoint>& points)
{
    const Ellipse e = InscribedEllipse(box);
    // A box one pixel across (a small circle in a drawing seen whole) gives
    // its one point on every ray.
    if (e.a == 0.0 && e.b == 0.0) {
        points.assign(1, PointAt(e, 0.0));
        return;
    }
    if (!QuickEllipseArc(e, start, end, points)) EvaluateEllipseArc(e, start, end, points);
}

std::vector<IntPoint> FlattenEllipseArc(const IntRect& box, IntPoint start, IntPoint end)
{
    std::vector<IntPoint> points;
    FlattenEllipseArc(box, start, end, points);
    return points;
}

std::vector<PointF> FlattenEllipseNear(PointF centre, double a, double b, double t0, double sweep,
                                       const ClipBox& region)
{
    std::vector<PointF> points;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(a) || !std::isfinite(b) ||
        !std::isfinite(t0) || !std::isfinite(sweep) || sweep <= 0.0 ||
        std::abs(a) > kLargestFlattenedRadius || std::abs(b) > kLargestFlattenedRadius)
        return points;
    constexpr double kLargestStep = std::numbers::pi / 4.0;
    const double radius = std::max({std::abs(a), std::abs(b), 1e-9});
    const double fine = std::min(FineStep(radius), kLargestStep);
    const auto at = [&](double t) { return PointF{centre.x + a * std::cos(t), centre.y - b * std::sin(t)}; };
    const double end = t0 + sweep;
    double t = t0;
    points.push_back(at(t));
    while (t < end) {
        // Chords stray at most a quarter pixel from the curve. Away from
        // region, at a distance d, a step may be longer as long as the curve
        // (which moves at most radius * step) and its chord (which strays
        // radius * step^2 / 8 from it) keep three quarters of d away.
        const double d = region.DistanceTo(points.back());
        const double safe = std::min(d / (4.0 * radius), std::sqrt(2.0 * d / radius));
        const double step = std::clamp(safe, fine, kLargestStep);
        t = end - t <= step ? end : t + step;
        points.push_back(at(t));
    }
    return points;
}

std::vector<PointF> FlattenEllipseArcNear(const IntRect& box, IntPoint start, IntPoint end,
                                          const ClipBox& region)
{
    const Ellipse e = InscribedEllipse(box);
    double t0 = 0.0;
    const double sweep = SweepBetweenRays(e, start, end, t0);
    return FlattenEllipseNear({e.cx, e.cy}, e.a, e.b, t0, sweep, region);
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
