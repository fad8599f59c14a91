// The figures that take part in crossings (lines, circles, arcs and curves),
// by number, placed by where their crossings can lie (SnapReach), so that the
// figures that may cross one figure, or that may have a crossing in one box,
// are met without looking at every figure.
//
// Bounded figures live in a few uniform grids of growing cell size, each
// figure in every cell of the finest grid where it spans at most a few cells
// per side that its reach may touch; lines along an axis too long for the
// finest grid, and the endless horizontal and vertical lines, in maps
// ordered by their position; anything else unbounded, too large or not
// finite in a list every query looks at.
#pragma once

#include "model/flat_key_map.h"
#include "model/snap/bucket_fill.h"
#include "model/snap/fetch_ahead.h"
#include "model/snap/id_buckets.h"
#include "model/snap/snap_reach.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <vector>

namespace snap_cells {

// Cell numbers of a grid stay within this, so that a cell's row and column
// fit in one 64-bit key; figures farther out go to a coarser grid.
inline constexpr std::int64_t kDomainCells = std::int64_t(1) << 30;

// The cell of `coordinate`, at least `lo` (also when the coordinate is not a
// number) and at most `hi`.
inline std::int64_t CellAtLeast(double coordinate, double size, std::int64_t lo, std::int64_t hi)
{
    const double cell = std::floor(coordinate / size);
    if (!(cell > double(lo))) return lo;
    return cell < double(hi) ? std::int64_t(cell) : hi;
}
// The cell of `coordinate`, at most `hi` (also when the coordinate is not a
// number) and at least `lo`.
inline std::int64_t CellAtMost(double coordinate, double size, std::int64_t lo, std::int64_t hi)
{
    const double cell = std::floor(coordinate / size);
    if (!(cell < double(hi))) return hi;
    return cell > double(lo) ? std::int64_t(cell) : lo;
}

inline std::uint64_t CellKey(std::int64_t row, std::int64_t column)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(row))) << 32) | std::uint32_t(std::int32_t(column));
}

struct CellRange {
    std::int64_t rowLo, rowHi, columnLo, columnHi;
};
inline constexpr CellRange kDomain{-kDomainCells, kDomainCells, -kDomainCells, kDomainCells};

// Calls `cell(row, column)` for every cell of side `size` within `range`
// that `reach` may touch, row by row, as long as it returns true. Each row
// and each cell takes one from `budget`; false when the budget ran out or
// `cell` asked to stop. Placing and finding a figure both go through here,
// so that a query meets a figure in every cell where their reaches may meet.
template <typename Cell>
bool ForEachCell(const SnapReach& reach, double size, const CellRange& range, std::size_t& budget,
                 Cell&& cell)
{
    const std::int64_t rowLo = CellAtLeast(reach.y0, size, range.rowLo, range.rowHi);
    const std::int64_t rowHi = CellAtMost(reach.y1, size, range.rowLo, range.rowHi);
    for (std::int64_t row = rowLo; row <= rowHi; ++row) {
        if (budget == 0) return false;
        --budget;
        double xlo = 0.0, xhi = 0.0;
        if (!reach.ColumnSpan(double(row) * size, double(row + 1) * size, xlo, xhi)) continue;
        const std::int64_t columnLo = CellAtLeast(xlo, size, range.columnLo, range.columnHi);
        const std::int64_t columnHi = CellAtMost(xhi, size, range.columnLo, range.columnHi);
        for (std::int64_t column = columnLo; column <= columnHi; ++column) {
            if (budget == 0) return false;
            --budget;
            if (reach.form == SnapReach::Form::Circle &&
                !reach.MayMeetBox(SnapReach::OfBox(double(column) * size, double(row) * size,
                                                   double(column + 1) * size, double(row + 1) * size))) {
                continue;
            }
            if (!cell(row, column)) return false;
        }
    }
    return true;
}

}  // namespace snap_cells

