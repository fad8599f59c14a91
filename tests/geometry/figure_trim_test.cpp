/*
 * Trims or lengthens lines and arcs to a boundary, turns a circle into the arc that a boundary
 * cuts from it, and builds three-quarter arcs. For a line this takes two steps, tested apart:
 * LineTarget finds the point where it is to end, and LineToTarget moves an end there. Circles and
 * arcs do both in one call. The picked point decides which part stays, and no value means that the
 * figure is left unchanged.
 */
#include "geometry/figure_trim.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kNear = 1e-6;

// For a line to be trimmed, the segment counts as if it went on without end: (150, 10) to (150,
// 20) still stops it at (150, 0). For an arc it counts just as far as it reaches.
TrimBoundary SegmentBoundary(Point2 a, Point2 b)
{
    return {TrimBoundary::Kind::Segment, {a, b}, {}};
}
// The two points are stored as for a segment; the kind alone makes the line count beyond them.
TrimBoundary EndlessBoundary(Point2 a, Point2 b)
{
    return {TrimBoundary::Kind::EndlessLine, {a, b}, {}};
}
// A circle uses the arc slot with both angles at 0, so the kind has to be looked at before the
// angles mean anything.
TrimBoundary CircleBoundary(Point2 centre, double radius)
{
    return {TrimBoundary::Kind::Circle, {}, {centre, radius, 0, 0, 1}};
}
TrimBoundary ArcBoundary(const StoredArc& arc)
{
    return {TrimBoundary::Kind::Arc, {}, arc};
}

void ExpectSegment(const std::optional<Segment2>& got, const std::optional<Segment2>& expected)
{
    ASSERT_EQ(got.has_value(), expected.has_value());
    // The assertion above has made sure that both have a value or neither has, so testing one is
    // enough before dereferencing both.
    if (!got) return;
    EXPECT_NEAR(got->start.x, expected->start.x, kNear);
    EXPECT_NEAR(got->start.y, expected->start.y, kNear);
    EXPECT_NEAR(got->end.x, expected->end.x, kNear);
    EXPECT_NEAR(got->end.y, expected->end.y, kNear);
}

// The tolerance can be widened for rows whose picked points and angles are written with rounded
// decimals.
void ExpectArc(const std::optional<StoredArc>& got, const std::optional<StoredArc>& expected,
               double tolerance = 1e-6)
{
    ASSERT_EQ(got.has_value(), expected.has_value());
    if (!got) return;
    EXPECT_NEAR(got->centre.x, expected->centre.x, tolerance);
    EXPECT_NEAR(got->centre.y, expected->centre.y, tolerance);
    EXPECT_NEAR(got->radius, expected->radius, tolerance);
    EXPECT_NEAR(got->startDegrees, expected->startDegrees, tolerance);
    EXPECT_NEAR(got->endDegrees, expected->endDegrees, tolerance);
    EXPECT_EQ(got->direction, expected->direction);
}

