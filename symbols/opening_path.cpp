#include "symbols/opening_path.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace {

// Consecutive points closer than this give no segment to offset.
constexpr double kShortestSegment = 0.5;
constexpr double kParallelAngle = 0.000175;

double Distance(Point2 a, Point2 b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

Point2 Stored(Point2 p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Segment j moved by `distance` to `side` (+1 left, -1 right of its direction).
struct MovedSegment {
    Point2 start;
    Point2 end;
};
MovedSegment Moved(const std::vector<Point2>& points, std::size_t j, double side, double distance)
{
    const Point2 a = points[j];
    const Point2 b = points[j + 1];
    const double length = Distance(a, b);
    const Point2 offset{-(b.y - a.y) / length * side * distance, (b.x - a.x) / length * side * distance};
    return {{a.x + offset.x, a.y + offset.y}, {b.x + offset.x, b.y + offset.y}};
}

bool NormalsParallel(const Line2& l1, const Line2& l2)
{
    const double halfTurns = (std::atan2(l2.b, l2.a) - std::atan2(l1.b, l1.a)) / std::numbers::pi;
    return std::abs(halfTurns - std::round(halfTurns)) * std::numbers::pi < kParallelAngle;
}

// Where the line through a1, a2 meets the moved segment `next`; the moved
// start of `next` when the lines are parallel. Lines whose normals agree
// within the parallel angle count as parallel whatever their determinant:
// two segments of a slanted path in one straight line can otherwise meet
// anywhere through the rounding of their 32-bit points.
Point2 Join(Point2 a1, Point2 a2, const MovedSegment& next)
{
    Line2 previous;
    Line2 following;
    Point2 crossing;
    if (LineFromPoints(a1, a2, previous) != 0 || LineFromPoints(next.start, next.end, following) != 0 ||
        NormalsParallel(previous, following) || IntersectLines(previous, following, crossing) != 0) {
        return next.start;
    }
    return crossing;
}

}  // namespace

OpeningPath CleanOpeningPath(std::span<const float> values)
{
    std::vector<Point2> given;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) given.push_back({values[i], values[i + 1]});
    OpeningPath path;
    path.closed = given.size() >= 2 && given.front() == given.back();
    if (path.closed) given.pop_back();
    for (const Point2& p : given) {
        // Written so that a point that is not a number is dropped too.
        if (path.points.empty() || Distance(path.points.back(), p) >= kShortestSegment) {
            path.points.push_back(p);
        }
    }
    if (path.closed) {
        while (path.points.size() > 1 &&
               !(Distance(path.points.back(), path.points.front()) >= kShortestSegment))
            path.points.pop_back();
        path.closed = path.points.size() >= 2;
        if (path.closed) path.points.push_back(path.points.front());
    }
    return path;
}

std::vector<Point2> OffsetPolyline(const OpeningPath& path, double side, double distance)
{
    const std::vector<Point2>& p = path.points;
    const std::size_t segments = p.size() - 1;
    std::vector<Point2> moved;
    moved.reserve(p.size());
    if (path.closed) {
        const MovedSegment last = Moved(p, segments - 1, side, distance);
        moved.push_back(Stored(Join(last.start, last.end, Moved(p, 0, side, distance))));
    } else {
        moved.push_back(Stored(Moved(p, 0, side, distance).start));
    }
    for (std::size_t j = 1; j < segments; ++j) {
        const Point2 previousEnd = Moved(p, j - 1, side, distance).end;
        moved.push_back(Stored(Join(moved.back(), previousEnd, Moved(p, j, side, distance))));
    }
    moved.push_back(path.closed ? moved.front() : Stored(Moved(p, segments - 1, side, distance).end));
    return moved;
}
