// An arc in the layout an arc entity (kind 31) stores: centre, radius, start
// and end angle, and the direction in which it runs from its start to its
// end. Millimetres and degrees, counter-clockwise from the x axis with y up.
#pragma once

#include "geometry/point2.h"

struct StoredArc {
    Point2 centre;
    double radius = 0.0;
    double startDegrees = 0.0;  // [0, 360)
    double endDegrees = 0.0;    // [0, 360)
    int direction = 0;          // +1 counter-clockwise from start to end, -1 clockwise
};

// The angle of p about centre as an arc entity keeps it: [0, 360), also once
// stored in single precision (an angle a hair below 0 would round to 360
// there: it is 0).
double StoredDegrees(Point2 centre, Point2 p);

// The arc of the circle from the direction of start to the direction of end,
// both seen from the centre: neither needs to lie on the circle. Equal
// directions give equal angles, which the painter shows as the whole circle.
StoredArc ArcBetween(const Circle2& circle, Point2 start, Point2 end, int direction);

// The point of the circle at the angle, degrees counter-clockwise from the x
// axis.
Point2 PointAtDegrees(const Circle2& circle, double degrees);
