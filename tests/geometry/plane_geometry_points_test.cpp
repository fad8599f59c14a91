#include "geometry/plane_geometry.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

namespace {

TEST(PointOnSegment, ToleranceBoundaries)
{
    struct Case {
        Point2 p;
        int expected;
    };
    const Case cases[] = {
        {{500, 0.4}, 0},                        // 0.4 mm beside the middle
        {{500, -0.4}, 0}, {{500, 0.6}, -1},     // 0.6 mm beside it
        {{1001, 0}, -1},                        // on the extension, 1 mm beyond the end
        {{-1, 0}, -1},    {{1000.0004, 0}, 0},  // within the 0.0005 slack on the length
        {{0, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointOnSegment(c.p, {0, 0}, {1000, 0}), c.expected) << c.p.x << ", " << c.p.y;
    }
    EXPECT_EQ(PointOnSegment({0, 0}, {0, 0}, {0.00005, 0.00005}), -1);  // degenerate segment
}

TEST(DirectionCode, BoundsLieJustPastTheDiagonals)
{
    struct Case {
        Point2 to;
        int expected;
    };
    const Case cases[] = {
        {{1, 1}, 3},      {{-1, 1}, 1},
        {{-1, -1}, 2},    {{1, -1}, 3},
        {{0, 5}, 1},      {{0, -5}, 2},
        {{5, 0}, 3},      {{-5, 0}, 4},
        {{-5, 0.1}, 4},   {{0.00005, 0.00009}, -1},  // too short on both axes
        {{0, 0.0002}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectionCode({0, 0}, c.to), c.expected) << c.to.x << ", " << c.to.y;
    }
    EXPECT_EQ(DirectionCode({10, 10}, {11, 11}), 3);
}

TEST(OffsetPointFromSegmentStart, AlongRightAndLeft)
{
    struct Case {
        int mode;
        Point2 expected;
    };
    const Case cases[] = {{0, {3, 0}}, {-1, {0, -3}}, {-7, {0, -3}}, {1, {0, 3}}, {4, {0, 3}}};
    for (const auto& c : cases) {
        Point2 result;
        EXPECT_EQ(OffsetPointFromSegmentStart({0, 0}, {10, 0}, 3, c.mode, result), 0);
        EXPECT_TRUE(Near(result, c.expected)) << "mode " << c.mode;
    }
    Point2 untouched{7, 7};
    EXPECT_EQ(OffsetPointFromSegmentStart({0, 0}, {0.4, 0}, 3, 0, untouched), 1);
    EXPECT_EQ(untouched, (Point2{7, 7}));
}

TEST(PointAtDistanceAndPointDistance, IncludingCoincidentPoints)
{
    EXPECT_TRUE(Near(PointAtDistance({0, 0}, {3, 4}, 10), {6, 8}));
    EXPECT_TRUE(Near(PointAtDistance({2, 2}, {2, 2}, 10), {2, 2}));

    double d = 9;
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}, d), 0);
    EXPECT_DOUBLE_EQ(d, 5);
    EXPECT_EQ(PointDistance({1, 1}, {1, 1}, d), -1);
    EXPECT_EQ(d, 0);
}

}  // namespace
