// Signed areas and centroids of closed boundaries made of straight pieces
// and arcs (room areas). Each piece contributes the region between itself
// and the x axis, signed so that a counter-clockwise boundary is positive.
#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kZeroPieceArea = 0.000001;
constexpr double kZeroRegionArea = 0.00001;
constexpr double kOnAxis = 0.0005;
constexpr double kHalfTurnSlack = 0.0001;
constexpr double kNegligibleSweep = 0.001;

double Sign(double v)
{
    return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0;
}

// Centroid of the trapezoid between the piece p0 -> p1 and the x axis;
// (0, 0) for a trapezoid without area. Taken from the closed formula: its
// denominator is a multiple of the area, so it cannot vanish here, whereas
// intersecting two construction lines would reject thin, valid slivers as
// parallel.
Point2 TrapezoidCentroid(Point2 p0, Point2 p1)
{
    const double sumY = p0.y + p1.y;
    if (std::fabs((p0.x - p1.x) * sumY / 2.0) < kZeroPieceArea) return {};
    return {(p0.x * (2.0 * p0.y + p1.y) + p1.x * (p0.y + 2.0 * p1.y)) / (3.0 * sumY),
            (p0.y * p0.y + p0.y * p1.y + p1.y * p1.y) / (3.0 * sumY)};
}

// Sum of weighted centroids.
struct Moments {
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
    void Add(double a, Point2 c)
    {
        area += a;
        x += a * c.x;
        y += a * c.y;
    }
};

}  // namespace

int SegmentAreaCentroid(Point2 start, Point2 end, Point2 centre, double radius, int direction, double& area,
                        Point2& centroid)
{
    area = 0.0;
    centroid = {};
    const int d = ArcTurn(direction);
    const double sweep =
        start == end ? 0.0 : SweptAngle(AngleAbout(centre, start), AngleAbout(centre, end), d);

    // s: +1 while the arc runs on the upper half of its circle, -1 on the lower.
    const bool startOnAxis = std::fabs(start.y - centre.y) < kOnAxis;
    const bool endOnAxis = std::fabs(end.y - centre.y) < kOnAxis;
    int s = startOnAxis ? ((centre.x - start.x) * d < 0.0 ? 1 : -1) : (start.y > centre.y ? 1 : -1);

    // Cut the arc into x-monotonic pieces at its leftmost and rightmost points.
    const Point2 k1{centre.x - d * s * radius, centre.y};
    const Point2 k2{centre.x + d * s * radius, centre.y};
    Point2 path[4] = {start};
    int pathLength = 1;
    const auto through = [&](Point2 p) { path[pathLength++] = p; };
    constexpr double kPi = std::numbers::pi;
    if (startOnAxis) {
        if (sweep > kPi && std::fabs(sweep - kPi) >= kHalfTurnSlack) through(k1);
    } else if (endOnAxis) {
        if (sweep > kPi) through(k1);
    } else if ((start.y - centre.y) * (end.y - centre.y) > 0.0) {
        if (sweep > kPi) {
            through(k1);
            through(k2);
        }
    } else {
        through(k1);
    }
    through(end);

    Moments total;
    for (int i = 0; i + 1 < pathLength; ++i, s = -s) {
        const Point2 p0 = path[i];
        const Point2 p1 = path[i + 1];
        const double t =
            pathLength == 2 ? sweep : SweptAngle(AngleAbout(centre, p0), AngleAbout(centre, p1), d);
        const double chordArea = std::fabs(p0.x - p1.x) * (p0.y + p1.y) / 2.0;
        const double segmentArea = radius * radius * (t - std::sin(t)) * s / 2.0;
        const double w = Sign(p0.x - p1.x) * (chordArea + segmentArea);
        if (std::fabs(w) < kZeroPieceArea) continue;
        Point2 segmentCentroid = p0;
        if (t >= kNegligibleSweep) {
            const double bisector = AngleAbout(centre, p0) + d * t / 2.0;
            const double half = std::sin(t / 2.0);
            const double distance = 4.0 / 3.0 * radius * half * half * half / (t - std::sin(t));
            segmentCentroid = {centre.x + distance * std::cos(bisector),
                               centre.y + distance * std::sin(bisector)};
        }
        const Point2 chordCentroid = TrapezoidCentroid(p0, p1);
        const double weight = chordArea + segmentArea;
        total.Add(w, {(chordCentroid.x * chordArea + segmentCentroid.x * segmentArea) / weight,
                      (chordCentroid.y * chordArea + segmentCentroid.y * segmentArea) / weight});
    }
    if (std::fabs(total.area) < kZeroPieceArea) return 0;
    area = total.area;
    centroid = {total.x / total.area, total.y / total.area};
    return 0;
}

int RegionAreaCentroid(std::span<const float> xs, std::span<const float> ys,
                       std::span<const BoundaryArc> arcs, double& area, Point2& centroid)
{
    area = 0.0;
    centroid = {};
    const std::size_t points = std::min(xs.size(), ys.size());
    Moments total;
    for (std::size_t i = 0; i + 1 < points; ++i) {
        const Point2 p0{xs[i], ys[i]};
        const Point2 p1{xs[i + 1], ys[i + 1]};
        const BoundaryArc arc = i < arcs.size() ? arcs[i] : BoundaryArc{};
        if (arc.direction == 0) {
            const double a = (p0.x - p1.x) * (p0.y + p1.y) / 2.0;
            if (std::fabs(a) < kZeroPieceArea) continue;
            total.Add(a, TrapezoidCentroid(p0, p1));
        } else {
            double a = 0.0;
            Point2 c;
            SegmentAreaCentroid(p0, p1, {arc.centreX, arc.centreY}, arc.radius, arc.direction, a, c);
            total.Add(a, c);
        }
    }
    area = total.area;
    if (std::fabs(total.area) < kZeroRegionArea) return -2;
    centroid = {total.x / total.area, total.y / total.area};
    return 0;
}
