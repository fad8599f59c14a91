/*
 * Generates the child lines and arcs of door and window fittings and compares them with
 * written-out coordinates, pen codes and counts. The tests share one pattern: a table of cases,
 * then for each case list.FreeAll, Generate, and a check of the children returned. Generate hands
 * back pointers to records, so a case must finish reading its children before the next one empties
 * the list. Comparison goes by position, which makes the order in which a figure's parts are
 * emitted part of what is tested. Later tests turn from exact figures to numerically awkward
 * paths, every direction, and input too poor to draw.
 */
#include "fitting_fixture.h"
#include "geometry/point2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// One opening and its expected figure. For these kinds the values are P0 and P1 as x, y pairs, and
// width is the full thickness of the band across that axis. Arcs read centre, radius, start angle,
// end angle in degrees, then a direction: in the figures below 1 sweeps with rising angle (270 to
// 0 is a quarter turn) and 0 with falling angle (90 to 0).
struct FigureCase {
    std::string name;
    std::int16_t kind, subkind, orientation;
    std::vector<float> values;
    float width;
    std::vector<Segment> lines;
    std::vector<ArcChild> arcs;
};

// Outline of an opening from (0, 0) to (1000, 0) at width 150, so each face lies 75 from the axis.
// It starts at the left corner of P0, crosses to the right, and runs round. Looking from P0 to P1,
// left is +y here. Kinds 121 and 125 start at the right corner of P0 instead, so their cases spell
// the outline out.
const std::vector<Segment> kBand1000 = {
    {0, 75, 0, -75}, {0, -75, 1000, -75}, {1000, -75, 1000, 75}, {1000, 75, 0, 75}};