TEST(FigureTrim, TheClickedSideOfALineStays)
{
    struct Row {
        std::string name;
        Point2 clicked;
        Point2 target;
        std::optional<Segment2> line;
    };
    const Segment2 line{{0, 0}, {100, 0}};
    // The target divides the line into start to target and target to end, and the part holding the
    // picked point stays, still running as the line did. This covers lengthening too: with the
    // target at 150, a pick at 30 lies in 0 to 150. A pick 0.4 off the line still counts as on it,
    // one 20 off does not.
    const Row rows[] = {
        {"TargetBeyondTheSecondEndExtendsIt", {30, 0}, {150, 0}, Segment2{{0, 0}, {150, 0}}},
        {"TargetInsideCutsTheFarPart", {30, 0}, {80, 0}, Segment2{{0, 0}, {80, 0}}},
        {"PickedBeyondTheTargetKeepsThatSide", {90, 0}, {80, 0}, Segment2{{80, 0}, {100, 0}}},
        {"TargetBeforeTheFirstEndExtendsIt", {30, 0}, {-50, 0}, Segment2{{-50, 0}, {100, 0}}},
        {"ClickedOffBothPartsChangesNothing", {30, 20}, {80, 0}, std::nullopt},
        {"PickedWithinTheTolerance", {30, 0.4}, {80, 0}, Segment2{{0, 0}, {80, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSegment(LineToTarget(line, row.clicked, row.target), row.line);
    }
}

TEST(FigureTrim, WhereALineIsToEnd)
{
    struct Row {
        std::string name;
        Segment2 line;
        // Without a boundary, the target is the foot of the perpendicular from the position onto
        // the line.
        std::optional<TrimBoundary> boundary;
        Point2 near;
        std::optional<Point2> target;
    };
    const Segment2 line{{0, 0}, {100, 0}};
    // The target may lie beyond the line's ends, since lengthening needs that. A circle about
    // (200, 0) of radius 50 crosses at 150 and 250, and the crossing closer to the given position
    // wins. A boundary arc offers just the crossings on its extent: from 90 to 270 degrees it is
    // the left half, so 150 is chosen even for a position at 260.
    const Row rows[] = {
        {"FootOfThePerpendicular", line, std::nullopt, {60, 70}, Point2{60, 0}},
        {"CrossingOfTwoSegmentsLines",
         line,
         SegmentBoundary({150, 10}, {150, 20}),
         {150, 15},
         Point2{150, 0}},
        {"CrossingOfAnEndlessLine",
         line,
         EndlessBoundary({500, -9999999}, {500, 9999999}),
         {500, 0},
         Point2{500, 0}},
        {"ParallelLinesMeetNowhere", line, SegmentBoundary({0, 50}, {100, 50}), {50, 50}, std::nullopt},
        {"CircleCrossingNearestTheClick", line, CircleBoundary({200, 0}, 50), {240, 10}, Point2{250, 0}},
        {"CircleCrossingOtherSide", line, CircleBoundary({200, 0}, 50), {160, 10}, Point2{150, 0}},
        {"CircleMissed", line, CircleBoundary({200, 100}, 50), {200, 60}, std::nullopt},
        {"CircleTouchedGivesTheFoot", line, CircleBoundary({200, 50}, 50), {200, 0}, Point2{200, 0}},
        {"ArcCrossingOnItsExtentOnly",
         line,
         ArcBoundary({{200, 0}, 50, 90, 270, 1}),
         {260, 0},
         Point2{150, 0}},
        {"ArcCrossingNeitherWay", line, ArcBoundary({{200, 0}, 50, 10, 80, 1}), {260, 0}, std::nullopt},
        {"ALineOfNoLength", {{5, 5}, {5, 5}}, std::nullopt, {60, 70}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Point2> got = LineTarget(row.line, row.boundary, row.near);
        ASSERT_EQ(got.has_value(), row.target.has_value());
        if (!got) continue;
        EXPECT_NEAR(got->x, row.target->x, kNear);
        EXPECT_NEAR(got->y, row.target->y, kNear);
    }
}

TEST(FigureTrim, ACircleKeepsThePartThroughItsPickedPoint)
{
    struct Row {
        std::string name;
        Point2 clicked;
        TrimBoundary boundary;
        std::optional<StoredArc> arc;
    };
    const Circle2 circle{{0, 0}, 100};
    // The line y = 50 from left to right crosses at 30 degrees first, then
    // at 150 degrees.
    const TrimBoundary horizontal = SegmentBoundary({-200, 50}, {200, 50});
    // Both picks on the horizontal line give the same two angles, and the direction selects the
    // part: 30 to 150 counterclockwise passes the top, clockwise it passes the bottom. The
    // boundary circle about (100, 0) crosses at x = 50, which is 60 and 300 degrees. Touching
    // gives a single point, which cannot divide a circle.
    const Row rows[] = {
        {"PickedAtTheTopKeepsTheTopPart", {0, 100}, horizontal, StoredArc{{0, 0}, 100, 30, 150, 1}},
        {"PickedAtTheBottomKeepsTheRest", {0, -100}, horizontal, StoredArc{{0, 0}, 100, 30, 150, -1}},
        {"ABoundaryCircle", {-100, 0}, CircleBoundary({100, 0}, 100), StoredArc{{0, 0}, 100, 300, 60, -1}},
        {"ATouchingLineChangesNothing", {0, -100}, SegmentBoundary({-200, 100}, {200, 100}), std::nullopt},
        {"ATouchingCircleChangesNothing", {-100, 0}, CircleBoundary({200, 0}, 100), std::nullopt},
        {"AMissedBoundaryChangesNothing", {0, 100}, SegmentBoundary({-200, 300}, {200, 300}), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectArc(CircleToBoundary(circle, row.clicked, row.boundary), row.arc);
    }
}

TEST(FigureTrim, AnArcStretchesOrTrimsToItsBoundary)
{
    struct Row {
        std::string name;
        StoredArc arc;
        Point2 clicked;
        TrimBoundary boundary;
        std::optional<StoredArc> result;
    };
    // The upper half of the circle of radius 100 about the origin.
    const StoredArc upper{{0, 0}, 100, 0, 180, 1};
    const Point2 top{0, 100};
    // Crossings on the arc divide it, and the part holding the pick stays with the arc's own
    // direction: the vertical at x = 50 crosses at 60 degrees, so a pick at 135 keeps 60 to 180. A
    // line that crosses outside the arc changes nothing, whereas a circle that does so lengthens
    // it. Seen from a boundary arc's centre (100, 100), the crossings lie at 180 and 270 degrees;
    // an extent of 200 to 250 holds neither, one of 150 to 200 holds the first.
    const Row rows[] = {
        {"TrimmedByAVerticalSegment",
         upper,
         {-70.710678, 70.710678},
         SegmentBoundary({50, -200}, {50, 200}),
         StoredArc{{0, 0}, 100, 60, 180, 1}},
        {"TheOtherSideOfTheCrossing",
         upper,
         {86.60254, 50},
         SegmentBoundary({50, -200}, {50, 200}),
         StoredArc{{0, 0}, 100, 0, 60, 1}},
        {"ASegmentThatStopsShortOfTheArc", upper, top, SegmentBoundary({50, -200}, {50, -10}), std::nullopt},
        {"ALineCrossingOnlyOutsideTheArc", upper, top, EndlessBoundary({-9999999, -50}, {9999999, -50}),
         std::nullopt},
        {"TwoCrossingsOnTheArcKeepTheMiddle", upper, top, EndlessBoundary({-9999999, 50}, {9999999, 50}),
         StoredArc{{0, 0}, 100, 30, 150, 1}},
        {"TwoCrossingsKeepTheFirstPart",
         upper,
         {99.619470, 8.715574},
         EndlessBoundary({-9999999, 50}, {9999999, 50}),
         StoredArc{{0, 0}, 100, 0, 30, 1}},
        {"AClockwiseArcMeasuresFromItsStart",
         {{0, 0}, 100, 180, 0, -1},
         {-99.619470, 8.715574},
         EndlessBoundary({-9999999, 50}, {9999999, 50}),
         StoredArc{{0, 0}, 100, 180, 150, -1}},
        // A boundary circle crossing the arc's circle below the arc, at
        // about 228.6 and 311.4 degrees: the arc grows at both ends to meet
        // it, through the picked point.
        {"LengthenedToABoundaryCircleOutsideIt", upper, top, CircleBoundary({0, -150}, 100),
         StoredArc{{0, 0}, 100, 228.590378, 311.409622, -1}},
        {"ATouchingCircleOutsideTheArcChangesNothing", upper, top, CircleBoundary({0, -200}, 100),
         std::nullopt},
        {"ABoundaryCircleCrossingOnTheArc",
         upper,
         {-70.710678, 70.710678},
         CircleBoundary({100, 100}, 100),
         StoredArc{{0, 0}, 100, 90, 180, 1}},
        {"ABoundaryArcWhoseExtentMissesTheCrossings",
         upper,
         {-70.710678, 70.710678},
         ArcBoundary({{100, 100}, 100, 200, 250, 1}),
         std::nullopt},
        {"ABoundaryArcThroughOneCrossing",
         upper,
         {-70.710678, 70.710678},
         ArcBoundary({{100, 100}, 100, 150, 200, 1}),
         StoredArc{{0, 0}, 100, 90, 180, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The looser tolerance matches the inputs and results above that are rounded to six
        // decimals.
        ExpectArc(ArcToBoundary(row.arc, row.clicked, row.boundary), row.result, 1e-4);
    }
}

TEST(FigureTrim, APositionLeavesOutItsQuarter)
{
    struct Row {
        double degrees;
        double start;
        double end;
    };
    // A position on an axis belongs to the quarter that follows it counterclockwise: 90 leaves out
    // 90 to 180, so the arc runs from 180 round to 90. Just below 360 it is still the last quarter
    // that is missing.
    const Row rows[] = {{45, 90, 360},   {0, 90, 360},  {90, 180, 90}, {135, 180, 90},  {180, 270, 180},
                        {225, 270, 180}, {270, 0, 270}, {315, 0, 270}, {359.99, 0, 270}};
    const Circle2 circle{{1000, 2000}, 300};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.degrees);
        // The position is 50 from the centre while the circle's radius is 300, so the result has
        // to depend on the angle and not on the distance.
        const Point2 position = PointAtDegrees({circle.centre, 50}, row.degrees);
        ExpectArc(ThreeQuarterArc(circle, position), StoredArc{circle.centre, 300, row.start, row.end, 1});
    }
}

}  // namespace
