// The closed straight-edged figures of the polygon tool as the rings a
// polygon element stores: rectangles by two corners or by size about a point,
// parallelograms on a base line and regular polygons. A ring lists its
// vertices in order and repeats the first at the end. Millimetres, degrees
// counter-clockwise with y up.
//
// Each figure is nothing when it would be degenerate (a side or radius below
// kLeastFigureSize, or a parallelogram with no area): such a ring shows as a
// line or a dot and cannot be picked as the figure it claims to be.
#pragma once

#include "geometry/point2.h"

#include <optional>
#include <vector>

using PolygonRing = std::vector<Point2>;

// The least width, height or radius of a figure.
inline constexpr double kLeastFigureSize = 0.01;
// The vertex counts a regular polygon may have.
inline constexpr int kLeastPolygonVertices = 3;
inline constexpr int kMostPolygonVertices = 24;

// The axis-parallel rectangle with the corners a and b: (xmin, ymin),
// (xmin, ymax), (xmax, ymax), (xmax, ymin) and the first again.
std::optional<PolygonRing> CornerRectangle(Point2 a, Point2 b);

// Where a rectangle of given size stands on its point.
enum class BoxReference { Centre, LowerLeft };
// The rectangle of width by height with its centre, or its lower-left corner,
// on `at`, then turned counter-clockwise about `at` by the angle (no turn
// below 0.005 degrees); its ring starts at the corner that was lower left
// before the turn and runs as CornerRectangle's.
std::optional<PolygonRing> BoxRectangle(Point2 at, double width, double height, BoxReference reference,
                                        float angleDegrees);

// The fourth corner of the parallelogram on the base line a-b through the
// point c: at the base's length from c, parallel to the base and in the
// base's direction. The parallel is taken from LineFromPoints, which holds a
// base within 0.5 mm of horizontal or vertical exactly so, and so then is the
// side from c. Nothing when the base has no direction to carry the corner
// along: shorter than kLeastFigureSize, or so short that it is held to an
// axis across the direction its ends give.
std::optional<Point2> ParallelogramFourthCorner(Point2 a, Point2 b, Point2 c);
// The parallelogram's ring a, c, d, b, a; nothing also when c lies within
// kLeastFigureSize of the base line.
std::optional<PolygonRing> Parallelogram(Point2 a, Point2 b, Point2 c);

// The regular polygon of `vertexCount` vertices (3 to 24) on the circle of
// `radius` about the centre, vertex j at the angle start + j * 360 / count.
std::optional<PolygonRing> RegularPolygon(Point2 centre, double radius, double startDegrees, int vertexCount);
