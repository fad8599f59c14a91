#include "symbols/opening_edge_walk.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAtStartVertex = 0.01;
constexpr double kShortestEdge = 0.5;

double Distance(Point2 a, Point2 b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point `distance` from `from` towards `to` (at least 0.5 mm apart).
Point2 Along(Point2 from, Point2 to, double distance)
{
    const double length = Distance(from, to);
    return {from.x + distance * (to.x - from.x) / length, from.y + distance * (to.y - from.y) / length};
}

// The corners from the start vertex of edge `edgeIndex` round the ring, the
// ones within 0.5 mm of the corner kept before passed over.
std::vector<Point2> CornersFrom(std::span<const float> ring, int edgeIndex)
{
    const std::size_t vertices = ring.size() / 2;
    if (vertices < 3 || edgeIndex < 0 || std::size_t(edgeIndex) + 1 >= vertices) return {};
    const std::size_t corners = vertices - 1;  // the closing vertex repeats the first
    std::vector<Point2> kept;
    for (std::size_t k = 0; k < corners; ++k) {
        const std::size_t i = (std::size_t(edgeIndex) + k) % corners;
        const Point2 p{ring[2 * i], ring[2 * i + 1]};
        // Written so that a corner that is not a number is passed over too.
        if (kept.empty() || Distance(kept.back(), p) >= kShortestEdge) kept.push_back(p);
    }
    while (kept.size() > 1 && !(Distance(kept.back(), kept.front()) >= kShortestEdge)) kept.pop_back();
    return kept;
}

}  // namespace

OpeningWalk WalkOpeningAlongRoom(std::span<const float> ring, int edgeIndex, int wallsSpanned,
                                 double startDistance, double lengthFromEndWall)
{
    const std::vector<Point2> r = CornersFrom(ring, edgeIndex);
    if (r.size() < 2) return {};
    const int corners = int(r.size());
    const auto corner = [&](int k) { return r[std::size_t(k % corners)]; };
    OpeningWalk walk;
    walk.points.push_back(startDistance <= kAtStartVertex ? r[0] : Along(r[0], r[1], startDistance));
    if (wallsSpanned <= 0) {
        walk.points.push_back(Along(r[0], r[1], startDistance + lengthFromEndWall));
        return walk;
    }
    const int m = std::min(wallsSpanned, corners - 1);
    if (m + 2 > kMaxOpeningPoints) return {{}, true};
    for (int k = 1; k <= m; ++k) walk.points.push_back(corner(k));
    walk.points.push_back(Along(corner(m), corner(m + 1), lengthFromEndWall));
    return walk;
}
