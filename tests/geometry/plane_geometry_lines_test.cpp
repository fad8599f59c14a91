/*
 * Checks lines held as the a, b, c of ax + by + c = 0: building them from two points, crossing
 * them, shifting them sideways, and projecting, mirroring or moving points by them. Results come
 * back through an output argument beside an int code, so the failing cases also look at what the
 * call leaves in the output. Several later tests build their lines with LineFromPoints and so
 * depend on which way its normal points.
 */
#include "geometry/plane_geometry.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct LineCase {
    Point2 p1, p2;
    Line2 expected;
};

TEST(LineFromPoints, SnapsNearAxisSegmentsThroughTheFirstPoint)
{
    // A snapped line gets a unit normal, while a general one keeps (dy, -dx) at the segment's own
    // length: (0, 0) to (10, 10) gives {10, -10, 0}. The comparison is exact, so normalising the
    // general case would break these rows.
    const LineCase cases[] = {
        {{0, 0}, {1000, 0.3}, {0, -1, 0}},  // within 0.5 of horizontal, left to right
        {{1000, 5}, {0, 5.4}, {0, 1, -5}},  // right to left
        {{3, 0}, {3.4, 100}, {1, 0, -3}},   // within 0.5 of vertical, upwards
        {{3, 100}, {3.4, 0}, {-1, 0, 3}},   // downwards
        {{0, 0}, {10, 10}, {10, -10, 0}},   // general: normal clockwise from the direction
        {{0, 0}, {1000, 0.6}, {0.6, -1000, 0}},
    };
    for (const auto& c : cases) {
        Line2 line;
        EXPECT_EQ(LineFromPoints(c.p1, c.p2, line), 0);
        EXPECT_EQ(line, c.expected) << c.p1.x << "," << c.p1.y << " -> " << c.p2.x << "," << c.p2.y;
    }
}

TEST(LineFromPoints, EqualPointsFailAndLeaveTheLine)
{
    Line2 line{7, 8, 9};
    EXPECT_EQ(LineFromPoints({5, 5}, {5, 5}, line), -1);
    EXPECT_EQ(line, (Line2{7, 8, 9}));
}

TEST(IntersectLines, AxesFromPerpendicularSegmentsMeetAtTheOrigin)
{
    Line2 xAxis;
    Line2 yAxis;
    LineFromPoints({-100, 0}, {100, 0}, xAxis);
    LineFromPoints({0, -100}, {0, 100}, yAxis);
    Point2 crossing{9, 9};
    EXPECT_EQ(IntersectLines(xAxis, yAxis, crossing), 0);
    EXPECT_TRUE(Near(crossing, {0, 0}));
}

TEST(IntersectLines, DeterminantCases)
{
    struct Case {
        Line2 l1, l2;
        int result;
        Point2 crossing;
    };
    // Both failure codes set the crossing to the origin, overwriting the 9, 9 it starts with. In
    // the last row y = 0 meets 0.001x + y - 5 = 0 at x = 5 / 0.001 = 5000.
    const Case cases[] = {
        {{0, -1, 5}, {0, 1, 7}, -1, {0, 0}},          // parallel horizontals: determinant exactly 0
        {{0, 1, 0}, {0.0001, 1, -5}, -2, {0, 0}},     // small determinant, normals 0.0001 rad apart
        {{0, 1, 0}, {-0.0001, -1, 5}, -2, {0, 0}},    // the same lines with opposite normals
        {{0.1, 0, -0.1}, {0, 0.1, -0.2}, 0, {1, 2}},  // small determinant, perpendicular: a crossing
        {{0, 1, 0}, {0.001, 1, -5}, 0, {5000, 0}},    // normals 0.001 rad apart are not parallel
    };
    for (const auto& c : cases) {
        Point2 crossing{9, 9};
        EXPECT_EQ(IntersectLines(c.l1, c.l2, crossing), c.result);
        EXPECT_TRUE(Near(crossing, c.crossing, 1e-6));
    }
}

