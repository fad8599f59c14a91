// The arc through three clicked points, in the layout an arc entity stores:
// centre, radius, start and end angle, and the direction that leads from the
// start through the middle point to the end. Millimetres and degrees,
// counter-clockwise from the x axis with y up.
#pragma once

#include "geometry/point2.h"

#include <optional>

struct ThreePointArc {
    Point2 centre;
    double radius = 0.0;
    double startDegrees = 0.0;  // of the first point, [0, 360)
    double endDegrees = 0.0;    // of the last point, [0, 360)
    int direction = 0;          // +1 counter-clockwise from start to end, -1 clockwise
};

// The arc from first through middle to last; nothing when the three points
// are collinear (or two of them coincide), as CircleFrom3Points finds them.
// The angles stay below 360 also as the single-precision values an entity
// keeps.
std::optional<ThreePointArc> ArcThrough3Points(Point2 first, Point2 middle, Point2 last);
