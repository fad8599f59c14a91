/*
 * Cuts parts out of lines, circles and arcs, cuts a line between two others, and joins two lines
 * into one or into a corner. Most tests walk a table of named rows and compare the resulting
 * pieces in order, including which way each piece runs. Where a result is optional, no value means
 * the figure stays as it is, while an empty list means nothing of it is left. Circle and arc cuts
 * also depend on the path of the cursor: a CutSpan is built at the start position, fed each
 * position in turn, and then asked for the pieces.
 */
#include "geometry/figure_cuts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kNear = 1e-6;

// Start and end are compared separately, so a piece with the right extent that runs the wrong way
// fails.
void ExpectSegments(const std::vector<Segment2>& got, const std::vector<Segment2>& expected)
{
    // A failed ASSERT leaves this helper before the loop can index past the shorter list; the
    // calling test goes on with its next row.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_NEAR(got[i].start.x, expected[i].start.x, kNear);
        EXPECT_NEAR(got[i].start.y, expected[i].start.y, kNear);
        EXPECT_NEAR(got[i].end.x, expected[i].end.x, kNear);
        EXPECT_NEAR(got[i].end.y, expected[i].end.y, kNear);
    }
}

// Centre, radius and direction must match exactly, whereas the angles are computed from positions
// and get a tolerance.
void ExpectArcs(const std::vector<StoredArc>& got, const std::vector<StoredArc>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_NEAR(got[i].startDegrees, expected[i].startDegrees, 1e-6);
        EXPECT_NEAR(got[i].endDegrees, expected[i].endDegrees, 1e-6);
        EXPECT_EQ(got[i].direction, expected[i].direction);
        EXPECT_EQ(got[i].centre, expected[i].centre);
        EXPECT_EQ(got[i].radius, expected[i].radius);
    }
}

// A foot beyond either end is moved to that end: (-20, 5) would fall at x = -20 and gives (0, 0).
// A line of no length has no direction to drop a perpendicular on, so it yields no position.
TEST(FigureCuts, TheCutPositionIsTheFootOnTheLine)
{
    const Segment2 line{{0, 0}, {100, 0}};
    EXPECT_EQ(CutPositionOnLine(line, {30, 40}), (Point2{30, 0}));
    EXPECT_EQ(CutPositionOnLine(line, {-20, 5}), (Point2{0, 0}));
    EXPECT_EQ(CutPositionOnLine(line, {180, -5}), (Point2{100, 0}));
    EXPECT_EQ(CutPositionOnLine({{5, 5}, {5, 5}}, {0, 0}), std::nullopt);
}

