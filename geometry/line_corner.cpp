#include "geometry/line_corner.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Two lines within this of each other count as one straight line.
constexpr double kOneLineTolerance = 0.5;

double DistanceToLine(Point2 p, const Line2& line)
{
    return std::fabs(line.a * p.x + line.b * p.y + line.c) / std::hypot(line.a, line.b);
}

std::optional<Point2> CornerOf(Segment2 first, Segment2 second)
{
    Line2 l1, l2;
    LineFromPoints(first.start, first.end, l1);
    LineFromPoints(second.start, second.end, l2);
    Point2 corner;
    if (IntersectLines(l1, l2, corner) != 0) return std::nullopt;
    if (DistanceToLine(second.start, l1) <= kOneLineTolerance &&
        DistanceToLine(second.end, l1) <= kOneLineTolerance)
        return std::nullopt;
    return corner;
}

// The line from the corner through the pick, and the point `distance` along
// it on the pick's side.
struct TowardsPick {
    Line2 line;
    Point2 point;
};
std::optional<TowardsPick> PointTowardsPick(Point2 corner, Point2 pick, double distance)
{
    TowardsPick towards;
    const int direction = DirectionCode(corner, pick);
    if (direction < 0 || LineFromPoints(corner, pick, towards.line) != 0) return std::nullopt;
    if (PointAlongLine(corner, towards.line, distance, direction, towards.point) != 0) return std::nullopt;
    return towards;
}

// The arc of `radius` tangent to both lines inside the corner between the
// rays towards the picks, with its tangent points on the first line and on
// the second; it runs the short way from the first to the second.
struct Rounding {
    StoredArc arc;
    Point2 firstTangent;
    Point2 secondTangent;
};
std::optional<Rounding> RoundingArc(Point2 corner, const TowardsPick& first, const TowardsPick& second,
                                    double radius)
{
    const double turn = DegreesAbout(corner, second.point) - DegreesAbout(corner, first.point);
    const double w = turn < 0.0 ? turn + 360.0 : turn;
    // The second ray counter-clockwise of the first: the centre lies left of
    // the first line's way out of the corner and right of the second's.
    const int firstSide = w <= 180.0 ? -1 : 1;
    Line2 o1, o2;
    OffsetLine(first.line, firstSide, radius, o1);
    OffsetLine(second.line, -firstSide, radius, o2);
    Point2 centre, f1, f2;
    if (IntersectLines(o1, o2, centre) != 0) return std::nullopt;
    FootOfPerpendicular(centre, first.line, f1);
    FootOfPerpendicular(centre, second.line, f2);
    return Rounding{ArcBetween({centre, radius}, f1, f2, firstSide), f1, f2};
}

// A line made again from the end it keeps, the one on the picked side of the
// corner, to `to`.
Segment2 Remade(Segment2 line, Point2 pick, Point2 corner, Point2 to)
{
    return {PointOnSegment(pick, line.start, corner) == 0 ? line.start : line.end, to};
}

}  // namespace

std::optional<LineCorner> MakeLineCorner(Segment2 first, Point2 firstPick, Segment2 second, Point2 secondPick,
                                         CornerShape shape, double distance)
{
    const std::optional<Point2> corner = CornerOf(first, second);
    if (!corner) return std::nullopt;
    LineCorner made;
    made.corner = *corner;
    Point2 firstEnd = *corner, secondEnd = *corner;
    if (shape != CornerShape::Plain) {
        const std::optional<TowardsPick> a1 = PointTowardsPick(*corner, firstPick, distance);
        const std::optional<TowardsPick> a2 = PointTowardsPick(*corner, secondPick, distance);
        if (!a1 || !a2) return std::nullopt;
        if (shape == CornerShape::Chamfer) {
            firstEnd = a1->point;
            secondEnd = a2->point;
            made.chamfer = Segment2{firstEnd, secondEnd};
        } else {
            const std::optional<Rounding> rounding = RoundingArc(*corner, *a1, *a2, distance);
            if (!rounding) return std::nullopt;
            made.arc = rounding->arc;
            firstEnd = rounding->firstTangent;
            secondEnd = rounding->secondTangent;
        }
    }
    made.remade = {Remade(first, firstPick, *corner, firstEnd),
                   Remade(second, secondPick, *corner, secondEnd)};
    return made;
}
