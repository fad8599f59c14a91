#include "geometry/plane_geometry.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(ArcToPoints, CountsAndStepLimit)
{
    struct Case {
        Point2 start, end;
        int direction;
        double step;
        int result;
        std::size_t count;
        double secondPointDegrees;
    };
    const Case cases[] = {
        {{100, 0}, {-100, 0}, 1, 4, 0, 47, 4},           // half circle: 45 steps
        {{100, 0}, {-100, 0}, 1, 3, -1, 0, 0},           // 60 steps are too many
        {{100, 0}, {0, 100}, -1, 10, 0, 29, -10},        // clockwise, 270 degrees
        {{100, 0}, {0, 100}, 0, 10, 0, 29, -10},         // anything but 1 is clockwise
        {{0, 100}, {100, 0}, 1, 100, 0, 4, 190},         // counter-clockwise across 0 degrees
        {{100, 0}, {-100, 0}, 1, 0, -1, 0, 0},           // a step of 0 would never end
        {{std::nan(""), 0}, {-100, 0}, 1, 4, -1, 0, 0},  // a start that is not a number has no span
    };
    for (const auto& c : cases) {
        std::vector<Point2> points{{1, 1}};
        EXPECT_EQ(ArcToPoints(c.start, c.end, {0, 0}, 100, c.direction, c.step, points), c.result);
        ASSERT_EQ(points.size(), c.count);
        if (c.count == 0) continue;
        EXPECT_EQ(points.front(), c.start);
        EXPECT_EQ(points.back(), c.end);
        const double a = c.secondPointDegrees * kDegree;
        EXPECT_TRUE(Near(points[1], {100 * std::cos(a), 100 * std::sin(a)}, 1e-9));
    }
}

TEST(ArcEndPoints, PointsAtBothAngles)
{
    Point2 start;
    Point2 end;
    ArcEndPoints({10, 10}, 5, 0, 90, start, end);
    EXPECT_TRUE(Near(start, {15, 10}));
    EXPECT_TRUE(Near(end, {10, 15}));
}

TEST(PointOnArc, QuarterArcsAndTheirComplements)
{
    const double q = 100 / std::sqrt(2.0);
    struct Case {
        Point2 p, start, end;
        int direction;
        int expected;
    };
    const Case cases[] = {
        // counter-clockwise quarter from (100, 0) to (0, 100)
        {{70.71, 70.71}, {100, 0}, {0, 100}, 1, 0},
        {{-70.71, -70.71}, {100, 0}, {0, 100}, 1, -1},
        {{100.3, 0.4}, {100, 0}, {0, 100}, 1, 0},             // within 0.5 of an end
        {{q * 1.006, q * 1.006}, {100, 0}, {0, 100}, 1, -1},  // 0.6 off the circle
        {{q * 1.004, q * 1.004}, {100, 0}, {0, 100}, 1, 0},
        {{100, -2}, {100, 0}, {0, 100}, 1, -1},  // just before the start
        // the same ends clockwise: the other three quarters
        {{70.71, 70.71}, {100, 0}, {0, 100}, -1, -1},
        {{-70.71, -70.71}, {100, 0}, {0, 100}, -1, 0},
        {{0, -100}, {100, 0}, {0, 100}, -1, 0},
        {{-100, 0}, {100, 0}, {0, 100}, -1, 0},
        // counter-clockwise three quarters from (100, 0) to (0, -100)
        {{-100, 0}, {100, 0}, {0, -100}, 1, 0},
        {{70.71, -70.71}, {100, 0}, {0, -100}, 1, -1},
        // ends that coincide within 0.5
        {{-100, 0}, {100, 0}, {100.4, 0.4}, 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointOnArc(c.p, c.start, c.end, {0, 0}, 100, c.direction), c.expected)
            << c.p.x << ", " << c.p.y << " direction " << c.direction;
    }
}

}  // namespace
