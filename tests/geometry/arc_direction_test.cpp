#include "geometry/arc_direction.h"
#include "geometry/stored_arc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A cursor path about the centre, as the angles (degrees, counter-clockwise
// from the x axis) at which the cursor passes, and the direction it leaves.
struct Path {
    std::string name;
    double startDegrees;
    std::vector<double> cursor;
    int direction;
};

TEST(ArcDirectionTracker, TheCursorsPathSettlesTheDirection)
{
    const Path paths[] = {
        {"JustCounterClockwiseOfTheStart", 0, {10}, 1},
        {"JustClockwiseOfTheStart", 0, {350}, -1},
        {"OnTheStartRay", 0, {0}, 1},
        {"CrossingTheStartRayClockwise", 0, {10, 350}, -1},
        {"CrossingTheStartRayCounterClockwise", 0, {350, 10}, 1},
        {"BackAndForthFollowsTheLastCrossing", 0, {10, 350, 10, 350}, -1},
        {"ForthAndBackFollowsTheLastCrossing", 0, {350, 10, 350, 10}, 1},
        {"TheLongWayRoundCounterClockwise", 0, {10, 100, 200, 300}, 1},
        {"TheLongWayRoundClockwise", 0, {350, 260, 170, 80}, -1},
        {"OnTheFarSideNothingIsSettled", 0, {100, 200}, 0},
        {"FromTheFarSideIntoTheLastQuadrant", 0, {200, 300}, 1},
        {"FromTheFarSideIntoTheFirstQuadrant", 0, {100, 45}, 1},
        {"TheSamePositionAgainChangesNothing", 0, {350, 350, 350}, -1},
        // The start ray up: a little to its left, then round to 180 degrees.
        {"UpwardsStartTurningLeft", 90, {95, 180}, 1},
        {"UpwardsStartTurningRightTheLongWay", 90, {85, 0, 270, 200, 180}, -1},
        // The start ray just below the x axis: the axis itself is no border.
        {"ThroughTheWorldsZeroAngle", 350, {5}, 1},
        {"ThroughTheWorldsZeroAngleClockwise", 10, {15, 355}, -1},
    };
    const Circle2 circle{{3000, -2000}, 1000};
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        ArcDirectionTracker tracker(circle.centre, PointAtDegrees(circle, path.startDegrees));
        EXPECT_EQ(tracker.Direction(), 0);
        // The cursor well off the circle: only its direction counts.
        for (const double degrees : path.cursor)
            tracker.Follow(PointAtDegrees({circle.centre, 2500}, degrees));
        EXPECT_EQ(tracker.Direction(), path.direction);
    }
}

TEST(ArcDirectionTracker, TheAngleFromTheStartRunsCounterClockwise)
{
    const Circle2 circle{{0, 0}, 1000};
    const ArcDirectionTracker tracker(circle.centre, PointAtDegrees(circle, 120));
    EXPECT_NEAR(tracker.AngleFromStart(PointAtDegrees(circle, 150)), 30, 1e-9);
    EXPECT_NEAR(tracker.AngleFromStart(PointAtDegrees(circle, 90)), 330, 1e-9);
    EXPECT_NEAR(tracker.AngleFromStart({-1, 0}), 60, 1e-9);
    EXPECT_EQ(tracker.AngleFromStart(circle.centre), 0);
}

}  // namespace
