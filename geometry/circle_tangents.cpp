#include "geometry/circle_tangents.h"

#include "geometry/plane_geometry.h"

#include <array>
#include <cmath>

namespace {

constexpr double kTouchTolerance = 0.5;

double Distance(Point2 p, Point2 q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

Point2 Along(Point2 from, Point2 unit, double distance)
{
    return {from.x + distance * unit.x, from.y + distance * unit.y};
}

// The two tangents of one kind, each from its touching point on the larger
// circle to the one on the smaller.
using TangentPair = std::array<Segment2, 2>;

// The tangents whose touching directions u (unit vectors from each centre
// to its touching point on the larger circle) satisfy
// u . (small - large) = reach: reach rL - rS for the outer tangents, rL + rS
// for the inner ones. Those u are the directions of the touching points of
// the tangents from the small centre to the circle about the large one of
// radius reach; they are found here by their angle to the centre line, not
// by TangentPoints, whose 0.5 mm chord tolerance would merge the two outer
// tangents of circles whose radii differ by less than about 0.5 mm into one
// point on the centre line. The touching point on the smaller circle lies
// at rS along u (outer) or against it (inner).
std::optional<TangentPair> TouchingTangents(const Circle2& large, const Circle2& small, double reach,
                                            double smallSide)
{
    const double d = Distance(large.centre, small.centre);
    // Circles that touch within the tolerance have one tangent of this kind
    // there, of no length; a reach beyond the centres has none.
    if (std::fabs(d - reach) < kTouchTolerance || reach > d) return std::nullopt;
    const Point2 w = {(small.centre.x - large.centre.x) / d, (small.centre.y - large.centre.y) / d};
    const double cosine = reach / d;
    const double sine = std::sqrt(1.0 - cosine * cosine);
    const auto tangent = [&](double turn) {
        const Point2 u = {w.x * cosine - turn * w.y * sine, w.y * cosine + turn * w.x * sine};
        return Segment2{Along(large.centre, u, large.radius),
                        Along(small.centre, u, smallSide * small.radius)};
    };
    // Turned clockwise first, as TangentPoints orders its points.
    return TangentPair{tangent(-1.0), tangent(1.0)};
}

// The outer tangents of two circles of equal radius and distinct centres:
// parallel to the centre line at the first's radius on either side, the
// second circle taken with that radius too.
TangentPair EqualOuterTangents(const Circle2& first, const Circle2& second)
{
    const double d = Distance(first.centre, second.centre);
    // Unit normal to the left of first -> second.
    const Point2 n = {-(second.centre.y - first.centre.y) / d, (second.centre.x - first.centre.x) / d};
    return TangentPair{
        Segment2{Along(first.centre, n, first.radius), Along(second.centre, n, first.radius)},
        Segment2{Along(first.centre, n, -first.radius), Along(second.centre, n, -first.radius)}};
}

// True when the line through the two clicks crosses the segment between the
// centres: the clicks then lie on either side of the centre line, as the
// touching points of an inner tangent do.
bool ClicksCrossCentres(Point2 largeCentre, Point2 smallCentre, Point2 click1, Point2 click2)
{
    Line2 centres;
    Line2 clicks;
    Point2 crossing;
    return LineFromPoints(largeCentre, smallCentre, centres) == 0 &&
           LineFromPoints(click1, click2, clicks) == 0 && IntersectLines(centres, clicks, crossing) == 0 &&
           PointOnSegment(crossing, largeCentre, smallCentre) == 0;
}

}  // namespace

std::optional<Segment2> TangentFromPoint(Point2 point, const Circle2& circle, Point2 clickOnCircle)
{
    PointPair touching;
    if (TangentPoints(point, circle.centre, circle.radius, touching) != 0 || touching.count == 0) {
        return std::nullopt;
    }
    Point2 end = touching.points[0];
    if (touching.count == 2 &&
        Distance(touching.points[1], clickOnCircle) <= Distance(touching.points[0], clickOnCircle)) {
        end = touching.points[1];
    }
    if (end == point) return std::nullopt;
    return Segment2{point, end};
}

std::optional<Segment2> CommonTangent(const Circle2& first, Point2 firstClick, const Circle2& second,
                                      Point2 secondClick)
{
    const bool equalRadii = std::fabs(float(second.radius) - float(first.radius)) < kEqualRadii;
    const bool secondLarger = !equalRadii && second.radius > first.radius;
    const Circle2& large = secondLarger ? second : first;
    const Circle2& small = secondLarger ? first : second;
    const Point2 largeClick = secondLarger ? secondClick : firstClick;
    const Point2 smallClick = secondLarger ? firstClick : secondClick;
    if (large.centre == small.centre) return std::nullopt;

    // Each kind is computed by itself: circles that overlap still have their
    // outer tangents.
    std::optional<TangentPair> tangents;
    if (ClicksCrossCentres(large.centre, small.centre, largeClick, smallClick)) {
        tangents = TouchingTangents(large, small, large.radius + small.radius, -1.0);
    } else if (equalRadii) {
        tangents = EqualOuterTangents(large, small);
    } else {
        tangents = TouchingTangents(large, small, large.radius - small.radius, 1.0);
    }
    if (!tangents) return std::nullopt;

    // Both ends come from one tangent, so that the line touches both
    // circles however far the clicks lie from its touching points.
    const auto fit = [&](const Segment2& line) {
        return Distance(line.start, largeClick) + Distance(line.end, smallClick);
    };
    const TangentPair& lines = *tangents;
    return fit(lines[1]) < fit(lines[0]) ? lines[1] : lines[0];
}

std::optional<Segment2> TangentLine(const TangentPick& first, const TangentPick& second)
{
    if (first.circle && second.circle) {
        return CommonTangent(*first.circle, first.point, *second.circle, second.point);
    }
    if (first.circle) return TangentFromPoint(second.point, *first.circle, first.point);
    if (second.circle) return TangentFromPoint(first.point, *second.circle, second.point);
    if (first.point == second.point) return std::nullopt;
    return Segment2{first.point, second.point};
}