TEST(OffsetLine, SideMinusOneMovesLeftOfTheDirection)
{
    Line2 line;
    LineFromPoints({0, 0}, {100, 0}, line);  // direction +x, left is +y
    Line2 left;
    Line2 right;
    EXPECT_EQ(OffsetLine(line, -1, 5, left), 0);
    EXPECT_EQ(OffsetLine(line, 1, 5, right), 0);
    Point2 foot;
    FootOfPerpendicular({30, 0}, left, foot);
    EXPECT_TRUE(Near(foot, {30, 5}));
    FootOfPerpendicular({30, 0}, right, foot);
    EXPECT_TRUE(Near(foot, {30, -5}));

    // Side 0 names no side: the code is 1 and the output keeps its old value, unlike
    // FootOfPerpendicular, which zeroes its output on failure.
    Line2 untouched{1, 2, 3};
    EXPECT_EQ(OffsetLine(line, 0, 5, untouched), 1);
    EXPECT_EQ(untouched, (Line2{1, 2, 3}));
}

TEST(FootAndMirror, OnADiagonalAndOnADegenerateLine)
{
    Line2 diagonal;
    LineFromPoints({0, 0}, {10, 10}, diagonal);
    Point2 foot;
    EXPECT_EQ(FootOfPerpendicular({4, 0}, diagonal, foot), 0);
    EXPECT_TRUE(Near(foot, {2, 2}));
    Point2 image;
    EXPECT_EQ(MirrorPoint({3, 4}, diagonal, image), 0);
    EXPECT_TRUE(Near(image, {4, 3}));

    EXPECT_EQ(FootOfPerpendicular({4, 0}, {0.005, 0.005, 1}, foot), -1);  // a^2 + b^2 below 0.0001
    EXPECT_EQ(foot, (Point2{0, 0}));
    EXPECT_EQ(MirrorPoint({3, 4}, {0, 0, 1}, image), 1);
}

TEST(PointAlongLine, CodesMoveAlongTheLineWhateverItsOrientation)
{
    Line2 up;
    LineFromPoints({0, 0}, {10, 10}, up);
    // Negating all three coefficients keeps the same points but reverses the normal; each code
    // must still lead the same way.
    const Line2 down{-up.a, -up.b, -up.c};
    const double s = std::sqrt(2.0);
    struct Case {
        int code;
        Point2 expected;
    };
    // On a 45 degree line up and right (1 and 3) coincide, as do down and left (2 and 4). A
    // distance of sqrt(2) makes each move one unit on both axes.
    const Case cases[] = {{1, {1, 1}}, {2, {-1, -1}}, {3, {1, 1}}, {4, {-1, -1}}};
    for (const Line2& line : {up, down}) {
        for (const auto& c : cases) {
            Point2 result;
            EXPECT_EQ(PointAlongLine({0, 0}, line, s, c.code, result), 0);
            EXPECT_TRUE(Near(result, c.expected)) << "code " << c.code;
        }
    }
}

TEST(PointAlongLine, AcrossTheLineStaysAndOffTheLineFails)
{
    Line2 horizontal;
    LineFromPoints({0, 0}, {100, 0}, horizontal);
    Point2 result;
    EXPECT_EQ(PointAlongLine({20, 0}, horizontal, 5, 1, result), 0);
    EXPECT_TRUE(Near(result, {20, 0}));
    // The point keeps its own 0.4 offset instead of being drawn onto the line. At 0.6 it is
    // refused and the result is zeroed.
    EXPECT_EQ(PointAlongLine({20, 0.4}, horizontal, 5, 3, result), 0);
    EXPECT_TRUE(Near(result, {25, 0.4}));
    EXPECT_EQ(PointAlongLine({20, 0.6}, horizontal, 5, 3, result), -1);
    EXPECT_EQ(result, (Point2{0, 0}));
    EXPECT_EQ(PointAlongLine({20, 0}, {0, 0, 0}, 5, 3, result), -1);
}

}  // namespace
