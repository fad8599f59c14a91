// The boundary that solid fills (kind 70) and hatchings (kind 71) carry with
// them, so that they are painted without looking at other entities. It is a
// run of figures, each introduced by the group code of its first value:
// - 10: a vertex, 2 values x, y;
// - 0 or 1: an arc, 5 values centre x, centre y, radius, start x, start y;
//   counter-clockwise for 0, clockwise for 1;
// - 50: a whole circle, 3 values centre x, centre y, radius, the only figure
//   of its boundary.
// A vertex or an arc runs from its first point to the first point of the
// figure after it (a vertex's x, y or an arc's start point).
#pragma once

#include "geometry/point2.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

struct BoundaryFigure {
    enum class Kind { Vertex, Arc, Circle };
    Kind kind = Kind::Vertex;
    Point2 point;         // a vertex, an arc's start point, a circle's centre
    Point2 centre;        // an arc's centre
    double radius = 0.0;  // arcs and circles
    int direction = 0;    // arcs: +1 counter-clockwise, -1 clockwise
};

struct BoundaryWalk {
    std::vector<BoundaryFigure> figures;
    // The first point of a figure stored right after the walked ones (the
    // closing vertex that the fill tool appends), when there is one.
    std::optional<Point2> following;
};

// Walks the figures from value `first`: at most maxFigures of them, and no
// further once the values used reach maxValues (the fills of equipment
// symbols count values, not figures). The walk also ends at a figure that
// the values cannot hold, at a code that introduces no figure, and after a
// circle; a circle after the first figure is not taken.
BoundaryWalk ReadBoundaryFigures(std::span<const std::int16_t> codes, std::span<const float> values,
                                 std::size_t first, std::size_t maxFigures,
                                 std::size_t maxValues = std::numeric_limits<std::size_t>::max());
// The same into `walk`, whose storage is kept (for the pick, on every move).
void ReadBoundaryFigures(std::span<const std::int16_t> codes, std::span<const float> values,
                         std::size_t first, std::size_t maxFigures, std::size_t maxValues,
                         BoundaryWalk& walk);

// The values of the figure a group code introduces (2, 5 or 3); 0 for a
// code that introduces none.
std::size_t BoundaryFigureValues(std::int16_t code);
// Visits every figure of the stored boundary from value `first`, by the
// code of its first value and where that value lies, whatever the codes of
// its other values say (the move tool, files of other programs). The walk
// stops at a code that introduces no figure and at a figure that the values
// end within. Unlike ReadBoundaryFigures it neither counts figures nor stops
// after a circle: it sees what a stored boundary holds, not what is painted.
void WalkBoundary(std::span<const std::int16_t> codes, std::size_t valueCount, std::size_t first,
                  const std::function<void(std::int16_t code, std::size_t at)>& figure);

// Appends the figures as ReadBoundaryFigures reads them back: a vertex as
// codes 10, 20 (x, y); an arc as 0 (counter-clockwise) or 1 (clockwise), 2,
// 3, 4, 5 (centre x, centre y, radius, start x, start y); a circle as 50, 51,
// 52 (centre x, centre y, radius).
void WriteBoundaryFigures(std::span<const BoundaryFigure> figures, std::vector<std::int16_t>& codes,
                          std::vector<float>& values);

// Where the run of figure i ends: the next figure's first point; after the
// last figure `following` when given, else the first figure's point.
Point2 RunEnd(std::span<const BoundaryFigure> figures, std::size_t i,
              std::optional<Point2> following = std::nullopt);

// The points a solid fill paints for the arc figure i: its start point, a
// point every 6 degrees and its end point (RunEnd); false, with none, when
// the arc cannot be stepped (ArcToPoints refuses it).
bool FillArcPoints(std::span<const BoundaryFigure> figures, std::size_t i, std::optional<Point2> following,
                   std::vector<Point2>& points);

// The polygon a solid fill paints, in world units: each vertex, and each
// arc as its start point, a point every 6 degrees and its end point (the
// next figure's first point). An arc that cannot be stepped (a point that is
// not a number) adds nothing; circles add nothing (they are painted whole).
std::vector<Point2> SolidFillOutline(const BoundaryWalk& walk);
