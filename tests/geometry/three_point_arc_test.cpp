/*
 * Checks the arc laid through three points: its centre and radius, its start and end angles in
 * degrees from the x axis, and a direction of 1 for counter-clockwise or -1 for clockwise. Points
 * that fix no circle give an empty optional.
 */
#include "geometry/three_point_arc.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcThrough3Points, CentreAnglesAndDirection)
{
    struct Case {
        Point2 first, middle, last;
        Point2 centre;
        double radius;
        double startDegrees, endDegrees;
        int direction;
    };
    const double h = 1000 / std::sqrt(2.0);
    // The first two rows share both ends and so both angles; only the middle point, above or below
    // the centre, turns the direction from -1 to 1.
    const Case cases[] = {
        {{0, 0}, {1000, 1000}, {2000, 0}, {1000, 0}, 1000, 180, 0, -1},
        {{0, 0}, {1000, -1000}, {2000, 0}, {1000, 0}, 1000, 180, 0, 1},
        // A negative angle is turned into [0, 360).
        {{0, 0}, {1000, 1000}, {1000 + h, -h}, {1000, 0}, 1000, 180, 315, -1},
        {{1000 + h, -h}, {1000, 1000}, {0, 0}, {1000, 0}, 1000, 315, 180, 1},
    };
    for (const Case& c : cases) {
        const auto arc = ArcThrough3Points(c.first, c.middle, c.last);
        ASSERT_TRUE(arc) << c.last.x;
        EXPECT_TRUE(Near(arc->centre, c.centre, 1e-9));
        EXPECT_NEAR(arc->radius, c.radius, 1e-9);
        EXPECT_NEAR(arc->startDegrees, c.startDegrees, 1e-9);
        EXPECT_NEAR(arc->endDegrees, c.endDegrees, 1e-9);
        EXPECT_EQ(arc->direction, c.direction);
    }
}

TEST(ArcThrough3Points, CollinearOrCoincidingPointsGiveNone)
{
    EXPECT_FALSE(ArcThrough3Points({0, 0}, {1000, 0}, {2000, 0}));
    EXPECT_FALSE(ArcThrough3Points({0, 0}, {1000, 1000}, {0, 0}));
    EXPECT_FALSE(ArcThrough3Points({0, 0}, {0, 0}, {1000, 1000}));
}

TEST(ArcThrough3Points, AnglesStayBelow360AsStored)
{
    // The last point a hair below the centre's horizontal: its angle is a
    // hair below 360, which a float rounds to 360.
    const auto arc = ArcThrough3Points({-1000, 0}, {0, 1000}, {1000, -1e-6});
    ASSERT_TRUE(arc);
    // A drop of 1e-6 at radius 1000 is about 6e-8 degrees, while floats just under 360 lie about
    // 3e-5 apart. The end angle therefore has to come out near 0, with the direction unchanged.
    EXPECT_LT(float(arc->endDegrees), 360.0f);
    EXPECT_NEAR(arc->endDegrees, 0.0, 1e-6);
    EXPECT_EQ(arc->direction, -1);
}

}  // namespace
