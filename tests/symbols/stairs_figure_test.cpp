/*
 * Checks the plan symbol of stairs: treads, winders at corners, side lines, the break line of a
 * cut flight and the walking line. The fixture fixes the global module size, wall width and stairs
 * pen, and Build adds an owner along a path, runs BuildStairsSymbol and returns that owner's
 * children. Most tests compare the lines with coordinates derived from a module of 910, which
 * gives a tread pitch of 910 / 4 = 227.5. Several pick lines by position, so they also fix the
 * order of generation: treads, winders, sides, then the end or break line, and the walking line
 * last.
 */
#include "symbols/stairs_figure.h"

#include "generated_children.h"
#include "model/global_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The two pens differ so that a test can tell whether a child took the stairs pen of the settings
// or the pen of its own entity.
constexpr std::int16_t kStairsPen = 3;
constexpr std::int16_t kOwnPen = 5;
constexpr int kRight = 0;
constexpr int kLeft = 1;

class StairsFigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are globals shared with other tests, so they are saved here and put back in
        // TearDown. The braces fill Saved by position: module, wall, pen.
        saved_ = {g_moduleSize, g_wallWidth, g_stairsPen};
        g_moduleSize = 910.0f;
        g_wallWidth = 150.0f;
        g_stairsPen = kStairsPen;
    }
    void TearDown() override
    {
        g_moduleSize = saved_.module;
        g_wallWidth = saved_.wall;
        g_stairsPen = saved_.pen;
    }

    // Adds stairs along `points` (x, y pairs) and returns their children.
    std::vector<const EntityRecord*> Build(std::int16_t kind, std::int16_t subkind, std::int16_t side,
                                           const std::vector<float>& points, float width = 910.0f)
    {
        // Pen kOwnPen, floor 1 and layer 7 are the values the children are checked against. The
        // count is that of single coordinates, not of points.
        const EntityInput input{kind, subkind, side, kOwnPen, 1, 7, static_cast<std::int16_t>(points.size())};
        EntityRecord& owner = AddOwner(list_, input, points);
        // Points at the owner of the latest Build; a test may call Build several times on the same
        // list.
        owner_ = &owner;
        BuildStairsSymbol(list_, owner, input, width, points);
        return ChildrenOf(owner);
    }

    EntityList list_;
    const EntityRecord* owner_ = nullptr;

private:
    struct Saved {
        float module;
        float wall;
        std::int32_t pen;
    } saved_{};
};

// The treads stand at x = 0, pitch, 2 * pitch and so on. The last is one pitch short of the run's
// end, where the separate end line closes the flight.
std::vector<Segment> Treads(int count, double pitch, double fromY, double toY)
{
    std::vector<Segment> lines;
    for (int k = 0; k < count; ++k) lines.push_back({k * pitch, fromY, k * pitch, toY});
    return lines;
}

std::vector<Segment> Concat(std::vector<Segment> a, const std::vector<Segment>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Compares start with start and end with end, so a segment drawn the other way round does not
// match.
bool Contains(const std::vector<Segment>& lines, const Segment& wanted, double tolerance = 0.01)
{
    return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
        for (int k = 0; k < 4; ++k) {
            if (std::fabs(s[k] - wanted[k]) > tolerance) return false;
        }
        return true;
    });
}

