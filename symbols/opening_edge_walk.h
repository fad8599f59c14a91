// The polyline of an opening (kind 123) laid along a room's outline from one
// of its edges, across a number of the room's corners, from typed distances.
#pragma once

#include "geometry/point2.h"

#include <span>
#include <vector>

// The most points an opening's polyline holds.
inline constexpr int kMaxOpeningPoints = 39;

struct OpeningWalk {
    std::vector<Point2> points;  // empty when nothing can be placed
    bool tooManyPoints = false;  // the walk would need more than kMaxOpeningPoints
};

// `ring` is the room's outline (x, y per vertex, closed by its first vertex
// again) and `edgeIndex` the edge the walk starts on. The outline is taken
// as a ring R that begins at that edge's start vertex, each corner once;
// corners within 0.5 mm of the one before are passed over, since an edge so
// short gives no direction to measure along. The first point lies
// `startDistance` along the first edge (R[0] itself for at most 0.01 mm).
// With no walls spanned the second and last point lies startDistance +
// lengthFromEndWall along that edge. Spanning n walls, the walk crosses
// m = min(n, corners - 1) corners R[1] .. R[m] and ends lengthFromEndWall
// along the edge after R[m]; end points may lie beyond their edge. Empty for
// an edge index outside the ring or a ring of fewer than two corners.
OpeningWalk WalkOpeningAlongRoom(std::span<const float> ring, int edgeIndex, int wallsSpanned,
                                 double startDistance, double lengthFromEndWall);
