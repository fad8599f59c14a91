/*
 * Computes the points where two figures cross, working from the raw values of their records. Each
 * crossing function first finds candidates on the endless lines and whole circles behind the
 * figures, then keeps those that lie on the actual segment, arc or chord. Curves take part as
 * polylines of short chords. Nothing here checks that a record's kind suits the function it is
 * given to, so the kind tests must pick the function first. Too few values or a zero-length line
 * give an empty result, and the geometry helpers report success as 0.
 */
#include "model/snap_crossings.h"

#include "geometry/plane_geometry.h"

namespace {

bool LineEnds(const EntityRecord& line, Point2& first, Point2& second)
{
    if (line.values.size() < 4) return false;
    // The endless kinds are also read as two points, so they need four values just as a segment
    // does.
    first = {line.values[0], line.values[1]};
    second = {line.values[2], line.values[3]};
    return true;
}

// The line through a line entity's two points; false for a zero-length one.
bool LineOf(const EntityRecord& line, Line2& coefficients)
{
    Point2 first, second;
    return LineEnds(line, first, second) && LineFromPoints(first, second, coefficients) == 0;
}

// A segment bounds its crossings; the endless lines do not.
bool OnLineFigure(const EntityRecord& line, Point2 p)
{
    if (line.kind != EK_LINE) return true;
    Point2 first, second;
    return LineEnds(line, first, second) && PointOnSegment(p, first, second) == 0;
}

// Refuses an arc with fewer than five values, although only three are read here: OnCircleFigure
// later reads indexes 3 and 4 without a check of its own, so this must succeed before it is
// called.
bool CircleOf(const EntityRecord& circle, Point2& centre, double& radius)
{
    const std::size_t needed = circle.kind == EK_ARC ? 5 : 3;
    if (circle.values.size() < needed) return false;
    centre = {circle.values[0], circle.values[1]};
    radius = circle.values[2];
    return true;
}

// A whole circle takes every candidate; an arc only those on its sweep,
// taken counter-clockwise from start to end for subkind 1 and from end to
// start otherwise.
bool OnCircleFigure(const EntityRecord& circle, Point2 centre, double radius, Point2 p)
{
    if (circle.kind != EK_ARC) return true;
    Point2 start, end;
    ArcEndPoints(centre, radius, circle.values[3], circle.values[4], start, end);
    if (circle.subkind == 1) return PointOnArc(p, start, end, centre, radius, 1) == 0;
    // The direction argument stays 1; swapping the ends is what selects the other part of the
    // circle.
    return PointOnArc(p, end, start, centre, radius, 1) == 0;
}

}  // namespace

bool IsCrossingLineKind(std::int16_t kind)
{
    return kind == EK_LINE || kind == EK_HORIZONTAL_LINE || kind == EK_VERTICAL_LINE;
}

bool IsCrossingCircleKind(std::int16_t kind)
{
    return kind == EK_CIRCLE || kind == EK_ARC;
}

bool IsCrossingCurveKind(std::int16_t kind)
{
    return kind == EK_SPLINE || kind == EK_FREE_CURVE;
}

// The order of the two kinds does not matter. Two curves never cross here, since one side has to
// be a line or circle kind: a spline with an arc passes, a spline with a free curve does not.
bool KindsCanCross(std::int16_t a, std::int16_t b)
{
    const bool aFigure = IsCrossingLineKind(a) || IsCrossingCircleKind(a);
    const bool bFigure = IsCrossingLineKind(b) || IsCrossingCircleKind(b);
    return (aFigure && (bFigure || IsCrossingCurveKind(b))) || (IsCrossingCurveKind(a) && bFigure);
}

std::vector<Point2> StoredPoints(const EntityRecord& record)
{
    std::vector<Point2> points;
    points.reserve(record.values.size() / 2);
    // An odd value at the end is dropped: five values give two points.
    for (std::size_t i = 0; i + 1 < record.values.size(); i += 2) {
        points.push_back({record.values[i], record.values[i + 1]});
    }
    return points;
}

// Samples a uniform cubic B-spline, one span for each pair of neighbouring stored points, and
// joins its ends to the first and last stored points. Three stored points give 11 points: the
// first, 4 from span one, 5 from span two, and the last. A single stored point comes back twice,
// which makes a zero-length chord that the crossing loops skip.
std::vector<Point2> SplinePolyline(const EntityRecord& spline)
{
    const std::vector<Point2> stored = StoredPoints(spline);
    const std::size_t n = stored.size();
    if (n == 0) return {};
    // Control points with the first and the last stored point doubled.
    std::vector<Point2> control;
    control.reserve(n + 2);
    control.push_back(stored.front());
    control.insert(control.end(), stored.begin(), stored.end());
    control.push_back(stored.back());

    std::vector<Point2> polyline{stored.front()};
    for (std::size_t j = 1; j < n; ++j) {
        // The highest index is n + 1, the last of the n + 2 control points.
        const Point2 l = control[j - 1], m = control[j], k = control[j + 1], e = control[j + 2];
        // Polynomial coefficients of the span, from the constant term a0 up to the cubic a3,
        // evaluated below by Horner's scheme.
        const Point2 a0{(l.x + 4 * m.x + k.x) / 6, (l.y + 4 * m.y + k.y) / 6};
        const Point2 a1{(k.x - l.x) / 2, (k.y - l.y) / 2};
        const Point2 a2{(l.x - 2 * m.x + k.x) / 2, (l.y - 2 * m.y + k.y) / 2};
        const Point2 a3{(3 * (m.x - k.x) - l.x + e.x) / 6, (3 * (m.y - k.y) - l.y + e.y) / 6};
        for (std::size_t step = 0; step <= n + 1; ++step) {
            // The curve starts at the first stored point instead.
            if (j == 1 && step == 0) continue;
            const double t = double(step) / double(n + 1);
            polyline.push_back(
                {((a3.x * t + a2.x) * t + a1.x) * t + a0.x, ((a3.y * t + a2.y) * t + a1.y) * t + a0.y});
        }
    }
    // The last span ends short of the stored end: for stored x of 0 and 6 it stops at (0 + 4 * 6 +
    // 6) / 6 = 5, and this point closes the gap.
    polyline.push_back(stored.back());
    return polyline;
}

