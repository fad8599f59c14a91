#include "view/figures/floor_plan_outlines.h"

#include "geometry/plane_geometry.h"

#include <optional>

namespace {

constexpr int kRight = 1;
constexpr int kLeft = -1;

// The line through a segment moved by distance to one side; none for a
// segment of two equal points.
std::optional<Line2> MovedLine(Point2 from, Point2 to, int side, double distance)
{
    Line2 line;
    if (LineFromPoints(from, to, line) != 0) return std::nullopt;
    Line2 moved;
    OffsetLine(line, side, distance, moved);
    return moved;
}

// Where the moved lines of two segments meeting at `corner` cross; the corner
// itself when they are parallel or either segment is degenerate.
Point2 MovedCorner(const std::optional<Line2>& before, const std::optional<Line2>& after, Point2 corner)
{
    Point2 crossing;
    if (before && after && IntersectLines(*before, *after, crossing) == 0) return crossing;
    return corner;
}

// One side of a wall: its moved ends and inner corners.
std::vector<Point2> WallSide(std::span<const Point2> c, Point2 firstEnd, Point2 lastEnd, int side,
                             double half)
{
    const std::size_t n = c.size();
    // OffsetPointFromSegmentStart's mode: > 0 left of the segment's direction.
    const int mode = side == kLeft ? 1 : -1;
    std::vector<Point2> points(n);
    points[0] = firstEnd;
    OffsetPointFromSegmentStart(firstEnd, c[1], half, mode, points[0]);
    // The last end is moved from the last corner back along the wall, so the
    // side is the opposite one of that direction.
    points[n - 1] = lastEnd;
    OffsetPointFromSegmentStart(lastEnd, c[n - 2], half, -mode, points[n - 1]);
    for (std::size_t i = 1; i + 1 < n; ++i)
        points[i] =
            MovedCorner(MovedLine(c[i - 1], c[i], side, half), MovedLine(c[i], c[i + 1], side, half), c[i]);
    return points;
}

}  // namespace

std::vector<Point2> OffsetRingToLeft(std::span<const Point2> corners, double distance)
{
    const std::size_t n = corners.size();
    std::vector<std::optional<Line2>> edges(n);
    for (std::size_t i = 0; i < n; ++i)
        edges[i] = MovedLine(corners[i], corners[(i + 1) % n], kLeft, distance);
    std::vector<Point2> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = MovedCorner(edges[(i + n - 1) % n], edges[i], corners[i]);
    return ring;
}

WallOutline WallOutlineOf(std::span<const Point2> corners, double half)
{
    const std::size_t n = corners.size();
    if (n < 2) return {};
    // The ends move out along the end segments to the ends of the square caps;
    // an end segment too short to have a direction leaves its end in place.
    Point2 firstEnd = corners[0];
    OffsetPointFromSegmentStart(corners[0], corners[1], -half, 0, firstEnd);
    Point2 lastEnd = corners[n - 1];
    OffsetPointFromSegmentStart(corners[n - 1], corners[n - 2], -half, 0, lastEnd);
    return {WallSide(corners, firstEnd, lastEnd, kLeft, half),
            WallSide(corners, firstEnd, lastEnd, kRight, half)};
}

std::vector<Point2> PullInOpeningEnds(std::span<const Point2> points, bool polyline, double distance)
{
    std::vector<Point2> pulled(points.begin(), points.end());
    const std::size_t n = pulled.size();
    if (n < 2) return pulled;
    if (polyline) {
        OffsetPointFromSegmentStart(points[0], points[1], distance, 0, pulled[0]);
        OffsetPointFromSegmentStart(points[n - 1], points[n - 2], distance, 0, pulled[n - 1]);
    } else {
        pulled[0] = PointAtDistance(points[0], points[1], distance);
        pulled[1] = PointAtDistance(points[1], pulled[0], distance);
    }
    return pulled;
}
