/*
 * Checks how a fill boundary passes between its stored form, parallel lists of group codes and
 * floats, and a list of figures. The tests fill the lists through Stored or WriteBoundaryFigures,
 * and ReadBoundaryFigures walks them into a BoundaryWalk. From the walk, RunEnd finds where a
 * figure ends and SolidFillOutline makes the points. An arc stores its start but not its end, so
 * the end comes from the figure after it, which the walk hands over as following when the count
 * leaves it out.
 */
#include "model/fill_boundary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Kind = BoundaryFigure::Kind;

// A boundary being built, with one code for one value so that both lists stay the same length. The
// methods append and return the object, so chained calls store the figures in the order written.
struct Stored {
    std::vector<std::int16_t> codes;
    std::vector<float> values;

    Stored& Vertex(float x, float y)
    {
        codes.insert(codes.end(), {10, 20});
        values.insert(values.end(), {x, y});
        return *this;
    }
    // code 0 counter-clockwise, 1 clockwise
    Stored& Arc(std::int16_t code, float cx, float cy, float r, float sx, float sy)
    {
        // The turn code goes with the centre's x, and 2 to 5 with the centre's y, the radius and
        // the start point.
        codes.insert(codes.end(), {code, 2, 3, 4, 5});
        values.insert(values.end(), {cx, cy, r, sx, sy});
        return *this;
    }
    Stored& Circle(float cx, float cy, float r)
    {
        codes.insert(codes.end(), {50, 51, 52});
        values.insert(values.end(), {cx, cy, r});
        return *this;
    }
};

TEST(FillBoundary, FiguresAreReadByTheirCodesWithinTheirLimits)
{
    Stored s;
    s.Vertex(0, 0).Arc(0, 500, 0, 500, 1000, 0).Vertex(1000, 1000).Arc(1, 0, 500, 500, 0, 1000).Vertex(0, 0);

    // Five figures are stored; the count of 4 keeps the last vertex out of figures and leaves it
    // in following.
    const BoundaryWalk all = ReadBoundaryFigures(s.codes, s.values, 0, 4);
    ASSERT_EQ(all.figures.size(), 4u);
    EXPECT_EQ(all.figures[1].kind, Kind::Arc);
    EXPECT_EQ(all.figures[1].point, (Point2{1000, 0}));
    EXPECT_EQ(all.figures[1].centre, (Point2{500, 0}));
    EXPECT_EQ(all.figures[1].direction, 1);
    EXPECT_EQ(all.figures[3].direction, -1);
    ASSERT_TRUE(all.following.has_value());  // the closing vertex the fill tool appends
    // Arc 3 is the last figure read, so its end can only come from following.
    EXPECT_EQ(RunEnd(all.figures, 3, all.following), (Point2{0, 0}));
    EXPECT_EQ(RunEnd(all.figures, 0), (Point2{1000, 0}));  // a vertex runs to the arc's start

    // Symbol fills count values: the walk stops once 7 values are used.
    EXPECT_EQ(ReadBoundaryFigures(s.codes, s.values, 0, 99, 7).figures.size(), 2u);
    // A figure the values cannot hold ends the walk.
    const std::vector<float> cut(s.values.begin(), s.values.begin() + 6);
    // Six values hold the vertex's two but only four of the arc's five.
    EXPECT_EQ(ReadBoundaryFigures(s.codes, cut, 0, 99).figures.size(), 1u);
    // So does a code that introduces no figure.
    std::vector<std::int16_t> odd = s.codes;
    // Index 2 is the arc's turn code, right after the vertex's 10 and 20.
    odd[2] = 7;
    EXPECT_EQ(ReadBoundaryFigures(odd, s.values, 0, 99).figures.size(), 1u);
}

TEST(FillBoundary, ACircleIsTheOnlyFigureOfItsBoundary)
{
    Stored circle;
    circle.Circle(10, 20, 30).Vertex(0, 0);
    const BoundaryWalk walk = ReadBoundaryFigures(circle.codes, circle.values, 0, 5);
    // The vertex stored behind the circle is not read, although the count of 5 leaves room for it.
    ASSERT_EQ(walk.figures.size(), 1u);
    EXPECT_EQ(walk.figures[0].kind, Kind::Circle);
    EXPECT_EQ(walk.figures[0].radius, 30.0);

    Stored late;
    late.Vertex(0, 0).Circle(10, 20, 30);
    // A circle behind another figure ends the walk, so only the vertex remains.
    EXPECT_EQ(ReadBoundaryFigures(late.codes, late.values, 0, 5).figures.size(), 1u);
}

