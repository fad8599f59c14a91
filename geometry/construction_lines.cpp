/*
 * Lines are computed as plain segments from coordinates, distances and angles, with no state kept
 * between calls. Parallels rest on the implicit form a*x + b*y + c = 0 and on perpendicular feet;
 * angled and turned lines use sine and cosine after conversion to radians.
 */
#include "geometry/construction_lines.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace {

// A point this near a line lies on it (and names none of its sides).
constexpr double kOnLineTolerance = 0.5;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double SquaredDistance(Point2 a, Point2 b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

Segment2 HorizontalLineThrough(double y)
{
    return {{-kEndlessLineReach, y}, {kEndlessLineReach, y}};
}

Segment2 VerticalLineThrough(double x)
{
    return {{x, -kEndlessLineReach}, {x, kEndlessLineReach}};
}

std::optional<Segment2> ParallelLineTowards(Point2 e1, Point2 e2, Point2 p, double distance)
{
    Line2 line;
    if (LineFromPoints(e1, e2, line) != 0) return std::nullopt;
    Point2 foot;
    FootOfPerpendicular(p, line, foot);
    const double away = std::hypot(p.x - foot.x, p.y - foot.y);
    // The negated comparison also refuses a distance that is not a number, and it keeps zero out
    // of the divisions by away below.
    if (!(away >= kOnLineTolerance)) return std::nullopt;
    // With foot (0, 0), p (0, 4) and distance 10 this is (0, 10); distance -10 gives (0, -10).
    const Point2 through{foot.x + distance * (p.x - foot.x) / away,
                         foot.y + distance * (p.y - foot.y) / away};
    // Unchanged a and b keep the copy parallel; c is solved so that through satisfies the line
    // equation.
    const Line2 copy{line.a, line.b, -(line.a * through.x + line.b * through.y)};
    Segment2 parallel;
    FootOfPerpendicular(e1, copy, parallel.start);
    FootOfPerpendicular(e2, copy, parallel.end);
    return parallel;
}

Segment2 LineAtAngle(Point2 start, double angleDegrees, double length)
{
    const double a = Radians(angleDegrees);
    return {start, {start.x + length * std::cos(a), start.y + length * std::sin(a)}};
}

Segment2 TurnedAboutNearerEnd(Point2 e1, Point2 e2, Point2 c, double angleDegrees)
{
    const bool secondNearer = SquaredDistance(e2, c) < SquaredDistance(e1, c);
    const Point2 pivot = secondNearer ? e2 : e1;
    const Point2 other = secondNearer ? e1 : e2;
    const double a = Radians(angleDegrees);
    const double dx = other.x - pivot.x;
    const double dy = other.y - pivot.y;
    // The offset from the pivot is rotated, so (10, 0) turned by 90 degrees becomes (0, 10).
    return {pivot,
            {pivot.x + dx * std::cos(a) - dy * std::sin(a), pivot.y + dx * std::sin(a) + dy * std::cos(a)}};
}
