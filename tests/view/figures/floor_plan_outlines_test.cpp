#include "view/figures/floor_plan_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

::testing::AssertionResult SamePoints(const std::vector<Point2>& actual, const std::vector<Point2>& expected)
{
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = std::fabs(actual[i].x - expected[i].x) < 1e-6 && std::fabs(actual[i].y - expected[i].y) < 1e-6;
    if (same) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (const Point2& p : actual) failure << "(" << p.x << ", " << p.y << ") ";
    return failure;
}

TEST(FloorPlanOutlines, ABalconyRingGrowsOutwardsWhereItRunsClockwise)
{
    // The rectangle room tool's ring: up the left side first, clockwise.
    const std::vector<Point2> clockwise = {{0, 0}, {0, 2000}, {3000, 2000}, {3000, 0}};
    EXPECT_TRUE(
        SamePoints(OffsetRingToLeft(clockwise, 75), {{-75, -75}, {-75, 2075}, {3075, 2075}, {3075, -75}}));
    // Counter-clockwise, the left is inside.
    const std::vector<Point2> anticlockwise = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    EXPECT_TRUE(
        SamePoints(OffsetRingToLeft(anticlockwise, 75), {{75, 75}, {2925, 75}, {2925, 1925}, {75, 1925}}));
}

TEST(FloorPlanOutlines, ABalconyCornerBetweenParallelOrDegenerateEdgesStays)
{
    // (0, 1000) lies on a straight side; (3000, 2000) is given twice.
    const std::vector<Point2> ring = {{0, 0}, {0, 1000}, {0, 2000}, {3000, 2000}, {3000, 2000}, {3000, 0}};
    EXPECT_TRUE(
        SamePoints(OffsetRingToLeft(ring, 100),
                   {{-100, -100}, {0, 1000}, {-100, 2100}, {3000, 2000}, {3000, 2000}, {3100, -100}}));
}

TEST(FloorPlanOutlines, WallOutlines)
{
    struct Case {
        const char* name;
        std::vector<Point2> corners;
        std::vector<Point2> left;
        std::vector<Point2> right;
    } const cases[] = {
        // One segment: a rectangle reaching half the width beyond both ends.
        {"one segment", {{0, 0}, {1000, 0}}, {{-50, 50}, {1050, 50}}, {{-50, -50}, {1050, -50}}},
        // An L turning left: the left side is the inner corner.
        {"corner",
         {{0, 0}, {1000, 0}, {1000, 800}},
         {{-50, 50}, {950, 50}, {950, 850}},
         {{-50, -50}, {1050, -50}, {1050, 850}}},
        // Two segments in one straight line: both sides pass through the
        // middle corner's centre-line position.
        {"collinear",
         {{0, 0}, {500, 0}, {1000, 0}},
         {{-50, 50}, {500, 0}, {1050, 50}},
         {{-50, -50}, {500, 0}, {1050, -50}}},
        // A segment folded back on itself has parallel sides too.
        {"folded",
         {{0, 0}, {1000, 0}, {400, 0}},
         {{-50, 50}, {1000, 0}, {350, -50}},
         {{-50, -50}, {1000, 0}, {350, 50}}},
        {"single corner", {{5, 5}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WallOutline outline = WallOutlineOf(c.corners, 50);
        EXPECT_TRUE(SamePoints(outline.left, c.left));
        EXPECT_TRUE(SamePoints(outline.right, c.right));
    }
}

TEST(FloorPlanOutlines, AWallOfThirtyNineCornersKeepsEveryCorner)
{
    // The wall tool takes up to 39 corners: a staircase of 38 segments.
    std::vector<Point2> corners;
    for (int i = 0; i < 39; ++i) corners.push_back({(i + 1) / 2 * 1000.0, i / 2 * 1000.0});
    const WallOutline outline = WallOutlineOf(corners, 60);
    ASSERT_EQ(outline.left.size(), 39u);
    ASSERT_EQ(outline.right.size(), 39u);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Each mitred corner lies half a width off both segments, on the
        // diagonal through the centre-line corner.
        EXPECT_NEAR(std::fabs(outline.left[i].x - corners[i].x), 60, 1e-6) << i;
        EXPECT_NEAR(std::fabs(outline.left[i].y - corners[i].y), 60, 1e-6) << i;
        EXPECT_NEAR(outline.left[i].x + outline.right[i].x, 2 * corners[i].x, 1e-6) << i;
    }
    EXPECT_TRUE(SamePoints({outline.left.back()}, {{18940, 19060}}));
}

TEST(FloorPlanOutlines, OpeningEndsArePulledInAlongTheirSegments)
{
    const std::vector<Point2> door = {{0, 0}, {900, 0}};
    EXPECT_TRUE(SamePoints(PullInOpeningEnds(door, false, 60), {{60, 0}, {840, 0}}));
    const std::vector<Point2> polyline = {{0, 0}, {0, 1000}, {2000, 1000}};
    EXPECT_TRUE(SamePoints(PullInOpeningEnds(polyline, true, 60), {{0, 60}, {0, 1000}, {1940, 1000}}));
    // An end segment too short to have a direction leaves its end in place.
    const std::vector<Point2> shortEnd = {{0, 0}, {0.2, 0}, {1000, 0}};
    EXPECT_TRUE(SamePoints(PullInOpeningEnds(shortEnd, true, 60), {{0, 0}, {0.2, 0}, {940, 0}}));
    EXPECT_TRUE(SamePoints(PullInOpeningEnds(std::vector<Point2>{{7, 7}}, true, 60), {{7, 7}}));
}

}  // namespace