// 3640 / 227.5 = 16 treads. For a path towards positive x the right side is negative y, so the
// flight lies between y = 0 and y = -910.
TEST_F(StairsFigureTest, StraightRunHasSixteenTreadsTwoSidesAndAnEndLine)
{
    const auto children = Build(EK_STAIRS_A, 0, kRight, {0, 0, 3640, 0});
    const auto expected =
        Concat(Treads(16, 227.5, -910, 0), {{0, 0, 3640, 0}, {0, -910, 3640, -910}, {3640, 0, 3640, -910}});
    EXPECT_TRUE(SameSegments(LinesOf(children), expected));
    for (const EntityRecord* child : children) {
        EXPECT_EQ(child->kind, EK_LINE);
        EXPECT_EQ(child->penCode, kStairsPen);
        EXPECT_EQ(child->category, CATEGORY_SYMBOL);
        EXPECT_EQ(child->sequence, owner_->sequence);
        EXPECT_EQ(child->floor, 1);
        EXPECT_EQ(child->layer, 7);
        EXPECT_EQ(child->colour, 0u);
        EXPECT_EQ(child->codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
    }
}

// The cut runs from A, 0.75 module before the end at 3640 - 682.5 = 2957.5, to the far corner
// (3640, -910). Treads past A stop on that straight line, not on the zigzag: at x = 3185 a third
// of the way is covered, so y = -910 / 3 = -303.33. The break line takes the place of the end
// line.
TEST_F(StairsFigureTest, CutRunEndsInABreakLineThatCutsTheLastTreads)
{
    const auto children = Build(EK_STAIRS_B, 0, kRight, {0, 0, 3640, 0});
    auto expected = Treads(14, 227.5, -910, 0);
    expected = Concat(expected, {{3185, -910, 3185, -303.33},
                                 {3412.5, -910, 3412.5, -606.67},
                                 {0, 0, 2957.5, 0},
                                 {0, -910, 3640, -910},
                                 {2957.5, 0, 3264.625, -409.5},
                                 {3264.625, -409.5, 3397.33, -357.36},
                                 {3397.33, -357.36, 3232.78, -575.58},
                                 {3232.78, -575.58, 3355.63, -530.83},
                                 {3355.63, -530.83, 3640, -910}});
    EXPECT_TRUE(SameSegments(LinesOf(children), expected));
}

// The edge on the left of the walking direction is the shortened one here as well. With the flight
// on the left that is the far side, so the far side stops at 2957.5 while the path side keeps its
// full length.
TEST_F(StairsFigureTest, CutRunWithTheFlightOnTheLeftMirrorsTheCut)
{
    const auto lines = LinesOf(Build(EK_STAIRS_B, 0, kLeft, {0, 0, 3640, 0}));
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_TRUE(SameSegments({lines.begin(), lines.begin() + 2}, {{0, 910, 0, 0}, {227.5, 910, 227.5, 0}}));
    EXPECT_TRUE(SameSegments(
        {lines.begin() + 14, lines.begin() + 18},
        {{3185, 606.67, 3185, 0}, {3412.5, 303.33, 3412.5, 0}, {0, 0, 3640, 0}, {0, 910, 2957.5, 910}}));
    // The break line runs from the path's end to the cut point A.
    EXPECT_TRUE(SameSegments({lines.begin() + 18, lines.begin() + 19}, {{3640, 0, 3332.875, 409.5}}, 0.1));
    EXPECT_TRUE(SameSegments({lines.end() - 1, lines.end()}, {{3241.875, 530.83, 2957.5, 910}}, 0.1));
}

TEST_F(StairsFigureTest, FlightOnTheLeftLiesOnTheLeftOfThePath)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kLeft, {0, 0, 3640, 0}));
    const auto expected =
        Concat(Treads(16, 227.5, 910, 0), {{0, 0, 3640, 0}, {0, 910, 3640, 910}, {3640, 0, 3640, 910}});
    EXPECT_TRUE(SameSegments(lines, expected));
}

// A run of 1000 holds 4 whole pitches with 90 left over, so the pitch becomes 1000 / 4 = 250. A
// run of 915 leaves only 5, and the pitch stays 227.5.
TEST_F(StairsFigureTest, PitchStretchesOnlyForARemainderOverTenMillimetres)
{
    struct Case {
        float run;
        double pitch;
    };
    for (const Case c : {Case{1000, 250.0}, Case{915, 227.5}}) {
        SCOPED_TRACE(c.run);
        const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, c.run, 0}));
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_TRUE(SameSegments({lines.begin(), lines.begin() + 4}, Treads(4, c.pitch, -910, 0)));
    }
}

// The path turns left with the flight on its right, so both legs keep their full 1820 and 8
// treads. The corner square of 910 is split by three lines fanning out from (1820, 0); the first
// tread of the second leg closes it.
TEST_F(StairsFigureTest, TurnOutsideTheFlightGetsWindersFromThePathCorner)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, 1820, 0, 1820, 1820}));
    std::vector<Segment> expected = Treads(8, 227.5, 0, -910);
    for (int k = 0; k < 8; ++k) expected.push_back({1820, k * 227.5, 2730, k * 227.5});
    expected = Concat(expected, {{1820, 0, 1820, -910},
                                 {1820, 0, 2275, -910},
                                 {1820, 0, 2730, -455},
                                 {0, 0, 1820, 0},
                                 {1820, 0, 1820, 1820},
                                 {0, -910, 2730, -910},
                                 {2730, -910, 2730, 1820},
                                 {1820, 1820, 2730, 1820}});
    EXPECT_TRUE(SameSegments(lines, expected));
}

