// The points where two picked figures cross, as the point tool places them:
// lines (20, 21, 22), splines (24), free curves (26), circles (30) and arcs
// (31). They are the crossings that snapping finds (snap_crossings.h), with
// two differences: a line meeting a line or a spline is extended beyond its
// two points, and no pair gives more than kMostFigureIntersections points.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

constexpr std::size_t kMostFigureIntersections = 10;

// The points of one pair in the order they are found along the figures.
struct FigureIntersections {
    std::size_t count = 0;
    std::array<Point2, kMostFigureIntersections> points{};
    std::span<const Point2> Points() const { return {points.data(), count}; }
};

// The pair table, the first figure picked choosing the row: the points of
// the pair, or no value when the table does not pair the two kinds (two
// curves, or a kind that is none of the figures above). A supported pair
// that does not cross gives no points.
std::optional<FigureIntersections> IntersectFigures(const EntityRecord& first, const EntityRecord& second);

// The routines of the table, each taking its figures in the order named
// whatever order they were picked in. A circle argument is a circle or an
// arc; an arc keeps only the points on its sweep. A line as drawn is a
// segment between its two points, or without end for the endless kinds.

// The line extended, against each chord of the spline's polyline.
FigureIntersections IntersectLineSpline(const EntityRecord& line, const EntityRecord& spline);
// The line as drawn, against each chord between the curve's stored points.
FigureIntersections IntersectLineFreeCurve(const EntityRecord& line, const EntityRecord& curve);
// The line as drawn, at most two points.
FigureIntersections IntersectLineArc(const EntityRecord& line, const EntityRecord& circle);
FigureIntersections IntersectSplineArc(const EntityRecord& spline, const EntityRecord& circle);
FigureIntersections IntersectFreeCurveArc(const EntityRecord& curve, const EntityRecord& circle);
// At most two points; the first circle comes first in the computation.
FigureIntersections IntersectArcs(const EntityRecord& first, const EntityRecord& second);
