// A uniform grid of snap points, by number: the points a search strictly
// within a radius may find are met by looking only at the cells the radius
// reaches.
#pragma once

#include "model/flat_key_map.h"
#include "model/snap/bucket_fill.h"
#include "model/snap/cell_steps.h"
#include "model/snap/fetch_ahead.h"
#include "model/snap/id_buckets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class SnapPointGrid {
public:
    // Searches look within 100 mm (200 mm for grips); a cell of this size keeps
    // such a search to one to four cells, and holds enough points of a sparse
    // drawing that the cells are not mostly lists of one.
    static constexpr double kDefaultCell = 1024.0;

    // The side of the cells; taken only while the grid is empty.
    void SetCellSize(double size);
    double CellSize() const { return cellSize_; }
    void Reserve(std::size_t points, std::size_t cells);

    void Insert(std::uint32_t id, float x, float y);
    // Inserts many points at once, each cell growing once: forEachId(visit)
    // calls visit(id) for each of them (it is called twice), positionOf(id)
    // gives a point's (x, y).
    template <typename ForEachId, typename PositionOf>
    void InsertMany(ForEachId&& forEachId, PositionOf&& positionOf);
    void Erase(std::uint32_t id, float x, float y);
    // A point with the position it was inserted at.
    struct Placed {
        std::uint32_t id;
        float x, y;
    };
    // Erase for each of the points.
    void EraseMany(std::span<const Placed> points);
    void Clear();
    bool empty() const { return count_ == 0; }

    // Calls visit(id) for every point within the square of side 2 reach
    // about (x, y), and perhaps for others: those of the cells the square
    // touches that lie close to it (when the square holds more cells than the
    // grid has, every point), and every point too far out for a cell.
    // `reach` may shrink as the caller finds nearer points.
    template <typename Visit>
    void VisitNear(double x, double y, const double& reach, Visit&& visit) const;

private:
    using CellKey = std::uint64_t;
    // Cell numbers fit in 32 bits up to this far from the origin.
    static constexpr double kGridReach = 2.0e11;

    std::int64_t CellNumber(double coordinate) const
    {
        return static_cast<std::int64_t>(std::floor(coordinate / cellSize_));
    }
    static CellKey PackCell(std::int64_t ix, std::int64_t iy)
    {
        return (std::uint64_t(std::uint32_t(std::int32_t(ix))) << 32) | std::uint32_t(std::int32_t(iy));
    }
    // A point in a cell's list, with its position there in 256ths of the
    // cell's side (StepInCell), so that a search reads only the points that
    // lie about the square it looks in: six bytes.
    using Steps = std::uint8_t;
    struct PlaceInCell {
        Steps x, y;
    };
    using CellEntry = IdWith<PlaceInCell>;
    static constexpr unsigned kSteps = 256;
    static constexpr Steps kFirstStep = 0, kLastStep = kSteps - 1;
    Steps StepOf(double coordinate, std::int64_t cell, Steps ifNotNumber) const
    {
        return Steps(StepInCell<kSteps>(coordinate, double(cell) * cellSize_, StepsPerUnit<kSteps>(cellSize_),
                                        ifNotNumber));
    }

    bool CellOf(double x, double y, CellKey& key) const;
    // The entry of point `id` at (x, y) in its cell.
    CellEntry EntryOf(std::uint32_t id, double x, double y) const
    {
        return {id, {StepOf(x, CellNumber(x), kFirstStep), StepOf(y, CellNumber(y), kFirstStep)}};
    }
    std::uint32_t CellFor(CellKey key);  // made when missing

    double cellSize_ = kDefaultCell;
    FlatKeyMap cellByKey_;
    IdBuckets<CellEntry> cells_;
    // Points too far out for a cell number (or not finite); every search
    // looks at them.
    std::vector<std::uint32_t> outside_;
    std::size_t count_ = 0;
};

template <typename Visit>
void SnapPointGrid::VisitNear(double x, double y, const double& reach, Visit&& visit) const
{
    for (std::uint32_t id : outside_) visit(id);
    if (cells_.size() == 0) return;
    const double x0 = std::max(x - reach, -kGridReach), x1 = std::min(x + reach, kGridReach);
    const double y0 = std::max(y - reach, -kGridReach), y1 = std::min(y + reach, kGridReach);
    if (!(x0 <= x1 && y0 <= y1)) return;
    const std::int64_t ix0 = CellNumber(x0), ix1 = CellNumber(x1);
    const std::int64_t iy0 = CellNumber(y0), iy1 = CellNumber(y1);
    const double cellsInSquare = double(ix1 - ix0 + 1) * double(iy1 - iy0 + 1);
    if (cellsInSquare > double(cells_.size())) {
        // A radius wider than the drawing: looking at every occupied cell is cheaper.
        for (std::uint32_t cell = 0; cell < cells_.size(); ++cell) {
            for (const CellEntry& entry : cells_.Ids(cell)) visit(entry.Id());
        }
        return;
    }
    for (std::int64_t iy = iy0; iy <= iy1; ++iy) {
        for (std::int64_t ix = ix0; ix <= ix1; ++ix) {
            const std::uint32_t cell = cellByKey_.Find(PackCell(ix, iy));
            if (cell == FlatKeyMap::kNone) continue;
            // The square as it is when the cell is reached: it only shrinks.
            const Steps left = StepOf(x - reach, ix, kFirstStep), right = StepOf(x + reach, ix, kLastStep);
            const Steps bottom = StepOf(y - reach, iy, kFirstStep), top = StepOf(y + reach, iy, kLastStep);
            for (const CellEntry& entry : cells_.Ids(cell)) {
                // One branch, which is seldom taken, in place of four that
                // go either way.
                const PlaceInCell& at = entry.beside;
                if ((at.x >= left) & (at.x <= right) & (at.y >= bottom) & (at.y <= top)) visit(entry.Id());
            }
        }
    }
}

template <typename ForEachId, typename PositionOf>
void SnapPointGrid::InsertMany(ForEachId&& forEachId, PositionOf&& positionOf)
{
    // The points come in no order in space: each cell look-up is fetched
    // ahead, so that on a grid larger than the cache the misses overlap.
    std::vector<std::uint32_t> counts(cells_.size());
    FetchAhead<CellKey> toCount;
    const auto count = [&](CellKey key) {
        const std::uint32_t cell = CellFor(key);
        if (cell >= counts.size()) counts.resize(std::size_t(cell) + 1);
        ++counts[cell];
    };
    forEachId([&](std::uint32_t id) {
        const auto [x, y] = positionOf(id);
        CellKey key = 0;
        if (!CellOf(x, y, key)) return;
        cellByKey_.FetchHome(key);
        toCount.Push(key, count);
    });
    toCount.Drain(count);
    cells_.EnsureRoom(counts);
    BucketFill<CellEntry> fill(cellByKey_, cells_);
    forEachId([&](std::uint32_t id) {
        const auto [x, y] = positionOf(id);
        ++count_;
        CellKey key = 0;
        if (CellOf(x, y, key)) {
            fill.Push(key, EntryOf(id, x, y));
        } else {
            outside_.push_back(id);
        }
    });
    fill.Finish();
}
