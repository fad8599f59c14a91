#include "view/pick_index.h"

#include "model/entity_list.h"
#include "platform/freed_memory.h"
#include "view/grid_cells.h"
#include "view/list_appends.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The finest cells hold about this many parts where the drawing is.
constexpr double kPartsPerCell = 16.0;
constexpr double kSmallestCell = 256.0;
constexpr double kLargestFinestCell = 1048576.0;
// Below this many parts any cell size does.
constexpr std::size_t kFewParts = 64;
// Parts appended since the index was built, beyond half of those it was
// built with and this many more, make it build anew.
constexpr std::size_t kGrowthSlack = 4096;
// A first, nearer look of the pick meets this many parts where the drawing
// is, and is taken when it is at most this share of the pick's tolerance.
constexpr double kNearerLookParts = 2.0;
constexpr double kNearerLookShare = 0.6;
// Cell numbers fit in 32 bits up to this far from the origin.
constexpr double kGridReach = 2.0e11;

// The query's first test compares boxes in four 15-bit lanes of a 64-bit
// word, all at once: a box's minima, and its maxima taken from kLaneMax, in
// units of 1/kLaneUnits of its cell's side, from kLaneBias units below and to
// the left of the cell's corner, rounded outwards by one more unit. A part
// starts in its cell and is no larger than it, so that its lanes lie between
// 8199 and 24585; the query's are kept within 0 and kLaneMax, which changes
// no comparison with them. The word holds the query's maxima and minima in
// the same way: the boxes meet when no lane of the part exceeds that of the
// query.
constexpr double kLaneUnits = 8192.0;
constexpr double kLaneBias = 8200.0;
constexpr double kLaneMax = 32767.0;
constexpr std::uint64_t kLaneTops = 0x8000800080008000ull;

std::uint64_t Lane(double coordinate, double origin, double unit, bool up)
{
    const double units = (coordinate - origin) / unit + kLaneBias;
    const double rounded = up ? std::ceil(units) + 1.0 : std::floor(units) - 1.0;
    return std::uint64_t(std::clamp(rounded, 0.0, kLaneMax));
}

// A box in the lanes of the cell at the column and row: a part's minima and
// maxima from kLaneMax, or the query's maxima and minima from kLaneMax, each
// rounded to widen the box.
std::uint64_t ScanLanes(const PickBox& box, std::int64_t column, std::int64_t row, double cellSize, bool part)
{
    const double unit = cellSize / kLaneUnits;
    const double x = double(column) * cellSize, y = double(row) * cellSize;
    const auto max = [](std::uint64_t lane) { return std::uint64_t(kLaneMax) - lane; };
    const std::uint64_t lanes[4] = {
        part ? Lane(box.minX, x, unit, false) : Lane(box.maxX, x, unit, true),
        part ? Lane(box.minY, y, unit, false) : Lane(box.maxY, y, unit, true),
        max(part ? Lane(box.maxX, x, unit, true) : Lane(box.minX, x, unit, false)),
        max(part ? Lane(box.maxY, y, unit, true) : Lane(box.minY, y, unit, false)),
    };
    return lanes[0] | lanes[1] << 16 | lanes[2] << 32 | lanes[3] << 48;
}

// Whether no lane of the part exceeds that of the query: a lane of the
// query with its top bit set, less that of the part, keeps it set exactly
// then, and borrows from no other lane.
bool LanesMeet(std::uint64_t part, std::uint64_t query)
{
    return (((query | kLaneTops) - part) & kLaneTops) == kLaneTops;
}

// Asks for the cache lines of [begin, end) ahead of their reads.
template <typename T>
void Prefetch(const T* begin, const T* end)
{
    const char* const last = reinterpret_cast<const char*>(end) - 1;
    for (const char* p = reinterpret_cast<const char*>(begin); p <= last; p += 64) __builtin_prefetch(p);
    __builtin_prefetch(last);
}

struct CellRange {
    std::int64_t c0, c1, r0, r1;
};

// The cell that holds the lower left corner of the box: the part's one cell.
std::uint64_t CellKeyOf(const PickReach::Box& b, double cellSize)
{
    return PackCell(CellNumber(b.minX, cellSize), CellNumber(b.minY, cellSize));
}

