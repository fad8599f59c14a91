// The path of an opening along a polyline (kind 123) and the band drawn at a
// distance beside it: shared by the opening's children and its side preview,
// so that both put the band in the same place.
#pragma once

#include "geometry/point2.h"

#include <span>
#include <vector>

struct OpeningPath {
    std::vector<Point2> points;
    bool closed = false;  // the last point repeats the first
};

// The path of the values (x, y per point) without the points that fall
// within 0.5 mm of their predecessor, which have no direction to offset
// along. A path whose last point is exactly its first stays closed on its
// first point.
OpeningPath CleanOpeningPath(std::span<const float> values);

// The path moved by `distance` to `side` (+1 left, -1 right of its
// direction), point by point: each inner point where the moved lines of its
// two segments meet (the moved end of the earlier segment where they are
// parallel); a closed path's first and last point where its last and first
// moved segments meet. Points are rounded to floats, as stored values are.
// The path needs at least two points.
std::vector<Point2> OffsetPolyline(const OpeningPath& path, double side, double distance);