// For figures that draw the whole band before anything else. The extra lines must be given in
// drawing order, because SameSegments pairs lines by index.
std::vector<Segment> Band1000Then(std::vector<Segment> more)
{
    std::vector<Segment> lines = kBand1000;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

using FittingFigures = FittingTest;

// Some expected numbers need deriving. A partly open leaf of 1000 hinged at (1000, 75) and
// pointing at 140 degrees ends at 1000 - 766.0444 = 233.9556 and 75 + 642.7876 = 717.7876. The arc
// of 122/4 rises 350 above a chord of 1000, so its radius is (500² + 350²) / 700 = 532.142857 and
// its centre lies at 425 - 532.142857 = -107.142857.
TEST_F(FittingFigures, WorkedFiguresOfTheVariants)
{
    // 120/2 divides the opening one to two, 333.33 and 666.67 of 1000; each leaf's length is also
    // the radius of its arc.
    const double third = 1000.0 / 3.0;
    // The trapezoid's outer corners sit 350 in from each end and 350 out from the face. On 500
    // they land at 150 and 350, in reversed order, and on 700 both land at 350; the figure is
    // still drawn in full in both cases. The slanted leaves of 122/3 are therefore 350 times the
    // root of 2, or 494.9747, long.
    const std::vector<FigureCase> cases = {
        {"one leaf, left at P0",
         120,
         0,
         0,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{0, 75, 0, 1075}}),
         {{0, 75, 1000, 90, 0, 0}}},
        {"one leaf on a vertical opening",
         120,
         0,
         0,
         {0, 0, 0, 1000},
         150,
         {{-75, 0, 75, 0}, {75, 0, 75, 1000}, {75, 1000, -75, 1000}, {-75, 1000, -75, 0}, {-75, 0, -1075, 0}},
         {{-75, 0, 1000, 180, 90, 0}}},
        {"one leaf, right at P1",
         120,
         0,
         2,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{1000, -75, 1000, -1075}}),
         {{1000, -75, 1000, 270, 180, 0}}},
        {"two leaves, right",
         120,
         1,
         1,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{0, -75, 0, -575}, {1000, -75, 1000, -575}}),
         {{0, -75, 500, 270, 0, 1}, {1000, -75, 500, 270, 180, 0}}},
        {"unequal leaves, long one at P1 on the right",
         120,
         2,
         2,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{0, -75, 0, -75 - third}, {1000, -75, 1000, -75 - 2 * third}}),
         {{0, -75, third, 270, 0, 1}, {1000, -75, 2 * third, 270, 180, 0}}},
        {"leaf standing partly open, hinge at P1",
         120,
         3,
         0,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{1000, 75, 233.9556, 717.7876}}),
         {{1000, 75, 1000, 140, 180, 1}}},
        {"leaf standing partly open, hinge at P0 on the right",
         120,
         3,
         2,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{0, -75, 766.0444, -717.7876}}),
         {{0, -75, 1000, 320, 0, 1}}},
        {"frame strip with three dividers",
         121,
         3,
         0,
         {0, 0, 1000, 0},
         150,
         {{0, -75, 1000, -75},
          {1000, -75, 1000, 75},
          {1000, 75, 0, 75},
          {0, 75, 0, -75},
          {500, -150, 500, 150},
          {250, -150, 250, 150},
          {750, -150, 750, 150},
          {0, 0, 1000, 0}},
         {}},
        {"triangle standing out to the left",
         122,
         0,
         0,
         {0, 0, 1000, 0},
         150,
         {{0, 75, 0, -75},
          {0, -75, 1000, -75},
          {1000, -75, 1000, 75},
          {1000, 75, 500, 675},
          {500, 675, 0, 75}},
         {}},
        {"box standing out to the right",
         122,
         1,
         1,
         {0, 0, 1000, 0},
         150,
         {{0, 75, 0, -525},
          {0, -525, 1000, -525},
          {1000, -525, 1000, 75},
          {1000, 75, 0, 75},
          {0, -375, 1000, -375},
          {500, -600, 500, -300}},
         {}},
        {"trapezoid on 500 comes out crossed",
         122,
         2,
         0,
         {0, 0, 500, 0},
         150,
         {{0, 75, 0, -75},
          {0, -75, 500, -75},
          {500, -75, 500, 75},
          {500, 75, 150, 425},
          {150, 425, 350, 425},
          {350, 425, 0, 75}},
         {}},
        {"trapezoid on 700 has an outer line of zero length",
         122,
         2,
         0,
         {0, 0, 700, 0},
         150,
         {{0, 75, 0, -75},
          {0, -75, 700, -75},
          {700, -75, 700, 75},
          {700, 75, 350, 425},
          {350, 425, 350, 425},
          {350, 425, 0, 75}},
         {}},
        {"trapezoid with leaves, left",
         122,
         3,
         0,
         {0, 0, 1000, 0},
         150,
         {{0, 75, 0, -75},
          {0, -75, 1000, -75},
          {1000, -75, 1000, 75},
          {1000, 75, 650, 425},
          {650, 425, 350, 425},
          {350, 425, 0, 75},
          {0, 75, -350, 425},
          {1000, 75, 1350, 425}},
         {{0, 75, 494.9747, 45, 135, 1}, {1000, 75, 494.9747, 135, 45, 0}}},
        {"trapezoid with leaves, right",
         122,
         3,
         1,
         {0, 0, 1000, 0},
         150,
         {{0, 75, 0, -75},
          {0, -75, 350, -425},
          {350, -425, 650, -425},
          {650, -425, 1000, -75},
          {1000, -75, 1000, 75},
          {1000, 75, 0, 75},
          {0, -75, -350, -425},
          {1000, -75, 1350, -425}},
         {{0, -75, 494.9747, 225, 315, 1}, {1000, -75, 494.9747, 225, 315, 1}}},
        {"arc standing out to the left",
         122,
         4,
         0,
         {0, 0, 1000, 0},
         150,
         {{0, 75, 0, -75}, {0, -75, 1000, -75}, {1000, -75, 1000, 75}},
         {{500, -107.142857, 532.142857, 159.98404, 20.01596, 0}}},
        {"arc standing out to the right",
         122,
         4,
         1,
         {0, 0, 1000, 0},
         150,
         {{1000, -75, 1000, 75}, {1000, 75, 0, 75}, {0, 75, 0, -75}},
         {{500, 107.142857, 532.142857, 339.98404, 200.01596, 0}}},
        {"narrow triangles at both ends",
         124,
         1,
         0,
         {0, 0, 1000, 0},
         150,
         Band1000Then(
             {{0, -75, 125, 175}, {125, 175, 250, -75}, {1000, -75, 875, 175}, {875, 175, 750, -75}}),
         {}},
        {"narrow triangle at P1, apex to the right",
         124,
         0,
         2,
         {0, 0, 1000, 0},
         150,
         Band1000Then({{1000, 75, 750, -425}, {750, -425, 500, 75}}),
         {}},
        {"sliding leaf with its pocket towards P1",
         125,
         2,
         0,
         {0, 0, 1000, 0},
         150,
         {{0, -75, 1000, -75},
          {1000, -75, 1000, 75},
          {1000, 75, 0, 75},
          {0, 75, 0, -75},
          {500, -75, 500, 0},
          {500, 0, 1000, 0},
          {0, 37.5, 500, 37.5},
          {500, 37.5, 1000, 37.5}},
         {}},
        {"sliding leaf with its pocket towards P0",
         125,
         2,
         2,
         {0, 0, 1000, 0},
         150,
         {{0, -75, 1000, -75},
          {1000, -75, 1000, 75},
          {1000, 75, 0, 75},
          {0, 75, 0, -75},
          {500, 75, 500, 0},
          {500, 0, 0, 0},
          {1000, -37.5, 500, -37.5},
          {500, -37.5, 0, -37.5}},
         {}},
        {"two sliding leaves, left",
         125,
         3,
         0,
         {0, 0, 900, 0},
         150,
         {{0, -75, 900, -75},
          {900, -75, 900, 75},
          {900, 75, 0, 75},
          {0, 75, 0, -75},
          {300, -75, 300, 0},
          {300, 0, 0, 0},
          {600, -75, 600, 0},
          {600, 0, 900, 0},
          {300, 37.5, 600, 37.5},
          {0, 37.5, 300, 37.5},
          {600, 37.5, 900, 37.5}},
         {}},
        {"two sliding leaves, right",
         125,
         3,
         1,
         {0, 0, 900, 0},
         150,
         {{0, -75, 900, -75},
          {900, -75, 900, 75},
          {900, 75, 0, 75},
          {0, 75, 0, -75},
          {0, 0, 300, 0},
          {300, 0, 300, 75},
          {600, 75, 600, 0},
          {600, 0, 900, 0},
          {300, -37.5, 600, -37.5},
          {0, -37.5, 300, -37.5},
          {600, -37.5, 900, -37.5}},
         {}},
        {"two dotted lines", 125, 5, 0, {0, 0, 1000, 0}, 150, {{0, -75, 1000, -75}, {0, 75, 1000, 75}}, {}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Start each case from an empty list, so that children of the previous owner cannot mix
        // with those of the next.
        list.FreeAll();
        const auto children = Generate(c.kind, c.subkind, c.orientation, c.values, c.width);
        EXPECT_TRUE(SameSegments(LinesOf(children), c.lines));
        EXPECT_TRUE(SameArcs(ArcsOf(children), c.arcs));
        // Lines come first, then the arcs.
        for (std::size_t i = 0; i < children.size(); ++i) {
            // LinesOf picks records by kind and would not notice an arc standing between two
            // lines. Checking the kind by position does.
            EXPECT_EQ(children[i]->kind, i < c.lines.size() ? EK_LINE : EK_ARC) << i;
        }
    }
}

