// The polyline of an opening laid along a room outline across its corners.
#include "symbols/opening_edge_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A room of 4000 x 3000 at the origin, ring closed.
const std::vector<float> kRoom = {0, 0, 4000, 0, 4000, 3000, 0, 3000, 0, 0};

TEST(OpeningEdgeWalkTest, TheWalkCrossesTheCornersOfTheWallsSpanned)
{
    struct Case {
        const char* name;
        int edge, walls;
        double a, b;
        std::vector<Point2> expected;
    };
    const Case cases[] = {
        {"no wall: a straight piece of the edge", 0, 0, 500, 1000, {{500, 0}, {1500, 0}}},
        {"one wall", 0, 1, 500, 1000, {{500, 0}, {4000, 0}, {4000, 1000}}},
        {"two walls from the right edge", 1, 2, 0, 800, {{4000, 0}, {4000, 3000}, {0, 3000}, {0, 2200}}},
        // Stops on the edge that ends at the found edge's start vertex.
        {"more walls than the room has",
         0,
         99,
         0.01,
         200,
         {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 2800}}},
        {"the closing edge", 3, 1, 1000, 0, {{0, 2000}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const OpeningWalk walk = WalkOpeningAlongRoom(kRoom, c.edge, c.walls, c.a, c.b);
        EXPECT_FALSE(walk.tooManyPoints) << c.name;
        EXPECT_EQ(walk.points, c.expected) << c.name;
    }
}

TEST(OpeningEdgeWalkTest, ShortEdgesArePassedOverAndLongWalksRefused)
{
    // A corner doubled 0.2 mm away: its edge is passed over.
    const std::vector<float> doubled = {0, 0, 4000, 0, 4000.2f, 0, 4000, 3000, 0, 3000, 0, 0};
    EXPECT_EQ(WalkOpeningAlongRoom(doubled, 0, 1, 0, 500).points,
              (std::vector<Point2>{{0, 0}, {4000, 0}, {4000, 500}}));
    // Found on the short edge itself: measured along the next one.
    EXPECT_EQ(WalkOpeningAlongRoom(doubled, 1, 0, 0, 500).points,
              (std::vector<Point2>{{4000, 0}, {4000, 500}}));

    // A room of 40 corners: 38 walls give 40 points, one too many.
    std::vector<float> many;
    for (int i = 0; i < 40; ++i) {
        const float x = float(i % 2 == 0 ? i * 100 : i * 100);
        many.insert(many.end(), {x, i % 2 == 0 ? 0.0f : 50.0f});
    }
    many.insert(many.end(), {many[0], many[1]});
    const OpeningWalk refused = WalkOpeningAlongRoom(many, 0, 38, 0, 10);
    EXPECT_TRUE(refused.tooManyPoints);
    EXPECT_TRUE(refused.points.empty());
    EXPECT_EQ(WalkOpeningAlongRoom(many, 0, 37, 0, 10).points.size(), 39u);

    EXPECT_TRUE(WalkOpeningAlongRoom(kRoom, 4, 0, 0, 10).points.empty());
    EXPECT_TRUE(WalkOpeningAlongRoom(std::vector<float>{0, 0, 0, 0}, 0, 0, 0, 10).points.empty());
}

}  // namespace
