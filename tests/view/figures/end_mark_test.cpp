#include "model/dimension_mark_code.h"
#include "view/figures/end_mark_geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(EndMarks, MarkCodeSplitsIntoItsDigits)
{
    struct Case {
        double code;
        DimensionMarkCode split;
    } const cases[] = {
        {33311.0, {3, 3, 3, 1, 1}},  // the dimension tool: 11100 * arrow + 10 * 1 + 1
        {11124.0, {1, 1, 1, 2, 4}},
        {12340.0, {1, 2, 3, 4, 0}},
        {44400.9, {4, 4, 4, 0, 0}},    // the whole part only
        {7.0, {0, 0, 0, 0, 7}},        // an index beyond the tables: the tables hold it
        {123456.0, {10, 3, 4, 5, 6}},  // D1 = 12 is no mark kind: held at 10
        {-11100.0, {-1, -1, -1, 0, 0}},
        {std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DimensionMarkCode split = SplitMarkCode(c.code);
        EXPECT_EQ(split.firstEnd, c.split.firstEnd) << c.code;
        EXPECT_EQ(split.secondEnd, c.split.secondEnd) << c.code;
        EXPECT_EQ(split.inner, c.split.inner) << c.code;
        EXPECT_EQ(split.dotSize, c.split.dotSize) << c.code;
        EXPECT_EQ(split.arrowSize, c.split.arrowSize) << c.code;
    }
    // Codes far beyond int: D1 is held beyond the mark kinds (no float-to-int
    // conversion of the code itself), the others stay digits.
    for (const double code : {1e30, -3.4e38, 2.5e9}) {
        const DimensionMarkCode split = SplitMarkCode(code);
        EXPECT_EQ(split.firstEnd, code > 0 ? 10 : -10) << code;
        for (const int digit : {split.secondEnd, split.inner, split.dotSize, split.arrowSize}) {
            EXPECT_GE(digit, -9) << code;
            EXPECT_LE(digit, 9) << code;
        }
    }
}

TEST(EndMarks, SizesByIndexHeldToTheTables)
{
    const int dots[] = {2, 2, 3, 4, 5, 6, 6, 6};
    const int barbs[] = {6, 6, 8, 10, 12, 15, 15, 15};
    for (int index = -1; index <= 6; ++index) {
        EXPECT_EQ(DotRadiusUnits(index), dots[index + 1]) << index;
        EXPECT_EQ(BarbLengthUnits(index), barbs[index + 1]) << index;
    }
    EXPECT_EQ(DotRadiusUnits(std::numeric_limits<int>::min()), 2);
    EXPECT_EQ(BarbLengthUnits(std::numeric_limits<int>::max()), 15);
}

TEST(EndMarks, BarbsPointTheWayFromTheFromPointToTheTip)
{
    // Pointing right on the screen (y downwards), barbs of 10.
    const IntPoint tip{100, 50}, from{0, 50};
    // The one-sided arrow's barb is on the right of the way it points: below.
    EXPECT_EQ(BarbEnds(kMarkOneSidedArrow, tip, from, 10), (std::vector<IntPoint>{{91, 55}}));
    EXPECT_EQ(BarbEnds(kMarkArrow, tip, from, 10), (std::vector<IntPoint>{{91, 45}, {91, 55}}));
    // Reversed: the barbs open beyond the tip, away from the from-point.
    EXPECT_EQ(BarbEnds(kMarkReversedArrow, tip, from, 10), (std::vector<IntPoint>{{109, 45}, {109, 55}}));
    // Pointing up the screen.
    EXPECT_EQ(BarbEnds(kMarkArrow, {0, 0}, {0, 100}, 8), (std::vector<IntPoint>{{-4, 7}, {4, 7}}));
    for (const int kind : {kMarkNone, kMarkDot, 5, -1}) EXPECT_TRUE(BarbEnds(kind, tip, from, 10).empty());
    // A tip on its from-point still gets barbs (pointing right).
    EXPECT_EQ(BarbEnds(kMarkArrow, tip, tip, 10), (std::vector<IntPoint>{{91, 45}, {91, 55}}));
}

}  // namespace
