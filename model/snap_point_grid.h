// A uniform grid of snap points that answers "the nearest accepted point
// strictly within a radius" by looking only at the cells the radius reaches.
// The answer is the one a walk of the whole list in registration order gives:
// the smallest distance (as PointDistance computes it), ties to the point
// registered first.
#pragma once

#include "model/flat_key_map.h"
#include "model/snap_point.h"

#include <cstdint>
#include <functional>
#include <vector>

using SnapPointFilter = std::function<bool(const SnapPoint&)>;

class SnapPointGrid {
public:
    void Insert(const SnapPoint* point);
    void Erase(const SnapPoint* point);
    void Clear();
    SnapHit Nearest(double x, double y, double radius, const SnapPointFilter& accept) const;

private:
    using CellKey = std::uint64_t;
    static bool CellOf(double x, double y, CellKey& key);

    // The occupied cells (a cell once occupied stays, perhaps empty) and
    // where each one is in `cells_`.
    FlatKeyMap cellByKey_;
    std::vector<std::vector<const SnapPoint*>> cells_;
    // Points too far out for a cell number (or not finite); every search
    // looks at them.
    std::vector<const SnapPoint*> outside_;
};
