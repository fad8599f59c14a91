// The direction of an arc drawn from a start point on a circle towards the
// cursor. It is not asked for: it is read from the way the cursor moves
// about the centre, fed one cursor position at a time.
//
// Positions are placed by their angle from the start's direction,
// counter-clockwise: quadrant 0 up to 90 degrees, 1 up to 180, 2 up to 270,
// 3 up to 360. The first position in quadrant 0 settles the direction as
// counter-clockwise, in quadrant 3 as clockwise. After that it changes only
// when the cursor crosses the start ray between these two quadrants: from
// quadrant 0 into 3 it becomes clockwise, from 3 into 0 counter-clockwise.
// Positions in quadrants 1 and 2 settle nothing; a cursor that comes from
// there into quadrant 0 or 3 settles the direction as counter-clockwise.
#pragma once

#include "geometry/point2.h"

class ArcDirectionTracker {
public:
    ArcDirectionTracker() = default;
    // Nothing settled yet, the start in quadrant 0.
    ArcDirectionTracker(Point2 centre, Point2 start);

    // The angle from the start's direction to p's, seen from the centre,
    // counter-clockwise: degrees in [0, 360] (360 only for a hair below 0).
    // p on the centre counts as the start's direction.
    double AngleFromStart(Point2 p) const;
    // One cursor position; the same position again changes nothing.
    void Follow(Point2 p);
    // +1 counter-clockwise, -1 clockwise, 0 while unsettled.
    int Direction() const { return direction_; }
    // Settles the direction as the caller knows it better (+1 or -1); the
    // cursor's way goes on from there.
    void Settle(int direction) { direction_ = direction; }

private:
    Point2 centre_;
    double startRadians_ = 0.0;
    int direction_ = 0;
    int quadrant_ = 0;
};
