// Arcs: points along an arc, end points from angles, the on-arc test.
#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 180.0 / kPi;
constexpr int kMaxArcSteps = 59;
constexpr double kOnArcTolerance = 0.5;
constexpr double kOnChord = 0.0001;

bool Coincide(Point2 p, Point2 q)
{
    return std::fabs(p.x - q.x) < kOnArcTolerance && std::fabs(p.y - q.y) < kOnArcTolerance;
}

double Distance(Point2 p, Point2 q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

// (q - origin) x (r - origin)
double Cross(Point2 origin, Point2 q, Point2 r)
{
    return (q.x - origin.x) * (r.y - origin.y) - (q.y - origin.y) * (r.x - origin.x);
}

}  // namespace

int ArcToPoints(Point2 start, Point2 end, Point2 centre, double radius, int direction, double stepDegrees,
                std::vector<Point2>& points)
{
    points.clear();
    // A step that is not positive would never reach the end.
    if (!(stepDegrees > 0.0)) return -1;
    const double aS = DegreesAbout(centre, start);
    const double aE = DegreesAbout(centre, end);
    const bool counterClockwise = direction == 1;
    double span;
    if (counterClockwise) {
        span = aS > aE ? 360.0 - aS + aE : aE - aS;
    } else {
        span = aE > aS ? 360.0 - aE + aS : aS - aE;
    }
    const double steps = std::trunc(span / stepDegrees);
    // Written so that a span that is not a number (a point that is not one)
    // is refused too.
    if (!(steps <= kMaxArcSteps)) return -1;
    const int k = static_cast<int>(steps);
    const double signedStep = counterClockwise ? stepDegrees : -stepDegrees;
    points.reserve(k + 2);
    points.push_back(start);
    for (int i = 1; i <= k; ++i) {
        const double a = (aS + i * signedStep) / kDegreesPerRadian;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    points.push_back(end);
    return 0;
}

void ArcEndPoints(Point2 centre, double radius, double startDegrees, double endDegrees, Point2& start,
                  Point2& end)
{
    const double a1 = startDegrees / kDegreesPerRadian;
    const double a2 = endDegrees / kDegreesPerRadian;
    start = {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)};
    end = {centre.x + radius * std::cos(a2), centre.y + radius * std::sin(a2)};
}

int PointOnArc(Point2 p, Point2 start, Point2 end, Point2 centre, double radius, int direction)
{
    const int d = ArcTurn(direction);
    if (Coincide(start, end)) return -1;
    if (Coincide(p, start) || Coincide(p, end)) return 0;
    if (std::fabs(Distance(p, centre) - radius) > kOnArcTolerance) return -1;

    // Quick rejection by the chord. A centre on the far side of the chord
    // from the arc means less than a half circle: the arc then lies within
    // a chord's length of both ends. Otherwise the arc holds every point of
    // the circle on its side of the chord.
    const double chord = Distance(start, end);
    const double side = std::trunc(-d * Cross(start, end, centre));
    if (side < 0.0) {
        if (Distance(p, start) > chord + kOnArcTolerance || Distance(p, end) > chord + kOnArcTolerance)
            return -1;
    } else {
        const double pSide = Cross(start, end, p);
        if (std::fabs(pSide) < kOnChord) return -1;
        // Counter-clockwise arcs lie to the right of start -> end.
        if (d * pSide > 0.0) return -1;
    }

    const double startRadius = Distance(start, centre);
    const double startAngle = AngleAbout(centre, start);
    const bool endsOnOneCircle = std::fabs(startRadius - Distance(end, centre)) <= kOnArcTolerance;
    const double arcLength =
        endsOnOneCircle ? SweptAngle(startAngle, AngleAbout(centre, end), d) * startRadius : 0.0;
    if (p != start && std::fabs(startRadius - Distance(p, centre)) <= kOnArcTolerance) {
        const double reach = SweptAngle(startAngle, AngleAbout(centre, p), d) * startRadius;
        return reach <= arcLength ? 0 : -1;
    }
    return 0;
}
