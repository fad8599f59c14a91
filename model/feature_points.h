// The characteristic points of a figure: those the point tool places on an
// element picked in its "構成点" mode, read from the element's values. Where
// snapping registers the same point as one of the element's own (a line's
// ends, a spline's stored points, an arc's ends), both read it through the
// functions here, so that a point placed lies exactly on the snap point of
// the same name.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <cstddef>
#include <optional>
#include <vector>

// The number of x, y pairs among the record's values, and pair i of them
// (values 2i and 2i + 1; i below the count).
std::size_t StoredPointCount(const EntityRecord& record);
Point2 StoredPoint(const EntityRecord& record, std::size_t i);

// The points of an arc (31) at its start angle and at its end angle (values
// 3 and 4, degrees counter-clockwise from +x) on the circle of values 0 to 2,
// whatever its direction. None without those five values.
struct ArcEnds {
    Point2 start;
    Point2 end;
};
std::optional<ArcEnds> ArcEndsOf(const EntityRecord& arc);

// The characteristic points of the element, in the order they are placed:
// a line (20) its first and second end; a spline (24) each stored point; a
// circle (30) its centre; an arc (31) its centre and then its two ends in
// counter-clockwise order (start first when its subkind is 1, else end
// first); a text (40) its insertion point. None for any other kind (the
// endless lines, free curves, polygons, points, ...), nor for an element
// without the values of its kind.
std::vector<Point2> FeaturePoints(const EntityRecord& element);