// Here the corner square lies within both legs and takes 910 from each, leaving 910 / 227.5 = 4
// treads. The winders fan out from (910, -910), the corner of the side away from the path.
TEST_F(StairsFigureTest, TurnInsideTheFlightGetsWindersFromTheOuterCorner)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, 1820, 0, 1820, -1820}));
    std::vector<Segment> expected = Treads(4, 227.5, -910, 0);
    for (int k = 0; k < 4; ++k) expected.push_back({910, -910 - k * 227.5, 1820, -910 - k * 227.5});
    expected = Concat(expected, {{910, -910, 910, 0},
                                 {910, -910, 1365, 0},
                                 {910, -910, 1820, -455},
                                 {0, 0, 1820, 0},
                                 {1820, 0, 1820, -1820},
                                 {0, -910, 910, -910},
                                 {910, -910, 910, -1820},
                                 {1820, -1820, 910, -1820}});
    EXPECT_TRUE(SameSegments(lines, expected));
}

TEST_F(StairsFigureTest, ShortJogGetsNoTreadsButItsCornersGetWinders)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, 1820, 0, 1820, 200, 3640, 200}));
    // 8 + 0 + 4 treads, 3 winder lines at each of the two corners, 3 + 3 sides, the end.
    EXPECT_EQ(lines.size(), 25u);
    // The first corner turns away from the flight and fans out from the path point (1820, 0). The
    // second turns into it and fans out from the far side's corner, at x = 1820 + 910 and y = 200
    // - 910.
    EXPECT_TRUE(Contains(lines, {1820, 0, 1820, -910}));
    EXPECT_TRUE(Contains(lines, {2730, -710, 1820, -710}));
}

// Half the wall width, 75, comes off both sides: -75 and -(910 - 75) = -835. The walking line
// stays in the middle at -455. The 22 lines are 16 treads, two sides, the end, the walking line
// and its two barbs.
TEST_F(StairsFigureTest, WallSwitchKeepsTheFlightBetweenTheWallFaces)
{
    const auto children = Build(EK_STAIRS_A, 11, kRight, {0, 0, 3640, 0});
    const auto lines = LinesOf(children);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_TRUE(SameSegments({lines.begin(), lines.begin() + 1}, {{0, -835, 0, -75}}));
    EXPECT_TRUE(SameSegments({lines.begin() + 16, lines.end()}, {{0, -75, 3640, -75},
                                                                 {0, -835, 3640, -835},
                                                                 {3640, -75, 3640, -835},
                                                                 {0, -455, 3640, -455},
                                                                 {3640, -455, 3440, -555},
                                                                 {3640, -455, 3440, -355}}));
}

// The jog of 150 equals the wall width. The winders of the second corner fan out from (2655,
// -685), but the first would lie at y = -685 and is moved by half a wall to -760. The other two
// keep their places.
TEST_F(StairsFigureTest, WinderLineOfAOneWallJogMovesOffTheWallFace)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 10, kRight, {0, 0, 1820, 0, 1820, 150, 3640, 150}));
    EXPECT_TRUE(Contains(lines, {2655, -760, 1895, -760}));
    EXPECT_TRUE(Contains(lines, {2655, -685, 1895, -305}));
    EXPECT_TRUE(Contains(lines, {2655, -685, 2275, 75}));
}

// A cut flight ends its walking line half a module early, 3640 - 455 = 3185, which is before the
// break line. The run of 600 is drawn to its end despite being cut. Each barb goes 200 back and
// 100 sideways.
TEST_F(StairsFigureTest, WalkingLineEndsInBarbsAndStartsWithAPointInTheOwnPen)
{
    struct Case {
        std::int16_t kind;
        float run;
        double end;
    };
    for (const Case c :
         {Case{EK_STAIRS_A, 3640, 3640}, Case{EK_STAIRS_B, 3640, 3185}, Case{EK_STAIRS_B, 600, 600}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.run);
        const auto children = Build(c.kind, 1, kRight, {0, 0, c.run, 0});
        const auto lines = LinesOf(children);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_TRUE(SameSegments(
            {lines.end() - 3, lines.end()},
            {{0, -455, c.end, -455}, {c.end, -455, c.end - 200, -555}, {c.end, -455, c.end - 200, -355}}));
        // The start point is the last child of all; LinesOf leaves it out, which is why the three
        // lines above can be counted from the end.
        const EntityRecord* point = children.back();
        EXPECT_EQ(point->kind, EK_POINT);
        EXPECT_EQ(point->penCode, kOwnPen);
        EXPECT_EQ(point->values, (std::vector<float>{0, -455}));
        EXPECT_EQ(point->codes, (std::vector<std::int16_t>{10, 20}));
    }
}

