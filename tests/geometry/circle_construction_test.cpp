/*
 * Checks circles built from the two ends of a diameter, points carried radially onto a circle, and
 * arcs stored as a pair of angles. Each test runs a table of worked cases, and the first two end
 * with the input that has no answer. Results that may be empty are asserted before they are
 * dereferenced.
 */
#include "geometry/circle_construction.h"
#include "geometry/stored_arc.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(CircleByDiameter, StandsOnTheMiddleOfItsEnds)
{
    struct Case {
        Point2 first, second;
        Point2 centre;
        double radius;
    };
    const Case cases[] = {
        {{0, 0}, {1000, 0}, {500, 0}, 500},
        {{1000, 0}, {0, 0}, {500, 0}, 500},
        {{0, 0}, {0, -2000}, {0, -1000}, 1000},
        {{0, 0}, {300, 400}, {150, 200}, 250},
        {{160160, 68250}, {160160.5f, 68250.5f}, {160160.25, 68250.25}, 0.353553},
    };
    // The last case has its ends only 0.5 apart each way at large coordinates: half of the square
    // root of 0.5 is 0.353553.
    for (const Case& c : cases) {
        const std::optional<Circle2> circle = CircleByDiameter(c.first, c.second);
        ASSERT_TRUE(circle) << c.second.x << ", " << c.second.y;
        EXPECT_TRUE(Near(circle->centre, c.centre, 1e-6));
        EXPECT_NEAR(circle->radius, c.radius, 1e-6);
    }
    EXPECT_FALSE(CircleByDiameter({5, 5}, {5, 5}));
}

TEST(RadialProjection, CarriesAPointOntoTheCircleInItsOwnDirection)
{
    const Circle2 circle{{1000, 0}, 1000};
    struct Case {
        Point2 p;
        Point2 projected;
    };
    const Case cases[] = {
        {{1010, 0}, {2000, 0}},        // inside, near the centre
        {{1000, 5000}, {1000, 1000}},  // far outside
        {{0, 0}, {0, 0}},              // on the circle
        {{900, -100}, {1000 - 707.106781, -707.106781}},
    };
    // The offset from the centre is scaled to the radius: (900, -100) lies (-100, -100) away,
    // which becomes (-707.1, -707.1).
    for (const Case& c : cases) {
        const std::optional<Point2> projected = RadialProjection(circle, c.p);
        ASSERT_TRUE(projected);
        EXPECT_TRUE(Near(*projected, c.projected, 1e-6));
    }
    // The centre has no direction.
    EXPECT_FALSE(RadialProjection(circle, {1000, 0}));
}

TEST(StoredArc, AnArcBetweenTwoDirectionsKeepsTheirAnglesBelow360)
{
    const Circle2 circle{{0, 0}, 500};
    struct Case {
        double startDegrees, sweep;
        double endDegrees;
        int direction;
    };
    const Case cases[] = {
        {45, -90, 315, -1},
        {10, 370, 20, 1},
        {0, 90, 90, 1},
        {300, 120, 60, 1},
    };
    // End angles wrap into one turn: 45 - 90 = -45 is stored as 315, and 10 + 370 = 380 as 20, so
    // a full extra turn is lost.
    for (const Case& c : cases) {
        const Point2 start = PointAtDegrees(circle, c.startDegrees);
        const Point2 end = PointAtDegrees(circle, c.startDegrees + c.sweep);
        // Only the directions count: the end far outside the circle.
        const Point2 far{end.x * 7, end.y * 7};
        const StoredArc arc = ArcBetween(circle, start, far, c.direction);
        EXPECT_TRUE(Near(arc.centre, circle.centre));
        EXPECT_EQ(arc.radius, 500);
        EXPECT_NEAR(arc.startDegrees, c.startDegrees, 1e-9);
        EXPECT_NEAR(arc.endDegrees, c.endDegrees, 1e-9);
        EXPECT_EQ(arc.direction, c.direction);
    }
}

}  // namespace