bool Meets(const PickReach::Box& b, const PickBox& q)
{
    return b.minX <= q.maxX && b.maxX >= q.minX && b.minY <= q.maxY && b.maxY >= q.minY;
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

void PickIndex::Update(const EntityList& list)
{
    if (&list != list_ || list.revision() != revision_) {
        Rebuild(list);
        return;
    }
    if (list.last() == lastSeen_) return;
    const std::optional<std::vector<EntityRecord*>> appended = RecordsAppendedAfter(list, lastSeen_);
    if (!appended) {
        Rebuild(list);
        return;
    }
    for (EntityRecord* record : *appended) Append(*record);
    lastSeen_ = list.last();
    if (grownParts_ > packedParts_ / 2 + kGrowthSlack) Rebuild(list);
}

int PickIndex::LevelOf(const PickReach& r) const
{
    if (r.test == PickReach::Test::Always) return -1;
    const PickReach::Box& b = r.box;
    const double size = std::max(double(b.maxX) - b.minX, double(b.maxY) - b.minY);
    const bool nearby =
        std::max({std::fabs(b.minX), std::fabs(b.minY), std::fabs(b.maxX), std::fabs(b.maxY)}) <= kGridReach;
    if (!nearby) return -1;
    for (int level = 0; level < kLevels; ++level) {
        if (size <= std::ldexp(finestCell_, level)) return level;
    }
    return -1;
}

void PickIndex::Rebuild(const EntityList& list)
{
    nextEntry_ = 0;
    everywhere_.clear();
    std::vector<Placed> parts;
    std::vector<PickReach> reaches;
    std::vector<double> xs, ys;
    for (EntityRecord* r = list.first(); r; r = r->next) {
        PickReachesOf(*r, reaches);
        if (reaches.empty()) continue;
        for (const PickReach& reach : reaches) {
            parts.push_back({r, reach, nextEntry_});
            if (reach.test == PickReach::Test::Always) continue;
            xs.push_back((double(reach.box.minX) + reach.box.maxX) / 2);
            ys.push_back((double(reach.box.minY) + reach.box.maxY) / 2);
        }
        ++nextEntry_;
    }
    partsPerArea_ = PointsPerArea(xs, ys, kFewParts);
    finestCell_ =
        CellSideFor(partsPerArea_, kPartsPerCell, kSmallestCell, kLargestFinestCell, 4.0 * kSmallestCell);

    // Each part in each cell it lies in, by grid and cell key.
    std::vector<std::vector<std::pair<std::uint64_t, Placed>>> byLevel(kLevels);
    for (const Placed& part : parts) {
        const int level = LevelOf(part.reach);
        if (level < 0) {
            everywhere_.push_back(part);
            continue;
        }
        byLevel[std::size_t(level)].push_back(
            {CellKeyOf(part.reach.box, std::ldexp(finestCell_, level)), part});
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
            const PickReach::Box& b = part.reach.box;
            grid.lanes.push_back(ScanLanes({b.minX, b.minY, b.maxX, b.maxY}, ColumnOf(key), RowOf(key),
                                           std::ldexp(finestCell_, level), true));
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
    // The scratch of the build is several times the index's own size.
    parts = {};
    byLevel = {};
    ReleaseFreedMemory();
}

void PickIndex::Append(EntityRecord& entity)
{
    std::vector<PickReach> reaches;
    PickReachesOf(entity, reaches);
    if (reaches.empty()) return;
    for (const PickReach& reach : reaches) {
        const Placed part{&entity, reach, nextEntry_};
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
        const std::uint64_t key = CellKeyOf(reach.box, std::ldexp(finestCell_, level));
        const std::uint32_t slot = grid.cellByKey.Insert(key, std::uint32_t(grid.cells.size()));
        if (slot == grid.cells.size()) {
            grid.cells.emplace_back();
            grid.keys.push_back(key);
        }
        grid.cells[slot].push_back(part);
        Extend(grid, {ColumnOf(key), ColumnOf(key), RowOf(key), RowOf(key)});
    }
    ++nextEntry_;
}

void PickIndex::SpansOf(const PackedGrid& grid, std::uint32_t query)
{
    const Cells& q = queries_[query];
    const std::int64_t c0 = std::max(grid.columnMin, q.c0), c1 = std::min(grid.columnMax, q.c1);
    const std::int64_t r0 = std::max(grid.rowMin, q.r0), r1 = std::min(grid.rowMax, q.r1);
    if (c0 > c1 || r0 > r1) return;
    const auto add = [&](std::size_t cell, std::int64_t column, std::int64_t row) {
        const std::uint32_t begin = grid.starts[cell], end = grid.starts[cell + 1];
        if (begin < end)
            spans_.push_back(
                {&grid, begin, end, column, row, query, ScanLanes(q.box, column, row, q.cellSize, false)});
    };
    if (grid.dense) {
        const std::int64_t columns = grid.columnMax - grid.columnMin + 1;
        for (std::int64_t row = r0; row <= r1; ++row) {
            for (std::int64_t c = c0; c <= c1; ++c)
                add(std::size_t((row - grid.rowMin) * columns + (c - grid.columnMin)), c, row);
        }
        return;
    }
    // A query wider than the grid's occupied cells looks at each of them once.
    if (double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(grid.keys.size())) {
        for (std::size_t i = 0; i < grid.keys.size(); ++i) {
            const std::int64_t c = ColumnOf(grid.keys[i]), row = RowOf(grid.keys[i]);
            if (c >= c0 && c <= c1 && row >= r0 && row <= r1) add(i, c, row);
        }
        return;
    }
    for (std::int64_t row = r0; row <= r1; ++row) {
        for (std::int64_t c = c0; c <= c1; ++c) {
            const std::uint32_t cell = grid.cellByKey.Find(PackCell(c, row));
            if (cell != FlatKeyMap::kNone) add(cell, c, row);
        }
    }
}

void PickIndex::CollectSpans()
{
    // Most of the time goes in waiting for memory: each pass fetches ahead
    // all that the next one reads, so that the reads overlap, and the box
    // test, which turns most parts away, notes the parts that pass without
    // a branch, so that the reads need not wait on its outcome either.
    std::size_t parts = 0;
    for (const CellSpan& span : spans_) {
        Prefetch(span.grid->lanes.data() + span.begin, span.grid->lanes.data() + span.end);
        parts += span.end - span.begin;
    }
    if (met_.size() < parts) met_.resize(parts);
    std::size_t count = 0;
    for (std::uint32_t s = 0; s < spans_.size(); ++s) {
        const CellSpan& span = spans_[s];
        const std::uint64_t* lanes = span.grid->lanes.data();
        for (std::uint32_t i = span.begin; i < span.end; ++i) {
            met_[count] = {s, i};
            count += std::size_t(LanesMeet(lanes[i], span.lanes));
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const Placed* part = &spans_[met_[k].span].grid->parts[met_[k].part];
        Prefetch(part, part + 1);
    }
    for (std::size_t k = 0; k < count; ++k) {
        const CellSpan& span = spans_[met_[k].span];
        const Cells& q = queries_[span.query];
        const Placed& part = span.grid->parts[met_[k].part];
        if (Meets(part.reach.box, q.box) && MayHit(part.reach, q.cursor, q.tolerance)) found_.push_back(part);
    }
}

void PickIndex::VisitGrowing(const GrowingGrid& grid, const Cells& q)
{
    if (grid.cells.empty()) return;
    const std::int64_t c0 = std::max(grid.columnMin, q.c0), c1 = std::min(grid.columnMax, q.c1);
    const std::int64_t r0 = std::max(grid.rowMin, q.r0), r1 = std::min(grid.rowMax, q.r1);
    if (c0 > c1 || r0 > r1) return;
    const auto visit = [&](const std::vector<Placed>& cell, std::int64_t column, std::int64_t row) {
        for (const Placed& part : cell) {
            if (Meets(part.reach.box, q.box) && MayHit(part.reach, q.cursor, q.tolerance))
                found_.push_back(part);
        }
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

double PickIndex::NearerTolerance(double tolerance) const
{
    // The square of twice the tolerance holds kNearerLookParts parts.
    const double nearer = partsPerArea_ > 0.0 ? std::sqrt(kNearerLookParts / partsPerArea_) / 2 : 0.0;
    return nearer < kNearerLookShare * tolerance ? nearer : 0.0;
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
    queries_.clear();
    spans_.clear();
    if (q.box.minX <= q.box.maxX && q.box.minY <= q.box.maxY) {
        for (const int level : levelsInUse_) {
            q.cellSize = std::ldexp(finestCell_, level);
            // A part that meets the query starts at most a cell to its left
            // and below it.
            q.c0 = CellNumber(q.box.minX, q.cellSize) - 1;
            q.c1 = CellNumber(q.box.maxX, q.cellSize);
            q.r0 = CellNumber(q.box.minY, q.cellSize) - 1;
            q.r1 = CellNumber(q.box.maxY, q.cellSize);
            queries_.push_back(q);
            SpansOf(packed_[std::size_t(level)], std::uint32_t(queries_.size() - 1));
            VisitGrowing(growing_[std::size_t(level)], q);
        }
    }
    CollectSpans();
    std::sort(found_.begin(), found_.end(),
              [](const Placed& a, const Placed& b) { return a.entry < b.entry; });
    // The pick reads the records of those it does not turn away, a kind,
    // a state and the first values, which are in these two cache lines.
    for (const Placed& part : found_) {
        Prefetch(&part.entity->kind, &part.entity->kind + 1);
        Prefetch(&part.entity->values, &part.entity->values + 1);
    }
    return found_;
}
