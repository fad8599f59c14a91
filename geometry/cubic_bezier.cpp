/*
 * Arc length is measured by recursive halving: pieces are visited from start to end, and an
 * accepted piece adds its control polygon to length and its share of the parameter to t. These
 * running values and target are shared by reference through the recursion, and target becoming 0
 * is the signal that stops it.
 */
#include "geometry/cubic_bezier.h"

#include <cmath>

namespace {

// A piece 2^-48 of the curve that still does not fit can only come from
// coordinates that are not finite; the walk stops there instead of visiting
// every piece of that size.
constexpr int kMaxDepth = 48;

Point2 Lerp(Point2 p, Point2 q, double t)
{
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

double Distance(Point2 p, Point2 q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

void Walk(double& t, double& length, double tolerance, const CubicBezier& curve, double& target, int depth)
{
    if (target == 0.0) return;
    const double polygon =
        Distance(curve[0], curve[1]) + Distance(curve[1], curve[2]) + Distance(curve[2], curve[3]);
    const double chord = Distance(curve[0], curve[3]);
    const bool flat = !(polygon - chord > tolerance);
    // A flat piece that would overshoot target by more than tolerance is halved further. With
    // target 10, tolerance 0.5 and length 8, an evenly spaced straight piece of 4 is split, and
    // its left half of 2 brings length to 10.
    if ((flat && length + polygon <= target + tolerance) || depth == kMaxDepth) {
        length += polygon;
        // A piece at depth n spans 2^-n of the parameter, so one at depth 2 adds 0.25.
        t += std::ldexp(1.0, -depth);
        if (!(std::fabs(length - target) > tolerance) || depth == kMaxDepth) target = 0.0;
        return;
    }
    CubicBezier left;
    CubicBezier right;
    BezierHalves(curve, left, right);
    Walk(t, length, tolerance, left, target, depth + 1);
    if (target != 0.0) Walk(t, length, tolerance, right, target, depth + 1);
}

}  // namespace

void SplitBezier(const CubicBezier& curve, double t, CubicBezier& first, CubicBezier& rest)
{
    const Point2 p01 = Lerp(curve[0], curve[1], t);
    const Point2 p12 = Lerp(curve[1], curve[2], t);
    const Point2 p23 = Lerp(curve[2], curve[3], t);
    const Point2 p012 = Lerp(p01, p12, t);
    const Point2 p123 = Lerp(p12, p23, t);
    const Point2 middle = Lerp(p012, p123, t);
    // Both halves take the same middle point, so they join without a gap.
    first = {curve[0], p01, p012, middle};
    rest = {middle, p123, p23, curve[3]};
}

void BezierHalves(const CubicBezier& curve, CubicBezier& left, CubicBezier& right)
{
    SplitBezier(curve, 0.5, left, right);
}

void BezierArcLength(double& t, double& length, double tolerance, const CubicBezier& curve, double& target)
{
    if (!(target > 0.0)) return;
    Walk(t, length, tolerance, curve, target, 0);
}
