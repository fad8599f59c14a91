#include "model/hatch_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using Kind = BoundaryFigure::Kind;

std::vector<BoundaryFigure> Polygon(std::initializer_list<Point2> points)
{
    std::vector<BoundaryFigure> figures;
    for (const Point2 p : points) figures.push_back({Kind::Vertex, p});
    return figures;
}

HatchParameters Box(double x0, double y0, double x1, double y1, double alongX, double alongY,
                    double angle = 0)
{
    return {alongX, alongY, angle, x0, y0, x1, y1};
}

// The segments rounded to 0.01 mm, each from its lower-left end, in order.
using Rounded = std::tuple<double, double, double, double>;
std::vector<Rounded> Sorted(const std::vector<HatchSegment>& segments)
{
    const auto r = [](double v) { return std::round(v * 100.0) / 100.0; };
    std::vector<Rounded> out;
    for (HatchSegment s : segments) {
        if (std::tie(s.to.x, s.to.y) < std::tie(s.from.x, s.from.y)) std::swap(s.from, s.to);
        out.push_back({r(s.from.x), r(s.from.y), r(s.to.x), r(s.to.y)});
    }
    std::sort(out.begin(), out.end());
    return out;
}

const std::vector<BoundaryFigure> kRectangle = Polygon({{0, 0}, {1000, 0}, {1000, 450}, {0, 450}});
// A square with a notch cut into its top down to (500, 500): the corner
// there is concave.
const std::vector<BoundaryFigure> kNotched =
    Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {500, 500}, {0, 1000}});

TEST(HatchLines, HorizontalLinesCrossARectangleFromEdgeToEdge)
{
    // The base line lies on the bottom edge; the test point on it finds it
    // outside, so only the lines inside are drawn.
    EXPECT_EQ(Sorted(HatchSegments(kRectangle, Box(0, 0, 1000, 450, 100, 999), kHatchAlongX)),
              (std::vector<Rounded>{
                  {0, 100, 1000, 100}, {0, 200, 1000, 200}, {0, 300, 1000, 300}, {0, 400, 1000, 400}}));
    EXPECT_EQ(Sorted(HatchSegments(kRectangle, Box(0, 0, 1000, 450, 999, 300), kHatchAlongY)),
              (std::vector<Rounded>{{300, 0, 300, 450}, {600, 0, 600, 450}, {900, 0, 900, 450}}));
    EXPECT_EQ(HatchSegments(kRectangle, Box(0, 0, 1000, 450, 100, 300), kHatchGrid).size(), 4u + 3u);
}

