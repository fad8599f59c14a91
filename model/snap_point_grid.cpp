#include "model/snap_point_grid.h"

#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Searches look within 100 mm (200 mm for grips); a cell of this size keeps
// such a search to one to four cells, and holds enough points of a sparse
// drawing that the cells are not mostly lists of one.
constexpr double kCellSize = 1024.0;
// Cell numbers fit in 32 bits up to this far from the origin.
constexpr double kGridReach = 2.0e11;

std::int64_t CellNumber(double coordinate)
{
    return static_cast<std::int64_t>(std::floor(coordinate / kCellSize));
}

std::uint64_t PackCell(std::int64_t ix, std::int64_t iy)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(ix))) << 32) | std::uint32_t(std::int32_t(iy));
}

void EraseFrom(std::vector<const SnapPoint*>& points, const SnapPoint* point)
{
    const auto it = std::find(points.begin(), points.end(), point);
    if (it == points.end()) return;
    *it = points.back();
    points.pop_back();
}

// Keeps `best` as the search's winner so far: strictly nearer, or as near
// and registered earlier.
void Consider(const SnapPoint* point, double x, double y, const SnapPointFilter& accept, SnapHit& best)
{
    // The distance is at least the larger axis difference: most points are
    // turned away before the square root.
    if (std::fabs(point->x - x) > best.distance || std::fabs(point->y - y) > best.distance) return;
    double distance = 0.0;
    PointDistance({point->x, point->y}, {x, y}, distance);
    if (!(distance <= best.distance)) return;  // also drops a distance that is not a number
    if (distance == best.distance && (!best.point || best.point->order < point->order)) return;
    if (!accept(*point)) return;
    best = {point, distance};
}

}  // namespace

bool SnapPointGrid::CellOf(double x, double y, CellKey& key)
{
    if (!(std::fabs(x) <= kGridReach && std::fabs(y) <= kGridReach)) return false;
    key = PackCell(CellNumber(x), CellNumber(y));
    return true;
}

void SnapPointGrid::Insert(const SnapPoint* point)
{
    CellKey key = 0;
    if (CellOf(point->x, point->y, key)) {
        const std::uint32_t cell = cellByKey_.Insert(key, std::uint32_t(cells_.size()));
        if (cell == cells_.size()) cells_.emplace_back();
        cells_[cell].push_back(point);
    } else {
        outside_.push_back(point);
    }
}

void SnapPointGrid::Erase(const SnapPoint* point)
{
    CellKey key = 0;
    if (!CellOf(point->x, point->y, key)) {
        EraseFrom(outside_, point);
        return;
    }
    const std::uint32_t cell = cellByKey_.Find(key);
    if (cell != FlatKeyMap::kNone) EraseFrom(cells_[cell], point);
}

void SnapPointGrid::Clear()
{
    cellByKey_.Clear();
    cells_.clear();
    outside_.clear();
}

SnapHit SnapPointGrid::Nearest(double x, double y, double radius, const SnapPointFilter& accept) const
{
    SnapHit best{nullptr, radius};
    if (!(radius > 0.0) || !std::isfinite(x) || !std::isfinite(y)) return {};
    for (const SnapPoint* point : outside_) Consider(point, x, y, accept, best);

    // Rounding may put a point whose distance comes out just below the radius
    // a hair outside the square of the radius: widen the square a little.
    const double reach = radius * (1.0 + 1e-9) + 1e-6;
    const double x0 = std::max(x - reach, -kGridReach), x1 = std::min(x + reach, kGridReach);
    const double y0 = std::max(y - reach, -kGridReach), y1 = std::min(y + reach, kGridReach);
    if (x0 > x1 || y0 > y1) return best.point ? best : SnapHit{};
    const std::int64_t ix0 = CellNumber(x0), ix1 = CellNumber(x1);
    const std::int64_t iy0 = CellNumber(y0), iy1 = CellNumber(y1);
    const double cellsInSquare = double(ix1 - ix0 + 1) * double(iy1 - iy0 + 1);
    if (cellsInSquare > double(cells_.size())) {
        // A radius wider than the drawing: looking at every occupied cell is cheaper.
        for (const std::vector<const SnapPoint*>& points : cells_) {
            for (const SnapPoint* point : points) Consider(point, x, y, accept, best);
        }
    } else {
        for (std::int64_t iy = iy0; iy <= iy1; ++iy) {
            for (std::int64_t ix = ix0; ix <= ix1; ++ix) {
                const std::uint32_t cell = cellByKey_.Find(PackCell(ix, iy));
                if (cell == FlatKeyMap::kNone) continue;
                for (const SnapPoint* point : cells_[cell]) Consider(point, x, y, accept, best);
            }
        }
    }
    return best.point ? best : SnapHit{};
}