// Pens are compared in child order, so each row states which lines of the figure are dotted. In
// 125/2 it is the eighth and last line, while 125/3 with its eleven lines has none.
TEST_F(FittingFigures, DottedLinesCarryPenCode11WhateverTheFittingPen)
{
    struct Case {
        std::int16_t subkind, orientation;
        std::vector<std::int16_t> pens;
    };
    const std::int16_t f = kFittingPen;
    const Case cases[] = {
        {0, 0, {f, f, f, f}},
        {1, 0, {11, f, 11, f}},
        {2, 1, {f, f, f, f, f, f, f, 11}},
        {3, 1, {f, f, f, f, f, f, f, f, f, f, f}},
        {4, 0, {f, f, f, f, 11}},
        {5, 0, {11, 11}},
    };
    for (const Case& c : cases) {
        list.FreeAll();
        std::vector<std::int16_t> pens;
        for (const EntityRecord* child :
             Generate(EK_FITTING_STRIP, c.subkind, c.orientation, {0, 0, 1000, 0}))
            pens.push_back(child->penCode);
        // Comparing whole vectors also fixes how many children each subkind makes: 4, 4, 8, 11, 5
        // and 2.
        EXPECT_EQ(pens, c.pens) << "subkind " << c.subkind;
    }
}

// The pitch starts out equal to the width, and the number of whole pitches in the length decides
// the figure: 6 for 1000 / 150, 10 for 1005 / 100, none for 90 / 100 and 1 for 150 / 100. There is
// one line more than there are pitches. The last point lies on the left face after an odd number
// of pitches and on the right face after an even one, zero included.
TEST_F(FittingFigures, ZigzagPitch)
{
    struct Case {
        float length, width;
        std::vector<Segment> lines;
    };
    // Six pitches of 150 cover 900, and spreading the remaining 100 over them gives 166.67. The
    // sixth pitch point would then coincide with P1, so the expected figure repeats the fifth
    // point as a line of zero length and goes on from there to P1.
    const double p = 1000.0 / 6.0;
    std::vector<Segment> evenPitch;
    // The zigzag leaves from the axis, hence the 0 for k = 1, and then alternates between the
    // faces: odd points at +50, even ones at -50. For k = 2 this gives (100, 50) to (200, -50).
    for (int k = 1; k <= 10; ++k) {
        evenPitch.push_back({(k - 1) * 100.0, k == 1 ? 0.0 : (k % 2 == 0 ? 50.0 : -50.0), k * 100.0,
                             k % 2 == 1 ? 50.0 : -50.0});
    }
    // The tenth point is even and lies at -50, and the 5 left over are bridged on that same side.
    evenPitch.push_back({1000, -50, 1005, -50});
    const Case cases[] = {
        // 100 left over: the pitch is stretched and the sixth pitch point falls on P1.
        {1000,
         150,
         {{0, 0, p, 75},
          {p, 75, 2 * p, -75},
          {2 * p, -75, 3 * p, 75},
          {3 * p, 75, 4 * p, -75},
          {4 * p, -75, 5 * p, 75},
          {5 * p, 75, 5 * p, 75},
          {5 * p, 75, 1000, -75}}},
        // 5 left over: the pitch stays and the last line runs along the face.
        {1005, 100, evenPitch},
        {90, 100, {{0, 0, 90, -50}}},
        {150, 100, {{0, 0, 0, 0}, {0, 0, 150, 50}}},
    };
    for (const Case& c : cases) {
        list.FreeAll();
        const auto children = Generate(EK_FITTING_STRIP, 6, 0, {0, 0, c.length, 0}, c.width);
        EXPECT_TRUE(SameSegments(LinesOf(children), c.lines)) << c.length << " / " << c.width;
    }
    // With the outline first, and none at all without a width.
    list.FreeAll();
    // Four outline lines plus the single zigzag line that an opening of 90 gets at width 100.
    EXPECT_EQ(Generate(EK_FITTING_STRIP, 7, 0, {0, 0, 90, 0}, 100).size(), 5u);
    list.FreeAll();
    EXPECT_TRUE(Generate(EK_FITTING_STRIP, 6, 0, {0, 0, 1000, 0}, 0).empty());
}

