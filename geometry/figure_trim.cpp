/*
 * Shortens or lengthens a line, circle or arc so that it ends where another figure meets it.
 * Crossings are first computed with the boundary's infinite line or full circle, then filtered
 * down to a bounded segment or arc where that matters, and the clicked point decides which part is
 * kept. For a line the work is split: LineTarget finds a point that LineToTarget can take as the
 * new end. Arcs go through ArcFrame, which holds the end points beside the stored angles. The
 * plane geometry calls report success, or a point lying on the figure, as 0, hence the comparisons
 * with 0.
 */
#include "geometry/figure_trim.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <vector>

namespace {

// A point of a circle with the angle an arc through it stores: an arc's own
// ends keep their stored angles exactly.
struct ArcEnd {
    Point2 point;
    double degrees = 0.0;
};

// For crossings, which have no stored angle: the angle is derived from the point.
ArcEnd EndAt(Point2 centre, Point2 p)
{
    return {p, StoredDegrees(centre, p)};
}

// Enough for comparing distances, so no root is taken.
double SquaredDistance(Point2 p, Point2 q)
{
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

std::optional<Line2> LineThrough(const Segment2& s)
{
    Line2 line;
    if (LineFromPoints(s.start, s.end, line) != 0) return std::nullopt;
    return line;
}

// The crossing nearest to `near`; a later one replaces it only when
// strictly nearer.
Point2 Nearest(const std::vector<Point2>& points, Point2 near)
{
    // The list must not be empty; LineTarget checks this before calling.
    Point2 best = points.front();
    for (const Point2& p : points)
        if (SquaredDistance(p, near) < SquaredDistance(best, near)) best = p;
    return best;
}

std::vector<Point2> PointsOf(const PointPair& pair)
{
    // Only the first `count` entries are copied, so the size of the vector tells callers how many
    // crossings exist.
    return {pair.points.begin(), pair.points.begin() + pair.count};
}

// The crossings of the boundary's infinite line, or full circle, with the
// circle.
std::vector<Point2> CrossingsWithCircle(const TrimBoundary& boundary, const Circle2& circle)
{
    // The ends of a segment or boundary arc are ignored here, and callers that care filter the
    // result. A failed intersection and a boundary line that cannot be formed both come back as an
    // empty list.
    PointPair pair;
    if (boundary.kind == TrimBoundary::Kind::Segment || boundary.kind == TrimBoundary::Kind::EndlessLine) {
        const std::optional<Line2> line = LineThrough(boundary.line);
        if (!line || IntersectLineCircle(*line, circle.centre, circle.radius, pair) != 0) return {};
    } else if (IntersectCircles(circle.centre, circle.radius, boundary.arc.centre, boundary.arc.radius,
                                pair) != 0) {
        return {};
    }
    return PointsOf(pair);
}

// Keeps a reference to the arc, so a frame must not outlive the arc it was built from.
struct ArcFrame {
    const StoredArc& arc;
    ArcEnd start;
    ArcEnd end;

    explicit ArcFrame(const StoredArc& a) : arc(a)
    {
        Point2 s, e;
        ArcEndPoints(a.centre, a.radius, a.startDegrees, a.endDegrees, s, e);
        start = {s, a.startDegrees};
        end = {e, a.endDegrees};
    }
    bool On(Point2 p, Point2 from, Point2 to) const
    {
        // The walk from `from` to `to` follows the arc's own direction, so exchanging the two
        // tests the rest of the circle instead.
        return PointOnArc(p, from, to, arc.centre, arc.radius, arc.direction) == 0;
    }
    bool OnArc(Point2 p) const { return On(p, start.point, end.point); }
    StoredArc Between(const ArcEnd& from, const ArcEnd& to) const
    {
        return {arc.centre, arc.radius, from.degrees, to.degrees, arc.direction};
    }
    std::vector<Point2> OnlyOnArc(const std::vector<Point2>& points) const
    {
        std::vector<Point2> on;
        for (const Point2& p : points)
            if (OnArc(p)) on.push_back(p);
        return on;
    }

    // One crossing on the arc: the part from the start to it, or from it
    // to the end, whichever holds the clicked point.
    std::optional<StoredArc> ToSingle(Point2 clicked, Point2 t) const
    {
        // The start part is tested first and wins if the clicked point satisfies both tests.
        const ArcEnd te = EndAt(arc.centre, t);
        if (On(clicked, start.point, t)) return Between(start, te);
        if (On(clicked, t, end.point)) return Between(te, end);
        return std::nullopt;
    }
    // Two crossings on the arc, ordered by their length along it from the
    // start: the part of the three that holds the clicked point.
    std::optional<StoredArc> ToPair(Point2 clicked, Point2 p, Point2 q) const
    {
        // On a counter-clockwise arc from 0 to 180 degrees with p at 120 and q at 40, the lengths
        // make them swap. A click at 90 then fails the first test, passes the second and gives the
        // arc from 40 to 120.
        const double lp = ArcLengthBetween(start.point, p, arc.centre, arc.direction);
        const double lq = ArcLengthBetween(start.point, q, arc.centre, arc.direction);
        if (lp > lq) std::swap(p, q);
        const ArcEnd t1 = EndAt(arc.centre, p);
        const ArcEnd t2 = EndAt(arc.centre, q);
        if (On(clicked, start.point, p)) return Between(start, t1);
        if (On(clicked, p, q)) return Between(t1, t2);
        if (On(clicked, q, end.point)) return Between(t2, end);
        return std::nullopt;
    }
    std::optional<StoredArc> ToCrossings(Point2 clicked, const std::vector<Point2>& on) const
    {
        // No crossing left after filtering gives nothing.
        if (on.size() == 1) return ToSingle(clicked, on[0]);
        if (on.size() == 2) return ToPair(clicked, on[0], on[1]);
        return std::nullopt;
    }
};

}  // namespace

std::optional<Segment2> LineToTarget(const Segment2& line, Point2 clicked, Point2 target)
{
    // On a line from x = 0 to 10, target 15 with a click at 5 gives 0 to 15. Target 6 with a click
    // at 8 fails here and gives 6 to 10 below; target -5 with a click at 5 gives -5 to 10.
    if (PointOnSegment(clicked, line.start, target) == 0) return Segment2{line.start, target};
    if (PointOnSegment(clicked, target, line.end) == 0) return Segment2{target, line.end};
    return std::nullopt;
}

std::optional<Point2> LineTarget(const Segment2& line, const std::optional<TrimBoundary>& boundary,
                                 Point2 near)
{
    const std::optional<Line2> own = LineThrough(line);
    if (!own) return std::nullopt;
    Point2 target;
    if (!boundary) {
        if (FootOfPerpendicular(near, *own, target) != 0) return std::nullopt;
        return target;
    }
    if (boundary->kind == TrimBoundary::Kind::Segment || boundary->kind == TrimBoundary::Kind::EndlessLine) {
        const std::optional<Line2> other = LineThrough(boundary->line);
        if (!other || IntersectLines(*own, *other, target) != 0) return std::nullopt;
        return target;
    }
    PointPair pair;
    if (IntersectLineCircle(*own, boundary->arc.centre, boundary->arc.radius, pair) != 0) return std::nullopt;
    std::vector<Point2> crossings = PointsOf(pair);
    // Filtering comes before the nearest is chosen, so a closer crossing outside the boundary arc
    // cannot win.
    if (boundary->kind == TrimBoundary::Kind::Arc) crossings = ArcFrame(boundary->arc).OnlyOnArc(crossings);
    if (crossings.empty()) return std::nullopt;
    return Nearest(crossings, near);
}

std::optional<StoredArc> CircleToBoundary(const Circle2& circle, Point2 clicked, const TrimBoundary& boundary)
{
    const std::vector<Point2> crossings = CrossingsWithCircle(boundary, circle);
    if (crossings.size() != 2) return std::nullopt;
    // The same two crossings bound both parts, and only the direction tells them apart. With
    // crossings at 0 and 90 degrees and a click at 45, clockwise runs through 270 and misses it,
    // so counter-clockwise is taken.
    for (const int direction : {-1, 1}) {
        if (PointOnArc(clicked, crossings[0], crossings[1], circle.centre, circle.radius, direction) == 0)
            return ArcBetween(circle, crossings[0], crossings[1], direction);
    }
    return std::nullopt;
}

std::optional<StoredArc> ArcToBoundary(const StoredArc& arc, Point2 clicked, const TrimBoundary& boundary)
{
    const ArcFrame frame(arc);
    const Circle2 circle{arc.centre, arc.radius};
    std::vector<Point2> crossings = CrossingsWithCircle(boundary, circle);
    switch (boundary.kind) {
        // Returns in every case, so a segment never lengthens the arc.
        case TrimBoundary::Kind::Segment: {
            std::vector<Point2> within;
            for (const Point2& p : crossings)
                if (PointOnSegment(p, boundary.line.start, boundary.line.end) == 0) within.push_back(p);
            return frame.ToCrossings(clicked, frame.OnlyOnArc(within));
        }
        case TrimBoundary::Kind::EndlessLine:
        case TrimBoundary::Kind::Circle:
            // An endless line also ends here; only a circle with no crossing on the arc goes on to
            // the lengthening below.
            if (boundary.kind == TrimBoundary::Kind::EndlessLine || !frame.OnlyOnArc(crossings).empty())
                return frame.ToCrossings(clicked, frame.OnlyOnArc(crossings));
            break;
        case TrimBoundary::Kind::Arc: {
            const std::vector<Point2> on = frame.OnlyOnArc(crossings);
            // Crossings on the arc but outside the boundary arc's extent give nothing; they do not
            // lead to lengthening.
            if (!on.empty()) return frame.ToCrossings(clicked, ArcFrame(boundary.arc).OnlyOnArc(on));
            break;
        }
    }
    // Both crossings lie outside the arc: it grows to them through the
    // clicked point. A circle that only touches gives no second crossing.
    if (crossings.size() != 2) return std::nullopt;
    // The turn through the three points sets the direction, not the arc's own; 0 means they give
    // none.
    const int direction = CircleFrom3Points(crossings[0], clicked, crossings[1]).direction;
    if (direction == 0) return std::nullopt;
    return ArcBetween(circle, crossings[0], crossings[1], direction);
}

StoredArc ThreeQuarterArc(const Circle2& circle, Point2 position)
{
    const double alpha = DegreesAbout(circle.centre, position);
    // The quarter that holds the position runs from `left` to left + 90.
    const double left = alpha < 90.0 ? 0.0 : alpha < 180.0 ? 90.0 : alpha < 270.0 ? 180.0 : 270.0;
    // A position at 100 degrees has left = 90, so the arc runs from 180 through 360 to 90. The
    // conditionals write a start of 360 as 0 and an end of 0 as 360.
    return {circle.centre, circle.radius, left == 270.0 ? 0.0 : left + 90.0, left == 0.0 ? 360.0 : left, 1};
}
