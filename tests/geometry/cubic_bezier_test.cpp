/*
 * Halves a cubic and walks one by arc length. The walk updates its parameter, length and target
 * variables in place, so the checks read them back after the call.
 */
#include "geometry/cubic_bezier.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

namespace {

// Control points at even thirds make x equal 100 * t, so a point 40 units along lies at t = 0.4.
const CubicBezier kStraight100 = {Point2{0, 0}, Point2{100.0 / 3, 0}, Point2{200.0 / 3, 0}, Point2{100, 0}};

TEST(BezierHalves, DeCasteljauAtTheMiddle)
{
    const CubicBezier arch = {Point2{0, 0}, Point2{0, 100}, Point2{100, 100}, Point2{100, 0}};
    CubicBezier left;
    CubicBezier right;
    BezierHalves(arch, left, right);
    EXPECT_EQ(left, (CubicBezier{Point2{0, 0}, Point2{0, 50}, Point2{25, 75}, Point2{50, 75}}));
    EXPECT_EQ(right, (CubicBezier{Point2{50, 75}, Point2{75, 75}, Point2{100, 50}, Point2{100, 0}}));
}

TEST(BezierArcLength, StopsNearTheTargetOnAStraightCubic)
{
    double t = 0;
    double length = 0;
    double target = 40;
    BezierArcLength(t, length, 0.5, kStraight100, target);
    EXPECT_EQ(target, 0);
    EXPECT_NEAR(length, 40, 0.5);
    EXPECT_NEAR(t, 0.4, 0.005);
}

TEST(BezierArcLength, CurveShorterThanTheTargetIsWalkedWhole)
{
    double t = 0;
    double length = 0;
    double target = 150;
    BezierArcLength(t, length, 0.5, kStraight100, target);
    // A target that is not reached stays as given, not reduced to the 50 still missing; one that
    // is reached becomes 0.
    EXPECT_EQ(target, 150);
    EXPECT_NEAR(length, 100, 1e-9);
    EXPECT_DOUBLE_EQ(t, 1);
}

TEST(BezierArcLength, NothingToWalk)
{
    for (double start : {0.0, -5.0}) {
        double t = 0;
        double length = 0;
        double target = start;
        BezierArcLength(t, length, 0.5, kStraight100, target);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(length, 0);
    }
}

}  // namespace
