#include "geometry/dimension_geometry.h"

#include "geometry/arc_sweep.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

void ExpectPoint(Point2 got, Point2 expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
}

Point2 AtDegrees(Point2 centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

}  // namespace

TEST(DimensionGeometry, ProjectionGivesTheParallelLineThroughThePositionOrSaysWhyNot)
{
    struct Case {
        std::string name;
        Point2 p1, p2, position;
        ProjectionResult result;
        Point2 first, second;
    };
    const Case cases[] = {
        {"horizontal, above",
         {0, 0},
         {1000, 0},
         {300, 500},
         ProjectionResult::Projected,
         {0, 500},
         {1000, 500}},
        {"vertical, left", {0, 0}, {0, 800}, {-200, 5}, ProjectionResult::Projected, {-200, 0}, {-200, 800}},
        {"slanted", {0, 0}, {100, 100}, {0, 100}, ProjectionResult::Projected, {-50, 50}, {50, 150}},
        {"same points", {5, 5}, {5, 5}, {0, 100}, ProjectionResult::SamePoints, {}, {}},
        {"on the line", {0, 0}, {1000, 0}, {3000, 0}, ProjectionResult::OnTheLine, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DimensionLineEnds ends = ProjectDimensionLine(c.p1, c.p2, c.position);
        EXPECT_EQ(ends.result, c.result);
        if (c.result != ProjectionResult::Projected) continue;
        ExpectPoint(ends.first, c.first);
        ExpectPoint(ends.second, c.second);
    }
}

// Every cell of both tables, read back through EndOrderOf; the codes that
// name no direction reverse.
TEST(DimensionGeometry, EndOrderTablesCellByCell)
{
    using enum EndOrder;
    const EndOrder distance[4][4] = {
        {Keep, Swap, SwapBeyond134, Keep},
        {Swap, Keep, Swap, Reverse},
        {Keep, Keep, Keep, Keep},
        {Reverse, Reverse, Keep, Keep},
    };
    const EndOrder diameter[4][4] = {
        {Keep, Keep, Keep, Keep},
        {Keep, Keep, Swap, Reverse},
        {Keep, Keep, Keep, Keep},
        {Reverse, Reverse, Keep, Keep},
    };
    for (int m = 1; m <= 4; ++m)
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::to_string(m) + "," + std::to_string(n));
            const EndOrder d = distance[m - 1][n - 1];
            EXPECT_EQ(EndOrderOf(LinearKind::Distance, m, n, 90.0), d == SwapBeyond134 ? Keep : d);
            EXPECT_EQ(EndOrderOf(LinearKind::Diameter, m, n, 90.0), diameter[m - 1][n - 1]);
        }
    EXPECT_EQ(EndOrderOf(LinearKind::Distance, 1, 3, 134.0), Keep);
    EXPECT_EQ(EndOrderOf(LinearKind::Distance, 1, 3, 134.5), Swap);
    EXPECT_EQ(EndOrderOf(LinearKind::Distance, -1, 3, 0.0), Reverse);
    EXPECT_EQ(EndOrderOf(LinearKind::Diameter, 2, -1, 0.0), Reverse);
}

