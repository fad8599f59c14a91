#include "platform/curve_flattening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Every point of the arc straight from its definition: the parameters of the
// rays, a parametric angle per point, rounded to the nearest pixel.
std::vector<IntPoint> EvaluatedArc(const IntRect& box, IntPoint start, IntPoint end)
{
    const IntRect r = NormalizedRect(box);
    const double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    const double a = std::max(0.0, (r.right - r.left - 1) / 2.0),
                 b = std::max(0.0, (r.bottom - r.top - 1) / 2.0);
    const auto parameter = [&](IntPoint p) {
        const double ray = std::atan2(-(p.y - cy), p.x - cx);
        return std::atan2(a * std::sin(ray), b * std::cos(ray));
    };
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    const double t0 = parameter(start);
    double sweep = std::fmod(parameter(end) - t0, kTwoPi);
    if (sweep <= 1e-12) sweep += kTwoPi;
    const double radius = std::max(a, b);
    const int n = radius <= 0.25
                      ? 1
                      : std::clamp(int(std::ceil(sweep / (2.0 * std::acos(1.0 - 0.25 / radius)))), 1, 4096);
    std::vector<IntPoint> points;
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + sweep * i / n;
        const IntPoint p{int(std::lround(cx + a * std::cos(t))), int(std::lround(cy - b * std::sin(t)))};
        if (points.empty() || points.back() != p) points.push_back(p);
    }
    return points;
}

}  // namespace

TEST(CurveFlattening, ArcsHaveThePointsOfTheirDefinitionExactly)
{
    // Small arcs of a drawing seen whole, large and flat ellipses, boxes
    // given either way round, rays on the axes (the half turn), through the
    // centre, equal or nearly equal, and circles whose points fall on half
    // pixels: the points must be the evaluated ones, to the pixel.
    std::mt19937 random(20261212);
    const auto uniform = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (int i = 0; i < 30000; ++i) {
        const int size = std::array{4, 12, 40, 400, 5000, 400000}[i % 6];
        const int left = uniform(-3000, 3000), top = uniform(-3000, 3000);
        const int width = uniform(0, size), height = i % 5 == 0 ? width : uniform(0, size);
        IntRect box{left, top, left + width, top + height};
        if (i % 7 == 0) box = {box.right, box.bottom, box.left, box.top};
        const IntRect r = NormalizedRect(box);
        const IntPoint centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        const auto ray = [&] {
            switch (uniform(0, 5)) {
                case 0:
                    return IntPoint{centre.x + uniform(-1, 1) * 1000, centre.y};  // on an axis
                case 1:
                    return IntPoint{centre.x, centre.y + uniform(-1, 1) * 1000};
                case 2:
                    return centre;
                default:
                    return IntPoint{uniform(r.left - size, r.right + size),
                                    uniform(r.top - size, r.bottom + size)};
            }
        };
        const IntPoint start = ray();
        IntPoint end = ray();
        if (i % 4 == 0) end = start;
        if (i % 4 == 1) end = {start.x * 2 - centre.x, start.y * 2 - centre.y};  // the same ray, further out
        ASSERT_EQ(FlattenEllipseArc(box, start, end), EvaluatedArc(box, start, end))
            << "box " << box.left << " " << box.top << " " << box.right << " " << box.bottom << " from "
            << start.x << " " << start.y << " to " << end.x << " " << end.y;
    }
}
