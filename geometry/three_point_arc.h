// The arc through three clicked points, in the layout an arc entity stores:
// centre, radius, start and end angle, and the direction that leads from the
// start through the middle point to the end.
#pragma once

#include "geometry/point2.h"
#include "geometry/stored_arc.h"

#include <optional>

// The arc from first through middle to last; nothing when the three points
// are collinear (or two of them coincide), as CircleFrom3Points finds them.
std::optional<StoredArc> ArcThrough3Points(Point2 first, Point2 middle, Point2 last);
