/*
 * Measures how a cursor lies to an entity's figure in world units, one test for each shape of
 * figure. Figures made of segments are walked segment by segment, and the foot of the
 * perpendicular from the cursor is kept when it lies on the segment. Circles use the point at the
 * cursor's angle, and texts use a box. The answer is an AxisHit, the distances along x and y with
 * the point found. HitTestSpline applies a tolerance itself; the other tests take none and leave
 * that comparison to the caller.
 */
#include "view/picking/entity_hit_tests.h"

#include "geometry/plane_geometry.h"
#include "geometry/sjis_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

// Where the endless lines are taken to end for the pick.
constexpr double kEndlessLineReach = 10000000.0;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

// No bounds check here: i must be below PointCount.
Point2 PointAt(const EntityRecord& e, std::size_t i)
{
    return {e.values[2 * i], e.values[2 * i + 1]};
}

// An unpaired last value is dropped: five values give two points.
std::size_t PointCount(const EntityRecord& e)
{
    return e.values.size() / 2;
}

// Distances stay separate for each axis, so a tolerance on them describes a square: an offset of
// (3, 4) passes a tolerance of 4, though the distance is 5.
AxisHit HitAt(Point2 cursor, Point2 nearest)
{
    return {std::fabs(cursor.x - nearest.x), std::fabs(cursor.y - nearest.y), nearest};
}

// The foot of the perpendicular from p on the line through a and b, when it
// lies on the segment a-b. A line with a near-zero normal has no foot.
bool FootOnSegment(Point2 p, Point2 a, Point2 b, Point2& foot)
{
    Line2 line;
    if (LineFromPoints(a, b, line) != 0) return false;
    if (FootOfPerpendicular(p, line, foot) != 0) return false;
    return PointOnSegment(foot, a, b) == 0;
}

// The same foot as the pick of lines and splines finds it: a line through
// two equal points, or with a near-zero normal, gives the foot (0, 0).
Point2 FootOnLine(Point2 p, Point2 a, Point2 b)
{
    Line2 line;
    Point2 foot;
    // The return codes can be dropped because both callers judge the foot themselves with
    // PointOnSegment.
    LineFromPoints(a, b, line);
    FootOfPerpendicular(p, line, foot);
    return foot;
}

struct Box {
    double minX, minY, maxX, maxY;
};

// Reads point 0 unasked, so callers must first turn away entities without points.
Box PointsBox(const EntityRecord& e)
{
    Box box{PointAt(e, 0).x, PointAt(e, 0).y, PointAt(e, 0).x, PointAt(e, 0).y};
    for (std::size_t i = 1; i < PointCount(e); ++i) {
        const Point2 p = PointAt(e, i);
        box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x),
               std::max(box.maxY, p.y)};
    }
    return box;
}

// The angle of the cursor about the centre in [0, 2 pi), as the pick has
// always measured it.
double CursorAngle(double dx, double dy)
{
    // The vertical case comes first because the division needs a nonzero dx. atan covers just the
    // right half plane, so the left half adds pi and the lower right quarter a full turn: (-1, 1)
    // gives -pi/4 + pi = 3 pi/4, and (1, -1) gives 7 pi/4. On the centre the angle is 0.
    if (dx == 0.0) return dy > 0.0 ? kPi / 2.0 : dy < 0.0 ? 3.0 * kPi / 2.0 : 0.0;
    double a = std::atan(dy / dx);
    if (dx < 0.0) {
        a += kPi;
    } else if (dy < 0.0) {
        a += 2.0 * kPi;
    }
    return a;
}

}  // namespace

// The nearest foot by true distance wins, and the first segment wins a tie. No segment is added
// from the last point back to the first. Without a foot nearer than the starting bound, hit is
// left untouched.
bool HitTestPolygon(Point2 cursor, const EntityRecord& polygon, AxisHit& hit)
{
    double best = 99999.9;
    bool found = false;
    for (std::size_t i = 0; i + 1 < PointCount(polygon); ++i) {
        Point2 foot;
        if (!FootOnSegment(cursor, PointAt(polygon, i), PointAt(polygon, i + 1), foot)) continue;
        const double distance = std::hypot(cursor.x - foot.x, cursor.y - foot.y);
        if (distance < best) {
            best = distance;
            hit = HitAt(cursor, foot);
            found = true;
        }
    }
    return found;
}