TEST(FillBoundary, AnArcOfAHundredDegreesAddsEighteenPoints)
{
    // Start at 0 degrees, counter-clockwise to 100 degrees, then a vertex at
    // the centre: the start, 16 points 6 degrees apart, the end, the centre.
    const double end = 100.0 * std::acos(-1.0) / 180.0;
    Stored s;
    s.Arc(0, 0, 0, 1000, 1000, 0)
        .Vertex(float(1000 * std::cos(end)), float(1000 * std::sin(end)))
        .Vertex(0, 0);
    const BoundaryWalk walk = ReadBoundaryFigures(s.codes, s.values, 0, 3);
    const std::vector<Point2> outline = SolidFillOutline(walk);
    // The arc gives 18 points and the two vertices one each. The first vertex is also the arc's
    // end, so that point appears twice.
    ASSERT_EQ(outline.size(), 18u + 2u);
    EXPECT_NEAR(outline[1].x, 1000 * std::cos(6.0 * std::acos(-1.0) / 180.0), 1e-6);
    EXPECT_NEAR(outline[16].y, 1000 * std::sin(96.0 * std::acos(-1.0) / 180.0), 1e-6);

    // Clockwise from the same start to the same end is the other 260 degrees.
    Stored back;
    back.Arc(1, 0, 0, 1000, 1000, 0).Vertex(float(1000 * std::cos(end)), float(1000 * std::sin(end)));
    // The count of 1 reads only the arc, and the vertex reaches it as following. 260 / 6 gives 43
    // whole steps, plus the start and the end.
    EXPECT_EQ(SolidFillOutline(ReadBoundaryFigures(back.codes, back.values, 0, 1)).size(), 2u + 43u);
}

TEST(FillBoundary, AFillHasNoLimitOnItsPoints)
{
    // Twelve half circles of 180 degrees: 32 points each, past 300 in all.
    Stored s;
    for (int i = 0; i < 12; ++i) {
        const float x = float(i * 2000);
        s.Arc(0, x + 1000, 0, 1000, x, 0);
    }
    // Left out by the count of 12, this vertex is the following figure that ends the last arc; the
    // other arcs end where the next one starts.
    s.Vertex(24000, 0);
    const BoundaryWalk walk = ReadBoundaryFigures(s.codes, s.values, 0, 12);
    ASSERT_EQ(walk.figures.size(), 12u);
    // 180 / 6 = 30 steps and two ends for each arc, 384 points together.
    EXPECT_EQ(SolidFillOutline(walk).size(), 12u * 32u);
}

TEST(FillBoundary, WrittenFiguresReadBackTheSame)
{
    // The members are kind, point, centre, radius and direction. A circle has its centre in point,
    // an arc its start.
    const std::vector<std::vector<BoundaryFigure>> boundaries = {
        {{Kind::Vertex, {0, 0}},
         {Kind::Arc, {1000, 0}, {1000, 500}, 500, 1},
         {Kind::Vertex, {1000, 1000}},
         {Kind::Arc, {0, 1000}, {0, 500}, 500, -1}},
        {{Kind::Circle, {250, -125}, {}, 75.5f}},
        {{Kind::Vertex, {0, 0}}, {Kind::Vertex, {10, 0}}, {Kind::Vertex, {10, 10}}, {Kind::Vertex, {0, 0}}},
    };
    for (const std::vector<BoundaryFigure>& boundary : boundaries) {
        std::vector<std::int16_t> codes = {7};  // something before the figures
        std::vector<float> values = {1};
        WriteBoundaryFigures(boundary, codes, values);
        ASSERT_EQ(codes.size(), values.size());
        // Reading from 1 skips the entry put into each list beforehand, which also shows that
        // writing appends and does not replace.
        const BoundaryWalk walk = ReadBoundaryFigures(codes, values, 1, boundary.size());
        ASSERT_EQ(walk.figures.size(), boundary.size());
        for (std::size_t i = 0; i < boundary.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(walk.figures[i].kind, boundary[i].kind);
            EXPECT_EQ(walk.figures[i].point, boundary[i].point);
            EXPECT_EQ(walk.figures[i].radius, boundary[i].radius);
            if (boundary[i].kind != Kind::Arc) continue;
            EXPECT_EQ(walk.figures[i].centre, boundary[i].centre);
            EXPECT_EQ(walk.figures[i].direction, boundary[i].direction);
        }
    }
    // An arc's group codes: its turn, then 2 to 5.
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    WriteBoundaryFigures(std::vector<BoundaryFigure>{{Kind::Arc, {1, 2}, {3, 4}, 5, -1}}, codes, values);
    EXPECT_EQ(codes, (std::vector<std::int16_t>{1, 2, 3, 4, 5}));
    // Stored order is centre, radius, start, whereas BoundaryFigure puts the start first.
    EXPECT_EQ(values, (std::vector<float>{3, 4, 5, 1, 2}));
}

}  // namespace
