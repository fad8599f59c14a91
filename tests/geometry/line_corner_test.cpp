// The corner of two picked lines: where each line is made to end, and the
// chamfer or the rounding arc between them.
#include "geometry/line_corner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

// How far the ends of the endless line lie on either side of the corner. Picked at x = 20 with the
// corner at x = 50, that line keeps its end at -kFar and is cut at 50.
constexpr double kFar = 9999999.0;

// One corner to make and what should come of it. The fields stand in the order in which the rows
// fill them, and a row may stop early: what it leaves out keeps the empty defaults below.
struct CornerCase {
    std::string name;
    Segment2 first;
    // The pick tells which side of the corner survives, whatever the direction of the segment. The
    // line from (50, 0) to (0, 0) picked at (20, 0) keeps (0, 0), as the corner is at (50, 0). A
    // chamfer whose pick lies on the corner itself has no side to keep and is not made.
    Point2 firstPick;
    Segment2 second;
    // Works for the second line as the first pick does for the first. With the corner at (150, 0),
    // a pick at (150, 50) keeps the end (150, 100), and one at (150, -30) keeps (150, -50).
    Point2 secondPick;
    CornerShape shape;
    // For a chamfer, the length taken off each line from the corner; for a rounding, the radius of
    // the arc. The rounded corners here are right angles, where the tangent points also lie one
    // radius from the corner, so 10 cuts the lines meeting at (50, 0) to (40, 0) and (50, 10) in
    // both shapes. Plain corners pass 0.
    double distance;
    // False where no corner is expected; the fields after it are then not compared.
    bool made;
    // The kept end comes first and the new end second, even if the given segment ran the other
    // way. The new end may lie beyond the kept one: a chamfer of 40 from x = 50 ends at x = 10,
    // past the kept end at 30.
    Segment2 firstRemade{};
    Segment2 secondRemade{};
    // Set in chamfer rows only. It runs from the first line's new end to the second line's, so its
    // direction follows the order of the arguments.
    std::optional<Segment2> chamfer{};
    // Set in rounded rows only. The start angle is the tangent point on the first line and the end
    // angle the one on the second. Around (40, 10) with radius 10, 270 degrees is (40, 0) and 0
    // degrees is (50, 10), a counter-clockwise turn, direction 1. With the two lines swapped the
    // angles change places and the direction becomes -1.
    std::optional<StoredArc> arc{};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CornerCase. Without it a failure would show the row as raw bytes.
void PrintTo(const CornerCase& c, std::ostream* out)
{
    *out << c.name;
}

// A mismatch here is reported inside this helper, the same place for each point, so the label has
// to tell which point was wrong. The checks do not end the test, and the remaining points are
// still compared.
void ExpectPoint(Point2 got, Point2 expected, const char* what)
{
    EXPECT_NEAR(got.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-6) << what;
}

// Holds no state; it only ties the test body to the rows, each of which runs as a test of its own.
class LineCornerTest : public testing::TestWithParam<CornerCase> {};

TEST_P(LineCornerTest, EndsTheLinesAtTheCorner)
{
    const CornerCase& c = GetParam();
    const std::optional<LineCorner> got =
        MakeLineCorner(c.first, c.firstPick, c.second, c.secondPick, c.shape, c.distance);
    // Checked first and fatally: with a corner expected but none returned, the comparisons below
    // would have nothing to read.
    ASSERT_EQ(got.has_value(), c.made);
    // Getting here without a corner means that none was expected, so the row has passed.
    if (!got) return;
    // The remade lines come back in the order of the arguments, index 0 for the first line and 1
    // for the second.
    ExpectPoint(got->remade[0].start, c.firstRemade.start, "first line's kept end");
    ExpectPoint(got->remade[0].end, c.firstRemade.end, "first line's new end");
    ExpectPoint(got->remade[1].start, c.secondRemade.start, "second line's kept end");
    ExpectPoint(got->remade[1].end, c.secondRemade.end, "second line's new end");
    // Comparing presence on both sides also catches a chamfer that was returned for a plain or
    // rounded corner, and lets the block below read both values.
    ASSERT_EQ(got->chamfer.has_value(), c.chamfer.has_value());
    if (c.chamfer) {
        ExpectPoint(got->chamfer->start, c.chamfer->start, "chamfer start");
        ExpectPoint(got->chamfer->end, c.chamfer->end, "chamfer end");
    }
    // The same for the arc, which a plain corner or a chamfer must not bring along.
    ASSERT_EQ(got->arc.has_value(), c.arc.has_value());
    if (c.arc) {
        ExpectPoint(got->arc->centre, c.arc->centre, "arc centre");
        EXPECT_NEAR(got->arc->radius, c.arc->radius, 1e-9);
        // The angles are compared as plain numbers, not modulo a full turn: 360 in place of the
        // expected 0 would fail.
        EXPECT_NEAR(got->arc->startDegrees, c.arc->startDegrees, 1e-6);
        EXPECT_NEAR(got->arc->endDegrees, c.arc->endDegrees, 1e-6);
        EXPECT_EQ(got->arc->direction, c.arc->direction);
    }
}

using enum CornerShape;

const Segment2 kAlongX{{0, 0}, {100, 0}};
// Crosses kAlongX at (50, 0), inside both segments. Each line then has an end on either side of
// the corner, and only the pick can decide which one stays.
const Segment2 kAcrossAt50{{50, -50}, {50, 50}};
// The centre and tangent points of the arc of radius 10 in the corner of
// y = x and y = 100 - x below their crossing.
const double kDiagonalCentreY = 50.0 - 10.0 * std::sqrt(2.0);
// The tangent point on y = x is the foot of the perpendicular from the centre (50, 35.86), and
// both its coordinates are the mean of the centre's: 42.93. That is 10 from the centre. The foot
// on the other line mirrors it about x = 50.
const double kDiagonalFoot = (50.0 + kDiagonalCentreY) / 2.0;

// The last three rows make no corner. In the middle one of them the second line does cross y = 0,
// at (250, 0), but its ends lie only 0.4 off the first line, so the two count as one. The lambda
// at the end turns the row's name into the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Corners, LineCornerTest,
                         testing::Values(CornerCase{"PlainCornerExtendsBothLines",
                                                    kAlongX,
                                                    {20, 0},
                                                    {{150, -50}, {150, 100}},
                                                    {150, 50},
                                                    Plain,
                                                    0,
                                                    true,
                                                    {{0, 0}, {150, 0}},
                                                    {{150, 100}, {150, 0}}},
                                         CornerCase{"ThePickNamesTheEndKept",
                                                    kAlongX,
                                                    {20, 0},
                                                    {{150, -50}, {150, 100}},
                                                    {150, -30},
                                                    Plain,
                                                    0,
                                                    true,
                                                    {{0, 0}, {150, 0}},
                                                    {{150, -50}, {150, 0}}},
                                         CornerCase{"ALineEndingAtTheCornerKeepsItsOtherEnd",
                                                    {{50, 0}, {0, 0}},
                                                    {20, 0},
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    Plain,
                                                    0,
                                                    true,
                                                    {{0, 0}, {50, 0}},
                                                    {{50, 50}, {50, 0}}},
                                         CornerCase{"ChamferOfCrossingLines",
                                                    kAlongX,
                                                    {20, 0},
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    Chamfer,
                                                    10,
                                                    true,
                                                    {{0, 0}, {40, 0}},
                                                    {{50, 50}, {50, 10}},
                                                    Segment2{{40, 0}, {50, 10}}},
                                         CornerCase{"RoundedCornerTurningCounterClockwise",
                                                    kAlongX,
                                                    {20, 0},
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    Rounded,
                                                    10,
                                                    true,
                                                    {{0, 0}, {40, 0}},
                                                    {{50, 50}, {50, 10}},
                                                    std::nullopt,
                                                    StoredArc{{40, 10}, 10, 270, 0, 1}},
                                         CornerCase{"RoundedCornerTurningClockwise",
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    kAlongX,
                                                    {20, 0},
                                                    Rounded,
                                                    10,
                                                    true,
                                                    {{50, 50}, {50, 10}},
                                                    {{0, 0}, {40, 0}},
                                                    std::nullopt,
                                                    StoredArc{{40, 10}, 10, 0, 270, -1}},
                                         CornerCase{"RoundedCornerOfSlantedLines",
                                                    {{0, 0}, {100, 100}},
                                                    {20, 20},
                                                    {{100, 0}, {0, 100}},
                                                    {80, 20},
                                                    Rounded,
                                                    10,
                                                    true,
                                                    {{0, 0}, {kDiagonalFoot, kDiagonalFoot}},
                                                    {{100, 0}, {100 - kDiagonalFoot, kDiagonalFoot}},
                                                    std::nullopt,
                                                    StoredArc{{50, kDiagonalCentreY}, 10, 135, 45, -1}},
                                         CornerCase{"AnEndlessLineRunsFromItsFarEndOnThePickedSide",
                                                    {{-kFar, 0}, {kFar, 0}},
                                                    {20, 0},
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    Plain,
                                                    0,
                                                    true,
                                                    {{-kFar, 0}, {50, 0}},
                                                    {{50, 50}, {50, 0}}},
                                         // Kept as the tool has always made it: the chamfer's end lies
                                         // beyond the kept end, and the line runs from there out to it.
                                         CornerCase{"AChamferLongerThanTheKeptPartRunsPastItsEnd",
                                                    {{30, 0}, {100, 0}},
                                                    {35, 0},
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    Chamfer,
                                                    40,
                                                    true,
                                                    {{30, 0}, {10, 0}},
                                                    {{50, 50}, {50, 40}},
                                                    Segment2{{10, 0}, {50, 40}}},
                                         CornerCase{"ParallelLinesHaveNoCorner",
                                                    kAlongX,
                                                    {20, 0},
                                                    {{0, 100}, {100, 100}},
                                                    {20, 100},
                                                    Plain,
                                                    0,
                                                    false},
                                         CornerCase{"LinesWithinHalfAMillimetreAreOneLine",
                                                    kAlongX,
                                                    {20, 0},
                                                    {{200, 0.4}, {300, -0.4}},
                                                    {250, 0},
                                                    Plain,
                                                    0,
                                                    false},
                                         CornerCase{"AChamferPickedAtTheCornerHasNoSide",
                                                    kAlongX,
                                                    {50, 0},
                                                    kAcrossAt50,
                                                    {50, 20},
                                                    Chamfer,
                                                    10,
                                                    false}),
                         [](const testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

}  // namespace
