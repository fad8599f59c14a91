// Angles swept along arcs, shared by the arc tests and the area routines.
#pragma once

#include "geometry/point2.h"

#include <cmath>
#include <numbers>

// An arc entity runs counter-clockwise only for direction 1; every other
// value means clockwise.
inline int ArcTurn(int direction)
{
    return direction == 1 ? 1 : -1;
}

// Angle of p about centre, radians in (-pi, pi].
inline double AngleAbout(Point2 centre, Point2 p)
{
    return std::atan2(p.y - centre.y, p.x - centre.x);
}

// Angle of p about centre in degrees, a negative one turned by 360: [0, 360],
// where 360 comes only from an angle a hair below 0.
inline double DegreesAbout(Point2 centre, Point2 p)
{
    constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
    const double degrees = AngleAbout(centre, p) * kDegreesPerRadian;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// The angle turned from angle `from` to angle `to` in the given turn (+1
// counter-clockwise, -1 clockwise), in [0, 2 pi).
inline double SweptAngle(double from, double to, int turn)
{
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    double sweep = std::fmod(turn * (to - from), kFullTurn);
    if (sweep < 0.0) sweep += kFullTurn;
    return sweep;
}

// The length of the arc about centre from a to b turning in direction
// (+1 counter-clockwise, -1 clockwise), measured on the radius |a - centre|:
// 0 when a and b coincide within 0.5 on both axes or lie on circles more than
// 0.5 apart.
inline double ArcLengthBetween(Point2 a, Point2 b, Point2 centre, int direction)
{
    constexpr double kTolerance = 0.5;
    if (std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance) return 0.0;
    const double ra = std::hypot(a.x - centre.x, a.y - centre.y);
    const double rb = std::hypot(b.x - centre.x, b.y - centre.y);
    if (std::fabs(ra - rb) > kTolerance) return 0.0;
    double sweep = (AngleAbout(centre, b) - AngleAbout(centre, a)) * direction;
    if (sweep < 0.0) sweep += 2.0 * std::numbers::pi;
    return sweep * ra;
}