// Steps half the length from the first point along the line through both; false when the points
// give no line.
bool SegmentMiddle(Point2 first, Point2 second, Point2& middle)
{
    Line2 line;
    if (LineFromPoints(first, second, line) != 0) return false;
    double length = 0.0;
    PointDistance(first, second, length);
    return PointAlongLine(first, line, length / 2, DirectionCode(first, second), middle) == 0;
}

std::vector<Point2> LineCrossings(const EntityRecord& newLine, const EntityRecord& earlierLine)
{
    Line2 first, second;
    if (!LineOf(newLine, first) || !LineOf(earlierLine, second)) return {};
    Point2 crossing;
    if (IntersectLines(first, second, crossing) != 0) return {};
    // The crossing was computed on endless lines, so it has to lie on both figures.
    if (!OnLineFigure(newLine, crossing) || !OnLineFigure(earlierLine, crossing)) return {};
    return {crossing};
}

std::vector<Point2> LineCircleCrossings(const EntityRecord& line, const EntityRecord& circle)
{
    Line2 coefficients;
    Point2 centre;
    double radius = 0.0;
    if (!LineOf(line, coefficients) || !CircleOf(circle, centre, radius)) return {};
    PointPair pair;
    if (IntersectLineCircle(coefficients, centre, radius, pair) != 0) return {};
    std::vector<Point2> kept;
    for (int i = 0; i < pair.count; ++i) {
        const Point2 p = pair.points[i];
        if (OnLineFigure(line, p) && OnCircleFigure(circle, centre, radius, p)) kept.push_back(p);
    }
    return kept;
}

std::vector<Point2> CircleCrossings(const EntityRecord& newCircle, const EntityRecord& earlierCircle)
{
    Point2 c1, c2;
    double r1 = 0.0, r2 = 0.0;
    if (!CircleOf(newCircle, c1, r1) || !CircleOf(earlierCircle, c2, r2)) return {};
    PointPair pair;
    IntersectCircles(c1, r1, c2, r2, pair);
    std::vector<Point2> kept;
    for (int i = 0; i < pair.count; ++i) {
        const Point2 p = pair.points[i];
        if (OnCircleFigure(newCircle, c1, r1, p) && OnCircleFigure(earlierCircle, c2, r2, p))
            kept.push_back(p);
    }
    return kept;
}

// Crossings come in polyline order, not in order along the line. One at a joint can be kept for
// both chords, and each copy counts towards the cap.
std::vector<Point2> LinePolylineCrossings(const EntityRecord& line, const std::vector<Point2>& polyline,
                                          std::size_t cap)
{
    Line2 coefficients;
    if (!LineOf(line, coefficients)) return {};
    std::vector<Point2> kept;
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        const Point2 a = polyline[i], b = polyline[i + 1];
        Line2 chord;
        if (LineFromPoints(a, b, chord) != 0) continue;  // a zero-length chord
        Point2 crossing;
        if (IntersectLines(coefficients, chord, crossing) != 0) continue;
        if (!OnLineFigure(line, crossing) || PointOnSegment(crossing, a, b) != 0) continue;
        kept.push_back(crossing);
        // Tested only after a point is added, so a cap of 0 sets no limit.
        if (kept.size() == cap) break;
    }
    return kept;
}

std::vector<Point2> CirclePolylineCrossings(const EntityRecord& circle, const std::vector<Point2>& polyline,
                                            std::size_t cap)
{
    Point2 centre;
    double radius = 0.0;
    if (!CircleOf(circle, centre, radius)) return {};
    std::vector<Point2> kept;
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        const Point2 a = polyline[i], b = polyline[i + 1];
        Line2 chord;
        if (LineFromPoints(a, b, chord) != 0) continue;
        PointPair pair;
        if (IntersectLineCircle(chord, centre, radius, pair) != 0) continue;
        for (int k = 0; k < pair.count; ++k) {
            const Point2 p = pair.points[k];
            if (PointOnSegment(p, a, b) != 0 || !OnCircleFigure(circle, centre, radius, p)) continue;
            kept.push_back(p);
            // Returns from inside both loops, as one chord can give two points and the first may
            // already reach the cap.
            if (kept.size() == cap) return kept;
        }
    }
    return kept;
}
