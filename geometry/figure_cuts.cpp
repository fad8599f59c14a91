#include "geometry/figure_cuts.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// Line cuts: positions this close on both axes are one point.
constexpr double kSamePosition = 0.005;
// Cuts between lines: a crossing this close to an end on both axes is at it.
constexpr double kAtLineEnd = 0.05;
// How far a point lies off a line and still counts as on it, and how close
// the ends of an arc piece may come before it has no length.
constexpr double kTolerance = 0.5;

bool Near(Point2 p, Point2 q, double tolerance)
{
    return std::fabs(p.x - q.x) < tolerance && std::fabs(p.y - q.y) < tolerance;
}

double Distance(Point2 p, Point2 q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

std::optional<Line2> LineThrough(const Segment2& s)
{
    Line2 line;
    if (LineFromPoints(s.start, s.end, line) != 0) return std::nullopt;
    return line;
}

// The pieces with some length.
std::vector<Segment2> WithLength(std::vector<Segment2> pieces, double tolerance)
{
    std::erase_if(pieces, [&](const Segment2& s) { return Near(s.start, s.end, tolerance); });
    return pieces;
}

}  // namespace

std::optional<Point2> CutPositionOnLine(const Segment2& line, Point2 p)
{
    const std::optional<Line2> own = LineThrough(line);
    Point2 foot;
    if (!own || FootOfPerpendicular(p, *own, foot) != 0) return std::nullopt;
    if (PointOnSegment(foot, line.start, line.end) == 0) return foot;
    return Distance(foot, line.start) < Distance(foot, line.end) ? line.start : line.end;
}

std::vector<Segment2> LineCutPieces(const Segment2& line, Point2 a, Point2 b)
{
    const Point2 p1 = line.start;
    const Point2 p2 = line.end;
    // Each test that matches replaces what an earlier one gave.
    std::optional<std::vector<Segment2>> pieces;
    if (Near(a, p1, kSamePosition)) pieces = {{b, p2}};
    if (Near(a, p2, kSamePosition)) pieces = {{b, p1}};
    if (Near(b, p1, kSamePosition)) pieces = {{a, p2}};
    if (Near(b, p2, kSamePosition)) pieces = {{a, p1}};
    if (!pieces) {
        const bool aFirst = Distance(p1, b) > Distance(p1, a);
        pieces = {{p1, aFirst ? a : b}, {aFirst ? b : a, p2}};
    }
    // A span over the whole line leaves nothing of it.
    return WithLength(*pieces, kSamePosition);
}

std::optional<Point2> RadialPoint(const Circle2& circle, Point2 p)
{
    const double d = Distance(p, circle.centre);
    if (d == 0.0) return std::nullopt;
    return Point2{circle.centre.x + (p.x - circle.centre.x) * circle.radius / d,
                  circle.centre.y + (p.y - circle.centre.y) * circle.radius / d};
}

CutSpan::CutSpan(const Circle2& circle, const std::optional<StoredArc>& arc, Point2 start)
    : circle_(circle), arc_(arc), start_(start)
{
    if (arc_) {
        ArcEndPoints(circle.centre, circle.radius, arc_->startDegrees, arc_->endDegrees, arcStart_, arcEnd_);
        if (PointOnArc(start_, arcStart_, arcEnd_, circle.centre, circle.radius, arc_->direction) != 0) {
            start_ = arcStart_;
            startMoved_ = true;
        }
    }
    sweep_ = ArcDirectionTracker(circle.centre, start_);
}

int CutSpan::Direction() const
{
    return sweep_.Direction() == 0 ? 1 : sweep_.Direction();
}

Point2 CutSpan::Follow(Point2 onCircle)
{
    sweep_.Follow(onCircle);
    if (!arc_) return onCircle;
    const int d = arc_->direction;
    const auto on = [&](Point2 p, Point2 from, Point2 to) {
        return PointOnArc(p, from, to, circle_.centre, circle_.radius, d) == 0;
    };
    endMoved_ = !on(onCircle, arcStart_, arcEnd_);
    if (endMoved_) {
        // From the arc's start the span can only run along the arc.
        if (startMoved_) {
            sweep_.Settle(d);
            return arcEnd_;
        }
        left_ = true;
        return sweep_.Direction() == d ? arcEnd_ : arcStart_;
    }
    if (left_) {
        left_ = false;
        // Back on the arc on the other side of the start: the span turns.
        const bool along = sweep_.Direction() == d;
        if (!(along ? on(onCircle, start_, arcEnd_) : on(onCircle, arcStart_, start_)))
            sweep_.Settle(-sweep_.Direction());
    }
    return onCircle;
}

StoredArc CutSpan::ArcTo(Point2 end) const
{
    return ArcBetween(circle_, start_, end, Direction());
}

