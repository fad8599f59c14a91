#include "platform/qt/qt_mitred_ring.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Direction {
    int x = 0;  // -1, 0 or 1
    int y = 0;
};

Direction EdgeDirection(IntPoint from, IntPoint to)
{
    return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
}

// The ring's corners moved `distance` to the left of its direction (y down),
// each by both edges that meet there.
std::vector<QPointF> SideRing(std::span<const IntPoint> corners, const std::vector<Direction>& edges,
                              double distance)
{
    const std::size_t n = corners.size();
    std::vector<QPointF> side(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Direction in = edges[(i + n - 1) % n];
        const Direction out = edges[i];
        // The left normal of (x, y) is (y, -x); the two edges are square, so
        // the crossing of the moved edges is the corner moved by both.
        side[i] = QPointF(corners[i].x + distance * (in.y + out.y), corners[i].y - distance * (in.x + out.x));
    }
    return side;
}

// Whether two edges of a ring along the axes share a point.
bool EdgesMeet(QPointF a0, QPointF a1, QPointF b0, QPointF b1)
{
    return std::max(std::min(a0.x(), a1.x()), std::min(b0.x(), b1.x())) <=
               std::min(std::max(a0.x(), a1.x()), std::max(b0.x(), b1.x())) &&
           std::max(std::min(a0.y(), a1.y()), std::min(b0.y(), b1.y())) <=
               std::min(std::max(a0.y(), a1.y()), std::max(b0.y(), b1.y()));
}

bool IsSimple(const std::vector<QPointF>& ring)
{
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each edge against the later ones that do not share a corner with it.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (EdgesMeet(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<QPolygonF> MitredRingOutline(std::span<const IntPoint> ring, int width)
{
    if (ring.size() < 5 || ring.front() != ring.back() || width < 2) return std::nullopt;
    const std::span<const IntPoint> corners = ring.first(ring.size() - 1);
    const std::size_t n = corners.size();
    std::vector<Direction> edges(n);
    for (std::size_t i = 0; i < n; ++i) {
        const IntPoint from = corners[i];
        const IntPoint to = corners[(i + 1) % n];
        if (from.x != to.x && from.y != to.y) return std::nullopt;
        const long long length =
            std::abs(static_cast<long long>(to.x) - from.x) + std::abs(static_cast<long long>(to.y) - from.y);
        if (length <= width) return std::nullopt;
        edges[i] = EdgeDirection(from, to);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Direction in = edges[(i + n - 1) % n];
        const Direction out = edges[i];
        if (in.x * out.x + in.y * out.y != 0) return std::nullopt;
    }
    const double half = width / 2.0;
    const std::vector<QPointF> left = SideRing(corners, edges, half);
    const std::vector<QPointF> right = SideRing(corners, edges, -half);
    // A rectangle's sides cannot fold over once its edges are longer than
    // the width.
    if (n > 4 && !(IsSimple(left) && IsSimple(right))) return std::nullopt;
    // Both rings closed in one polygon; the step from one to the other and
    // back cancels in the odd-even fill.
    QPolygonF outline;
    outline.reserve(int(2 * n + 2));
    for (const QPointF& p : left) outline.append(p);
    outline.append(left.front());
    for (const QPointF& p : right) outline.append(p);
    outline.append(right.front());
    return outline;
}
