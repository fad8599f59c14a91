// Circles fixed by clicked points and points carried onto a circle.
// Millimetres.
#pragma once

#include "geometry/point2.h"

#include <optional>

// The circle about centre through onCircle; nothing when the points are
// equal.
std::optional<Circle2> CircleByCentre(Point2 centre, Point2 onCircle);

// The circle on the diameter from first to second: its centre half the
// distance from first along the line to second (a line within 0.5 mm of the
// horizontal or vertical is taken as exactly so, as LineFromPoints makes
// it), its radius half the distance. Nothing when the points are equal.
std::optional<Circle2> CircleByDiameter(Point2 first, Point2 second);

// Where the ray from the circle's centre through p meets the circle: p
// carried onto the circle in its own direction, from inside or outside.
// Nothing for p on the centre, which gives no direction.
std::optional<Point2> RadialProjection(const Circle2& circle, Point2 p);
