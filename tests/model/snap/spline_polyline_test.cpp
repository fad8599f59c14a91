// The polyline a spline is drawn, previewed and crossed as.
#include "model/snap/snap_crossings.h"

#include "model/snap/snap_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The samples written out from their definition: the control points with
// the first and the last doubled; span i on Q[i-1] .. Q[i+2] sampled at
// t = j / (n + 1) divided in floats; the first span's t = 0 left out for the
// first point, and the last point appended.
std::vector<Point2> DefinedSamples(const std::vector<Point2>& p)
{
    const std::size_t n = p.size();
    std::vector<Point2> q{p.front()};
    q.insert(q.end(), p.begin(), p.end());
    q.push_back(p.back());
    std::vector<Point2> samples{p.front()};
    for (std::size_t i = 1; i < n; ++i) {
        auto axis = [&](double Point2::*c, double t) {
            const double c3 = (3 * (q[i].*c - q[i + 1].*c) - q[i - 1].*c + q[i + 2].*c) / 6;
            const double c2 = (q[i - 1].*c - 2 * q[i].*c + q[i + 1].*c) / 2;
            const double c1 = (q[i + 1].*c - q[i - 1].*c) / 2;
            const double c0 = (q[i - 1].*c + 4 * q[i].*c + q[i + 1].*c) / 6;
            return ((c3 * t + c2) * t + c1) * t + c0;
        };
        for (std::size_t j = (i == 1 ? 1 : 0); j <= n + 1; ++j) {
            const double t = float(j) / float(n + 1);
            samples.push_back({axis(&Point2::x, t), axis(&Point2::y, t)});
        }
    }
    samples.push_back(p.back());
    return samples;
}

Figure SplineOf(const std::vector<Point2>& points)
{
    return CurveFig(EK_SPLINE, points);
}

TEST(SplinePolyline, IsTheDefinedSamplesToTheLastBit)
{
    std::mt19937 random(11);
    auto real = [&] { return double(std::uniform_real_distribution<float>(-5000, 5000)(random)); };
    for (std::size_t n : {2u, 3u, 4u, 7u, 20u, 39u}) {
        std::vector<Point2> points;
        for (std::size_t i = 0; i < n; ++i) points.push_back({real(), real()});
        EntityList list;
        SCOPED_TRACE(testing::Message() << n << " points");
        const std::vector<Point2> polyline = SplinePolyline(*Append(list, SplineOf(points)));
        // n - 1 spans of n + 2 samples, less the first one, and both ends.
        EXPECT_EQ(polyline.size(), (n - 1) * (n + 2) + 1);
        EXPECT_EQ(polyline, DefinedSamples(points));
    }
}

// Where four control points are evenly spaced on a line the span is that
// line, x = 300 + 300 t, so the samples show t itself: j / 5 in floats.
TEST(SplinePolyline, SamplesAtStepsDividedInFloats)
{
    EntityList list;
    const std::vector<Point2> polyline =
        SplinePolyline(*Append(list, SplineOf({{0, 0}, {300, 0}, {600, 0}, {900, 0}})));
    ASSERT_EQ(polyline.size(), 19u);
    EXPECT_EQ(polyline.front(), (Point2{0, 0}));
    EXPECT_EQ(polyline.back(), (Point2{900, 0}));
    for (int j = 0; j <= 5; ++j) {
        // The second span follows the first point and the first span's five samples.
        const double t = float(j) / 5.0f;
        EXPECT_EQ(polyline[6 + j], (Point2{300 + 300 * t, 0})) << "j = " << j;
    }
    EXPECT_NE(polyline[7].x, 360.0);  // 1 / 5 is not a float
}

TEST(SplinePolyline, FewerThanTwoPointsHaveNoChord)
{
    EntityList list;
    EXPECT_TRUE(SplinePolyline(*Append(list, SplineOf({}))).empty());
    EXPECT_EQ(SplinePolyline(*Append(list, SplineOf({{5, 7}}))), (std::vector<Point2>{{5, 7}, {5, 7}}));
}

}  // namespace