class SnapElementIndex {
public:
    // The box a figure was placed with, rounded outward to floats.
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Meets(const Box& other) const
        {
            return !(x1 < other.x0 || other.x1 < x0 || y1 < other.y0 || other.y1 < y0);
        }
    };
    static Box OuterBox(const SnapReach& reach);

    // The side of the finest grid's cells; taken only while nothing is placed.
    void SetBaseCell(double size);
    double BaseCell() const { return baseCell_; }
    void Reserve(std::size_t figures);

    // Places figure `id` (numbers are the caller's, small and reused).
    void Insert(std::uint32_t id, const SnapReach& reach);
    // Places many figures at once, each cell growing once: forEachId(visit)
    // calls visit(id) for each of them, reachOf(id) gives a figure's reach.
    template <typename ForEachId, typename ReachOf>
    void InsertMany(ForEachId&& forEachId, ReachOf&& reachOf);
    // Takes a placed figure out, from where it was placed (its record's
    // values are not read again).
    void Remove(std::uint32_t id);
    void Clear();
    const Box& BoxOf(std::uint32_t id) const { return placements_[id].box; }

    // Calls visit(id) for every placed figure whose reach may meet `reach`;
    // a figure may be met more than once. Figures of the grids whose boxes
    // miss the reach's box are mostly left out, the others need not be.
    template <typename F>
    void ForEachNear(const SnapReach& reach, F&& visit) const;

private:
    static constexpr int kLevels = 10;
    enum class Place : std::uint8_t { None, Grid, Horizontal, Vertical, Everywhere };
    struct Placement {
        Box box;
        Place place = Place::None;
        std::uint8_t level = 0;
    };
    // A box within one cell, in 16ths of the cell's side from its corner,
    // clamped to the cell (StepInCell), in two bytes: two boxes that meet
    // anywhere meet in these steps too.
    static constexpr unsigned kBoxSteps = 16;
    struct CellBox {
        std::uint8_t x = 0, y = 0;  // the first step in the low half, the last in the high
        // Without a branch: a cell's scan then takes one that is seldom taken.
        bool Meets(const CellBox& other) const { return (Overlap(x, other.x) & Overlap(y, other.y)) != 0; }
        static unsigned Overlap(std::uint8_t a, std::uint8_t b)
        {
            return unsigned((a & 0xF) <= (b >> 4)) & unsigned((b & 0xF) <= (a >> 4));
        }
    };
    static CellBox InCell(const Box& box, std::int64_t row, std::int64_t column, double size);
    // A figure in a cell's list, with its box there, so that a query turns
    // away most figures of a cell without reading anything about them: six
    // bytes.
    using CellEntry = IdWith<CellBox>;
    // One grid: its occupied cells (a cell once occupied stays, perhaps
    // empty), each listing the figures whose reach may touch it, and the
    // range of rows and columns they span.
    struct Grid {
        FlatKeyMap cellByKey;
        IdBuckets<CellEntry> cells;
        std::size_t placed = 0;
        std::int64_t rowMin = 0, rowMax = -1, columnMin = 0, columnMax = -1;
    };
    using LineMap = std::multimap<double, std::uint32_t>;

    double CellSize(int level) const { return std::ldexp(baseCell_, 4 * level); }
    // Where a figure goes; a figure for a map or the list goes there at once,
    // one for a grid gets its level (its cells are the caller's to fill).
    const Placement& Decide(std::uint32_t id, const SnapReach& reach);
    std::uint32_t CellFor(Grid& grid, std::int64_t row, std::int64_t column);  // made when missing
    template <typename Cell>
    void ForEachCellOf(const Placement& placement, const SnapReach& reach, Cell&& cell) const
    {
        std::size_t budget = std::numeric_limits<std::size_t>::max();
        snap_cells::ForEachCell(reach, CellSize(placement.level), snap_cells::kDomain, budget,
                                [&](std::int64_t row, std::int64_t column) {
                                    cell(row, column);
                                    return true;
                                });
    }
    template <typename F>
    void VisitGrid(int level, const SnapReach& reach, F&& visit) const;
    static void EraseFromMap(LineMap& map, double key, std::uint32_t id);

    double baseCell_ = 2048.0;
    std::vector<Placement> placements_;
    std::array<Grid, kLevels> grids_;
    LineMap horizontal_;  // keyed by the middle of the strip's y range
    LineMap vertical_;    // keyed by the middle of the strip's x range
    double horizontalMargin_ = 0.0;
    double verticalMargin_ = 0.0;
    std::vector<std::uint32_t> everywhere_;
};

