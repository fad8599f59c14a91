// The questions the outline builder asks of the walls and rooms around a
// junction: which junctions its edges lead to, whether an edge runs only along
// porch-type rooms (it is then drawn thin), and which wall an edge runs along.
#pragma once

#include "document/junction_list.h"
#include "document/outline_segments.h"

#include <vector>

// The points the edges from q lead to, at most kMaxJunctionEdges, in the order
// found: the other end of every segment that starts or ends at q, both ends
// of every segment that q lies on, and then the wall and room vertices that
// lie between q and one of those; of points in one direction from q only the
// nearest stays. A point within 0.5 mm of q is no edge: the side points of so
// short an edge have no direction.
std::vector<Point2> FindJunctionNeighbours(const OutlineSegments& segments, Point2 q);

// True when the edge from a to b lies on a segment of a porch-type room (the
// longest such segment decides) and on no edge of a room of another type.
bool IsPorchOnlyEdge(const OutlineSegments& segments, Point2 a, Point2 b);

// The first wall, in walk order, with a segment that the edge from a to b lies
// on, or null.
EntityRecord* WallAlongEdge(const OutlineSegments& segments, Point2 a, Point2 b);
