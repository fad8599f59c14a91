/*
 * Takes the circle and its turning direction from CircleFrom3Points, where direction 0 means there
 * is no arc.
 */
#include "geometry/three_point_arc.h"

#include "geometry/plane_geometry.h"

std::optional<StoredArc> ArcThrough3Points(Point2 first, Point2 middle, Point2 last)
{
    const CircleThroughPoints circle = CircleFrom3Points(first, middle, last);
    if (circle.direction == 0) return std::nullopt;
    return ArcBetween({circle.centre, circle.radius}, first, last, circle.direction);
}
