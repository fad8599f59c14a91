#include "view/pick_index.h"

#include "model/entity_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The finest cells hold about this many parts where the drawing is.
constexpr double kPartsPerCell = 8.0;
constexpr double kSmallestCell = 256.0;
constexpr double kLargestFinestCell = 1048576.0;
// Below this many parts any cell size does.
constexpr std::size_t kFewParts = 64;
// Parts appended since the index was built, beyond half of those it was
// built with and this many more, make it build anew.
constexpr std::size_t kGrowthSlack = 4096;
// Cell numbers fit in 32 bits up to this far from the origin.
constexpr double kGridReach = 2.0e11;

std::int64_t CellNumber(double coordinate, double cellSize)
{
    return static_cast<std::int64_t>(std::floor(coordinate / cellSize));
}

// Keys in row-major order: sorting them sorts the cells row by row.
std::uint64_t PackCell(std::int64_t column, std::int64_t row)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(row) ^ INT32_MIN)) << 32) |
           std::uint32_t(std::int32_t(column) ^ INT32_MIN);
}
std::int64_t ColumnOf(std::uint64_t key)
{
    return std::int32_t(std::uint32_t(key) ^ std::uint32_t(INT32_MIN));
}
std::int64_t RowOf(std::uint64_t key)
{
    return std::int32_t(std::uint32_t(key >> 32) ^ std::uint32_t(INT32_MIN));
}

// The value at the given fraction of the sorted values (which it reorders).
double Quantile(std::vector<double>& values, double fraction)
{
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The finest cell: a power of two (the smallest cell is one) holding about
// kPartsPerCell of the parts in the box of the middle 90 % of their centres.
// Cells of powers of two make the cell arithmetic below exact.
double FinestCell(std::vector<double>& xs, std::vector<double>& ys)
{
    if (xs.size() < kFewParts) return 4.0 * kSmallestCell;
    const double width = std::max(1.0, Quantile(xs, 0.95) - Quantile(xs, 0.05));
    const double height = std::max(1.0, Quantile(ys, 0.95) - Quantile(ys, 0.05));
    const double density = 0.81 * double(xs.size()) / (width * height);
    const double side = std::clamp(std::sqrt(kPartsPerCell / density), kSmallestCell, kLargestFinestCell);
    return kSmallestCell * std::exp2(std::round(std::log2(side / kSmallestCell)));
}

struct CellRange {
    std::int64_t c0, c1, r0, r1;
};

CellRange CellsOf(const PickReach& r, double cellSize)
{
    return {CellNumber(r.minX, cellSize), CellNumber(r.maxX, cellSize), CellNumber(r.minY, cellSize),
            CellNumber(r.maxY, cellSize)};
}

template <typename Grid>
void Extend(Grid& grid, const CellRange& cells)
{
    if (grid.columnMin > grid.columnMax) {
        grid.columnMin = cells.c0;
        grid.columnMax = cells.c1;
        grid.rowMin = cells.r0;
        grid.rowMax = cells.r1;
        return;
    }
    grid.columnMin = std::min(grid.columnMin, cells.c0);
    grid.columnMax = std::max(grid.columnMax, cells.c1);
    grid.rowMin = std::min(grid.rowMin, cells.r0);
    grid.rowMax = std::max(grid.rowMax, cells.r1);
}

}  // namespace

// A query in one grid: the box, and the cells it meets.
struct PickIndex::Cells {
    PickBox box;
    Point2 cursor;
    double tolerance = 0.0;
    double cellSize = 0.0;
    std::int64_t c0 = 0, c1 = -1, r0 = 0, r1 = -1;
};

void PickIndex::Update(const EntityList& list)
{
    if (&list != list_ || list.revision() != revision_) {
        Rebuild(list);
        return;
    }
    if (list.last() == lastSeen_) return;
    // Only appended records are new: the one seen last is still in the list.
    std::vector<EntityRecord*> fresh;
    for (EntityRecord* r = list.last(); r != lastSeen_; r = r->prev) {
        if (!r) {
            Rebuild(list);
            return;
        }
        fresh.push_back(r);
    }
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) Append(**it);
    lastSeen_ = list.last();
    if (grownParts_ > packedParts_ / 2 + kGrowthSlack) Rebuild(list);
}

int PickIndex::LevelOf(const PickReach& r) const
{
    if (r.test == PickReach::Test::Always) return -1;
    const double size = std::max(double(r.maxX) - r.minX, double(r.maxY) - r.minY);
    const bool nearby =
        std::max({std::fabs(r.minX), std::fabs(r.minY), std::fabs(r.maxX), std::fabs(r.maxY)}) <= kGridReach;
    if (!nearby) return -1;
    for (int level = 0; level < kLevels; ++level) {
        if (size <= std::ldexp(finestCell_, level)) return level;
    }
    return -1;
}

