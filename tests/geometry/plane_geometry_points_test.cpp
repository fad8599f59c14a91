/*
 * Checks questions and constructions on plain points: whether a point lies on a segment, which of
 * four directions a segment takes, and where a point at a given distance falls. PointOnSegment is
 * checked twice, first with hand-picked points near its tolerances and then against
 * PointOnSegmentByHypot, a plain reference that must give the same 0 or -1 on random, borderline
 * and non-finite input. A change to a tolerance therefore has to be made in the reference too.
 */
#include "geometry/plane_geometry.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(PointOnSegment, ToleranceBoundaries)
{
    struct Case {
        Point2 p;
        int expected;
    };
    const Case cases[] = {
        {{500, 0.4}, 0},                        // 0.4 mm beside the middle
        {{500, -0.4}, 0}, {{500, 0.6}, -1},     // 0.6 mm beside it
        {{1001, 0}, -1},                        // on the extension, 1 mm beyond the end
        {{-1, 0}, -1},    {{1000.0004, 0}, 0},  // within the 0.0005 slack on the length
        {{0, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointOnSegment(c.p, {0, 0}, {1000, 0}), c.expected) << c.p.x << ", " << c.p.y;
    }
    // Both axis differences are below 0.0001, so even the segment's own first end is not on it.
    EXPECT_EQ(PointOnSegment({0, 0}, {0, 0}, {0.00005, 0.00005}), -1);  // degenerate segment
}

// The on-segment test in its plainest form: every length through hypot.
int PointOnSegmentByHypot(Point2 p, Point2 first, Point2 second)
{
    const double dx = second.x - first.x, dy = second.y - first.y;
    if (std::fabs(dy) < 0.0001 && std::fabs(dx) < 0.0001) return -1;
    const double length = std::hypot(dx, dy);
    if (std::fabs(dx * (p.y - first.y) - dy * (p.x - first.x)) / length > 0.5) return -1;
    // Holding the distances from both ends to this one reach bounds the point past either end:
    // (1001, 0) is 1001 from the first end of a 1000 mm segment, more than 1000.0005.
    const double reach = length + kSegmentLengthSlack;
    if (std::hypot(p.x - first.x, p.y - first.y) > reach ||
        std::hypot(p.x - second.x, p.y - second.y) > reach)
        return -1;
    return 0;
}

// Points on the edges of both tolerances (0.5 beside the line, the slack past
// either end), a few units in the last place either way, and anywhere: the
// answer is hypot's for every one.
TEST(PointOnSegment, AnswersAsHypotOnTheEdges)
{
    std::mt19937 random(47);
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    for (int round = 0; round < 20000; ++round) {
        const double scale = std::pow(10.0, uniform(-3, 6));
        const Point2 first{uniform(-1e5, 1e5), uniform(-1e5, 1e5)};
        const Point2 second{first.x + scale * uniform(-1, 1), first.y + scale * uniform(-1, 1)};
        const double dx = second.x - first.x, dy = second.y - first.y;
        const double length = std::hypot(dx, dy);
        // Past this line at least one axis spans 0.0007 or more, so the reference's 0.0001 guard
        // never decides the answer.
        if (length < 0.001) continue;
        const double ux = dx / length, uy = dy / length;
        const double along[] = {uniform(-0.5, 1.5) * length, -kSegmentLengthSlack,
                                length + kSegmentLengthSlack, length * 0.5};
        const double beside[] = {0.0, 0.5, -0.5, uniform(-1, 1)};
        for (const double a : along) {
            for (const double b : beside) {
                Point2 p{first.x + a * ux - b * uy, first.y + a * uy + b * ux};
                for (int nudge = 0; nudge < 8; ++nudge) {
                    ASSERT_EQ(PointOnSegment(p, first, second), PointOnSegmentByHypot(p, first, second))
                        << first.x << " " << first.y << " " << second.x << " " << second.y << " " << p.x
                        << " " << p.y;
                    // x steps one representable value down and then back up, and y steps up once
                    // after the fourth check, so each edge is tried from neighbouring doubles.
                    p.x = std::nextafter(p.x, nudge % 2 ? 1e300 : -1e300);
                    if (nudge % 4 == 3) p.y = std::nextafter(p.y, nudge % 8 < 4 ? 1e300 : -1e300);
                }
            }
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    // A NaN makes each > comparison false, so the reference puts that point on the segment and the
    // tested function must agree. The square of 1e200 overflows to infinity, which hypot avoids.
    for (const Point2 p : {Point2{nan, 0}, Point2{inf, 0}, Point2{0, -inf}, Point2{1e200, 1e200}})
        EXPECT_EQ(PointOnSegment(p, {0, 0}, {1000, 0}), PointOnSegmentByHypot(p, {0, 0}, {1000, 0}));
    // The offset comes to 1e200 / 2e200 = 0.5, which is not above the limit, so the reference
    // answers 0 even though the squared length would overflow a double.
    EXPECT_EQ(PointOnSegment({0, 0}, {-1e200, 0}, {1e200, 1}),
              PointOnSegmentByHypot({0, 0}, {-1e200, 0}, {1e200, 1}));
}

TEST(DirectionCode, BoundsLieJustPastTheDiagonals)
{
    struct Case {
        Point2 to;
        int expected;
    };
    // Codes 1 to 4 are up, down, right and left. Both right-hand diagonals count as right, the
    // upper left one as up and the lower left one as down, so left owns no diagonal.
    const Case cases[] = {
        {{1, 1}, 3},      {{-1, 1}, 1},
        {{-1, -1}, 2},    {{1, -1}, 3},
        {{0, 5}, 1},      {{0, -5}, 2},
        {{5, 0}, 3},      {{-5, 0}, 4},
        {{-5, 0.1}, 4},   {{0.00005, 0.00009}, -1},  // too short on both axes
        {{0, 0.0002}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectionCode({0, 0}, c.to), c.expected) << c.to.x << ", " << c.to.y;
    }
    EXPECT_EQ(DirectionCode({10, 10}, {11, 11}), 3);
}

TEST(OffsetPointFromSegmentStart, AlongRightAndLeft)
{
    struct Case {
        int mode;
        Point2 expected;
    };
    // Only the sign of a non-zero mode counts: negative is right and positive is left, the reverse
    // of OffsetLine, where side -1 is left.
    const Case cases[] = {{0, {3, 0}}, {-1, {0, -3}}, {-7, {0, -3}}, {1, {0, 3}}, {4, {0, 3}}};
    for (const auto& c : cases) {
        Point2 result;
        EXPECT_EQ(OffsetPointFromSegmentStart({0, 0}, {10, 0}, 3, c.mode, result), 0);
        EXPECT_TRUE(Near(result, c.expected)) << "mode " << c.mode;
    }
    Point2 untouched{7, 7};
    EXPECT_EQ(OffsetPointFromSegmentStart({0, 0}, {0.4, 0}, 3, 0, untouched), 1);
    EXPECT_EQ(untouched, (Point2{7, 7}));
}

TEST(PointAtDistanceAndPointDistance, IncludingCoincidentPoints)
{
    EXPECT_TRUE(Near(PointAtDistance({0, 0}, {3, 4}, 10), {6, 8}));
    EXPECT_TRUE(Near(PointAtDistance({2, 2}, {2, 2}, 10), {2, 2}));

    double d = 9;
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}, d), 0);
    EXPECT_DOUBLE_EQ(d, 5);
    // Coinciding points fail, and the output is reset to 0 instead of keeping the 5 of the call
    // before.
    EXPECT_EQ(PointDistance({1, 1}, {1, 1}, d), -1);
    EXPECT_EQ(d, 0);
}

}  // namespace
