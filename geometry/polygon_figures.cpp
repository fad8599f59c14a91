/*
 * Builds closed vertex rings from a few points or sizes and gives nothing for input too small to
 * make a figure. Both rectangles take their corner order from AxisRing; the sized one is then
 * turned by a matrix. Parallelogram checks the height over the base before it asks
 * ParallelogramFourthCorner for the last vertex, which can still refuse.
 */
#include "geometry/polygon_figures.h"

#include "geometry/plane_geometry.h"
#include "geometry/transform_matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

PolygonRing AxisRing(double xmin, double ymin, double xmax, double ymax)
{
    return {{xmin, ymin}, {xmin, ymax}, {xmax, ymax}, {xmax, ymin}, {xmin, ymin}};
}

// Divides by the length of the normal because Line2 coefficients are not normalised; the caller
// must first see LineFromPoints succeed.
double DistanceToLine(Point2 p, const Line2& line)
{
    return std::fabs(line.a * p.x + line.b * p.y + line.c) / std::hypot(line.a, line.b);
}

}  // namespace

std::optional<PolygonRing> CornerRectangle(Point2 a, Point2 b)
{
    const double xmin = std::min(a.x, b.x);
    const double xmax = std::max(a.x, b.x);
    const double ymin = std::min(a.y, b.y);
    const double ymax = std::max(a.y, b.y);
    if (xmax - xmin < kLeastFigureSize || ymax - ymin < kLeastFigureSize) return std::nullopt;
    return AxisRing(xmin, ymin, xmax, ymax);
}

std::optional<PolygonRing> BoxRectangle(Point2 at, double width, double height, BoxReference reference,
                                        float angleDegrees)
{
    // A box takes its sizes as typed, of either sign; a negative one makes
    // nothing, as a size near 0 does.
    if (!(width >= kLeastFigureSize && height >= kLeastFigureSize)) return std::nullopt;
    // The corners relative to `at`, turned about it.
    PolygonRing ring = reference == BoxReference::Centre
                           ? AxisRing(-width / 2.0, -height / 2.0, width / 2.0, height / 2.0)
                           : AxisRing(0.0, 0.0, width, height);
    TransformMatrix turn;
    MatrixRotate(turn, angleDegrees);
    for (Point2& p : ring) {
        // The matrix turns about the origin, so `at` is added only afterwards; adding it first
        // would swing the figure around the world origin.
        const Point2 turned = turn.Apply(p);
        p = {at.x + turned.x, at.y + turned.y};
    }
    return ring;
}

std::optional<Point2> ParallelogramFourthCorner(Point2 a, Point2 b, Point2 c)
{
    Line2 base;
    double length = 0.0;
    if (LineFromPoints(a, b, base) != 0 || PointDistance(a, b, length) != 0 || length < kLeastFigureSize)
        return std::nullopt;
    // Same normal as the base, with the constant that puts c on the line: normal (0, -10) and c
    // (2, 5) give 50.
    const Line2 parallel{base.a, base.b, -(base.a * c.x + base.b * c.y)};
    Point2 d;
    if (PointAlongLine(c, parallel, length, DirectionCode(a, b), d) != 0) return std::nullopt;
    // A direction across the held line leaves the corner on c.
    double side = 0.0;
    PointDistance(c, d, side);
    if (side < kLeastFigureSize) return std::nullopt;
    return d;
}

std::optional<PolygonRing> Parallelogram(Point2 a, Point2 b, Point2 c)
{
    Line2 base;
    if (LineFromPoints(a, b, base) != 0 || DistanceToLine(c, base) < kLeastFigureSize) return std::nullopt;
    const std::optional<Point2> d = ParallelogramFourthCorner(a, b, c);
    if (!d) return std::nullopt;
    // This order follows the outline: a (0, 0), b (10, 0), c (2, 5) give d (12, 5), and swapping d
    // and b would cross the sides.
    return PolygonRing{a, c, *d, b, a};
}

std::optional<PolygonRing> RegularPolygon(Point2 centre, double radius, double startDegrees, int vertexCount)
{
    // The negated test also turns away a radius that is not a number.
    if (!(radius >= kLeastFigureSize) || vertexCount < kLeastPolygonVertices ||
        vertexCount > kMostPolygonVertices)
        return std::nullopt;
    PolygonRing ring;
    ring.reserve(std::size_t(vertexCount) + 1);
    for (int j = 0; j < vertexCount; ++j) {
        // Computed from j each time, so rounding does not add up; 4 vertices from 0 degrees stand
        // at 0, 90, 180 and 270.
        const double radians = (startDegrees + j * 360.0 / vertexCount) * std::numbers::pi / 180.0;
        ring.push_back({centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)});
    }
    // Copied, not computed at a full turn, so that the ring closes exactly.
    ring.push_back(ring.front());
    return ring;
}