// The path is a flat list of x, y pairs, and outer, inner and face are the three offset lines
// expected from it, as points. connectors is false for a closed path, which has no open ends to
// join.
struct PolylineCase {
    std::string name;
    std::int16_t orientation;
    std::vector<float> path;
    std::vector<std::vector<double>> outer, inner, face;  // point lists
    bool connectors;
};

// Turns n points into n - 1 joined segments. An empty list or a single point gives none, as the
// loop starts at the second point.
std::vector<Segment> Chain(const std::vector<std::vector<double>>& points)
{
    std::vector<Segment> lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        lines.push_back({points[i - 1][0], points[i - 1][1], points[i][0], points[i][1]});
    return lines;
}

// With width 100 and orientation 0, the outer line runs 500 and the inner 350 to the right of the
// path, and the face 50 to the left; orientation 1 swaps the sides. Corners are where neighbouring
// offset lines meet: right of the L path, y = -500 and x = 1500 cross at (1500, -500). In the last
// case (1000, 0.2) counts as a repeat of (1000, 0), so the result equals that of the plain L path.
TEST_F(FittingFigures, PolylineBandOffsets)
{
    const std::vector<PolylineCase> cases = {
        {"right of an L path",
         0,
         {0, 0, 1000, 0, 1000, 1000},
         {{0, -500}, {1500, -500}, {1500, 1000}},
         {{0, -350}, {1350, -350}, {1350, 1000}},
         {{0, 50}, {950, 50}, {950, 1000}},
         true},
        {"left of an L path",
         1,
         {0, 0, 1000, 0, 1000, 1000},
         {{0, 500}, {500, 500}, {500, 1000}},
         {{0, 350}, {650, 350}, {650, 1000}},
         {{0, -50}, {1050, -50}, {1050, 1000}},
         true},
        {"closed square",
         0,
         {0, 0, 1000, 0, 1000, 1000, 0, 1000, 0, 0},
         {{-500, -500}, {1500, -500}, {1500, 1500}, {-500, 1500}, {-500, -500}},
         {{-350, -350}, {1350, -350}, {1350, 1350}, {-350, 1350}, {-350, -350}},
         {{50, 50}, {950, 50}, {950, 950}, {50, 950}, {50, 50}},
         false},
        {"straight middle point",
         0,
         {0, 0, 500, 0, 1000, 0},
         {{0, -500}, {500, -500}, {1000, -500}},
         {{0, -350}, {500, -350}, {1000, -350}},
         {{0, 50}, {500, 50}, {1000, 50}},
         true},
        // Points that fall on their predecessor are passed over.
        {"repeated points",
         0,
         {0, 0, 0, 0, 1000, 0, 1000, 0.2f, 1000, 1000},
         {{0, -500}, {1500, -500}, {1500, 1000}},
         {{0, -350}, {1350, -350}, {1350, 1000}},
         {{0, 50}, {950, 50}, {950, 1000}},
         true},
    };
    for (const PolylineCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.FreeAll();
        const auto children = Generate(EK_FITTING_POLYLINE, 0, c.orientation, c.path, 100);
        std::vector<Segment> expected = Chain(c.outer);
        const std::vector<Segment> inner = Chain(c.inner);
        expected.insert(expected.end(), inner.begin(), inner.end());
        // Connectors come after the inner line and before the face. Each joins an end of the outer
        // line to the same end of the face, such as (0, -500) to (0, 50).
        if (c.connectors) {
            expected.push_back(
                {c.outer.front()[0], c.outer.front()[1], c.face.front()[0], c.face.front()[1]});
            expected.push_back({c.outer.back()[0], c.outer.back()[1], c.face.back()[0], c.face.back()[1]});
        }
        const std::vector<Segment> face = Chain(c.face);
        expected.insert(expected.end(), face.begin(), face.end());
        EXPECT_TRUE(SameSegments(LinesOf(children), expected));
    }
}

