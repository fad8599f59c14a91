#include "tools/framework/figure_intersection.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <optional>

namespace {

struct Segment {
    Point2 a, b;
};

struct Arc {
    Point2 centre;
    double radius = 0.0;
    Point2 start, end;  // from the start angle and the end angle
    int subkind = 0;    // the direction as stored: +1 counter-clockwise, -1 clockwise
    int Turn() const { return ArcTurn(subkind); }
};

bool IsLine(const EntityRecord& e)
{
    return (e.kind == EK_LINE || e.kind == EK_HORIZONTAL_LINE || e.kind == EK_VERTICAL_LINE) &&
           e.values.size() >= 4;
}

bool IsArc(const EntityRecord& e)
{
    return e.kind == EK_ARC && e.values.size() >= 5;
}

Segment SegmentOf(const EntityRecord& e)
{
    return {{e.values[0], e.values[1]}, {e.values[2], e.values[3]}};
}

Arc ArcOf(const EntityRecord& e)
{
    Arc arc;
    arc.centre = {e.values[0], e.values[1]};
    arc.radius = e.values[2];
    arc.subkind = e.subkind;
    ArcEndPoints(arc.centre, arc.radius, e.values[3], e.values[4], arc.start, arc.end);
    return arc;
}

// Which candidates lie on a figure: 1 the first only, 2 the second only, 3
// both, 0 neither.
template <typename OnFigure>
int CandidatesOn(const PointPair& candidates, OnFigure on)
{
    int set = 0;
    for (int i = 0; i < candidates.count; ++i) {
        if (on(candidates.points[i])) set |= 1 << i;
    }
    return set;
}

int OnSegment(const PointPair& candidates, const Segment& s)
{
    return CandidatesOn(candidates, [&](Point2 p) { return PointOnSegment(p, s.a, s.b) == 0; });
}

int OnArc(const PointPair& candidates, const Arc& arc)
{
    return CandidatesOn(candidates, [&](Point2 p) {
        return PointOnArc(p, arc.start, arc.end, arc.centre, arc.radius, arc.subkind) == 0;
    });
}

// The pick point turned about the arc's centre onto its circle. The second
// figure is picked on itself: a line or another arc after an arc lies off
// this circle, where every length along it would be 0 and the choice would
// not depend on the pick at all.
Point2 OntoCircle(Point2 p, const Arc& arc)
{
    const double distance = std::hypot(p.x - arc.centre.x, p.y - arc.centre.y);
    if (distance == 0.0) return p;
    const double scale = std::fabs(arc.radius) / distance;
    return {arc.centre.x + (p.x - arc.centre.x) * scale, arc.centre.y + (p.y - arc.centre.y) * scale};
}

// Of two candidates on both figures, the one on the side of the pick point:
// measured along the arc of the pair, turning k from the first and against
// k from the second.
Point2 ChooseByPick(const PointPair& c, const Arc& arc, bool arcAfterLine, Point2 picked)
{
    const Point2 pick = OntoCircle(picked, arc);
    const int d = arc.Turn();
    int k = d;
    // After a line the arc is walked from the end that the first candidate
    // lies nearer to.
    if (arcAfterLine && ArcLengthBetween(arc.start, c.points[0], arc.centre, d) >
                            ArcLengthBetween(arc.end, c.points[0], arc.centre, -d))
        k = -d;
    const double toFirst = ArcLengthBetween(c.points[0], pick, arc.centre, k);
    const double toSecond = ArcLengthBetween(c.points[1], pick, arc.centre, -k);
    return toSecond > toFirst ? c.points[0] : c.points[1];
}

std::optional<Point2> LineAndLine(const Segment& s1, const Segment& s2)
{
    Line2 l1, l2;
    Point2 crossing;
    if (LineFromPoints(s1.a, s1.b, l1) != 0 || LineFromPoints(s2.a, s2.b, l2) != 0) return std::nullopt;
    if (IntersectLines(l1, l2, crossing) != 0) return std::nullopt;
    if (PointOnSegment(crossing, s1.a, s1.b) != 0 || PointOnSegment(crossing, s2.a, s2.b) != 0)
        return std::nullopt;
    return crossing;
}

std::optional<Point2> LineAndArc(const Segment& s, const Arc& arc, bool arcAfterLine, Point2 pick)
{
    Line2 line;
    PointPair c;
    if (LineFromPoints(s.a, s.b, line) != 0) return std::nullopt;
    if (IntersectLineCircle(line, arc.centre, arc.radius, c) != 0 || c.count == 0) return std::nullopt;
    const int onLine = OnSegment(c, s);
    const int onArc = OnArc(c, arc);
    if (onLine == 0) return std::nullopt;
    if (onArc == 1 || onArc == 2) return c.points[onArc - 1];
    if (onLine == 1 || onLine == 2) return c.points[onLine - 1];
    // Both candidates on the segment: the pick decides when both are on the
    // arc too. When neither is, the arc reaches the line nowhere and no
    // corner is defined.
    if (onArc == 3) return ChooseByPick(c, arc, arcAfterLine, pick);
    return std::nullopt;
}

std::optional<Point2> ArcAndArc(const Arc& arc1, const Arc& arc2, Point2 pick)
{
    PointPair c;
    if (IntersectCircles(arc1.centre, arc1.radius, arc2.centre, arc2.radius, c) != 0 || c.count == 0)
        return std::nullopt;
    const int on1 = OnArc(c, arc1);
    const int on2 = OnArc(c, arc2);
    if (on1 == 0 || on2 == 0) return std::nullopt;
    if (on1 == 1 || on1 == 2) return c.points[on1 - 1];
    if (on2 == 1 || on2 == 2) return c.points[on2 - 1];
    return ChooseByPick(c, arc1, false, pick);
}

}  // namespace

int IntersectEntities(const EntityRecord& e1, const EntityRecord& e2, float& x, float& y)
{
    const Point2 pick{x, y};
    std::optional<Point2> corner;
    if (IsLine(e1) && IsLine(e2)) {
        corner = LineAndLine(SegmentOf(e1), SegmentOf(e2));
    } else if (IsLine(e1) && IsArc(e2)) {
        corner = LineAndArc(SegmentOf(e1), ArcOf(e2), true, pick);
    } else if (IsArc(e1) && IsLine(e2)) {
        corner = LineAndArc(SegmentOf(e2), ArcOf(e1), false, pick);
    } else if (IsArc(e1) && IsArc(e2)) {
        corner = ArcAndArc(ArcOf(e1), ArcOf(e2), pick);
    }
    // Any other pair (a circle, for one) has no corner: the pick point is
    // not passed off as one.
    if (!corner) return 0;
    x = float(corner->x);
    y = float(corner->y);
    return 1;
}
