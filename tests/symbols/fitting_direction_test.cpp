// The direction a cursor chooses for a door or window and the side it
// chooses for an opening along a polyline.
#include "symbols/fitting_direction.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct DirectionCase {
    const char* name;
    Point2 start;
    Point2 end;
    double distance;
    int directions;
    Point2 cursor;
    std::optional<int> expected;
};

TEST(FittingDirectionTest, TheNearestCandidateWinsAndATieGoesToTheEarlierOne)
{
    // Candidates of the leaf (0, 0)-(900, 0): c0 (0, 900), c1 (0, -900),
    // c2 (900, -900), c3 (900, 900).
    const DirectionCase cases[] = {
        {"above the start: start, left", {0, 0}, {900, 0}, 900, 4, {100, 700}, 0},
        {"below the end: end, right", {0, 0}, {900, 0}, 900, 4, {800, -700}, 2},
        {"below the start", {0, 0}, {900, 0}, 900, 4, {-50, -800}, 1},
        {"above the end", {0, 0}, {900, 0}, 900, 4, {1000, 1000}, 3},
        {"half-way between c0 and c3", {0, 0}, {900, 0}, 900, 4, {450, 900}, 0},
        {"half-way between c0 and c1", {0, 0}, {900, 0}, 900, 4, {-100, 0}, 0},
        {"half-way between c1 and c2", {0, 0}, {900, 0}, 900, 4, {450, -900}, 1},
        {"two ways: near c3 is the left", {0, 0}, {900, 0}, 450, 2, {950, 400}, 0},
        {"two ways: near c2 is the right", {0, 0}, {900, 0}, 450, 2, {950, -400}, 1},
        {"two ways: near c1 is the right", {0, 0}, {900, 0}, 450, 2, {-10, -500}, 1},
        // The left of a segment running down is +x.
        {"slanted the other way", {0, 900}, {0, 0}, 900, 4, {850, 850}, 0},
        {"ends 0.4 mm apart give none", {0, 0}, {0.4, 0}, 900, 4, {100, 700}, std::nullopt},
        {"ends 0.5 mm apart give one", {0, 0}, {0.5, 0}, 900, 4, {-100, 700}, 0},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_EQ(ChooseFittingDirection(c.start, c.end, c.distance, c.directions, c.cursor), c.expected)
            << c.name;
    }
}

TEST(FittingDirectionTest, TheOpeningsSideIsNumberedFromItsLastSegmentWalkedBackwards)
{
    const std::vector<Point2> path = {{0, 0}, {1000, 0}, {1000, 1000}};
    // c3 = (1450, 0) is nearest: the right of the path.
    EXPECT_EQ(ChooseOpeningSide(path, {1300, 200}), 0);
    // c2 = (550, 0): the left.
    EXPECT_EQ(ChooseOpeningSide(path, {500, -300}), 1);
    // Beside the last point: c0 (1450, 1000) right, c1 (550, 1000) left.
    EXPECT_EQ(ChooseOpeningSide(path, {1400, 1100}), 0);
    EXPECT_EQ(ChooseOpeningSide(path, {600, 1100}), 1);
    EXPECT_EQ(ChooseOpeningSide(std::vector<Point2>{{0, 0}}, {0, 0}), std::nullopt);
}

}  // namespace
