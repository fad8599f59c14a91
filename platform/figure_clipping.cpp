/*
 * Each function here works only on its arguments and keeps no state between calls.
 * ClipPolylineToBox sends each segment through ClipSegmentToBox and compares the returned ends
 * with the originals to tell whether a run goes on or was cut. ClipPolygonToBox instead passes the
 * whole outline over one edge after another, feeding the result of each pass to the next. Both
 * cutters turn away coordinates that are not finite.
 */
#include "platform/figure_clipping.h"

#include <algorithm>
#include <cmath>

namespace {

// The first four values index the arrays p and q in ClipSegmentToBox through Edge(i), so their
// order must match; kNoEdge marks an end that was not moved.
enum Edge { kMinX, kMaxX, kMinY, kMaxY, kNoEdge };

bool IsFinite(PointF p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The point at t along a-b, put exactly onto the edge it was cut at and held
// within the box against rounding.
PointF PointOnEdge(const ClipBox& box, PointF a, PointF b, double t, Edge edge)
{
    PointF p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    // Clamping needs min <= max on both axes. The switch then overrides one coordinate, since a +
    // t * (b - a) may miss the edge by a rounding error.
    p.x = std::clamp(p.x, box.minX, box.maxX);
    p.y = std::clamp(p.y, box.minY, box.maxY);
    switch (edge) {
        case kMinX:
            p.x = box.minX;
            break;
        case kMaxX:
            p.x = box.maxX;
            break;
        case kMinY:
            p.y = box.minY;
            break;
        case kMaxY:
            p.y = box.maxY;
            break;
        default:
            break;
    }
    return p;
}

bool Inside(const ClipBox& box, Edge edge, PointF p)
{
    switch (edge) {
        case kMinX:
            return p.x >= box.minX;
        case kMaxX:
            return p.x <= box.maxX;
        case kMinY:
            return p.y >= box.minY;
        default:
            return p.y <= box.maxY;
    }
}

// Where a-b crosses the line of one edge (a and b on either side of it).
PointF Crossing(const ClipBox& box, Edge edge, PointF a, PointF b)
{
    // The two points lie on different sides, so they differ along this axis and the divisor is not
    // zero. From (0, 0) to (10, 20) with maxX = 5, t is 0.5 and the result (5, 10).
    const double value = edge == kMinX   ? box.minX
                         : edge == kMaxX ? box.maxX
                         : edge == kMinY ? box.minY
                                         : box.maxY;
    if (edge == kMinX || edge == kMaxX) {
        const double t = (value - a.x) / (b.x - a.x);
        return {value, a.y + t * (b.y - a.y)};
    }
    const double t = (value - a.y) / (b.y - a.y);
    return {a.x + t * (b.x - a.x), value};
}

}  // namespace

double ClipBox::DistanceTo(PointF p) const
{
    // Within the box's range on an axis the 0.0 wins. For a box from 0 to 10 both ways, (13, 14)
    // gives 3 and 4, hence 5.
    const double dx = std::max({minX - p.x, 0.0, p.x - maxX});
    const double dy = std::max({minY - p.y, 0.0, p.y - maxY});
    return std::hypot(dx, dy);
}

ClipBox ClipBoxOf(const IntRect& r)
{
    // Converted before subtracting, so the smallest int cannot overflow. A rectangle of no width
    // gets maxX = minX - 1, which Empty() reports.
    return {double(r.left), double(r.top), double(r.right) - 1.0, double(r.bottom) - 1.0};
}

ClipBox BoundsOf(std::span<const PointF> points)
{
    return BoundsOf(points.size(), [&](std::size_t i) { return points[i]; });
}

ClipBox BoundsOf(std::span<const IntPoint> points)
{
    if (points.empty()) return {};
    // In whole numbers, turned to doubles once: every int is a double.
    IntPoint low = points[0], high = points[0];
    for (IntPoint p : points) {
        low.x = std::min(low.x, p.x);
        high.x = std::max(high.x, p.x);
        low.y = std::min(low.y, p.y);
        high.y = std::max(high.y, p.y);
    }
    return {double(low.x), double(low.y), double(high.x), double(high.y)};
}

bool ClipSegmentToBox(const ClipBox& box, PointF& a, PointF& b)
{
    // NaN fails every comparison below, so without this test such a segment would pass as visible.
    if (!IsFinite(a) || !IsFinite(b)) return false;
    // Most segments lie wholly inside, where the cut below leaves them as
    // they are.
    if (box.Contains(a) && box.Contains(b)) return true;
    // Liang-Barsky: the part of a + t (b - a), 0 <= t <= 1, on the inner side
    // of each edge.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // A negative p means the segment enters across that edge, a positive one that it leaves; q is
    // how far a lies inside it. For a box from 0 to 10 and (-5, 5) to (15, 5), entry is at -5 /
    // -20 = 0.25 and exit at 15 / 20 = 0.75, giving (0, 5) and (10, 5).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.minX, box.maxX - a.x, a.y - box.minY, box.maxY - a.y};
    double t0 = 0.0;
    double t1 = 1.0;
    Edge edge0 = kNoEdge;
    Edge edge1 = kNoEdge;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;  // parallel to the edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t, edge0 = Edge(i);
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t, edge1 = Edge(i);
        }
    }
    // Both cuts are measured along the original segment, so its ends are kept before a is
    // overwritten.
    const PointF from = a;
    const PointF to = b;
    if (edge0 != kNoEdge) a = PointOnEdge(box, from, to, t0, edge0);
    if (edge1 != kNoEdge) b = PointOnEdge(box, from, to, t1, edge1);
    return true;
}

