// Cubic Bezier curves in doubles: splitting and walking by arc length.
#pragma once

#include "geometry/point2.h"

#include <array>

// Control points P0..P3.
using CubicBezier = std::array<Point2, 4>;

// de Casteljau split at parameter t: first runs from P0 to the point at t,
// rest from there to P3.
void SplitBezier(const CubicBezier& curve, double t, CubicBezier& first, CubicBezier& rest);
// The split at t = 0.5.
void BezierHalves(const CubicBezier& curve, CubicBezier& left, CubicBezier& right);

// Walks the curve from its start, halving it until each piece's control
// polygon is within tolerance of its chord, and adds the pieces' lengths to
// length and their parameter spans to t until length reaches target (within
// tolerance); target is then set to 0. When the curve ends first, target is
// left as it was and t has grown by 1. A target that is not positive walks
// nothing.
void BezierArcLength(double& t, double& length, double tolerance, const CubicBezier& curve, double& target);