TEST_F(FittingFigures, StraightPathKeepsItsMiddleOffsetPoint)
{
    // Two segments of one straight, slightly slanted line. Their offset lines
    // are not quite identical (one is made exactly horizontal, or the 32-bit
    // points are rounded differently), so their crossing lies anywhere along
    // them; the middle point must stay beside the path's middle point.
    struct Case {
        float x0, y0;
        double first, second, degrees;
    };
    // In the first case the two segments drop about 0.4 and 0.85, although they share one slope.
    // In the others x lies near 160160, where neighbouring 32-bit floats are 1/64 apart, so
    // rounding the points alone turns the two segments slightly against each other.
    const Case cases[] = {
        {0, 0, 4800, 10200, -0.004775},
        {160160, 0, 4774.548726378784, 10136.845012433187, 359.99511596576883},
        {160160, 0, 2460.2267554172886, 3767.957564321176, 229.92166302422422},
    };
    for (const Case& c : cases) {
        list.FreeAll();
        const double a = c.degrees * std::numbers::pi / 180.0;
        // Each point is computed in double from the start and rounded once, so the middle point's
        // rounding error does not carry over into the end point.
        const std::vector<float> path = {c.x0,
                                         c.y0,
                                         float(c.x0 + c.first * std::cos(a)),
                                         float(c.y0 + c.first * std::sin(a)),
                                         float(c.x0 + (c.first + c.second) * std::cos(a)),
                                         float(c.y0 + (c.first + c.second) * std::sin(a))};
        const auto lines = LinesOf(Generate(EK_FITTING_POLYLINE, 0, 0, path, 100));
        // Two segments each for outer, inner and face, plus two connectors. This has to be an
        // ASSERT, because lines[0] is read below and must exist.
        ASSERT_EQ(lines.size(), 8u);
        // The middle path point moved 500 to the right of the second segment.
        const double dx = double(path[4]) - path[2];
        const double dy = double(path[5]) - path[3];
        const double length = std::hypot(dx, dy);
        // The unit normal to the right of (dx, dy) is (dy, -dx) / length. It is taken from the
        // rounded path, the same numbers the generator is given.
        const Point2 expected{path[2] + 500.0 * dy / length, path[3] - 500.0 * dx / length};
        // Elements 2 and 3 are the end of the first outer line, which is the offset of the middle
        // path point.
        EXPECT_NEAR(lines[0][2], expected.x, 0.01) << c.degrees;
        EXPECT_NEAR(lines[0][3], expected.y, 0.01) << c.degrees;
    }
}

