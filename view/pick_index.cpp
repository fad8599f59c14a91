#include "view/pick_index.h"

#include "model/entity_list.h"

#include <algorithm>
#include <cmath>

namespace {

// The finest cells: a few times the tolerance of a close view, and about the
// size of the smallest figures of a plan. Each grid's cells are four times
// as wide as the one before, up to 67 km.
constexpr double kFinestCell = 256.0;
// Cell numbers fit in 32 bits up to this far from the origin.
constexpr double kGridReach = 2.0e11;

double CellSize(int level)
{
    return std::ldexp(kFinestCell, 2 * level);
}

std::int64_t CellNumber(double coordinate, double cellSize)
{
    return static_cast<std::int64_t>(std::floor(coordinate / cellSize));
}

std::uint64_t PackCell(std::int64_t column, std::int64_t row)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(column))) << 32) | std::uint32_t(std::int32_t(row));
}

bool Overlap(const PickBox& a, const PickBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

}  // namespace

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
}

void PickIndex::Rebuild(const EntityList& list)
{
    entries_.clear();
    for (Grid& grid : grids_) grid = Grid{};
    everywhere_.clear();
    seen_.clear();
    for (EntityRecord* r = list.first(); r; r = r->next) Append(*r);
    list_ = &list;
    revision_ = list.revision();
    lastSeen_ = list.last();
}

void PickIndex::Append(EntityRecord& record)
{
    PickBox box;
    const PickReachKind reach = PickReach(record, box);
    if (reach == PickReachKind::Never) return;
    const auto entry = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({&record, box});
    seen_.push_back(0);
    if (reach == PickReachKind::Everywhere) {
        everywhere_.push_back(entry);
        return;
    }
    Place(entry);
}

void PickIndex::Place(std::uint32_t entry)
{
    const PickBox& box = entries_[entry].box;
    const double size = std::max(box.maxX - box.minX, box.maxY - box.minY);
    const bool nearby = std::max({std::fabs(box.minX), std::fabs(box.minY), std::fabs(box.maxX),
                                  std::fabs(box.maxY)}) <= kGridReach;
    int level = 0;
    while (level < kLevels && size > CellSize(level)) ++level;
    if (level == kLevels || !nearby) {
        everywhere_.push_back(entry);
        return;
    }
    Grid& grid = grids_[level];
    const double cell = CellSize(level);
    const std::int64_t c0 = CellNumber(box.minX, cell), c1 = CellNumber(box.maxX, cell);
    const std::int64_t r0 = CellNumber(box.minY, cell), r1 = CellNumber(box.maxY, cell);
    for (std::int64_t c = c0; c <= c1; ++c) {
        for (std::int64_t r = r0; r <= r1; ++r) {
            const std::uint32_t slot =
                grid.cellByKey.Insert(PackCell(c, r), std::uint32_t(grid.cells.size()));
            if (slot == grid.cells.size()) grid.cells.emplace_back();
            grid.cells[slot].push_back(entry);
        }
    }
    if (grid.columnMin > grid.columnMax) {
        grid.columnMin = c0;
        grid.columnMax = c1;
        grid.rowMin = r0;
        grid.rowMax = r1;
    } else {
        grid.columnMin = std::min(grid.columnMin, c0);
        grid.columnMax = std::max(grid.columnMax, c1);
        grid.rowMin = std::min(grid.rowMin, r0);
        grid.rowMax = std::max(grid.rowMax, r1);
    }
}

void PickIndex::Consider(std::uint32_t entry, const PickBox& query)
{
    if (seen_[entry] == queryStamp_) return;
    seen_[entry] = queryStamp_;
    if (Overlap(entries_[entry].box, query)) found_.push_back(entry);
}

void PickIndex::VisitGrid(const Grid& grid, double cellSize, const PickBox& query)
{
    if (grid.cells.empty()) return;
    const std::int64_t c0 = std::max(grid.columnMin, CellNumber(query.minX, cellSize));
    const std::int64_t c1 = std::min(grid.columnMax, CellNumber(query.maxX, cellSize));
    const std::int64_t r0 = std::max(grid.rowMin, CellNumber(query.minY, cellSize));
    const std::int64_t r1 = std::min(grid.rowMax, CellNumber(query.maxY, cellSize));
    if (c0 > c1 || r0 > r1) return;
    // A query wider than the grid's occupied cells looks at each of them once.
    if (double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(grid.cells.size())) {
        for (const std::vector<std::uint32_t>& cell : grid.cells) {
            for (const std::uint32_t entry : cell) Consider(entry, query);
        }
        return;
    }
    for (std::int64_t c = c0; c <= c1; ++c) {
        for (std::int64_t r = r0; r <= r1; ++r) {
            const std::uint32_t slot = grid.cellByKey.Find(PackCell(c, r));
            if (slot == FlatKeyMap::kNone) continue;
            for (const std::uint32_t entry : grid.cells[slot]) Consider(entry, query);
        }
    }
}

std::span<EntityRecord* const> PickIndex::Candidates(double x, double y, double reach)
{
    ++queryStamp_;
    found_.clear();
    for (const std::uint32_t entry : everywhere_) {
        seen_[entry] = queryStamp_;
        found_.push_back(entry);
    }
    const PickBox query{x - reach, y - reach, x + reach, y + reach};
    // Every placed box lies within the grids' reach: the part of the query
    // beyond it meets none of them.
    const PickBox clamped{std::max(query.minX, -kGridReach), std::max(query.minY, -kGridReach),
                          std::min(query.maxX, kGridReach), std::min(query.maxY, kGridReach)};
    if (clamped.minX <= clamped.maxX && clamped.minY <= clamped.maxY) {
        for (int level = 0; level < kLevels; ++level) VisitGrid(grids_[level], CellSize(level), clamped);
    }
    std::sort(found_.begin(), found_.end());
    answer_.clear();
    for (const std::uint32_t entry : found_) answer_.push_back(entries_[entry].record);
    return answer_;
}
