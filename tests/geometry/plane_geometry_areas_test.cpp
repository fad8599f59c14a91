#include "geometry/plane_geometry.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(RegionAreaCentroid, SquareInBothOrientations)
{
    const std::vector<float> xs = {0, 1000, 1000, 0, 0};
    const std::vector<float> ys = {0, 0, 1000, 1000, 0};
    double area = 0;
    Point2 centroid;
    EXPECT_EQ(RegionAreaCentroid(xs, ys, {}, area, centroid), 0);
    EXPECT_DOUBLE_EQ(area, 1000000);
    EXPECT_TRUE(Near(centroid, {500, 500}));

    const std::vector<float> rxs(xs.rbegin(), xs.rend());
    const std::vector<float> rys(ys.rbegin(), ys.rend());
    EXPECT_EQ(RegionAreaCentroid(rxs, rys, {}, area, centroid), 0);
    EXPECT_DOUBLE_EQ(area, -1000000);
    EXPECT_TRUE(Near(centroid, {500, 500}));
}

TEST(RegionAreaCentroid, DegenerateBoundariesGiveMinusTwo)
{
    double area = 5;
    Point2 centroid{5, 5};
    const std::vector<float> line = {0, 100, 0};
    EXPECT_EQ(RegionAreaCentroid(line, line, {}, area, centroid), -2);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(centroid, (Point2{0, 0}));
    EXPECT_EQ(RegionAreaCentroid({}, {}, {}, area, centroid), -2);
}

TEST(RegionAreaCentroid, ThinSliverBesideTheAxisCounts)
{
    // A triangle whose nearly vertical edge close to the x axis makes a
    // trapezoid of tiny but real area.
    const std::vector<float> xs = {0, 100, 100.00001f, 0};
    const std::vector<float> ys = {0, 0, 0.5f, 0};
    double area = 0;
    Point2 centroid;
    EXPECT_EQ(RegionAreaCentroid(xs, ys, {}, area, centroid), 0);
    EXPECT_NEAR(area, 25, 0.01);
}

TEST(RegionAreaCentroid, CircleFromTwoHalfArcs)
{
    const std::vector<float> xs = {600, 400, 600};
    const std::vector<float> ys = {300, 300, 300};
    const std::vector<BoundaryArc> arcs = {{1, 500, 300, 100}, {1, 500, 300, 100}};
    double area = 0;
    Point2 centroid;
    EXPECT_EQ(RegionAreaCentroid(xs, ys, arcs, area, centroid), 0);
    EXPECT_NEAR(area, kPi * 10000, 1e-6);
    EXPECT_TRUE(Near(centroid, {500, 300}, 1e-6));
}

TEST(RegionAreaCentroid, SquareWithAnOutwardHalfCircle)
{
    const std::vector<float> xs = {0, 200, 200, 0, 0};
    const std::vector<float> ys = {0, 0, 200, 200, 0};
    const std::vector<BoundaryArc> arcs = {{}, {1, 200, 100, 100}};
    double area = 0;
    Point2 centroid;
    EXPECT_EQ(RegionAreaCentroid(xs, ys, arcs, area, centroid), 0);
    const double half = kPi * 10000 / 2;
    EXPECT_NEAR(area, 40000 + half, 1e-6);
    const double halfCentroidX = 200 + 400 / (3 * kPi);
    EXPECT_TRUE(Near(centroid, {(40000 * 100 + half * halfCentroidX) / (40000 + half), 100}, 1e-6));
}

// Sectors centre -> start -> arc -> end -> centre, covering every way the arc
// is cut at its leftmost and rightmost points.
TEST(RegionAreaCentroid, SectorsInEveryArcPosition)
{
    struct Case {
        double startDegrees, endDegrees;
        int direction;
    };
    const Case cases[] = {
        {30, 120, 1},   // both ends above the centre, less than a half turn
        {30, 300, 1},   // from above to below
        {30, 150, -1},  // both above, more than a half turn
        {0, 270, 1},    // start on the centre's horizontal, more than a half turn
        {0, 90, 1},     // start on the horizontal, a quarter
        {45, 180, -1},  // end on the horizontal, more than a half turn
        {200, 340, 1},  // both below
        {350, 10, 1},   // across the rightmost point
    };
    const Point2 c{1000, 700};
    const double r = 100;
    for (const auto& k : cases) {
        const double a0 = k.startDegrees * kPi / 180;
        const double a1 = k.endDegrees * kPi / 180;
        const float sx = static_cast<float>(c.x + r * std::cos(a0));
        const float sy = static_cast<float>(c.y + r * std::sin(a0));
        const float ex = static_cast<float>(c.x + r * std::cos(a1));
        const float ey = static_cast<float>(c.y + r * std::sin(a1));
        const std::vector<float> xs = {1000, sx, ex, 1000};
        const std::vector<float> ys = {700, sy, ey, 700};
        const std::vector<BoundaryArc> arcs = {{}, {k.direction, 1000, 700, 100}, {}};

        double sweep = k.direction * (a1 - a0);
        sweep = std::fmod(sweep + 4 * kPi, 2 * kPi);
        const double expectedArea = k.direction * sweep / 2 * r * r;
        const double bisector = a0 + k.direction * sweep / 2;
        const double reach = 4 * r * std::sin(sweep / 2) / (3 * sweep);

        double area = 0;
        Point2 centroid;
        EXPECT_EQ(RegionAreaCentroid(xs, ys, arcs, area, centroid), 0);
        EXPECT_NEAR(area, expectedArea, 0.05) << k.startDegrees << " -> " << k.endDegrees;
        EXPECT_TRUE(
            Near(centroid, {c.x + reach * std::cos(bisector), c.y + reach * std::sin(bisector)}, 0.01))
            << k.startDegrees << " -> " << k.endDegrees;
    }
}

TEST(SegmentAreaCentroid, CoincidentEndsAddNothing)
{
    double area = 5;
    Point2 centroid{5, 5};
    EXPECT_EQ(SegmentAreaCentroid({100, 0}, {100, 0}, {0, 0}, 100, 1, area, centroid), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(centroid, (Point2{0, 0}));
}

}  // namespace