// A sweep without expected coordinates: it combines each orientation and direction with both
// values of allowForWall and asks for finite numbers of known kinds. The opening is placed at
// (5000, -3000), so a figure is not tried just around the origin.
TEST_F(FittingFigures, EveryVariantInEveryDirectionGivesFiniteChildren)
{
    for (std::size_t index = 0; index < 24; ++index) {
        const FittingCase v = kFittingCases[index];
        for (std::int16_t orientation = 0; orientation < v.orientations; ++orientation) {
            for (const double degrees : kFittingDirections) {
                for (const std::int16_t allowForWall : {0, 1}) {
                    const std::vector<float> values = FittingOpening(v.kind, 5000.0f, -3000.0f, degrees);
                    list.FreeAll();
                    const auto children = Generate(v.kind, v.subkind, orientation, values, 150, allowForWall);
                    SCOPED_TRACE("index " + std::to_string(index) + " orientation " +
                                 std::to_string(orientation) + " direction " + std::to_string(degrees));
                    // Two is the size of the smallest figure above, the pair of dotted lines of
                    // 125/5.
                    EXPECT_GE(children.size(), 2u);
                    for (const EntityRecord* child : children) {
                        EXPECT_TRUE(child->kind == EK_LINE || child->kind == EK_ARC);
                        for (const float value : child->values) EXPECT_TRUE(std::isfinite(value));
                    }
                }
            }
        }
    }
}