bool HitTestWall(Point2 cursor, const EntityRecord& wall, AxisHit& hit)
{
    return HitTestPolygon(cursor, wall, hit);
}

bool HitTestFreeCurve(Point2 cursor, const EntityRecord& curve, AxisHit& hit)
{
    if (PointCount(curve) < 2) {
        hit.dx = hit.dy = 99999.0;
        return false;
    }
    const Box box = PointsBox(curve);
    if (!(cursor.x >= box.minX && cursor.x <= box.maxX && cursor.y >= box.minY && cursor.y <= box.maxY))
        return false;
    AxisHit best{99999.0, 99999.0, {}};
    bool found = false;
    for (std::size_t i = 0; i + 1 < PointCount(curve); ++i) {
        Point2 foot;
        if (!FootOnSegment(cursor, PointAt(curve, i), PointAt(curve, i + 1), foot)) continue;
        const AxisHit candidate = HitAt(cursor, foot);
        // A candidate must be nearer on both axes to replace the best: after (2, 3), a foot at (1,
        // 5) is passed over. The order of the segments can therefore decide the result.
        if (candidate.dx < best.dx && candidate.dy < best.dy) {
            best = candidate;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

bool HitTestSpline(Point2 cursor, const EntityRecord& spline, double tolerance, AxisHit& hit)
{
    const std::size_t n = PointCount(spline);
    if (n < 2) return false;
    const Box box = PointsBox(spline);
    if (!(cursor.x >= box.minX - tolerance && cursor.x <= box.maxX + tolerance &&
          cursor.y >= box.minY - tolerance && cursor.y <= box.maxY + tolerance))
        return false;

    // The control points with the first and the last doubled.
    std::vector<Point2> q;
    // With both ends doubled, each of the n - 1 spans finds its four control points, the last one
    // reading up to q[n + 1].
    q.reserve(n + 2);
    q.push_back(PointAt(spline, 0));
    for (std::size_t i = 0; i < n; ++i) q.push_back(PointAt(spline, i));
    q.push_back(PointAt(spline, n - 1));

    // The first evaluated point would lie off the end: for control values 0 and 6 it is (5 * 0 +
    // 6) / 6 = 1. Hence the polyline starts at the control point and that sample is skipped.
    Point2 chordStart = q[0];
    bool first = true;
    bool found = false;
    // A foot off the chord leaves the chord's start behind, so that the next
    // chord is longer.
    const auto tryChord = [&](Point2 end) {
        const Point2 foot = FootOnLine(cursor, chordStart, end);
        if (PointOnSegment(foot, chordStart, end) != 0) return;
        chordStart = end;
        const AxisHit candidate = HitAt(cursor, foot);
        if (candidate.dx <= tolerance && candidate.dy <= tolerance) {
            // Each hit tightens the tolerance to its larger axis distance, so later chords must do
            // as well or better: a hit at (2, 1) leaves 2. An equal one replaces the earlier.
            tolerance = std::max(candidate.dx, candidate.dy);
            hit = candidate;
            found = true;
        }
    };
    for (std::size_t i = 1; i + 1 <= n; ++i) {
        const Point2 p0 = q[i - 1], p1 = q[i], p2 = q[i + 1], p3 = q[i + 2];
        // Coefficients of the uniform cubic B-spline in powers of u, evaluated below by Horner's
        // scheme with u running from 0 to 1 in n + 1 steps.
        const Point2 a{(-p0.x + 3 * p1.x - 3 * p2.x + p3.x) / 6, (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) / 6};
        const Point2 b{(p0.x - 2 * p1.x + p2.x) / 2, (p0.y - 2 * p1.y + p2.y) / 2};
        const Point2 c{(p2.x - p0.x) / 2, (p2.y - p0.y) / 2};
        const Point2 d{(p0.x + 4 * p1.x + p2.x) / 6, (p0.y + 4 * p1.y + p2.y) / 6};
        for (std::size_t j = 0; j <= n + 1; ++j) {
            // The curve starts at its first control point itself.
            if (first) {
                first = false;
                continue;
            }
            const double u = double(j) / double(n + 1);
            tryChord({((a.x * u + b.x) * u + c.x) * u + d.x, ((a.y * u + b.y) * u + c.y) * u + d.y});
        }
    }
    // The curve is drawn on to its last point, as its polyline ends.
    tryChord(PointAt(spline, n - 1));
    return found;
}

// Look at onSegment before using the result: with too few values the returned hit measures
// nothing.
AxisHit LineFoot(Point2 cursor, const EntityRecord& line, bool& onSegment)
{
    onSegment = false;
    if (line.values.size() < 4) return {};
    Point2 a = PointAt(line, 0);
    Point2 b = PointAt(line, 1);
    if (line.kind == EK_HORIZONTAL_LINE) {
        a.x = 0.0;
        b.x = kEndlessLineReach;
    } else if (line.kind == EK_VERTICAL_LINE) {
        a.y = 0.0;
        b.y = kEndlessLineReach;
    }
    const Point2 foot = FootOnLine(cursor, a, b);
    onSegment = PointOnSegment(foot, a, b) == 0;
    return HitAt(cursor, foot);
}

AxisHit CirclePoint(Point2 cursor, const EntityRecord& circle, bool& onSweep)
{
    onSweep = false;
    if (circle.values.size() < 3) return {};
    const Point2 centre{circle.values[0], circle.values[1]};
    const double r = circle.values[2];
    const double dx = cursor.x - centre.x;
    const double dy = cursor.y - centre.y;
    const double a = CursorAngle(dx, dy);
    // For radius 5 about the origin and a cursor at (6, 8), the point is (3, 4) and the distances
    // are 3 and 4.
    const AxisHit hit{std::fabs(dx - r * std::cos(a)),
                      std::fabs(dy - r * std::sin(a)),
                      {centre.x + r * std::cos(a), centre.y + r * std::sin(a)}};
    onSweep = true;
    if (circle.kind != EK_ARC) return hit;
    if (circle.values.size() < 5) {
        onSweep = false;
        return hit;
    }
    const double start = circle.values[3];
    const double end = circle.values[4];
    // Angles that share their whole degrees count as a full circle, as 30.2 and 30.8 do, so the
    // sweep is not tested for them.
    if ((start == 0.0 && end == 360.0) || std::trunc(start) == std::trunc(end)) return hit;
    Point2 p1, p2;
    ArcEndPoints(centre, r, start, end, p1, p2);
    onSweep = PointOnArc(hit.nearest, p1, p2, centre, r, circle.subkind) == 0;
    return hit;
}

bool TextBoxContains(Point2 cursor, const EntityRecord& text)
{
    if (text.values.size() < 5) return false;
    const double x = text.values[0];
    const double y = text.values[1];
    const double height = text.values[2];
    const double width = text.values[3];
    const double angle = text.values[4];
    Point2 p = cursor;
    if (std::fabs(angle) > 0.1) {
        // The cursor is turned back about the insertion point instead of turning the box: at 90
        // degrees, a cursor 4 above the origin becomes (4, 0), 4 along the baseline.
        const double c = std::cos(angle * kDegree);
        const double s = std::sin(angle * kDegree);
        const double dx = cursor.x - x;
        const double dy = cursor.y - y;
        p = {dx * c + dy * s + x, dy * c - dx * s + y};
    }
    const double columns = double(SjisTextColumns(text.text));
    // A column is half the character width: 6 columns at width 4 reach 12. The edges count as
    // inside.
    return p.x >= x && p.x <= x + columns * width * 0.5 && p.y >= y && p.y <= y + height;
}
