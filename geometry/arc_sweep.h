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

// The angle turned from angle `from` to angle `to` in the given turn (+1
// counter-clockwise, -1 clockwise), in [0, 2 pi).
inline double SweptAngle(double from, double to, int turn)
{
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    double sweep = std::fmod(turn * (to - from), kFullTurn);
    if (sweep < 0.0) sweep += kFullTurn;
    return sweep;
}