TEST(HatchLines, ABrickPatternAlternatesItsJointsByHalfABrick)
{
    // Courses 100 high, bricks 200 long: joints every 100 along the courses,
    // each course showing every other one.
    const std::vector<BoundaryFigure> wall = Polygon({{0, 0}, {950, 0}, {950, 450}, {0, 450}});
    const std::vector<HatchSegment> all = HatchSegments(wall, Box(0, 0, 950, 450, 100, 200), kHatchBrick);
    std::vector<HatchSegment> courses, joints;
    for (const HatchSegment& s : all) (std::fabs(s.from.y - s.to.y) < 1e-9 ? courses : joints).push_back(s);
    EXPECT_EQ(Sorted(courses),
              (std::vector<Rounded>{
                  {0, 100, 950, 100}, {0, 200, 950, 200}, {0, 300, 950, 300}, {0, 400, 950, 400}}));

    std::vector<Rounded> expected;
    for (int j = 1; j <= 9; ++j) {
        const double x = 100.0 * j;
        if (j % 2 == 1) {
            expected.insert(expected.end(), {{x, 100, x, 200}, {x, 300, x, 400}});
        } else {
            expected.insert(expected.end(), {{x, 0, x, 100}, {x, 200, x, 300}, {x, 400, x, 450}});
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Sorted(joints), expected);
}

TEST(HatchLines, UnknownPatternsAndSpacingsThatAreNotPositiveDrawNothing)
{
    const HatchParameters fine = Box(0, 0, 1000, 450, 100, 300);
    for (const int pattern : {4, 5, -1, 99})
        EXPECT_TRUE(HatchSegments(kRectangle, fine, pattern).empty()) << pattern;

    for (const double spacing : {0.0, -100.0}) {
        EXPECT_TRUE(HatchSegments(kRectangle, Box(0, 0, 1000, 450, spacing, spacing), kHatchGrid).empty());
        // A family with a sound spacing is still drawn.
        EXPECT_EQ(HatchSegments(kRectangle, Box(0, 0, 1000, 450, spacing, 300), kHatchGrid).size(), 3u);
        // Bricks need courses; without joints the courses still show.
        EXPECT_TRUE(HatchSegments(kRectangle, Box(0, 0, 1000, 450, spacing, 200), kHatchBrick).empty());
        EXPECT_EQ(HatchSegments(kRectangle, Box(0, 0, 1000, 450, 100, spacing), kHatchBrick).size(), 4u);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(HatchSegments(kRectangle, Box(0, 0, 1000, 450, 100, nan), kHatchAlongX).empty());
    EXPECT_TRUE(HatchSegments(kRectangle, Box(0, 0, nan, 450, 100, 100), kHatchAlongX).empty());
}

TEST(HatchLines, ATinySpacingIsCappedAtTenThousandLinesASide)
{
    // 0.01 mm apart the rectangle would need 45,000 lines; the first 10,000
    // above the base line are laid, those within 0.05 of the edge skipped.
    const std::vector<HatchSegment> dense =
        HatchSegments(kRectangle, Box(0, 0, 1000, 450, 0.01, 999), kHatchAlongX);
    EXPECT_GT(dense.size(), 9900u);
    EXPECT_LE(dense.size(), std::size_t(kMaxHatchLinesPerSide));
    double top = 0.0;
    for (const HatchSegment& s : dense) top = std::max(top, s.from.y);
    EXPECT_NEAR(top, 100.0, 1e-6);

    for (const double spacing : {1e-30, 1e-310}) {
        EXPECT_LE(HatchSegments(kRectangle, Box(0, 0, 1000, 450, spacing, spacing), kHatchGrid).size(),
                  2u * kMaxHatchLinesPerSide);
        EXPECT_LE(HatchSegments(kRectangle, Box(0, 0, 1000, 450, 100, spacing), kHatchBrick).size(),
                  4u + 3u * (kMaxHatchLinesPerSide + 1));
    }
    // A course spacing far too fine for its joints divides each joint piece
    // into a bounded number of parts.
    std::vector<HatchSegment> parts;
    DrawBrickJointPieces({{0, 0}, {0, 1e6}}, {0, 0}, {0, 1}, 1e-9, 0, parts);
    EXPECT_EQ(parts.size(), std::size_t(kMaxHatchLinesPerSide / 2 + 1));
}

TEST(HatchLines, APieceStartingAtAConcaveCornerIsJudgedByATestPoint)
{
    // The line y = 500 touches the notch's bottom corner: the crossings at
    // x = 0, 500 and 1000 would alternate into one piece, but both halves are
    // inside.
    EXPECT_EQ(ClassifyHatchSegment(kNotched, {500, 500}, {1000, 500}), 1);
    EXPECT_EQ(ClassifyHatchSegment(kNotched, {0, 500}, {500, 500}), 0);  // not at a corner: the alternation
    // The line along the top passes both upper corners, and is outside.
    EXPECT_EQ(ClassifyHatchSegment(kNotched, {0, 1000}, {1000, 1000}), -1);
    EXPECT_EQ(ClassifyHatchSegment(kNotched, {3, 3}, {3.04, 3.01}), -1);
    EXPECT_EQ(ClassifyHatchSegment({}, {0, 0}, {10, 0}), 0);

    EXPECT_EQ(Sorted(HatchSegments(kNotched, Box(0, 0, 1000, 1000, 250, 999), kHatchAlongX)),
              (std::vector<Rounded>{{0, 250, 1000, 250},
                                    {0, 500, 500, 500},
                                    {0, 750, 250, 750},
                                    {500, 500, 1000, 500},
                                    {750, 750, 1000, 750}}));
}

TEST(HatchLines, CrossingsAreOrderedAlongTheLineWhateverItsAngle)
{
    // The notch from the right, its boundary starting at the top right: a
    // vertical line meets the top, the bottom and then the notch's two edges.
    const std::vector<BoundaryFigure> notched =
        Polygon({{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}, {500, 500}});
    std::vector<HatchSegment> pieces;
    Line2 vertical{1.0, 0.0, -750.0};
    ClipHatchLine(notched, vertical, pieces);
    EXPECT_EQ(Sorted(pieces), (std::vector<Rounded>{{750, 0, 750, 250}, {750, 750, 750, 1000}}));

    // Lines along x turned by 90 degrees are that line.
    const std::vector<HatchSegment> turned =
        HatchSegments(notched, Box(0, 0, 1000, 1000, 250, 999, 90), kHatchAlongX);
    const std::vector<Rounded> sorted = Sorted(turned);
    EXPECT_NE(std::find(sorted.begin(), sorted.end(), Rounded{750, 0, 750, 250}), sorted.end());
    EXPECT_NE(std::find(sorted.begin(), sorted.end(), Rounded{750, 750, 750, 1000}), sorted.end());

    // At 45 degrees over a square, 14 lines 100 apart, each inside.
    const std::vector<BoundaryFigure> square = Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    const std::vector<HatchSegment> diagonal =
        HatchSegments(square, Box(0, 0, 1000, 1000, 100, 999, 45), kHatchAlongX);
    EXPECT_EQ(diagonal.size(), 14u);
    for (const HatchSegment& s : diagonal) {
        EXPECT_NEAR(s.to.x - s.from.x, s.to.y - s.from.y, 1e-6);
        const Point2 mid{(s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2};
        EXPECT_TRUE(mid.x > 0 && mid.x < 1000 && mid.y > 0 && mid.y < 1000);
    }
}

TEST(HatchLines, CirclesAndArcsCutTheLinesInTheirDirection)
{
    const std::vector<BoundaryFigure> circle{{Kind::Circle, {500, 500}, {}, 500}};
    const std::vector<HatchSegment> disc =
        HatchSegments(circle, Box(0, 0, 1000, 1000, 100, 999), kHatchAlongX);
    EXPECT_EQ(disc.size(), 9u);  // the tangents at y = 0 and y = 1000 touch only
    const std::vector<Rounded> chords = Sorted(disc);
    EXPECT_NE(std::find(chords.begin(), chords.end(), Rounded{0, 500, 1000, 500}), chords.end());

    // The diameter, then an arc back to its start: counter-clockwise over
    // the top, clockwise under the bottom.
    const std::vector<BoundaryFigure> upper{{Kind::Vertex, {0, 0}}, {Kind::Arc, {1000, 0}, {500, 0}, 500, 1}};
    EXPECT_EQ(Sorted(HatchSegments(upper, Box(0, 0, 1000, 500, 999, 250), kHatchAlongY)),
              (std::vector<Rounded>{{250, 0, 250, 433.01}, {500, 0, 500, 500}, {750, 0, 750, 433.01}}));
    const std::vector<BoundaryFigure> lower{{Kind::Vertex, {0, 0}},
                                            {Kind::Arc, {1000, 0}, {500, 0}, 500, -1}};
    EXPECT_EQ(Sorted(HatchSegments(lower, Box(0, -500, 1000, 0, 999, 250), kHatchAlongY)),
              (std::vector<Rounded>{{250, -433.01, 250, 0}, {500, -500, 500, 0}, {750, -433.01, 750, 0}}));
}

TEST(HatchLines, TheLineCapIsCountedAsThePaintersLayTheLines)
{
    // 500 m across at 50 mm: 10,000 lines right of the base line, the cap.
    const HatchParameters wide = Box(0, 0, 500000, 1000, 50, 50);
    for (const int pattern : {kHatchAlongY, kHatchGrid}) EXPECT_TRUE(HatchWithinLineCap(wide, pattern));
    // The brick joints are half a brick apart: twice as many.
    EXPECT_FALSE(HatchWithinLineCap(wide, kHatchBrick));
    EXPECT_TRUE(HatchWithinLineCap(wide, kHatchAlongX));  // 20 courses
    const HatchParameters wider = Box(0, 0, 500050, 1000, 50, 50);
    EXPECT_FALSE(HatchWithinLineCap(wider, kHatchAlongY));
    EXPECT_FALSE(HatchWithinLineCap(wider, kHatchGrid));
    // Turned a quarter, the lines along x run across the width.
    EXPECT_FALSE(HatchWithinLineCap(Box(0, 0, 500050, 1000, 50, 50, 90), kHatchAlongX));
    // What the painters would lay of a pattern past the cap is cut short there.
    const std::vector<BoundaryFigure> strip = Polygon({{0, 0}, {500050, 0}, {500050, 1000}, {0, 1000}});
    EXPECT_EQ(HatchSegments(strip, wider, kHatchAlongY).size(), std::size_t(kMaxHatchLinesPerSide));
    // A pattern that draws nothing, or values that are not numbers, lay none.
    EXPECT_TRUE(HatchWithinLineCap(wider, 7));
    EXPECT_TRUE(HatchWithinLineCap(Box(0, 0, std::numeric_limits<double>::infinity(), 1, 50, 50), 0));
}

}  // namespace
