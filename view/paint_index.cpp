#include "view/paint_index.h"

#include "model/entity_list.h"
#include "platform/freed_memory.h"
#include "view/grid_cells.h"
#include "view/list_appends.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

namespace {

// The finest cells hold about this many entries where the drawing is.
constexpr double kEntriesPerCell = 8.0;
constexpr double kSmallestCell = 64.0;
constexpr double kLargestFinestCell = 1048576.0;
constexpr int kLevels = 32;
// The density is judged from this many entries at most.
constexpr std::size_t kSampledEntries = 65536;
// Below this many entries any cell size does.
constexpr std::size_t kFewEntries = 64;
// Entries appended since the grid was laid, beyond a quarter of those it was
// laid with and this many more, make it be laid anew.
constexpr std::size_t kAppendSlack = 4096;
// The box of nothing, which every box widens.
constexpr PaintWindow kNoBox = {
    std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0.0};
// Cell numbers of a box's corner stay within 32 bits.
constexpr double kCellNumberLimit = 1073741824.0;

bool Finite(const PaintReach& r)
{
    return std::isfinite(r.minX) && std::isfinite(r.minY) && std::isfinite(r.maxX) && std::isfinite(r.maxY);
}

// The finest cell: a power of two holding about kEntriesPerCell of the
// boxes' lower left corners where the middle 90 % of them lie, as a sample of
// at most kSampledEntries tells.
double FinestCell(std::span<const PaintReach> reaches)
{
    const std::size_t step = reaches.size() / kSampledEntries + 1;
    std::vector<double> xs, ys;
    std::size_t finite = 0;
    for (const PaintReach& r : reaches) {
        if (!Finite(r) || finite++ % step != 0) continue;
        xs.push_back(r.minX);
        ys.push_back(r.minY);
    }
    const double sampled = double(xs.size());
    const double perArea = PointsPerArea(xs, ys, kFewEntries) * double(finite) / std::max(1.0, sampled);
    return CellSideFor(perArea, kEntriesPerCell, kSmallestCell, kLargestFinestCell, kLargestFinestCell);
}

}  // namespace

void PaintIndex::Update(const EntityList& list, double wallWidth)
{
    if (&list != list_ || list.revision() != revision_ || wallWidth != wallWidth_) {
        wallWidth_ = wallWidth;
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
    if (entities_.size() - placedCount_ > kAppendSlack + placedCount_ / 4) Place();
}

void PaintIndex::Rebuild(const EntityList& list)
{
    reaches_.clear();
    entities_.clear();
    for (const EntityRecord* r = list.first(); r; r = r->next) Append(*r);
    list_ = &list;
    revision_ = list.revision();
    lastSeen_ = list.last();
    Place();
}

void PaintIndex::Append(const EntityRecord& entity)
{
    reaches_.push_back(PaintReachOf(entity, wallWidth_));
    entities_.push_back(&entity);
}

void PaintIndex::Place()
{
    struct Entry {
        int level;
        std::uint64_t key;
        std::uint32_t entry;
    };
    std::vector<Entry> entries;
    everywhere_.clear();
    placedBox_ = kNoBox;
    const double finest = FinestCell(reaches_);
    for (std::uint32_t i = 0; i < reaches_.size(); ++i) {
        const PaintReach& r = reaches_[i];
        if (r.minX > r.maxX || r.minY > r.maxY) continue;  // shows nowhere
        const double side = std::max(double(r.maxX) - r.minX, double(r.maxY) - r.minY);
        int level = 0;
        if (side > finest) level = int(std::ceil(std::log2(side / finest)));
        const double cell = std::ldexp(finest, level);
        const bool placeable = Finite(r) && level < kLevels && cell >= side &&
                               std::fabs(r.minX / cell) < kCellNumberLimit &&
                               std::fabs(r.minY / cell) < kCellNumberLimit;
        if (!placeable) {
            everywhere_.push_back(i);
            continue;
        }
        entries.push_back({level, PackCell(CellNumber(r.minX, cell), CellNumber(r.minY, cell)), i});
        placedBox_.minX = std::min(placedBox_.minX, double(r.minX));
        placedBox_.minY = std::min(placedBox_.minY, double(r.minY));
        placedBox_.maxX = std::max(placedBox_.maxX, double(r.maxX));
        placedBox_.maxY = std::max(placedBox_.maxY, double(r.maxY));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.level, a.key, a.entry) < std::tie(b.level, b.key, b.entry);
    });

    levels_.clear();
    placed_.clear();
    placed_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (levels_.empty() || i == 0 || entries[i - 1].level != e.level) {
            if (!levels_.empty()) levels_.back().starts.push_back(std::uint32_t(placed_.size()));
            Level level;
            level.cellSize = std::ldexp(finest, e.level);
            level.rowMin = RowOf(e.key);
            levels_.push_back(std::move(level));
        }
        Level& level = levels_.back();
        if (level.keys.empty() || level.keys.back() != e.key) {
            level.keys.push_back(e.key);
            level.starts.push_back(std::uint32_t(placed_.size()));
        }
        level.rowMax = RowOf(e.key);
        level.pixels = std::max(level.pixels, reaches_[e.entry].pixels);
        placed_.push_back(e.entry);
    }
    if (!levels_.empty()) levels_.back().starts.push_back(std::uint32_t(placed_.size()));
    for (Level& level : levels_) {
        level.keys.shrink_to_fit();
        level.starts.shrink_to_fit();
    }
    everywhere_.shrink_to_fit();
    placedCount_ = std::uint32_t(reaches_.size());
    entries = {};
    ReleaseFreedMemory();
}