// The cells of one grid that the reach may touch, within the rows and columns
// the grid occupies. A reach that would take more probes than the grid has
// cells (an endless line, a huge figure) looks at every cell instead.
template <typename F>
void SnapElementIndex::VisitGrid(int level, const SnapReach& reach, F&& visit) const
{
    const Grid& grid = grids_[level];
    const snap_cells::CellRange occupied{grid.rowMin, grid.rowMax, grid.columnMin, grid.columnMax};
    const double size = CellSize(level);
    const Box window = OuterBox(reach);
    std::size_t budget = grid.cells.size() + 4;
    const bool probed =
        snap_cells::ForEachCell(reach, size, occupied, budget, [&](std::int64_t row, std::int64_t column) {
            const std::uint32_t cell = grid.cellByKey.Find(snap_cells::CellKey(row, column));
            if (cell != FlatKeyMap::kNone) {
                const CellBox part = InCell(window, row, column, size);
                for (const CellEntry& entry : grid.cells.Ids(cell)) {
                    if (entry.beside.Meets(part)) visit(entry.Id());
                }
            }
            return true;
        });
    // Figures met before the budget ran out are met again: the caller turns
    // them away.
    if (!probed) {
        for (std::uint32_t cell = 0; cell < grid.cells.size(); ++cell) {
            for (const CellEntry& entry : grid.cells.Ids(cell)) visit(entry.Id());
        }
    }
}

template <typename F>
void SnapElementIndex::ForEachNear(const SnapReach& reach, F&& visit) const
{
    for (int level = 0; level < kLevels; ++level) {
        if (grids_[level].placed > 0) VisitGrid(level, reach, visit);
    }
    const auto visitRange = [&](const LineMap& lines, double lo, double hi) {
        if (lines.empty()) return;
        const auto end = lines.upper_bound(hi);
        for (auto it = lines.lower_bound(lo); it != end; ++it) visit(it->second);
    };
    visitRange(horizontal_, reach.y0 - horizontalMargin_, reach.y1 + horizontalMargin_);
    visitRange(vertical_, reach.x0 - verticalMargin_, reach.x1 + verticalMargin_);
    for (std::uint32_t id : everywhere_) visit(id);
}

template <typename ForEachId, typename ReachOf>
void SnapElementIndex::InsertMany(ForEachId&& forEachId, ReachOf&& reachOf)
{
    // The cells of every figure are counted first, so that each cell gets
    // its room at once, and then found again to be filled: a figure often
    // touches several cells, and a list of them all would be the largest
    // thing an opened drawing holds while it is placed. The figures come in
    // no order in space: each cell look-up is fetched ahead, so that on grids
    // larger than the cache the misses overlap.
    struct CellOfLevel {
        std::int64_t row, column;
        int level;
    };
    std::array<std::vector<std::uint32_t>, kLevels> counts;
    FetchAhead<CellOfLevel> toCount;
    const auto count = [&](const CellOfLevel& c) {
        std::vector<std::uint32_t>& count = counts[c.level];
        const std::uint32_t cell = CellFor(grids_[c.level], c.row, c.column);
        if (cell >= count.size()) count.resize(std::size_t(cell) + 1);
        ++count[cell];
    };
    forEachId([&](std::uint32_t id) {
        const SnapReach reach = reachOf(id);
        const Placement& placement = Decide(id, reach);
        if (placement.place != Place::Grid) return;
        const int level = placement.level;
        const FlatKeyMap& cellByKey = grids_[level].cellByKey;
        ForEachCellOf(placement, reach, [&](std::int64_t row, std::int64_t column) {
            cellByKey.FetchHome(snap_cells::CellKey(row, column));
            toCount.Push({row, column, level}, count);
        });
    });
    toCount.Drain(count);
    for (int level = 0; level < kLevels; ++level) grids_[level].cells.EnsureRoom(counts[level]);
    std::vector<BucketFill<CellEntry>> fills;
    fills.reserve(kLevels);
    for (Grid& grid : grids_) fills.emplace_back(grid.cellByKey, grid.cells);
    forEachId([&](std::uint32_t id) {
        const Placement& placement = placements_[id];
        if (placement.place != Place::Grid) return;
        BucketFill<CellEntry>& fill = fills[placement.level];
        const double size = CellSize(placement.level);
        ForEachCellOf(placement, reachOf(id), [&](std::int64_t row, std::int64_t column) {
            fill.Push(snap_cells::CellKey(row, column), {id, InCell(placement.box, row, column, size)});
        });
    });
    for (BucketFill<CellEntry>& fill : fills) fill.Finish();
}
