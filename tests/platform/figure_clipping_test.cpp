#include "platform/figure_clipping.h"
#include "platform/curve_flattening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

const ClipBox kBox{0.0, 0.0, 100.0, 50.0};

TEST(ClipSegmentToBox, KeepsEndsInsideAndPutsCutEndsExactlyOnTheEdges)
{
    struct Case {
        PointF a, b;
        bool kept;
        PointF cutA, cutB;
    } const cases[] = {
        {{10, 10}, {90, 40}, true, {10, 10}, {90, 40}},       // inside
        {{50, 25}, {250, 25}, true, {50, 25}, {100, 25}},     // out through the right edge
        {{-100, -50}, {200, 100}, true, {0, 0}, {100, 50}},   // corner to corner
        {{-1e12, 30}, {1e12, 30}, true, {0, 30}, {100, 30}},  // kilometres long
        {{20, -1e9}, {20, 1e9}, true, {20, 0}, {20, 50}},     // vertical
        {{-10, 20}, {110, 80}, true, {0, 25}, {50, 50}},      // through left and top
        {{150, 25}, {250, 25}, false, {}, {}},                // its line passes the box, it stops short
        {{-10, 60}, {10, 80}, false, {}, {}},                 // wholly outside
        {{-10, 10}, {10, -10}, true, {0, 0}, {0, 0}},         // touches a corner
    };
    for (const Case& c : cases) {
        PointF a = c.a, b = c.b;
        ASSERT_EQ(ClipSegmentToBox(kBox, a, b), c.kept) << c.a.x << "," << c.a.y;
        if (!c.kept) continue;
        EXPECT_EQ(a, c.cutA) << c.a.x << "," << c.a.y;
        EXPECT_EQ(b, c.cutB) << c.a.x << "," << c.a.y;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PointF a{nan, 0}, b{10, 10};
    EXPECT_FALSE(ClipSegmentToBox(kBox, a, b));
}

TEST(ClipPolylineToBox, GivesTheRunsInsideWithWhatCameBefore)
{
    // In at the left, out at the top, back in through the top, out at the right.
    const PointF points[] = {{-20, 10}, {40, 10}, {40, 80}, {60, 80}, {60, 10}, {200, 10}};
    const std::vector<PolylinePiece> pieces = ClipPolylineToBox(points, kBox);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].points, (std::vector<PointF>{{0, 10}, {40, 10}, {40, 50}}));
    EXPECT_DOUBLE_EQ(pieces[0].stepsBefore, 20.0);
    EXPECT_DOUBLE_EQ(pieces[0].lengthBefore, 20.0);
    EXPECT_EQ(pieces[1].points, (std::vector<PointF>{{60, 50}, {60, 10}, {100, 10}}));
    EXPECT_DOUBLE_EQ(pieces[1].lengthBefore, 60.0 + 70.0 + 20.0 + 30.0);

    // Diagonal runs count their major axis as steps.
    const PointF diagonal[] = {{-30, -10}, {30, 50}};
    const std::vector<PolylinePiece> cut = ClipPolylineToBox(diagonal, kBox);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_DOUBLE_EQ(cut[0].stepsBefore, 30.0);
    EXPECT_DOUBLE_EQ(cut[0].lengthBefore, 30.0 * std::sqrt(2.0));
    EXPECT_TRUE(ClipPolylineToBox(std::span<const PointF>(points, 1), kBox).empty());
}

TEST(ClipPolygonToBox, KeepsWhatLiesInsideTheBox)
{
    const PointF huge[] = {{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}, {-1e9, 1e9}};
    const std::vector<PointF> all = ClipPolygonToBox(huge, kBox);
    EXPECT_EQ(BoundsOf(all).minX, 0.0);
    EXPECT_EQ(BoundsOf(all).maxX, 100.0);
    EXPECT_EQ(BoundsOf(all).minY, 0.0);
    EXPECT_EQ(BoundsOf(all).maxY, 50.0);

    // A triangle with its tip in the box: the tip and where its sides cross
    // the left edge.
    const PointF triangle[] = {{50, 25}, {-50, 0}, {-50, 50}};
    const std::vector<PointF> tip = ClipPolygonToBox(triangle, kBox);
    EXPECT_EQ(tip, (std::vector<PointF>{{50, 25}, {0, 12.5}, {0, 37.5}}));

    const PointF away[] = {{200, 200}, {300, 200}, {300, 300}};
    EXPECT_TRUE(ClipPolygonToBox(away, kBox).empty());
}

