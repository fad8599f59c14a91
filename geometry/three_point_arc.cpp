#include "geometry/three_point_arc.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

namespace {

// An angle a hair below 0 turns into one that rounds to 360 in single
// precision: that is the angle 0.
double StoredDegrees(Point2 centre, Point2 p)
{
    const double degrees = DegreesAbout(centre, p);
    return float(degrees) >= 360.0f ? 0.0 : degrees;
}

}  // namespace

std::optional<ThreePointArc> ArcThrough3Points(Point2 first, Point2 middle, Point2 last)
{
    const CircleThroughPoints circle = CircleFrom3Points(first, middle, last);
    if (circle.direction == 0) return std::nullopt;
    return ThreePointArc{circle.centre, circle.radius, StoredDegrees(circle.centre, first),
                         StoredDegrees(circle.centre, last), circle.direction};
}
