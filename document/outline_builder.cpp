#include "document/outline_builder.h"

#include "document/junction_list.h"
#include "document/junction_neighbours.h"
#include "document/junction_offsets.h"
#include "geometry/plane_geometry.h"

#include <cstddef>

namespace {

constexpr float kPorchEdgeThickness = 1.0f;

void AddJunctions(const OutlineSegments& segments, JunctionList& junctions)
{
    for (const OutlineOwner& owner : segments.Owners()) {
        const EntityRecord& e = *owner.record;
        const std::size_t n = e.values.size() / 2;
        // A room's last stored vertex closes its ring.
        const std::size_t count = !owner.room || n == 0 ? n : n - 1;
        for (std::size_t i = 0; i < count; ++i) {
            const float x = e.values[2 * i];
            const float y = e.values[2 * i + 1];
            if (junctions.Contains(x, y)) continue;
            const std::int16_t end = owner.room   ? kJunctionInner
                                     : i == 0     ? kJunctionWallStart
                                     : i == n - 1 ? kJunctionWallEnd
                                                  : kJunctionInner;
            junctions.Add(x, y, e.widthValue, owner.record, end);
        }
    }
}

void AddEdges(const OutlineSegments& segments, JunctionList& junctions)
{
    for (JunctionNode& j : junctions.Nodes()) {
        const std::vector<Point2> neighbours = FindJunctionNeighbours(segments, j.Point());
        j.edgeCount = std::int16_t(neighbours.size());
        for (std::size_t k = 0; k < neighbours.size(); ++k) {
            j.neighbourX[k] = float(neighbours[k].x);
            j.neighbourY[k] = float(neighbours[k].y);
            j.open[k] = 1;
        }
    }
    for (JunctionNode& j : junctions.Nodes()) {
        for (int k = 0; k < j.edgeCount; ++k) {
            if (IsPorchOnlyEdge(segments, j.Point(), j.Neighbour(k))) j.thickness[k] = kPorchEdgeThickness;
        }
    }
}

// The index of the edge from n back to `to`, or -1.
int EdgeTowards(const JunctionNode& n, Point2 to)
{
    for (int s = 0; s < n.edgeCount; ++s) {
        if (SameJunction(n.Neighbour(s), to)) return s;
    }
    return -1;
}

// The first or last vertex of a wall that no other edge meets: its sides
// reach half the wall's width beyond it and a cap closes them. Either end may
// be met from either side of the edge: the edge is drawn from whichever of
// its junctions comes first, so a wall's last vertex can be the near end
// (the free end of a wall whose other end is a T, say).
bool IsFreeWallEnd(const JunctionNode& junction)
{
    return junction.edgeCount == 1 &&
           (junction.endKind == kJunctionWallStart || junction.endKind == kJunctionWallEnd);
}

// p moved back by `distance`, away from `from`.
Point2 Backed(Point2 p, Point2 from, double distance)
{
    return PointAtDistance(p, from, -distance);
}

}  // namespace

std::vector<OutlineLine> BuildOutlineLines(const OutlineSegments& segments)
{
    JunctionList junctions;
    // A junction stands on one vertex or more.
    std::size_t vertices = 0;
    for (const OutlineOwner& owner : segments.Owners()) vertices += owner.segmentCount + 1;
    junctions.Reserve(vertices);
    AddJunctions(segments, junctions);
    AddEdges(segments, junctions);

    // Two sides of each edge, and the odd cap.
    std::vector<OutlineLine> lines;
    lines.reserve(2 * segments.Segments().size());
    for (JunctionNode& j : junctions.Nodes()) {
        for (int c = 0; c < j.edgeCount; ++c) {
            if (!j.open[c]) continue;
            JunctionNode* n = junctions.Find(j.neighbourX[c], j.neighbourY[c]);
            if (!n) continue;
            const int s = EdgeTowards(*n, j.Point());
            if (s < 0) continue;
            SidePoints near = JunctionOffsets(c, j);
            SidePoints far = JunctionOffsets(s, *n);
            // The lines of an edge along a wall stand for that wall, whatever
            // made the junction first (a room, when the wall runs on the
            // room's edge): picking them picks the wall, and they go and
            // come back with it.
            EntityRecord* wall = WallAlongEdge(segments, j.Point(), n->Point());
            EntityRecord* owner = wall ? wall : j.owner;
            // Side 0 at j and side 1 at n lie on one side of the edge.
            const auto add = [&](Point2 from, Point2 to) { lines.push_back({owner, from, to}); };
            if (IsFreeWallEnd(j)) {
                const double h = j.thickness[0] / 2.0;
                near = {Backed(near[0], far[1], h), Backed(near[1], far[0], h)};
                add(near[0], near[1]);
            }
            if (IsFreeWallEnd(*n)) {
                const double h = n->thickness[0] / 2.0;
                far = {Backed(far[0], near[1], h), Backed(far[1], near[0], h)};
                add(far[0], far[1]);
            }
            n->open[s] = 0;
            add(near[0], far[1]);
            add(near[1], far[0]);
        }
    }
    return lines;
}

std::array<float, 4> OutlineLineValues(const OutlineLine& line)
{
    return {float(line.from.x), float(line.from.y), float(line.to.x), float(line.to.y)};
}
