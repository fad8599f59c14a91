/*
 * Checks a transform built up by successive calls on one matrix, where the call made last acts
 * first on a point, and the handling of very small angles.
 */
#include "geometry/transform_matrix.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TransformMatrix, StartsAsTheIdentity)
{
    const TransformMatrix identity;
    EXPECT_EQ(identity.Apply({3, 4}), (Point2{3, 4}));
}

TEST(TransformMatrix, LastCallActsFirst)
{
    TransformMatrix m;
    MatrixTranslate(m, 10, 0);
    MatrixRotate(m, 90);
    // The turn takes (1, 0) to (0, 1) and the move then gives (10, 1). In the other order the
    // result would be (0, 11).
    EXPECT_TRUE(Near(m.Apply({1, 0}), {10, 1}, 1e-8));

    TransformMatrix placed;
    MatrixTranslate(placed, 5, 7);
    MatrixScale(placed, 2, 3);
    MatrixRotate(placed, 90);
    // rotated to (0, 1), scaled to (0, 3), moved to (5, 10)
    EXPECT_TRUE(Near(placed.Apply({1, 0}), {5, 10}, 1e-8));
}

TEST(MatrixRotate, NegligibleAnglesAreLeftOut)
{
    TransformMatrix m;
    MatrixTranslate(m, 1, 2);
    const TransformMatrix before = m;
    MatrixRotate(m, 0.004f);
    MatrixRotate(m, -0.004f);
    EXPECT_EQ(m.m, before.m);
    MatrixRotate(m, 0.006f);
    EXPECT_NE(m.m, before.m);
}

TEST(MatrixRotate, UsesTheRoundedFullTurn)
{
    TransformMatrix m;
    MatrixRotate(m, 30);
    // The constant is 2 pi rounded up in its ninth decimal. An angle taken from the full-precision
    // pi would miss by far more than the few units in the last place that EXPECT_DOUBLE_EQ allows.
    const double radians = 6.283185308 / (360.0 / 30.0);
    EXPECT_DOUBLE_EQ(m.m[0], std::cos(radians));
    EXPECT_DOUBLE_EQ(m.m[1], std::sin(radians));
    EXPECT_DOUBLE_EQ(m.m[3], -std::sin(radians));
}

}  // namespace
