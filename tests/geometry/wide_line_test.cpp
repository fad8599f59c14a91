#include "geometry/wide_line.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The offset lines one side of a chain leaves, played as the line tool
// plays them: each step moves the previous line's end to the corner, then
// adds the new line.
std::vector<Segment2> PlaySide(const std::vector<Point2>& chain, WideLineSide side, double gap)
{
    std::vector<Segment2> lines;
    std::optional<Segment2> previous;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const std::optional<OffsetStep> step = OffsetLineStep(chain[i - 1], chain[i], side, gap, previous);
        if (!step) continue;
        if (step->movedEnd) (*step->movedEnd == 0 ? lines.back().start : lines.back().end) = step->line.start;
        lines.push_back(step->line);
        previous = step->line;
    }
    return lines;
}

::testing::AssertionResult SameLines(const std::vector<Segment2>& actual,
                                     const std::vector<Segment2>& expected)
{
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << actual.size() << " lines, expected " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        for (const auto& [a, e] :
             {std::pair{actual[i].start, expected[i].start}, {actual[i].end, expected[i].end}}) {
            if (auto near = Near(a, e); !near) return near << " in line " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(WideLine, OffsetLinesMeetAtTheCorners)
{
    // The leftward turn back from (1000, 0): the left side of the second
    // segment lies below, far past the chain's start, where the left
    // lines' extensions meet (the previous line's start is the nearer end).
    const double slant = std::sqrt(100.0 * 100.0 + 1000.0 * 1000.0);
    const double farCorner = -slant;
    const Point2 foot = {-100.0 * 100.0 / slant, 100.0 - 100.0 * 1000.0 / slant};

    struct Case {
        const char* name;
        std::vector<Point2> chain;
        WideLineSide side;
        std::vector<Segment2> lines;
    };
    const Case cases[] = {
        {"concave corner cut back",
         {{0, 0}, {1000, 0}, {1000, 1000}},
         WideLineSide::Left,
         {{{0, 100}, {900, 100}}, {{900, 100}, {900, 1000}}}},
        {"convex corner extended",
         {{0, 0}, {1000, 0}, {1000, 1000}},
         WideLineSide::Right,
         {{{0, -100}, {1100, -100}}, {{1100, -100}, {1100, 1000}}}},
        {"sloping chain",
         {{0, 0}, {1000, 1000}, {2000, 0}},
         WideLineSide::Right,
         {{{100 / std::sqrt(2.0), -100 / std::sqrt(2.0)}, {1000, 1000 - 200 / std::sqrt(2.0)}},
          {{1000, 1000 - 200 / std::sqrt(2.0)}, {2000 - 100 / std::sqrt(2.0), -100 / std::sqrt(2.0)}}}},
        {"straight on: no corner to find",
         {{0, 0}, {1000, 0}, {2000, 0}},
         WideLineSide::Left,
         {{{0, 100}, {1000, 100}}, {{1000, 100}, {2000, 100}}}},
        // Parallel again: the new line starts at the foot of the turning
        // point; the previous one keeps its end on its own side.
        {"turn back along itself",
         {{0, 0}, {1000, 0}, {0, 0}},
         WideLineSide::Left,
         {{{0, 100}, {1000, 100}}, {{1000, -100}, {0, -100}}}},
        {"acute turn: the start moves",
         {{0, 0}, {1000, 0}, {0, 100}},
         WideLineSide::Left,
         {{{farCorner, 100}, {1000, 100}}, {{farCorner, 100}, foot}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameLines(PlaySide(c.chain, c.side, 100), c.lines)) << c.name;
    }
}

TEST(WideLine, GapBelowLimitDrawsNoLineAndKeepsThePrevious)
{
    EXPECT_FALSE(OffsetLineStep({0, 0}, {1000, 0}, WideLineSide::Left, 0.04, std::nullopt));
    const auto thin = OffsetLineStep({0, 0}, {1000, 0}, WideLineSide::Left, 0.05, std::nullopt);
    ASSERT_TRUE(thin);
    EXPECT_TRUE(Near(thin->line.start, {0, 0.05}, 1e-12));
    EXPECT_FALSE(thin->movedEnd);

    // The second segment's corner is taken with the line two segments back.
    const Segment2 older = {{0, 100}, {1000, 100}};
    const auto step = OffsetLineStep({1000, 1000}, {0, 1000}, WideLineSide::Left, 100, older);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->line.start, (Point2{1000, 900}));  // parallel: the foot
    EXPECT_FALSE(step->movedEnd);
}

TEST(WideLine, SegmentWithoutLengthHasNoOffset)
{
    EXPECT_FALSE(OffsetLineStep({5, 5}, {5, 5}, WideLineSide::Right, 100, std::nullopt));
    // A previous line of no length has no direction: the foot is taken.
    const auto step = OffsetLineStep({0, 0}, {0, 1000}, WideLineSide::Right, 100, Segment2{{7, 7}, {7, 7}});
    ASSERT_TRUE(step);
    EXPECT_EQ(step->line, (Segment2{{100, 0}, {100, 1000}}));
}

TEST(WideLine, ChainSegmentEnds)
{
    struct Case {
        ChainAxis axis;
        Point2 clicked;
        std::optional<Point2> end;
    };
    const Point2 last = {100, 200};
    const Case cases[] = {
        {ChainAxis::Free, {300, 500}, Point2{300, 500}},
        {ChainAxis::Vertical, {300, 500}, Point2{100, 500}},
        {ChainAxis::Horizontal, {300, 500}, Point2{300, 200}},
        {ChainAxis::Free, {100, 200}, std::nullopt},
        // Level with the last point while the vertical is forced: no length.
        {ChainAxis::Vertical, {300, 200}, std::nullopt},
        {ChainAxis::Horizontal, {100, 500}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChainSegmentEnd(last, c.clicked, c.axis), c.end) << c.clicked.x << ", " << c.clicked.y;
    }
}

}  // namespace
