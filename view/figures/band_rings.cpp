/*
 * Builds the rings at a distance to the left and right of a closed ring. OffsetRings first moves
 * each edge to both sides, then crosses the moved edges that meet at each corner. Its corners must
 * come without a repeated closing one, which RingCorners removes; otherwise the closing edge has
 * no length and the corners at its ends stay unmoved.
 */
#include "view/figures/band_rings.h"

#include "geometry/plane_geometry.h"

namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;

// An edge's line moved to either side; none for an edge of no length.
struct MovedEdge {
    bool valid = false;
    Line2 left;
    Line2 right;
};

MovedEdge MoveEdge(Point2 from, Point2 to, double distance)
{
    MovedEdge edge;
    Line2 line;
    if (LineFromPoints(from, to, line) != 0) return edge;
    edge.valid = true;
    OffsetLine(line, kLeft, distance, edge.left);
    OffsetLine(line, kRight, distance, edge.right);
    return edge;
}

Point2 Crossing(const Line2& in, const Line2& out, Point2 corner)
{
    Point2 crossing;
    return IntersectLines(in, out, crossing) == 0 ? crossing : corner;
}

}  // namespace

std::span<const Point2> RingCorners(std::span<const Point2> ring)
{
    if (ring.size() > 1 && ring.front() == ring.back()) return ring.first(ring.size() - 1);
    return ring;
}

BandRings OffsetRings(std::span<const Point2> corners, double distance)
{
    BandRings rings;
    const std::size_t n = corners.size();
    rings.left.reserve(n);
    rings.right.reserve(n);
    // Each edge moved once: edge i runs from corner i to the next.
    std::vector<MovedEdge> edges;
    edges.reserve(n);
    for (std::size_t i = 0; i < n; ++i) edges.push_back(MoveEdge(corners[i], corners[(i + 1) % n], distance));
    for (std::size_t i = 0; i < n; ++i) {
        // The edge that ends at corner i: with n = 4, corner 0 takes edge 3, which runs from
        // corner 3 back to corner 0.
        const MovedEdge& in = edges[(i + n - 1) % n];
        const MovedEdge& out = edges[i];
        // Pushing the corner itself keeps both rings at n points, matching the corners index for
        // index.
        if (!in.valid || !out.valid) {
            rings.left.push_back(corners[i]);
            rings.right.push_back(corners[i]);
            continue;
        }
        rings.left.push_back(Crossing(in.left, out.left, corners[i]));
        rings.right.push_back(Crossing(in.right, out.right, corners[i]));
    }
    return rings;
}