std::optional<std::vector<StoredArc>> CutSpan::Pieces(Point2 end) const
{
    const int t = Direction();
    if (!arc_) return std::vector<StoredArc>{ArcBetween(circle_, start_, end, -t)};
    if (startMoved_ && endMoved_) return std::nullopt;
    const StoredArc& arc = *arc_;
    const int d = arc.direction;
    const auto from = [&](Point2 p, double endDegrees) {
        return StoredArc{circle_.centre, circle_.radius, StoredDegrees(circle_.centre, p), endDegrees, d};
    };
    const auto to = [&](double startDegrees, Point2 p) {
        return StoredArc{circle_.centre, circle_.radius, startDegrees, StoredDegrees(circle_.centre, p), d};
    };
    std::vector<StoredArc> pieces;
    std::vector<std::pair<Point2, Point2>> ends;  // of each piece, to leave out those of no length
    if (startMoved_) {
        pieces = {from(end, arc.endDegrees)};
        ends = {{end, arcEnd_}};
    } else if (endMoved_) {
        // The span ran from A to the end the arc's direction leads to, or
        // back to its start.
        if (t == d) {
            pieces = {to(arc.startDegrees, start_)};
            ends = {{arcStart_, start_}};
        } else {
            // The part from A to the end, stored from the end back to A.
            pieces = {
                {circle_.centre, circle_.radius, arc.endDegrees, StoredDegrees(circle_.centre, start_), t}};
            ends = {{arcEnd_, start_}};
        }
    } else {
        const double la = ArcLengthBetween(arcStart_, start_, circle_.centre, d);
        const double lb = ArcLengthBetween(arcStart_, end, circle_.centre, d);
        const Point2 n = lb > la ? start_ : end;
        const Point2 m = lb > la ? end : start_;
        pieces = {to(arc.startDegrees, n), from(m, arc.endDegrees)};
        ends = {{arcStart_, n}, {m, arcEnd_}};
    }
    std::vector<StoredArc> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!Near(ends[i].first, ends[i].second, kTolerance)) kept.push_back(pieces[i]);
    return kept;
}

std::optional<std::vector<Segment2>> CutBetweenLines(const Segment2& cut, const Segment2& first,
                                                     const Segment2& second)
{
    const std::optional<Line2> own = LineThrough(cut);
    const std::optional<Line2> l1 = LineThrough(first);
    const std::optional<Line2> l2 = LineThrough(second);
    Point2 t1, t2;
    if (!own || !l1 || !l2 || IntersectLines(*l1, *own, t1) != 0 || IntersectLines(*l2, *own, t2) != 0)
        return std::nullopt;
    const Point2 p1 = cut.start;
    const Point2 p2 = cut.end;
    const bool on1 = PointOnSegment(t1, p1, p2) == 0;
    const bool on2 = PointOnSegment(t2, p1, p2) == 0;
    if (!on1 && !on2) return std::nullopt;
    if (on1 != on2) {
        // Crossed by one line only: the part on the far side from the other
        // stays, unless the crossing is at an end.
        const Point2 at = on1 ? t1 : t2;
        if (Near(at, p1, kAtLineEnd) || Near(at, p2, kAtLineEnd)) return std::nullopt;
        const bool p1Between = PointOnSegment(p1, t1, t2) == 0;
        return std::vector<Segment2>{{at, p1Between ? p2 : p1}};
    }
    const bool t1First = Distance(p1, t2) > Distance(p1, t1);
    // A line from one bounding line to the other is cut away whole.
    return WithLength({{p1, t1First ? t1 : t2}, {t1First ? t2 : t1, p2}}, kAtLineEnd);
}

std::optional<std::vector<Segment2>> JoinLines(const Segment2& first, Point2 k1, const Segment2& second,
                                               Point2 k2)
{
    const std::optional<Line2> own = LineThrough(first);
    if (!own) return std::nullopt;
    const double norm = std::hypot(own->a, own->b);
    const auto offLine = [&](Point2 p) { return std::fabs(own->a * p.x + own->b * p.y + own->c) / norm; };
    const Point2 p1 = first.start, p2 = first.end, p3 = second.start, p4 = second.end;
    if (offLine(p3) <= kTolerance && offLine(p4) <= kTolerance) {
        // The outer ends of the four, by their place along the first line;
        // the new line runs from the second line's side to the first's.
        const Point2 along{p2.x - p1.x, p2.y - p1.y};
        const auto place = [&](Point2 p) { return (p.x - p1.x) * along.x + (p.y - p1.y) * along.y; };
        const Point2 ends[] = {p1, p2, p3, p4};
        const auto [low, high] = std::minmax_element(std::begin(ends), std::end(ends),
                                                     [&](Point2 a, Point2 b) { return place(a) < place(b); });
        const bool secondAhead = place(p3) + place(p4) > place(p1) + place(p2);
        return std::vector<Segment2>{secondAhead ? Segment2{*high, *low} : Segment2{*low, *high}};
    }
    const std::optional<Line2> other = LineThrough(second);
    Point2 t;
    if (!other || IntersectLines(*own, *other, t) != 0) return std::nullopt;
    // The end a line keeps: its picked side when the crossing cuts it, else
    // the end away from the crossing.
    const auto kept = [&](Point2 a, Point2 b, Point2 picked) {
        if (PointOnSegment(t, a, b) == 0) return PointOnSegment(picked, a, t) == 0 ? a : b;
        return Distance(a, t) > Distance(b, t) ? a : b;
    };
    return std::vector<Segment2>{{kept(p1, p2, k1), t}, {kept(p3, p4, k2), t}};
}