TEST(FigureCuts, ThePiecesOfALine)
{
    struct Row {
        std::string name;
        Point2 a;
        Point2 b;
        std::vector<Segment2> pieces;
    };
    const Segment2 line{{0, 0}, {100, 0}};
    // Two inside positions leave two pieces running as the line does, in whichever order they are
    // given. A cut that reaches an end leaves one piece that starts at the inner position, so
    // removing 40 to 100 leaves (40, 0) to (0, 0), turned round. Equal positions remove nothing
    // but still split the line. A position 0.004 from an end counts as that end, which avoids a
    // sliver of that length.
    const Row rows[] = {
        {"Forwards", {30, 0}, {60, 0}, {{{0, 0}, {30, 0}}, {{60, 0}, {100, 0}}}},
        {"Backwards", {60, 0}, {30, 0}, {{{0, 0}, {30, 0}}, {{60, 0}, {100, 0}}}},
        {"FromTheFirstEnd", {0, 0}, {40, 0}, {{{40, 0}, {100, 0}}}},
        {"ToTheFirstEnd", {40, 0}, {0, 0}, {{{40, 0}, {100, 0}}}},
        {"FromTheSecondEnd", {100, 0}, {40, 0}, {{{40, 0}, {0, 0}}}},
        {"ToTheSecondEnd", {40, 0}, {100, 0}, {{{40, 0}, {0, 0}}}},
        {"AtOneInsidePointSplits", {40, 0}, {40, 0}, {{{0, 0}, {40, 0}}, {{40, 0}, {100, 0}}}},
        {"TheWholeLineLeavesNothing", {0, 0}, {100, 0}, {}},
        {"TheWholeLineBackwards", {100, 0}, {0, 0}, {}},
        {"WithinTheToleranceOfAnEnd", {0.004, 0}, {40, 0}, {{{40, 0}, {100, 0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSegments(LineCutPieces(line, row.a, row.b), row.pieces);
    }
}

// The result lies on the circle in the direction of the position as seen from the centre. (10,
// 320) is straight above the centre (10, 20), giving y = 20 + 100 = 120, and a position inside is
// pushed outwards the same way. The centre itself has no direction and gives no point.
TEST(FigureCuts, TheRadialPoint)
{
    const Circle2 circle{{10, 20}, 100};
    const std::optional<Point2> outside = RadialPoint(circle, {10, 320});
    const std::optional<Point2> inside = RadialPoint(circle, {-40, 20});
    ASSERT_TRUE(outside && inside);
    EXPECT_NEAR(outside->x, 10, kNear);
    EXPECT_NEAR(outside->y, 120, kNear);
    EXPECT_NEAR(inside->x, -90, kNear);
    EXPECT_NEAR(inside->y, 20, kNear);
    EXPECT_EQ(RadialPoint(circle, {10, 20}), std::nullopt);
}

// The span of a circle or arc cut, fed with cursor positions at angles
// (degrees) about the centre, and what is left of the figure.
TEST(FigureCuts, TheSweepAndThePiecesOfACircleOrArc)
{
    struct Row {
        std::string name;
        // No arc means that the full circle is being cut.
        std::optional<StoredArc> arc;
        double start;
        std::vector<double> cursor;  // the last one is the end position
        // 1 is counterclockwise and -1 clockwise, for the cut here as well as for the stored arcs.
        int direction;
        std::optional<std::vector<StoredArc>> pieces;
    };
    const Circle2 circle{{0, 0}, 100};
    const StoredArc upper{{0, 0}, 100, 0, 180, 1};
    const auto arc = [](double from, double to, int direction) {
        return StoredArc{{0, 0}, 100, from, to, direction};
    };
    // What is left of a circle is stored from the lower angle, with the direction telling which
    // side remains: removing 0 to 90 leaves arc(0, 90, -1), the 270 degrees going the other way
    // round. On an arc, a cursor that runs off one end cuts up to that end. If it comes back in
    // over the other end, both positions are inside again and the part between them goes: from 150
    // round to 20 removes 20 to 150, and the direction turns to -1.
    const Row rows[] = {
        {"CircleCounterClockwise", std::nullopt, 0, {10, 45, 90}, 1, std::vector{arc(0, 90, -1)}},
        {"CircleClockwise", std::nullopt, 0, {315, 270, 180, 90}, -1, std::vector{arc(0, 90, 1)}},
        {"CircleNeverNearTheStartIsCounterClockwise",
         std::nullopt,
         0,
         {180, 200},
         1,
         std::vector{arc(0, 200, -1)}},
        {"ArcTwoInsidePositions", upper, 30, {60, 90, 120}, 1, std::vector{arc(0, 30, 1), arc(120, 180, 1)}},
        {"ArcPositionsTheOtherWay",
         upper,
         120,
         {90, 60, 30},
         -1,
         std::vector{arc(0, 30, 1), arc(120, 180, 1)}},
        {"ArcPastItsEnd", upper, 30, {60, 120, 170, 200, 230}, 1, std::vector{arc(0, 30, 1)}},
        {"ArcPastItsStart", upper, 120, {90, 30, 350, 300}, -1, std::vector{arc(180, 120, -1)}},
        {"ArcStartOffTheArcMovesToItsStart", upper, 270, {300, 350, 20, 60}, 1, std::vector{arc(60, 180, 1)}},
        {"ArcBothOffTheArcChangesNothing", upper, 270, {300, 250, 220}, 1, std::nullopt},
        {"ArcPastItsEndAndBackFromTheOtherSide",
         upper,
         150,
         {160, 170, 200, 270, 340, 20},
         -1,
         std::vector{arc(0, 20, 1), arc(150, 180, 1)}},
        {"ArcFromNearItsStartToItsEndLeavesNothing", upper, 0.1, {60, 120, 180}, 1, std::vector<StoredArc>{}},
        {"AClockwiseArcBetweenTwoPositions",
         StoredArc{{0, 0}, 100, 180, 0, -1},
         150,
         {120, 90, 60},
         -1,
         std::vector{arc(180, 150, -1), arc(60, 0, -1)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CutSpan span(circle, row.arc, PointAtDegrees(circle, row.start));
        Point2 end;
        // The positions have to be fed in order, since the same end can mean either part: reaching
        // 90 through 45 removes a quarter of the circle, reaching it through 315 removes three
        // quarters. The last position returned is the end that Pieces needs.
        for (const double degrees : row.cursor) end = span.Follow(PointAtDegrees(circle, degrees));
        EXPECT_EQ(span.Direction(), row.direction);
        const std::optional<std::vector<StoredArc>> pieces = span.Pieces(end);
        // Checked before the values are used, because the next line dereferences both optionals.
        ASSERT_EQ(pieces.has_value(), row.pieces.has_value());
        if (pieces) ExpectArcs(*pieces, *row.pieces);
    }
}

TEST(FigureCuts, ALineBetweenTwoLines)
{
    struct Row {
        std::string name;
        Segment2 cut;
        std::optional<std::vector<Segment2>> pieces;
    };
    // Two verticals at x = 100 and x = 200.
    const Segment2 first{{100, -500}, {100, 500}};
    // Runs downwards, against the first, so the rows cover boundaries of opposite directions.
    const Segment2 second{{200, 500}, {200, -500}};
    // The part between the verticals is removed and the rest keeps the direction of the cut line
    // if both are crossed. With one crossed, the end lying between them goes: (0, 10) to (150, 10)
    // loses 100 to 150, and the remainder starts at the crossing. A line that touches neither
    // vertical stays whole even though it lies between them, while one that ends on both
    // disappears.
    const Row rows[] = {
        {"CrossingBoth", {{0, 0}, {300, 0}}, std::vector<Segment2>{{{0, 0}, {100, 0}}, {{200, 0}, {300, 0}}}},
        {"CrossingBothBackwards",
         {{300, 0}, {0, 0}},
         std::vector<Segment2>{{{300, 0}, {200, 0}}, {{100, 0}, {0, 0}}}},
        {"CrossingTheFirstOnly", {{0, 10}, {150, 10}}, std::vector<Segment2>{{{100, 10}, {0, 10}}}},
        {"CrossingTheSecondOnlyFromBetween",
         {{150, 10}, {300, 10}},
         std::vector<Segment2>{{{200, 10}, {300, 10}}}},
        {"EndingOnOne", {{0, 20}, {100, 20}}, std::nullopt},
        {"BetweenBothEndingOnEach", {{100, 30}, {200, 30}}, std::vector<Segment2>{}},
        {"CrossingNeither", {{120, 40}, {180, 40}}, std::nullopt},
        {"ParallelToThem", {{50, -10}, {50, 10}}, std::nullopt},
        {"Slanted",
         {{0, 0}, {300, 300}},
         std::vector<Segment2>{{{0, 0}, {100, 100}}, {{200, 200}, {300, 300}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<std::vector<Segment2>> pieces = CutBetweenLines(row.cut, first, second);
        ASSERT_EQ(pieces.has_value(), row.pieces.has_value());
        if (pieces) ExpectSegments(*pieces, *row.pieces);
    }
}

TEST(FigureCuts, JoiningTwoLines)
{
    struct Row {
        std::string name;
        Segment2 second;
        Point2 k1;
        Point2 k2;
        // One line if the two were merged, two if they meet in a corner, no value if they cannot
        // be joined.
        std::optional<std::vector<Segment2>> lines;
    };
    const Segment2 first{{0, 0}, {100, 0}};
    // Lines along the same straight line merge into one that spans the outermost ends, running
    // from the second line's side to the first's. Otherwise both are cut or extended to their
    // crossing, and each keeps the side of its picked position: with the crossing at (50, 0), k1
    // at x = 20 keeps 0 to 50 and k2 at y = 30 keeps the upper half. Both results end in the
    // corner.
    const Row rows[] = {
        {"AGapIsClosed", {{150, 0}, {300, 0}}, {50, 0}, {200, 0}, std::vector<Segment2>{{{300, 0}, {0, 0}}}},
        {"TheSecondTurnedRound",
         {{300, 0}, {150, 0}},
         {50, 0},
         {200, 0},
         std::vector<Segment2>{{{300, 0}, {0, 0}}}},
        {"Overlapping", {{50, 0}, {200, 0}}, {20, 0}, {150, 0}, std::vector<Segment2>{{{200, 0}, {0, 0}}}},
        {"StartingInsideTheFirst",
         {{30, 0}, {200, 0}},
         {20, 0},
         {150, 0},
         std::vector<Segment2>{{{200, 0}, {0, 0}}}},
        {"HoldingTheFirst",
         {{-50, 0}, {200, 0}},
         {20, 0},
         {150, 0},
         std::vector<Segment2>{{{200, 0}, {-50, 0}}}},
        {"BehindTheFirst",
         {{-300, 0}, {-150, 0}},
         {20, 0},
         {-200, 0},
         std::vector<Segment2>{{{-300, 0}, {100, 0}}}},
        {"ThreeTenthsOffIsOneLine",
         {{150, 0.3}, {300, 0.3}},
         {50, 0},
         {200, 0.3},
         std::vector<Segment2>{{{300, 0.3}, {0, 0}}}},
        {"CornerByCutting",
         {{50, -50}, {50, 50}},
         {20, 0},
         {50, 30},
         std::vector<Segment2>{{{0, 0}, {50, 0}}, {{50, 50}, {50, 0}}}},
        {"CornerByExtending",
         {{150, 20}, {150, 200}},
         {50, 0},
         {150, 100},
         std::vector<Segment2>{{{0, 0}, {150, 0}}, {{150, 200}, {150, 0}}}},
        {"Parallel", {{0, 50}, {100, 50}}, {50, 0}, {50, 50}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<std::vector<Segment2>> lines = JoinLines(first, row.k1, row.second, row.k2);
        ASSERT_EQ(lines.has_value(), row.lines.has_value());
        if (lines) ExpectSegments(*lines, *row.lines);
    }
}

}  // namespace
