// Lines a*x + b*y + c = 0: construction, intersection, offsets, feet,
// mirror images and stepping along a line.
#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kAxisTolerance = 0.5;
constexpr double kNearZeroDeterminant = 0.05;
constexpr double kParallelAngle = 0.000175;
constexpr double kZeroNormal = 0.0001;
constexpr double kOnLineTolerance = 0.5;

double Sign(double v)
{
    return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0;
}

// True when the two normal angles differ by a whole number of half turns
// within the parallel tolerance (atan2 differences range over (-2 pi, 2 pi)).
bool NormalsParallel(double angle1, double angle2)
{
    const double halfTurns = (angle2 - angle1) / std::numbers::pi;
    return std::fabs(halfTurns - std::round(halfTurns)) * std::numbers::pi < kParallelAngle;
}

}  // namespace

int LineFromPoints(Point2 p1, Point2 p2, Line2& line)
{
    if (p1 == p2) return -1;
    if (std::fabs(p2.y - p1.y) < kAxisTolerance) {
        // Horizontal through the first point, the normal turned clockwise
        // from the direction of travel.
        line = p1.x > p2.x ? Line2{0.0, 1.0, -p1.y} : Line2{0.0, -1.0, p1.y};
    } else if (std::fabs(p1.x - p2.x) < kAxisTolerance) {
        line = p2.y > p1.y ? Line2{1.0, 0.0, -p1.x} : Line2{-1.0, 0.0, p1.x};
    } else {
        line = {p2.y - p1.y, p1.x - p2.x, p1.y * p2.x - p1.x * p2.y};
    }
    return 0;
}

int IntersectLines(const Line2& l1, const Line2& l2, Point2& crossing)
{
    crossing = {};
    const double d = l1.a * l2.b - l1.b * l2.a;
    if (std::fabs(d) < kNearZeroDeterminant) {
        if (d == 0.0) return -1;
        if (NormalsParallel(std::atan2(l1.b, l1.a), std::atan2(l2.b, l2.a))) return -2;
    }
    crossing = {(l1.b * l2.c - l1.c * l2.b) / d, (l1.c * l2.a - l1.a * l2.c) / d};
    return 0;
}

int OffsetLine(const Line2& line, int side, double distance, Line2& offset)
{
    if (side != 1 && side != -1) return 1;
    offset = {line.a, line.b, line.c - side * distance * std::sqrt(line.a * line.a + line.b * line.b)};
    return 0;
}

int FootOfPerpendicular(Point2 p, const Line2& line, Point2& foot)
{
    foot = {};
    const double a = line.a;
    const double b = line.b;
    const double n2 = a * a + b * b;
    if (std::fabs(n2) < kZeroNormal) return -1;
    foot = {(b * b * p.x - a * b * p.y - a * line.c) / n2, (a * a * p.y - a * b * p.x - b * line.c) / n2};
    return 0;
}

int MirrorPoint(Point2 p, const Line2& line, Point2& image)
{
    const double a = line.a;
    const double b = line.b;
    const double n2 = a * a + b * b;
    if (n2 == 0.0) return 1;
    image = {((b * b - a * a) * p.x - 2.0 * a * b * p.y - 2.0 * a * line.c) / n2,
             ((a * a - b * b) * p.y - 2.0 * a * b * p.x - 2.0 * b * line.c) / n2};
    return 0;
}

int PointAlongLine(Point2 p, const Line2& line, double distance, int directionCode, Point2& result)
{
    result = {};
    const double a = line.a;
    const double b = line.b;
    const double n = std::sqrt(a * a + b * b);
    // A zero normal has no direction to move along.
    if (n == 0.0 || std::fabs(a * p.x + b * p.y + line.c) / n > kOnLineTolerance) return -1;
    const double step = distance / n;
    switch (directionCode) {
        case 1:
        case 2: {
            const double k = directionCode == 1 ? Sign(a) : -Sign(a);
            result = {p.x - k * b * step, p.y + k * a * step};
            break;
        }
        case 3:
        case 4: {
            const double k = directionCode == 3 ? Sign(b) : -Sign(b);
            result = {p.x + k * b * step, p.y - k * a * step};
            break;
        }
        default:
            // No direction (a vector too short to have one): stay put.
            result = p;
            break;
    }
    return 0;
}