void PickIndex::Rebuild(const EntityList& list)
{
    entries_.clear();
    everywhere_.clear();
    std::vector<Placed> parts;
    std::vector<PickReach> reaches;
    std::vector<double> xs, ys;
    for (EntityRecord* r = list.first(); r; r = r->next) {
        PickReachesOf(*r, reaches);
        if (reaches.empty()) continue;
        for (const PickReach& reach : reaches) {
            parts.push_back({reach, std::uint32_t(entries_.size())});
            if (reach.test == PickReach::Test::Always) continue;
            xs.push_back((double(reach.minX) + reach.maxX) / 2);
            ys.push_back((double(reach.minY) + reach.maxY) / 2);
        }
        entries_.push_back(r);
    }
    finestCell_ = FinestCell(xs, ys);

    // Each part in each cell it lies in, by grid and cell key.
    std::vector<std::vector<std::pair<std::uint64_t, Placed>>> byLevel(kLevels);
    for (const Placed& part : parts) {
        const int level = LevelOf(part.reach);
        if (level < 0) {
            everywhere_.push_back(part);
            continue;
        }
        const CellRange cells = CellsOf(part.reach, std::ldexp(finestCell_, level));
        for (std::int64_t row = cells.r0; row <= cells.r1; ++row) {
            for (std::int64_t c = cells.c0; c <= cells.c1; ++c)
                byLevel[std::size_t(level)].push_back({PackCell(c, row), part});
        }
    }
    packed_.assign(kLevels, PackedGrid{});
    growing_.assign(kLevels, GrowingGrid{});
    levelsInUse_.clear();
    for (int level = 0; level < kLevels; ++level) {
        auto& placements = byLevel[std::size_t(level)];
        if (placements.empty()) continue;
        levelsInUse_.push_back(level);
        std::stable_sort(placements.begin(), placements.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        PackedGrid& grid = packed_[std::size_t(level)];
        for (const auto& [key, part] : placements) {
            Extend(grid, {ColumnOf(key), ColumnOf(key), RowOf(key), RowOf(key)});
            grid.parts.push_back(part);
        }
        const double columns = double(grid.columnMax - grid.columnMin + 1);
        const double rows = double(grid.rowMax - grid.rowMin + 1);
        grid.dense = columns * rows <= 4.0 * double(placements.size()) + 1024.0;
        if (grid.dense) {
            grid.starts.assign(std::size_t(columns * rows) + 1, 0);
            // Count each cell's parts, then turn the counts into starts.
            for (const auto& [key, part] : placements) {
                const std::int64_t cell =
                    (RowOf(key) - grid.rowMin) * std::int64_t(columns) + (ColumnOf(key) - grid.columnMin);
                ++grid.starts[std::size_t(cell) + 1];
            }
            for (std::size_t i = 1; i < grid.starts.size(); ++i) grid.starts[i] += grid.starts[i - 1];
        } else {
            for (std::size_t i = 0; i < placements.size(); ++i) {
                if (i > 0 && placements[i].first == placements[i - 1].first) continue;
                grid.cellByKey.Insert(placements[i].first, std::uint32_t(grid.keys.size()));
                grid.keys.push_back(placements[i].first);
                grid.starts.push_back(std::uint32_t(i));
            }
            grid.starts.push_back(std::uint32_t(placements.size()));
        }
    }
    list_ = &list;
    revision_ = list.revision();
    lastSeen_ = list.last();
    packedParts_ = parts.size();
    grownParts_ = 0;
}

void PickIndex::Append(EntityRecord& entity)
{
    std::vector<PickReach> reaches;
    PickReachesOf(entity, reaches);
    if (reaches.empty()) return;
    for (const PickReach& reach : reaches) {
        const Placed part{reach, std::uint32_t(entries_.size())};
        ++grownParts_;
        const int level = LevelOf(reach);
        if (level < 0) {
            everywhere_.push_back(part);
            continue;
        }
        GrowingGrid& grid = growing_[std::size_t(level)];
        if (grid.cells.empty() && packed_[std::size_t(level)].parts.empty()) {
            levelsInUse_.insert(std::upper_bound(levelsInUse_.begin(), levelsInUse_.end(), level), level);
        }
        const CellRange cells = CellsOf(reach, std::ldexp(finestCell_, level));
        for (std::int64_t row = cells.r0; row <= cells.r1; ++row) {
            for (std::int64_t c = cells.c0; c <= cells.c1; ++c) {
                const std::uint64_t key = PackCell(c, row);
                const std::uint32_t slot = grid.cellByKey.Insert(key, std::uint32_t(grid.cells.size()));
                if (slot == grid.cells.size()) {
                    grid.cells.emplace_back();
                    grid.keys.push_back(key);
                }
                grid.cells[slot].push_back(part);
            }
        }
        Extend(grid, cells);
    }
    entries_.push_back(&entity);
}

void PickIndex::Collect(const Placed& part, std::int64_t column, std::int64_t row, const Cells& q)
{
    const PickReach& r = part.reach;
    if (r.minX > q.box.maxX || r.maxX < q.box.minX || r.minY > q.box.maxY || r.maxY < q.box.minY) return;
    // A part in several cells is taken in one of them only: the first cell,
    // in both directions, of those it shares with the query. That is this
    // one when it is the query's first, or else when the part starts in it
    // (cell sizes are powers of two: the products are exact).
    if (column != q.c0 && double(r.minX) < double(column) * q.cellSize) return;
    if (row != q.r0 && double(r.minY) < double(row) * q.cellSize) return;
    if (MayHit(r, q.cursor, q.tolerance)) found_.push_back(part);
}

void PickIndex::VisitPacked(const PackedGrid& grid, const Cells& q)
{
    const std::int64_t c0 = std::max(grid.columnMin, q.c0), c1 = std::min(grid.columnMax, q.c1);
    const std::int64_t r0 = std::max(grid.rowMin, q.r0), r1 = std::min(grid.rowMax, q.r1);
    if (c0 > c1 || r0 > r1) return;
    const auto visit = [&](std::size_t cell, std::int64_t column, std::int64_t row) {
        for (std::uint32_t i = grid.starts[cell]; i < grid.starts[cell + 1]; ++i)
            Collect(grid.parts[i], column, row, q);
    };
    if (grid.dense) {
        const std::int64_t columns = grid.columnMax - grid.columnMin + 1;
        for (std::int64_t row = r0; row <= r1; ++row) {
            for (std::int64_t c = c0; c <= c1; ++c)
                visit(std::size_t((row - grid.rowMin) * columns + (c - grid.columnMin)), c, row);
        }
        return;
    }
    // A query wider than the grid's occupied cells looks at each of them once.
    if (double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(grid.keys.size())) {
        for (std::size_t i = 0; i < grid.keys.size(); ++i) {
            const std::int64_t c = ColumnOf(grid.keys[i]), row = RowOf(grid.keys[i]);
            if (c >= c0 && c <= c1 && row >= r0 && row <= r1) visit(i, c, row);
        }
        return;
    }
    for (std::int64_t row = r0; row <= r1; ++row) {
        for (std::int64_t c = c0; c <= c1; ++c) {
            const std::uint32_t cell = grid.cellByKey.Find(PackCell(c, row));
            if (cell != FlatKeyMap::kNone) visit(cell, c, row);
        }
    }
}

void PickIndex::VisitGrowing(const GrowingGrid& grid, const Cells& q)
{
    if (grid.cells.empty()) return;
    const std::int64_t c0 = std::max(grid.columnMin, q.c0), c1 = std::min(grid.columnMax, q.c1);
    const std::int64_t r0 = std::max(grid.rowMin, q.r0), r1 = std::min(grid.rowMax, q.r1);
    if (c0 > c1 || r0 > r1) return;
    const auto visit = [&](const std::vector<Placed>& cell, std::int64_t column, std::int64_t row) {
        for (const Placed& part : cell) Collect(part, column, row, q);
    };
    if (double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(grid.cells.size())) {
        for (std::size_t i = 0; i < grid.cells.size(); ++i) {
            const std::int64_t c = ColumnOf(grid.keys[i]), row = RowOf(grid.keys[i]);
            if (c >= c0 && c <= c1 && row >= r0 && row <= r1) visit(grid.cells[i], c, row);
        }
        return;
    }
    for (std::int64_t row = r0; row <= r1; ++row) {
        for (std::int64_t c = c0; c <= c1; ++c) {
            const std::uint32_t cell = grid.cellByKey.Find(PackCell(c, row));
            if (cell != FlatKeyMap::kNone) visit(grid.cells[cell], c, row);
        }
    }
}

std::span<const PickCandidate> PickIndex::Candidates(Point2 cursor, double tolerance)
{
    found_.clear();
    for (const Placed& part : everywhere_) {
        if (MayHit(part.reach, cursor, tolerance)) found_.push_back(part);
    }
    // Every placed box lies within the grids' reach: the part of the query
    // beyond it meets none of them.
    Cells q;
    q.box = {std::max(cursor.x - tolerance, -kGridReach), std::max(cursor.y - tolerance, -kGridReach),
             std::min(cursor.x + tolerance, kGridReach), std::min(cursor.y + tolerance, kGridReach)};
    q.cursor = cursor;
    q.tolerance = tolerance;
    if (q.box.minX <= q.box.maxX && q.box.minY <= q.box.maxY) {
        for (const int level : levelsInUse_) {
            q.cellSize = std::ldexp(finestCell_, level);
            q.c0 = CellNumber(q.box.minX, q.cellSize);
            q.c1 = CellNumber(q.box.maxX, q.cellSize);
            q.r0 = CellNumber(q.box.minY, q.cellSize);
            q.r1 = CellNumber(q.box.maxY, q.cellSize);
            VisitPacked(packed_[std::size_t(level)], q);
            VisitGrowing(growing_[std::size_t(level)], q);
        }
    }
    std::sort(found_.begin(), found_.end(),
              [](const Placed& a, const Placed& b) { return a.entry < b.entry; });
    answer_.clear();
    for (const Placed& part : found_) answer_.push_back({entries_[part.entry], part.reach});
    return answer_;
}