// Fixes how much is drawn when the input cannot give a full figure. Without a usable direction the
// count is 0; with a direction but no room, or an unknown orientation, the four lines of the band
// remain.
TEST_F(FittingFigures, DegenerateInputsShowTheWallBandOrNothing)
{
    struct Case {
        std::string name;
        std::int16_t kind, subkind, orientation;
        std::vector<float> values;
        float width;
        std::size_t children;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Case> cases;
    for (const FittingCase v : kFittingCases) {
        // A polyline takes a path of varying length, so its poor inputs are listed separately
        // below.
        if (v.kind == EK_FITTING_POLYLINE) continue;
        // No direction at all: nothing to draw.
        cases.push_back({"zero-length opening", v.kind, v.subkind, 0, {500, 500, 500, 500}, 150, 0});
        cases.push_back({"three values", v.kind, v.subkind, 0, {500, 500, 900}, 150, 0});
        cases.push_back({"not a number", v.kind, v.subkind, 0, {0, 0, nan, 0}, 150, 0});
        // Shorter than half a millimetre: the wall band alone.
        cases.push_back({"tiny opening", v.kind, v.subkind, 0, {0, 0, 0.3f, 0}, 150, 4});
        // Orientations outside the variant's range: the wall band (or the strip's outline) alone.
        if (v.orientations > 1) {
            cases.push_back(
                {"orientation past the range", v.kind, v.subkind, v.orientations, {0, 0, 1000, 0}, 150, 4});
            cases.push_back({"negative orientation", v.kind, v.subkind, -1, {0, 0, 1000, 0}, 150, 4});
        }
    }
    // At a pitch of 0.001 an opening of 1000 would need a million steps. No zigzag is expected
    // here, and 125/7 below keeps just its outline of four lines.
    cases.push_back({"zigzag of a near-zero width", 125, 6, 0, {0, 0, 1000, 0}, 0.001f, 0});
    cases.push_back({"strip with zigzag of a near-zero width", 125, 7, 0, {0, 0, 1000, 0}, 0.001f, 4});
    // The second and third points lie within 0.2 of the first and are passed over, which leaves
    // one point and no segment.
    cases.push_back({"polyline of one repeated point", 123, 0, 0, {7, 7, 7, 7, 7.2f, 7}, 150, 0});
    cases.push_back({"polyline of one point", 123, 0, 0, {7, 7, 8}, 150, 0});
    // One segment each for outer, inner and face, plus two connectors, makes 5.
    cases.push_back({"polyline of two points", 123, 1, 0, {0, 0, 1000, 0}, 150, 5});
    // The final (0, 0) is passed over as a repeat of (0, 0.1), yet the path still counts as
    // closed: three lines of two segments make 6, where connectors would have made it 8.
    cases.push_back(
        {"polyline closing on a repeated point", 123, 0, 0, {0, 0, 1000, 0, 0, 0.1f, 0, 0}, 150, 6});
    for (const Case& c : cases) {
        list.FreeAll();
        const auto children = Generate(c.kind, c.subkind, c.orientation, c.values, c.width);
        EXPECT_EQ(children.size(), c.children) << c.name << ", kind " << c.kind << "/" << c.subkind;
        for (const EntityRecord* child : children) {
            for (const float value : child->values) EXPECT_TRUE(std::isfinite(value)) << c.name;
        }
    }
    // The band alone is the band of the opening.
    list.FreeAll();
    // The table above checks counts alone; this compares the coordinates too. Orientation 9 is out
    // of range for 120/0, and the match relies on Generate's default width being 150.
    EXPECT_TRUE(SameSegments(LinesOf(Generate(120, 0, 9, {0, 0, 1000, 0})), kBand1000));
}

}  // namespace