std::vector<PolylinePiece> ClipPolylineToBox(std::span<const PointF> points, const ClipBox& box)
{
    std::vector<PolylinePiece> pieces;
    bool open = false;  // the last piece goes on where the last segment ended
    double steps = 0.0;
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF from = points[i - 1];
        const PointF to = points[i];
        PointF a = from;
        PointF b = to;
        if (ClipSegmentToBox(box, a, b)) {
            // An exact comparison works because an end that was not cut comes back unchanged.
            if (!open || a != from) {
                // The part of this segment before its entry counts too: after 20 steps, a segment
                // entering 5 pixels along its major axis starts its piece at 25.
                const double before = std::max(std::abs(a.x - from.x), std::abs(a.y - from.y));
                pieces.push_back({{a}, steps + before, length + std::hypot(a.x - from.x, a.y - from.y)});
            }
            pieces.back().points.push_back(b);
            open = b == to;
        } else {
            open = false;
        }
        // Segments outside the box still advance both totals, so that dashes in later pieces keep
        // their phase. One infinite or NaN segment would spoil the totals for good, so it adds
        // nothing.
        if (IsFinite(from) && IsFinite(to)) {
            steps += std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
            length += std::hypot(to.x - from.x, to.y - from.y);
        }
    }
    return pieces;
}

std::vector<PointF> ClipPolygonToBox(std::span<const PointF> polygon, const ClipBox& box)
{
    std::vector<PointF> current(polygon.begin(), polygon.end());
    if (!std::all_of(current.begin(), current.end(), IsFinite)) return {};
    std::vector<PointF> next;
    for (Edge edge : {kMinX, kMaxX, kMinY, kMaxY}) {
        next.clear();
        for (std::size_t i = 0; i < current.size(); ++i) {
            const PointF a = current[i];
            // The index wraps round to join the last point to the first.
            const PointF b = current[(i + 1) % current.size()];
            const bool aInside = Inside(box, edge, a);
            const bool bInside = Inside(box, edge, b);
            // Adding the kept point before the crossing preserves the outline's direction. A
            // concave figure cut into several parts stays one outline, joined along the edge.
            if (aInside) next.push_back(a);
            if (aInside != bInside) next.push_back(Crossing(box, edge, a, b));
        }
        current.swap(next);
        if (current.empty()) break;
    }
    return current;
}

std::vector<PointF> ToPointsF(std::span<const IntPoint> points)
{
    std::vector<PointF> result;
    result.reserve(points.size());
    for (IntPoint p : points) result.push_back({double(p.x), double(p.y)});
    return result;
}

IntPoint Rounded(PointF p)
{
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. The rounded value must fit
    // an int.
    return {int(std::lround(p.x)), int(std::lround(p.y))};
}
