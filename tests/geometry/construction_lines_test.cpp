/*
 * Checks the lines a drawing is constructed with: parallels at a distance, endless horizontals and
 * verticals, lines at an angle and lines turned about one end. Most tests walk a table of named
 * cases, whose name is put in the trace so that a failure tells its case. Points that come out of
 * square roots or trigonometry are compared with a tolerance, and points handed through unchanged
 * are compared exactly.
 */
#include "geometry/construction_lines.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// The point p only names the side; the distance sets how far the copy lies. An empty expected
// value means that no side or no direction can be found.
struct ParallelCase {
    std::string name;
    Point2 e1, e2, p;
    double distance;
    std::optional<Segment2> expected;
};

TEST(ParallelLineTowards, CopiesTheLineAtTheDistanceOnThePointsSide)
{
    constexpr double kDiagonal = 141.42135623730951;  // (100, 100) across a 45-degree line
    // The limit for naming a side lies between 0.4 and 0.6 off the line, and the line is taken as
    // unbounded for this. A nearly horizontal line is flattened to the height of its first end:
    // (1000, 0.3) moves to 455, not 455.3.
    const ParallelCase cases[] = {
        {"above a horizontal line", {0, 0}, {1000, 0}, {500, 300}, 455, {{{0, 455}, {1000, 455}}}},
        {"below it", {0, 0}, {1000, 0}, {500, -300}, 455, {{{0, -455}, {1000, -455}}}},
        {"the ends keep their order", {1000, 0}, {0, 0}, {500, 300}, 455, {{{1000, 455}, {0, 455}}}},
        {"a negative distance goes to the other side",
         {0, 0},
         {1000, 0},
         {500, 300},
         -455,
         {{{0, -455}, {1000, -455}}}},
        {"left of a rising line, by the feet of its ends",
         {0, 0},
         {1000, 1000},
         {0, 1000},
         kDiagonal,
         {{{-100, 100}, {900, 1100}}}},
        {"a vertical line, to the right", {0, 0}, {0, 1000}, {20, 5000}, 100, {{{100, 0}, {100, 1000}}}},
        {"an endless horizontal line keeps its far ends",
         {-9999999, 100},
         {9999999, 100},
         {0, 500},
         455,
         {{{-9999999, 555}, {9999999, 555}}}},
        {"a line within 0.5 of horizontal is taken as horizontal",
         {0, 0},
         {1000, 0.3},
         {500, 300},
         455,
         {{{0, 455}, {1000, 455}}}},
        {"the point 0.6 off the line names a side",
         {0, 0},
         {1000, 0},
         {300, 0.6},
         10,
         {{{0, 10}, {1000, 10}}}},
        {"the point on the line names no side", {0, 0}, {1000, 0}, {300, 0}, 455, std::nullopt},
        {"nor 0.4 off it", {0, 0}, {1000, 0}, {300, -0.4}, 455, std::nullopt},
        {"nor off the line's end, on its extension", {0, 0}, {1000, 1000}, {-700, -700}, 455, std::nullopt},
        {"a line of one point has no direction", {5, 5}, {5, 5}, {300, 300}, 455, std::nullopt},
    };
    for (const ParallelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Segment2> got = ParallelLineTowards(c.e1, c.e2, c.p, c.distance);
        // Compares presence first, so that both values can be dereferenced after the skip below.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_TRUE(Near(got->start, c.expected->start, 1e-6));
        EXPECT_TRUE(Near(got->end, c.expected->end, 1e-6));
    }
}