void PaintIndex::Take(std::uint32_t entry)
{
    const PaintReach& r = reaches_[entry];
    const float margin = r.pixels * window_.perPixel;
    if (r.minX - margin <= window_.right && r.maxX + margin >= window_.left &&
        r.minY - margin <= window_.top && r.maxY + margin >= window_.bottom)
        taken_[entry / 64] |= std::uint64_t(1) << (entry % 64);
}

void PaintIndex::TakeLevel(const Level& level, const PaintWindow& window)
{
    // A box of the level that meets the window has its lower left corner
    // within a cell and the level's margin below and left of it; a little
    // more covers the single-precision sums of Take.
    const double cell = level.cellSize;
    const double margin = double(level.pixels) * window_.perPixel;
    const double slack =
        0.01 * (cell + margin) + 1e-5 * std::max({std::fabs(window.minX), std::fabs(window.maxX),
                                                  std::fabs(window.minY), std::fabs(window.maxY)});
    const std::int64_t c0 = CellNumber(window.minX - cell - margin - slack, cell);
    const std::int64_t c1 = CellNumber(window.maxX + margin + slack, cell);
    const std::int64_t r0 = std::max(level.rowMin, CellNumber(window.minY - cell - margin - slack, cell));
    const std::int64_t r1 = std::min(level.rowMax, CellNumber(window.maxY + margin + slack, cell));
    auto from = level.keys.begin();
    for (std::int64_t row = r0; row <= r1; ++row) {
        const std::uint64_t last = PackCell(c1, row);
        from = std::lower_bound(from, level.keys.end(), PackCell(c0, row));
        for (; from != level.keys.end() && *from <= last; ++from) {
            const std::size_t cellIndex = std::size_t(from - level.keys.begin());
            for (std::uint32_t i = level.starts[cellIndex]; i < level.starts[cellIndex + 1]; ++i)
                Take(placed_[i]);
        }
    }
}

std::size_t PaintIndex::Query(const PaintWindow& window)
{
    // In single precision, the window rounded outwards: the rounding of the
    // sums in Take stays far within the window's slack.
    window_ = {FloatAtMost(window.minX), FloatAtMost(window.minY), FloatAtLeast(window.maxX),
               FloatAtLeast(window.maxY), FloatAtLeast(window.worldPerPixel)};
    taken_.assign((entities_.size() + 63) / 64, 0);
    if (window.minX <= placedBox_.minX && window.minY <= placedBox_.minY && window.maxX >= placedBox_.maxX &&
        window.maxY >= placedBox_.maxY) {
        // The window holds the whole grid (fit-all): the reaches in a row
        // are read faster than cell after cell.
        for (std::uint32_t entry = 0; entry < entities_.size(); ++entry) Take(entry);
    } else {
        for (const Level& level : levels_) TakeLevel(level, window);
        for (const std::uint32_t entry : everywhere_) Take(entry);
        for (std::uint32_t entry = placedCount_; entry < entities_.size(); ++entry) Take(entry);
    }
    std::size_t found = 0;
    for (const std::uint64_t bits : taken_) found += std::size_t(std::popcount(bits));
    return found;
}
