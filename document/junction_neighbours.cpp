#include "document/junction_neighbours.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kShortestEdge = 0.5;

bool OnSegment(Point2 p, Point2 first, Point2 second)
{
    return PointOnSegment(p, first, second) == 0;
}

// The candidates of one search, dropped ones kept in place: they still count
// towards the limit, as the found points did in the fixed arrays.
class Candidates {
public:
    explicit Candidates(Point2 q) : q_(q) {}

    void Take(Point2 p)
    {
        if (points_.size() >= std::size_t(kMaxJunctionEdges)) return;
        if (std::hypot(p.x - q_.x, p.y - q_.y) < kShortestEdge) return;
        for (const Point2 held : points_) {
            if (SameJunction(held, p)) return;
        }
        points_.push_back(p);
        kept_.push_back(true);
    }

    // A kept candidate that lies between q and another kept one drops that
    // one (the nearer point of a direction stays); one drop per candidate.
    void DropFarther()
    {
        for (std::size_t c = 0; c < points_.size(); ++c) {
            if (!kept_[c]) continue;
            for (std::size_t d = 0; d < points_.size(); ++d) {
                if (d == c || !kept_[d] || !OnSegment(points_[c], q_, points_[d])) continue;
                kept_[d] = false;
                break;
            }
        }
    }

    std::vector<Point2> Kept() const
    {
        std::vector<Point2> kept;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (kept_[i]) kept.push_back(points_[i]);
        }
        return kept;
    }

private:
    Point2 q_;
    std::vector<Point2> points_;
    std::vector<bool> kept_;
};

}  // namespace

std::vector<Point2> FindJunctionNeighbours(const OutlineSegments& segments, Point2 q)
{
    Candidates candidates(q);
    segments.ForEachSegmentNear(q, [&](const OutlineSegment& s) {
        if (SameJunction(s.first, q)) {
            candidates.Take(s.second);
        } else if (SameJunction(s.second, q)) {
            candidates.Take(s.first);
        } else if (OnSegment(q, s.first, s.second)) {
            candidates.Take(s.first);
            candidates.Take(s.second);
        }
    });
    candidates.DropFarther();

    // Vertices between q and a candidate (a wall ending on the middle of
    // another) become the nearer candidates of that direction.
    for (const Point2 k : candidates.Kept()) {
        segments.ForEachVertexNear(q, k, [&](Point2 v) {
            if (!SameJunction(v, q) && !SameJunction(v, k) && OnSegment(v, q, k)) candidates.Take(v);
        });
    }
    candidates.DropFarther();
    return candidates.Kept();
}

bool IsPorchOnlyEdge(const OutlineSegments& segments, Point2 a, Point2 b)
{
    const std::vector<OutlineOwner>& owners = segments.Owners();
    const OutlineSegment* longest = nullptr;
    double longestLength = 0.0;
    segments.ForEachSegmentNear(a, [&](const OutlineSegment& s) {
        if (!owners[s.owner].room || !OnSegment(a, s.first, s.second) || !OnSegment(b, s.first, s.second))
            return;
        const double length = std::hypot(s.second.x - s.first.x, s.second.y - s.first.y);
        if (!longest || length > longestLength) {
            longest = &s;
            longestLength = length;
        }
    });
    if (!longest || owners[longest->owner].roomType != 0) return false;

    // Only rooms with an edge through a or b can share the edge. Each is
    // walked whole, its counter running on from segment to segment.
    std::vector<std::uint32_t> touched;
    for (const Point2 end : {a, b}) {
        segments.ForEachSegmentNear(end, [&](const OutlineSegment& s) {
            if (owners[s.owner].room && OnSegment(end, s.first, s.second)) touched.push_back(s.owner);
        });
    }
    for (const std::uint32_t index : touched) {
        const OutlineOwner& room = owners[index];
        if (room.roomType == 0) continue;
        int counter = 0;
        for (std::uint32_t i = 0; i < room.segmentCount; ++i) {
            const OutlineSegment& s = segments.Segments()[room.firstSegment + i];
            counter += int(OnSegment(a, s.first, s.second)) + int(OnSegment(b, s.first, s.second));
            if (counter == 0) continue;
            counter = int(OnSegment(s.first, a, b)) + int(OnSegment(s.second, a, b));
            if (counter != 0) return false;
        }
    }
    return true;
}

EntityRecord* WallAlongEdge(const OutlineSegments& segments, Point2 a, Point2 b)
{
    const std::vector<OutlineOwner>& owners = segments.Owners();
    const OutlineSegment* first = nullptr;
    // The search yields segments in walk order.
    segments.ForEachSegmentNear(a, [&](const OutlineSegment& s) {
        if (first || owners[s.owner].room || !OnSegment(a, s.first, s.second) ||
            !OnSegment(b, s.first, s.second))
            return;
        first = &s;
    });
    return first ? owners[first->owner].record : nullptr;
}