// The boundary rows of the direction codes: (1, 1) is right, as DirectionCode
// has it, so a line at exactly 45 degrees orders as a line to the right.
TEST(DimensionGeometry, LinearDimensionsReadTheRightWayUp)
{
    struct Case {
        std::string name;
        LinearKind kind;
        Point2 p1, p2, q1, q2;
        Point2 reference, first, second;
        double textAngle;
    };
    const Case cases[] = {
        {"right to left, below: reversed, text at 0",
         LinearKind::Distance,
         {1000, 0},
         {0, 0},
         {1000, -500},
         {0, -500},
         {1000, 0},
         {1000, -500},
         {0, -500},
         0.0},
        {"left to right, above: kept",
         LinearKind::Distance,
         {0, 0},
         {1000, 0},
         {0, 500},
         {1000, 500},
         {0, 0},
         {0, 500},
         {1000, 500},
         0.0},
        {"up, points right: kept at 90",
         LinearKind::Distance,
         {500, 0},
         {500, 1000},
         {0, 0},
         {0, 1000},
         {500, 0},
         {0, 0},
         {0, 1000},
         90.0},
        {"up-left at 135, points right: swapped",
         LinearKind::Distance,
         {100, 0},
         {0, 100},
         {0, 0},
         {-100, 100},
         {0, 100},
         {-100, 100},
         {0, 0},
         -45.0},
        {"45 degrees is right: kept",
         LinearKind::Distance,
         {0, -10},
         {100, 90},
         {0, 0},
         {100, 100},
         {0, -10},
         {0, 0},
         {100, 100},
         45.0},
        {"down, points right: swapped",
         LinearKind::Distance,
         {500, 1000},
         {500, 0},
         {0, 1000},
         {0, 0},
         {500, 0},
         {0, 0},
         {0, 1000},
         90.0},
        {"diameter down, points right: swapped",
         LinearKind::Diameter,
         {500, 1000},
         {500, 0},
         {0, 1000},
         {0, 0},
         {500, 0},
         {0, 0},
         {0, 1000},
         90.0},
        {"diameter up, points down: kept",
         LinearKind::Diameter,
         {0, -10},
         {0, 1010},
         {0, 0},
         {0, 1000},
         {0, -10},
         {0, 0},
         {0, 1000},
         90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinearDimension d = OrderLinearDimension(c.kind, c.p1, c.p2, c.q1, c.q2);
        ExpectPoint(d.reference, c.reference);
        ExpectPoint(d.first, c.first);
        ExpectPoint(d.second, c.second);
        EXPECT_NEAR(d.textAngle, c.textAngle, 1e-9);
    }
}

TEST(DimensionGeometry, UprightTextAngleTurnsTheLowerHalf)
{
    const std::array<std::array<double, 2>, 7> cases = {
        {{0, 0}, {90, 90}, {90.5, -89.5}, {180, 0}, {-90, 270}, {269.5, 89.5}, {360, 0}}};
    for (const auto& [in, out] : cases) EXPECT_NEAR(UprightTextAngle(in), out, 1e-9) << in;
}

TEST(DimensionGeometry, RadiusLineRunsToTheCentreInsideAndToThePositionOutside)
{
    const Point2 centre{1000, 1000};
    // Inside, to the right: from the circle to the centre, text angle 0 and
    // read from the centre outward.
    auto inside = PlaceRadiusDimension(centre, 500, {1200, 1000}, 100, 4);
    ASSERT_TRUE(inside);
    ExpectPoint(inside->first, {1500, 1000});
    ExpectPoint(inside->second, centre);
    EXPECT_NEAR(inside->textAngle, 0.0, 1e-9);
    // Placed along the line from the circle toward the centre, which its
    // upright angle does not turn: d = 250 - 4 * 100 / 2 = 50 from the
    // circle, a third of the size to the left of that way.
    ExpectPoint(inside->textPosition, {1450, 1000 - 100.0 / 3});

    // Outside, up and to the left: from the circle out to the position.
    auto outside = PlaceRadiusDimension(centre, 500, {0, 1000}, 100, 4);
    ASSERT_TRUE(outside);
    ExpectPoint(outside->first, {500, 1000});
    ExpectPoint(outside->second, {0, 1000});
    // 180 turned upright: the text runs from the position to the circle.
    EXPECT_NEAR(outside->textAngle, 0.0, 1e-9);
    ExpectPoint(outside->textPosition, {50, 1000 + 100.0 / 3});

    auto up = PlaceRadiusDimension(centre, 500, {1000, 2000}, 100, 2);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->textAngle, 90.0, 1e-9);
    // From the circle upward: d = 250 - 100 = 150, a third of the size left.
    ExpectPoint(up->textPosition, {1000 - 100.0 / 3, 1650});

    EXPECT_FALSE(PlaceRadiusDimension(centre, 500, centre, 100, 4));
}

TEST(DimensionGeometry, AngleArcTakesTheSideOfThePosition)
{
    const Point2 vertex{0, 0};
    // Between 0 and 90 degrees: the angle; outside it: the rest.
    AngleArc arc = PlaceAngleArc(vertex, 0, 90, AtDegrees(vertex, 300, 45));
    EXPECT_NEAR(arc.radius, 300, 1e-9);
    EXPECT_NEAR(arc.startDegrees, 0, 1e-9);
    EXPECT_NEAR(arc.endDegrees, 90, 1e-9);
    EXPECT_NEAR(arc.value, 90, 1e-9);
    arc = PlaceAngleArc(vertex, 0, 90, AtDegrees(vertex, 500, 200));
    EXPECT_NEAR(arc.startDegrees, 90, 1e-9);
    EXPECT_NEAR(arc.endDegrees, 0, 1e-9);
    EXPECT_NEAR(arc.value, 270, 1e-9);
    // Across 0 degrees.
    arc = PlaceAngleArc(vertex, 300, 30, AtDegrees(vertex, 100, 0));
    EXPECT_NEAR(arc.value, 90, 1e-6);
}

TEST(DimensionGeometry, ChainPointsSortWithTheirOtherCoordinateAndTheFirstLowestIsTheReference)
{
    std::vector<double> xs = {300, 100, 200, 100};
    std::vector<double> ys = {5, 6, 7, 8};
    EXPECT_EQ(ChainReferenceIndex(xs, ys, false), 1);
    EXPECT_EQ(ChainReferenceIndex(xs, ys, true), 0);
    SortChainPoints(xs, ys, false);
    EXPECT_EQ(xs, (std::vector<double>{100, 100, 200, 300}));
    EXPECT_EQ(ys, (std::vector<double>{6, 8, 7, 5}));
    SortChainPoints(xs, ys, true);
    EXPECT_EQ(ys, (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(xs, (std::vector<double>{300, 100, 200, 100}));
}

// A boundary part along an arc runs with the arc's turn from its start point
// and against it from its end point.
TEST(DimensionGeometry, ArcPartRunsWithTheArcFromItsStartAndAgainstItFromItsEnd)
{
    const Point2 centre{0, 0};
    const Point2 e1 = AtDegrees(centre, 1000, 0);
    const Point2 e2 = AtDegrees(centre, 1000, 90);
    EXPECT_EQ(ArcPartDirection(centre, e1, e2, 1, e1), 1);
    EXPECT_EQ(ArcPartDirection(centre, e1, e2, 1, e2), -1);
    EXPECT_EQ(ArcPartDirection(centre, e1, e2, -1, e1), -1);
    EXPECT_EQ(ArcPartDirection(centre, e1, e2, -1, e2), 1);
    // A quarter circle either way measures its quarter.
    EXPECT_NEAR(ArcLengthBetween(e2, e1, centre, ArcPartDirection(centre, e1, e2, 1, e2)),
                1000 * std::numbers::pi / 2, 1e-6);
}
