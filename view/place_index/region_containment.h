// Whether a world point lies inside the area of a solid fill (kind 70), a
// hatching (kind 71) or a polygon room (kind 111): the pick of fills and
// hatchings, and finding the room under the cursor.
//
// The boundary is a closed run of figures (the boundary format of fills and
// hatchings: a vertex, an arc or one whole circle, each known by the group
// code of its first value; a room's ring is a run of vertices). The point is
// inside when the horizontal line through it crosses the boundary an odd
// number of times at or left of it. Boundaries of any length are walked and
// any number of crossings kept.
#pragma once

#include "geometry/plane_geometry.h"
#include "model/entity_record.h"
#include "model/fill_boundary.h"

#include <vector>

// The figures of the entity's boundary: a fill's from value 0, at most as
// many as its subkind; a hatching's from value 7, at most as many as its
// group code 0 says; a polygon room's ring without its closing point. The
// walk ends at the end of the values, at a figure the values cannot hold, at
// a code that is none of 10, 0, 1 and 50, and after a circle (which is taken
// only as the first figure). Any other kind has none.
//
// An arc of code 0 runs counter-clockwise and is crossed as such: a fill or
// hatching tool that makes one means that boundary, and ending the walk there
// would test a different area from the one painted.
std::vector<BoundaryFigure> RegionBoundary(const EntityRecord& entity);

// The box that holds the entity's area: a hatching's stored box (values 3 to
// 6); for a fill or room, its vertices and the boxes of its arcs' and circle's
// circles. False when the entity has no boundary figure (or too few values
// for a hatching's box).
struct RegionBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};
bool RegionBounds(const EntityRecord& entity, RegionBox& box);

// Where the line crosses the circle: both points, only when it cuts the
// circle in two (a tangent point does not count).
void LineCircleCrossings(const Line2& line, Point2 centre, double radius, std::vector<Point2>& crossings);
// Where the line meets the arc from start to end about centre, turning in
// the direction (+1 counter-clockwise, -1 clockwise): of the one or two
// points where it meets the arc's circle (a tangent point included), those
// that lie on the arc.
void LineArcCrossings(const Line2& line, Point2 start, Point2 end, Point2 centre, double radius,
                      int direction, std::vector<Point2>& crossings);

// Containment of a solid fill (70) or polygon room (111); PointInHatch of a
// hatching (71). Outside the box (strictly) or without crossings: not inside.
bool PointInRegion(Point2 p, const EntityRecord& entity);
bool PointInHatch(Point2 p, const EntityRecord& entity);
