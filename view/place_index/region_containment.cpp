/*
 * Decides whether a point lies in the area of a solid fill, hatching or room outline, and gives
 * that area's boundary figures and box. The entity's stored values are first turned into one list
 * of vertices, arcs and circles, so the later steps hardly depend on the kind of entity. A point
 * outside the box is turned away cheaply; for the others the horizontal line through the point is
 * crossed with each figure, and an odd count of crossings at or left of it means inside. Working
 * buffers are kept per thread, so calls on different threads do not share them.
 */
#include "view/place_index/region_containment.h"

#include "geometry/point_sorting.h"
#include "model/hatch_lines.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

namespace {

// Where a hatching keeps its box and its figures.
constexpr std::size_t kHatchBoxValue = 3;

// `i` is the place of the x value, not the number of the point: point 2 starts at 4. The caller
// must make sure that `i + 1` is in range.
Point2 ValuePoint(std::span<const float> values, std::size_t i)
{
    return {values[i], values[i + 1]};
}

std::size_t FigureLimit(std::int64_t count)
{
    // A negative count cast directly would become a huge limit, so it gives 0.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void Include(RegionBox& box, double x, double y)
{
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

// The figures of the entity's boundary, in `figures` (cleared first).
void ReadBoundary(const EntityRecord& entity, std::vector<BoundaryFigure>& figures)
{
    // The walk's storage lives as long as the thread: this runs on every move.
    thread_local BoundaryWalk walk;
    // Cleared before the swaps below, which hand this buffer to the walk or the hatch in exchange
    // for theirs: storage is reused and no figures are copied.
    figures.clear();
    switch (entity.kind) {
        case EK_SOLID_FILL:
            ReadBoundaryFigures(entity.codes, entity.values, 0, FigureLimit(entity.subkind),
                                std::numeric_limits<std::size_t>::max(), walk);
            figures.swap(walk.figures);
            break;
        case EK_HATCH: {
            thread_local StoredHatch hatch;
            ReadStoredHatch(entity, hatch);
            figures.swap(hatch.boundary.figures);
            break;
        }
        case EK_ROOM_POLYGON: {
            const std::size_t points = entity.values.size() / 2;
            // The last point is left out: 10 values are 5 points and give 4 vertices. Writing `i +
            // 1 < points` also keeps an empty outline from wrapping below zero.
            for (std::size_t i = 0; i + 1 < points; ++i)
                figures.push_back(
                    {BoundaryFigure::Kind::Vertex, ValuePoint(entity.values, 2 * i), {}, 0.0, 0});
            break;
        }
        default:
            break;
    }
}

// The box of the entity's area from its figures already read.
bool BoundsOf(const EntityRecord& entity, const std::vector<BoundaryFigure>& figures, RegionBox& box)
{
    if (entity.kind == EK_HATCH) {
        // The box takes values 3 to 6, so at least 7 must be there.
        if (entity.values.size() < kHatchBoxValue + 4) return false;
        const float* v = entity.values.data() + kHatchBoxValue;
        box = {v[0], v[1], v[2], v[3]};
        return true;
    }
    if (figures.empty()) return false;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    box = {kInf, kInf, -kInf, -kInf};
    for (const BoundaryFigure& f : figures) {
        if (f.kind == BoundaryFigure::Kind::Vertex) {
            Include(box, f.point.x, f.point.y);
            continue;
        }
        // An arc counts as its full circle, so the box may be larger than the area but does not
        // cut into it: centre (5, 5) and radius 2 give 3 to 7 both ways.
        const Point2 c = f.kind == BoundaryFigure::Kind::Arc ? f.centre : f.point;
        Include(box, c.x - f.radius, c.y - f.radius);
        Include(box, c.x + f.radius, c.y + f.radius);
    }
    return true;
}

bool CrossingsOddAtOrLeftOf(Point2 p, const std::vector<BoundaryFigure>& figures)
{
    Line2 ray;
    // Only the height matters here, as crossings are sorted into left and right by their x below.
    LineFromPoints({0.0, p.y}, {10000.0, p.y}, ray);
    thread_local std::vector<Point2> crossings;
    thread_local std::vector<double> xs, ys;
    crossings.clear();
    xs.clear();
    ys.clear();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const BoundaryFigure& figure = figures[i];
        const Point2 end = RunEnd(figures, i);
        switch (figure.kind) {
            case BoundaryFigure::Kind::Vertex: {
                Line2 edge;
                Point2 crossing;
                // The helpers return 0 for success. An edge that gives no line is skipped; this
                // `break` leaves the switch, not the loop.
                if (LineFromPoints(figure.point, end, edge) != 0) break;
                if (IntersectLines(ray, edge, crossing) == 0 &&
                    PointOnSegment(crossing, figure.point, end) == 0)
                    crossings.push_back(crossing);
                break;
            }
            case BoundaryFigure::Kind::Arc:
                LineArcCrossings(ray, figure.point, end, figure.centre, figure.radius, figure.direction,
                                 crossings);
                break;
            case BoundaryFigure::Kind::Circle:
                LineCircleCrossings(ray, figure.point, figure.radius, crossings);
                break;
        }
    }
    for (const Point2& c : crossings) {
        xs.push_back(c.x);
        ys.push_back(c.y);
    }
    // Crossings within 0.05 of one kept before are dropped; the count of
    // those left does not depend on their order along the line.
    const std::size_t kept = RemoveDuplicatePoints(xs, ys);
    // Only the first `kept` entries count after the removal. For a square from 0 to 10 and the
    // point (4, 5), the crossings are at x 0 and 10; one is at or left of 4, so the point is
    // inside.
    const auto atOrLeft =
        std::count_if(xs.begin(), xs.begin() + std::ptrdiff_t(kept), [&](double x) { return x <= p.x; });
    return atOrLeft % 2 == 1;
}

bool Outside(Point2 p, const RegionBox& box)
{
    // Written as a negated test so that a NaN coordinate counts as outside; points on the box's
    // edge are not outside.
    return !(p.x >= box.minX && p.x <= box.maxX && p.y >= box.minY && p.y <= box.maxY);
}

}  // namespace

std::vector<BoundaryFigure> RegionBoundary(const EntityRecord& entity)
{
    std::vector<BoundaryFigure> figures;
    ReadBoundary(entity, figures);
    return figures;
}

bool RegionBounds(const EntityRecord& entity, RegionBox& box)
{
    return BoundsOf(entity, RegionBoundary(entity), box);
}

void LineCircleCrossings(const Line2& line, Point2 centre, double radius, std::vector<Point2>& crossings)
{
    PointPair meet;
    // Adds both crossings or none, so a circle never changes whether the total is odd by a single
    // touch.
    if (IntersectLineCircle(line, centre, radius, meet) != 0 || meet.count != 2) return;
    crossings.push_back(meet.points[0]);
    crossings.push_back(meet.points[1]);
}

void LineArcCrossings(const Line2& line, Point2 start, Point2 end, Point2 centre, double radius,
                      int direction, std::vector<Point2>& crossings)
{
    PointPair meet;
    if (IntersectLineCircle(line, centre, radius, meet) != 0) return;
    for (int i = 0; i < meet.count; ++i) {
        if (PointOnArc(meet.points[i], start, end, centre, radius, direction) == 0)
            crossings.push_back(meet.points[i]);
    }
}

bool PointInRegion(Point2 p, const EntityRecord& entity)
{
    // The pick asks on every mouse move: the figures are read into a buffer
    // kept from call to call.
    thread_local std::vector<BoundaryFigure> figures;
    ReadBoundary(entity, figures);
    RegionBox box;
    // An entity of another kind has no figures and so no box, and ends here as not containing the
    // point.
    if (!BoundsOf(entity, figures, box) || Outside(p, box)) return false;
    return CrossingsOddAtOrLeftOf(p, figures);
}

bool PointInHatch(Point2 p, const EntityRecord& entity)
{
    return PointInRegion(p, entity);
}