// The distance of p from the circle about c of radius r.
double OffCircle(PointF p, PointF c, double r)
{
    return std::abs(std::hypot(p.x - c.x, p.y - c.y) - r);
}

TEST(FlattenEllipseNear, AKilometreCircleIsFineWhereItPassesTheBoxAndCoarseElsewhere)
{
    const double r = 1.0e9;
    const double s = std::sqrt(0.5);
    // The circle passes the middle of the box at 45 degrees.
    const PointF centre{50 - r * s, 25 + r * s};
    const ClipBox region = kBox.Widened(10);
    const std::vector<PointF> points = FlattenEllipseNear(centre, r, r, 0.0, 2 * std::numbers::pi, region);
    EXPECT_LT(points.size(), 1000u);
    const std::vector<PolylinePiece> pieces = ClipPolylineToBox(points, region);
    ASSERT_EQ(pieces.size(), 1u);
    // Within a quarter pixel of the circle all along.
    const std::vector<PointF>& run = pieces[0].points;
    for (std::size_t i = 1; i < run.size(); ++i) {
        EXPECT_LT(OffCircle(run[i], centre, r), 0.26);
        EXPECT_LT(OffCircle({(run[i].x + run[i - 1].x) / 2, (run[i].y + run[i - 1].y) / 2}, centre, r), 0.26);
    }
    // It runs through the box from top to bottom.
    const ClipBox ends = BoundsOf(pieces[0].points);
    EXPECT_EQ(ends.minY, region.minY);
    EXPECT_EQ(ends.maxY, region.maxY);
    EXPECT_NEAR(ends.minX, 15.0, 0.26);

    // A box deep inside the circle sees nothing of it, a fill all of it.
    const ClipBox inside{centre.x - 100, centre.y - 100, centre.x + 100, centre.y + 100};
    const std::vector<PointF> ring = FlattenEllipseNear(centre, r, r, 0.0, 2 * std::numbers::pi, inside);
    EXPECT_LT(ring.size(), 1000u);
    EXPECT_TRUE(ClipPolylineToBox(ring, inside).empty());
    const std::vector<PointF> filled = ClipPolygonToBox(ring, inside);
    EXPECT_EQ(BoundsOf(filled).minX, inside.minX);
    EXPECT_EQ(BoundsOf(filled).maxX, inside.maxX);
    EXPECT_EQ(BoundsOf(filled).maxY, inside.maxY);

    EXPECT_TRUE(FlattenEllipseNear(centre, 1e13, 1e13, 0.0, 1.0, region).empty());  // beyond doubles' reach
    EXPECT_TRUE(FlattenEllipseNear({std::nan(""), 0}, r, r, 0.0, 1.0, region).empty());
}

TEST(FlattenEllipseNear, AnArcFromABoxGoesTheWayFlattenEllipseArcGoes)
{
    const IntRect box{-400, -400, 401, 401};
    const IntPoint start{1000, 0}, end{0, -1000};  // a quarter from the right to the top
    const std::vector<IntPoint> plain = FlattenEllipseArc(box, start, end);
    const std::vector<PointF> near = FlattenEllipseArcNear(box, start, end, ClipBox{-500, -500, 500, 500});
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(Rounded(near.front()), plain.front());
    EXPECT_EQ(Rounded(near.back()), plain.back());
    for (PointF p : near) {
        EXPECT_GE(p.x, -0.5);
        EXPECT_LE(p.y, 0.5);
    }
}

}  // namespace