TEST(ParallelLineTowards, KeepsTheLengthOfASlopingLine)
{
    const Point2 e1{120, -40}, e2{1735, 960};
    const std::optional<Segment2> copy = ParallelLineTowards(e1, e2, {0, 2000}, 333);
    ASSERT_TRUE(copy);
    EXPECT_NEAR(std::hypot(copy->end.x - copy->start.x, copy->end.y - copy->start.y),
                std::hypot(e2.x - e1.x, e2.y - e1.y), 1e-9);
    // Each end moved square to the line by the distance.
    EXPECT_NEAR(std::hypot(copy->start.x - e1.x, copy->start.y - e1.y), 333, 1e-9);
    // The dot product of the move and the line is zero when they are square. Its tolerance is
    // wider because it multiplies lengths of 333 and about 1900.
    EXPECT_NEAR((copy->start.x - e1.x) * (e2.x - e1.x) + (copy->start.y - e1.y) * (e2.y - e1.y), 0, 1e-6);
}

TEST(EndlessLines, ReachFarPastAnyDrawingEitherWay)
{
    // Compared exactly, since whole numbers of this size have no rounding in a double.
    EXPECT_EQ(HorizontalLineThrough(1234.5), (Segment2{{-9999999, 1234.5}, {9999999, 1234.5}}));
    EXPECT_EQ(VerticalLineThrough(-80), (Segment2{{-80, -9999999}, {-80, 9999999}}));
}

// The angle is in degrees, counter-clockwise from the x axis.
struct AngleCase {
    std::string name;
    Point2 start;
    double angle, length;
    Point2 end;
};

TEST(LineAtAngle, RunsFromThePointAtTheAngle)
{
    // At 225 degrees a length of 300 times the root of 2 gives 300 along each axis, hence (-300,
    // -300).
    const AngleCase cases[] = {
        {"straight up", {100, 200}, 90, 910, {100, 1110}},
        {"to the right", {100, 200}, 0, 500, {600, 200}},
        {"down and left", {0, 0}, 225, std::sqrt(2.0) * 300, {-300, -300}},
        {"a negative angle turns clockwise", {0, 0}, -90, 50, {0, -50}},
        {"no length", {7, 8}, 30, 0, {7, 8}},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Segment2 line = LineAtAngle(c.start, c.angle, c.length);
        EXPECT_EQ(line.start, c.start);
        EXPECT_TRUE(Near(line.end, c.end, 1e-9));
    }
}

// The expected line starts at the end it was turned about, so a click near e2 gives the ends in
// swapped order.
struct TurnCase {
    std::string name;
    Point2 e1, e2, click;
    double angle;
    Segment2 expected;
};

TEST(TurnedAboutNearerEnd, TurnsTheLineAboutTheEndNearerTheClick)
{
    // With the second end (1000, 0) as pivot, the first end lies (-1000, 0) from it; 90 degrees
    // counter-clockwise makes that (0, -1000), so the line ends at (1000, -1000). In the endless
    // case the click at x = 10 is 20 nearer to the right end, which decides the pivot.
    const TurnCase cases[] = {
        {"clicked near the first end", {0, 0}, {1000, 0}, {100, 10}, 90, {{0, 0}, {0, 1000}}},
        {"clicked near the second end", {0, 0}, {1000, 0}, {900, 10}, 90, {{1000, 0}, {1000, -1000}}},
        {"as near to both: the first", {0, 0}, {1000, 0}, {500, 70}, 90, {{0, 0}, {0, 1000}}},
        {"clockwise by a negative angle", {0, 0}, {1000, 0}, {100, 0}, -90, {{0, 0}, {0, -1000}}},
        // A line over 200 m long, clicked in its middle: no end lies within
        // 100 m, and the nearer is still taken.
        {"both ends far from the click", {0, 0}, {300000, 0}, {150001, 0}, 180, {{300000, 0}, {600000, 0}}},
        {"an endless line turns about its nearer far end",
         {-9999999, 0},
         {9999999, 0},
         {10, 0},
         90,
         {{9999999, 0}, {9999999, -19999998}}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Segment2 line = TurnedAboutNearerEnd(c.e1, c.e2, c.click, c.angle);
        // Exact, because the pivot must not move at all; only the other end goes through the
        // rotation.
        EXPECT_EQ(line.start, c.expected.start);
        EXPECT_TRUE(Near(line.end, c.expected.end, 1e-6));
    }
}

}  // namespace