TEST_F(StairsFigureTest, CutPointOfAShortRun)
{
    // 600 is over half a module: A lies 0.75 module back, before the start.
    auto lines = LinesOf(Build(EK_STAIRS_B, 0, kRight, {0, 0, 600, 0}));
    EXPECT_TRUE(Contains(lines, {0, 0, -82.5, 0}));
    // 400 is not: the break line runs straight across the end.
    lines = LinesOf(Build(EK_STAIRS_B, 0, kRight, {0, 0, 400, 0}));
    ASSERT_GE(lines.size(), 5u);
    // The break line is the last five lines. Its zigzag keeps its size about the middle: it starts
    // 455 - 398.125 = 56.875 before it, just as on the 1137.5 long break line of the 3640 run.
    EXPECT_TRUE(SameSegments({lines.end() - 5, lines.end() - 4}, {{400, 0, 400, -398.125}}));
    EXPECT_TRUE(SameSegments({lines.end() - 1, lines.end()}, {{400, -549.79, 400, -910}}));
}

// No points, a single point, two equal points, a coordinate that is not a number, and an odd count
// of values. Subkind 11 asks for the walking line too, and even that must not appear.
TEST_F(StairsFigureTest, DegeneratePathsGetNoChildren)
{
    const float nan = std::nanf("");
    const std::vector<std::vector<float>> paths = {
        {}, {100, 100}, {100, 100, 100, 100}, {0, 0, nan, 0}, {0, 0, 1}};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.size());
        EXPECT_TRUE(Build(EK_STAIRS_A, 11, kRight, path).empty());
    }
}

// Only the run from 0 to 1000 remains, giving 4 treads, two sides and the end. A segment of no
// length has no direction to lay a flight along.
TEST_F(StairsFigureTest, RepeatedPointsAreSkipped)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, 0, 0, 1000, 0, 1000, 0}));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(SameSegments({lines.begin(), lines.begin() + 4}, Treads(4, 250, -910, 0)));
}

// A module of 0 makes the pitch 0, which would turn a division by it into infinity or NaN. The
// width is passed in separately, so there are still lines to draw.
TEST_F(StairsFigureTest, ZeroModuleGivesNoTreads)
{
    g_moduleSize = 0.0f;
    const auto lines = LinesOf(Build(EK_STAIRS_B, 1, kRight, {0, 0, 3640, 0}));
    EXPECT_FALSE(lines.empty());
    for (const Segment& s : lines) {
        for (double v : s) EXPECT_TRUE(std::isfinite(v));
    }
}

// The pitch would be 0.00025 and the run would take over 14 million treads; the number stops at
// 10000. The other three lines are the two sides and the end.
TEST_F(StairsFigureTest, TinyModuleIsBoundedInTreads)
{
    g_moduleSize = 0.001f;
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, 3640, 0}));
    EXPECT_EQ(lines.size(), 10000u + 3u);
}

// The middle point lies on the straight line between the ends, so the offset sides of both legs
// are parallel and have no single crossing point. The limit of 3000 catches a corner thrown far
// away.
TEST_F(StairsFigureTest, SlantedStraightPathKeepsItsOffsetInLine)
{
    const auto lines = LinesOf(Build(EK_STAIRS_A, 0, kRight, {0, 0, 1000, 700, 2000, 1400}));
    for (const Segment& s : lines) {
        for (double v : s) EXPECT_LT(std::fabs(v), 3000.0);
    }
}

TEST_F(StairsFigureTest, EveryShapeGivesFiniteChildren)
{
    // Besides straight runs and turns to either side, the paths include a U-shape, a middle point
    // without a turn, a sharp turn back and slanted legs.
    const std::vector<std::vector<float>> paths = {
        {0, 0, 3640, 0},
        {0, 0, 1820, 0, 1820, 1820},
        {0, 0, 1820, 0, 1820, -1820},
        {0, 0, 1820, 0, 1820, 1820, 0, 1820},
        {0, 0, 1000, 700, 2000, 1400},
        {0, 0, 1000, 0, 0, 100},
        {0, 0, 1820, 0, 1820, 200, 3640, 200},
        {500, 500, 1300, 2100, -400, 2700},
    };
    for (const std::int16_t kind : {EK_STAIRS_A, EK_STAIRS_B}) {
        for (const std::int16_t subkind : {0, 1, 10, 11}) {
            for (const std::int16_t side : {kRight, kLeft}) {
                for (const auto& path : paths) {
                    SCOPED_TRACE(testing::Message()
                                 << kind << " " << subkind << " " << side << " " << path.size());
                    const auto children = Build(kind, subkind, side, path);
                    ASSERT_FALSE(children.empty());
                    for (const EntityRecord* child : children) {
                        EXPECT_EQ(child->category, CATEGORY_SYMBOL);
                        // The start point of the walking line is the one child that uses the
                        // entity's own pen.
                        EXPECT_EQ(child->penCode, child->kind == EK_POINT ? kOwnPen : kStairsPen);
                        for (float v : child->values) EXPECT_TRUE(std::isfinite(v));
                    }
                }
            }
        }
    }
}

}  // namespace
