/*
 * Moves the corners of a closed ring a distance to either side, each to the crossing of its two
 * moved edges. OffsetRings wraps from the last corner to the first, so a repeated closing corner
 * has to be taken off with RingCorners beforehand.
 */
#include "view/band_rings.h"

#include "geometry/plane_geometry.h"

namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;

Point2 MovedCorner(Point2 previous, Point2 corner, Point2 next, int side, double distance)
{
    Line2 in, out, movedIn, movedOut;
    Point2 crossing;
    if (LineFromPoints(previous, corner, in) != 0 || LineFromPoints(corner, next, out) != 0) return corner;
    OffsetLine(in, side, distance, movedIn);
    OffsetLine(out, side, distance, movedOut);
    return IntersectLines(movedIn, movedOut, crossing) == 0 ? crossing : corner;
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
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from running below zero: with n = 4, corner 0
        // gets (0 + 4 - 1) % 4 = 3.
        const Point2 previous = corners[(i + n - 1) % n];
        const Point2 next = corners[(i + 1) % n];
        rings.left.push_back(MovedCorner(previous, corners[i], next, kLeft, distance));
        rings.right.push_back(MovedCorner(previous, corners[i], next, kRight, distance));
    }
    return rings;
}
