/*
 * Checks where circles meet circles and lines, where tangents from a point touch, and the circle
 * through three points. Results are read as a status, a count and up to two points, and the rows
 * sit just inside and just outside a tolerance of 0.5.
 */
#include "geometry/plane_geometry.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(IntersectCircles, TangencyTolerance)
{
    struct Case {
        Point2 centre2;
        double r2;
        int result;
        int count;
        Point2 first, second;
    };
    // Equal circles 150 apart cross over the midpoint, x = 75, at a height of sqrt(100² - 75²) =
    // 66.14.
    const double h150 = std::sqrt(100.0 * 100.0 - 75.0 * 75.0);
    const Case cases[] = {
        {{200, 0}, 100, 0, 1, {100, 0}, {0, 0}},                 // touching: one point midway
        {{150, 0}, 100, 0, 2, {75, -h150}, {75, h150}},          // overlapping: two points
        {{200.4, 0}, 100, 0, 1, {100.2, 0}, {0, 0}},             // 0.4 apart still touch, in one point
        {{200.6, 0}, 100, 1, 0, {0, 0}, {0, 0}},                 // 0.6 apart: none
        {{0, 0}, 100, 1, 0, {0, 0}, {0, 0}},                     // concentric
        {{49.6, 0}, 50, 0, 1, {7500 / 99.2 + 24.8, 0}, {0, 0}},  // inner tangency within tolerance
        {{49.4, 0}, 50, 1, 0, {0, 0}, {0, 0}},                   // inside, 0.6 clear
    };
    for (const auto& c : cases) {
        // Fresh for each row; a point beyond the count is expected at (0, 0).
        PointPair result;
        EXPECT_EQ(IntersectCircles({0, 0}, 100, c.centre2, c.r2, result), c.result) << c.centre2.x;
        EXPECT_EQ(result.count, c.count) << c.centre2.x;
        EXPECT_TRUE(Near(result.points[0], c.first, 1e-9));
        EXPECT_TRUE(Near(result.points[1], c.second, 1e-9));
    }
}

TEST(IntersectLineCircle, SecantTangentAndMiss)
{
    struct Case {
        double y;  // the line from (-200, y) to (200, y)
        int result;
        int count;
        Point2 first, second;
    };
    // Half the chord at height 50: sqrt(100² - 50²) = 86.60. The point with the larger x is
    // expected first.
    const double x50 = std::sqrt(100.0 * 100.0 - 50.0 * 50.0);
    const Case cases[] = {
        {50, 0, 2, {x50, 50}, {-x50, 50}},
        {100.4, 0, 1, {0, 100.4}, {0, 0}},  // within 0.5 of tangent: the foot
        {-99.6, 0, 1, {0, -99.6}, {0, 0}},
        {100.6, -1, 0, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        Line2 line;
        LineFromPoints({-200, c.y}, {200, c.y}, line);
        PointPair result;
        EXPECT_EQ(IntersectLineCircle(line, {0, 0}, 100, result), c.result) << c.y;
        EXPECT_EQ(result.count, c.count) << c.y;
        EXPECT_TRUE(Near(result.points[0], c.first, 1e-9));
        EXPECT_TRUE(Near(result.points[1], c.second, 1e-9));
    }
    // With its first two values zero the line has no direction, which gives -2 instead of the -1
    // of a miss.
    PointPair result;
    EXPECT_EQ(IntersectLineCircle({0, 0, 5}, {0, 0}, 100, result), -2);
}

TEST(TangentPoints, OutsideOnAndInside)
{
    // Shared by the three calls, so the final count of 0 shows that a call clears the earlier
    // points.
    PointPair result;
    EXPECT_EQ(TangentPoints({200, 0}, {0, 0}, 100, result), 0);
    ASSERT_EQ(result.count, 2);
    for (const Point2& t : result.points) {
        EXPECT_NEAR(std::hypot(t.x, t.y), 100, 1e-9);
        EXPECT_NEAR(t.x * (t.x - 200) + t.y * t.y, 0, 1e-6);  // radius perpendicular to tangent
    }
    // The checks in the loop would also pass for one point given twice.
    EXPECT_NE(result.points[0].y, result.points[1].y);

    EXPECT_EQ(TangentPoints({100.3, 0}, {0, 0}, 100, result), 0);
    EXPECT_EQ(result.count, 1);
    // A point 0.3 outside counts as on the circle and is its own tangent point.
    EXPECT_TRUE(Near(result.points[0], {100.3, 0}));

    EXPECT_EQ(TangentPoints({50, 0}, {0, 0}, 100, result), 1);
    EXPECT_EQ(result.count, 0);
}

TEST(CircleFrom3Points, CentreRadiusAndTurn)
{
    // The angle at (0, 0) is right, so the side between the other two points is the diameter:
    // centre (50, 50), radius 70.71.
    const CircleThroughPoints ccw = CircleFrom3Points({0, 0}, {100, 0}, {0, 100});
    EXPECT_TRUE(Near(ccw.centre, {50, 50}));
    EXPECT_NEAR(ccw.radius, std::sqrt(5000.0), 1e-9);
    EXPECT_EQ(ccw.direction, 1);

    // The same points in reverse order give the same circle with the turn reversed.
    const CircleThroughPoints cw = CircleFrom3Points({0, 100}, {100, 0}, {0, 0});
    EXPECT_TRUE(Near(cw.centre, {50, 50}));
    EXPECT_EQ(cw.direction, -1);

    // Points on one line have no circle, which direction 0 tells.
    const CircleThroughPoints collinear = CircleFrom3Points({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(collinear.centre, (Point2{0, 0}));
    EXPECT_EQ(collinear.radius, 0);
    EXPECT_EQ(collinear.direction, 0);
}

}  // namespace
