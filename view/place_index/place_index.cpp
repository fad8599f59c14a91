#include "view/place_index/place_index.h"

#include "model/entity_list.h"
#include "platform/fetch_hint.h"
#include "platform/freed_memory.h"
#include "view/place_index/grid_cells.h"
#include "view/place_index/list_appends.h"
#include "view/place_index/pick_reach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace {

// Sixteen bytes compared at once.
using Bytes = std::uint8_t __attribute__((vector_size(16)));

// The finest cells hold about this many entries where the drawing is: a
// pick's square then meets fewer cells of each level, and a repaint reads
// the boxes of a window in as many bytes.
constexpr double kEntriesPerCell = 16.0;
constexpr double kSmallestCell = 64.0;
constexpr double kLargestFinestCell = 1048576.0;
constexpr int kLevels = 32;
// The density is judged from this many entries at most.
constexpr std::size_t kSampledEntries = 65536;
// Below this many entries any cell size does.
constexpr std::size_t kFewEntries = 64;
// Entries appended, forgotten or placed again since the index was built,
// beyond a quarter of those it was built with and this many more, make it be
// built anew.
constexpr std::size_t kChangeSlack = 4096;
// Cell numbers of a box's corner stay within 32 bits.
constexpr double kCellNumberLimit = 1073741824.0;
// The first of the nearer looks of the pick meets this many entries where
// the drawing is (the boxes it meets near their figures are fewer), and a
// look is taken when it is at most this share of the pick's tolerance; at
// most this many looks.
constexpr double kNearerLookEntries = 0.25;
constexpr double kNearerLookShare = 0.6;
constexpr int kNearerLooks = 3;
// Room a query makes for the entries it takes before it takes any.
constexpr std::size_t kFirstTaken = 64;
// Changes of more reaches than this since they were last taken count as
// changes everywhere.
constexpr std::size_t kMostChangedReaches = 64;
// A box starts in its cell and is no larger than it: its sides lie within
// twice this many units of the cell's corner, which a byte holds.
constexpr double kUnitsPerCell = 127.0;

// A level keeps the first key at or after each cell of its rows and columns
// when they are at most this many for each cell that holds boxes.
constexpr std::size_t kCellsPerKey = 2;

// Reaches in pixels go into classes of powers of two: each box is held with
// its class's reach, at most twice its own. Larger reaches are loose. The
// classes, 0 and the powers of two a float holds up to this, fit a byte.
constexpr float kMostClassPixels = 65536.0f;

// The power of two no smaller than `pixels` (0 for none); none beyond kMostClassPixels.
std::optional<float> ClassPixels(float pixels)
{
    if (!(pixels <= kMostClassPixels)) return std::nullopt;
    if (pixels <= 0.0f) return 0.0f;
    float power = std::exp2(std::ceil(std::log2(pixels)));
    while (power < pixels) power *= 2.0f;
    return power;
}

bool Finite(const PaintReach& r)
{
    return std::isfinite(r.minX) && std::isfinite(r.minY) && std::isfinite(r.maxX) && std::isfinite(r.maxY);
}

// Entries per unit of area where the middle 90 % of the boxes' lower left
// corners lie, as a sample of at most kSampledEntries tells.
double EntriesPerArea(std::span<const PaintReach> reaches)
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
    return PointsPerArea(xs, ys, kFewEntries) * double(finite) / std::max(1.0, sampled);
}

// Where the entity can paint, widened to where a pick can hit it (`pick`).
PaintReach IndexReachOf(const EntityRecord& entity, double wallWidth, const PickReach& pick)
{
    PaintReach reach = PaintReachOf(entity, wallWidth);
    switch (pick.where) {
        case PickReach::Where::Nowhere:
            break;
        case PickReach::Where::Everywhere:
            return PaintReach::Everywhere();
        case PickReach::Where::Box:
            // A reach over nowhere is the empty box, which any box extends.
            reach.minX = std::min(reach.minX, pick.box.minX);
            reach.minY = std::min(reach.minY, pick.box.minY);
            reach.maxX = std::max(reach.maxX, pick.box.maxX);
            reach.maxY = std::max(reach.maxY, pick.box.maxY);
            break;
    }
    return reach;
}

// A side of a box in units from the cell's corner, rounded down or up.
std::uint8_t UnitsOf(double coordinate, double corner, double unit, bool up)
{
    const double units = (coordinate - corner) / unit;
    return std::uint8_t(std::clamp(up ? std::ceil(units) : std::floor(units), 0.0, 255.0));
}

}  // namespace

void PlaceIndex::Update(const EntityList& list, double wallWidth)
{
    std::optional<std::span<const ListChange>> changes;
    if (&list == list_ && list.revision() == revision_ && wallWidth == wallWidth_)
        changes = list.ChangesSince(changesSeen_);
    if (!changes) {
        wallWidth_ = wallWidth;
        Rebuild(list);
        return;
    }
    if (changes->empty() && list.last() == lastSeen_) return;
    Follow(*changes);
    changesSeen_ = list.changeCount();
    if (!CatchUp(list) || changed_ > kChangeSlack + builtWith_ / 4) Rebuild(list);
}

void PlaceIndex::Rebuild(const EntityList& list)
{
    entities_.clear();
    entryOf_.Clear();
    entryOfMade_ = false;
    heldAt_ = {};
    moved_.clear();
    std::vector<PaintReach> reaches;
    std::vector<PickReach> picks;
    for (EntityRecord* r = list.first(); r; r = r->next) {
        picks.push_back(PickReachOf(*r));
        reaches.push_back(IndexReachOf(*r, wallWidth_, picks.back()));
        entities_.push_back(r);
    }
    list_ = &list;
    revision_ = list.revision();
    changesSeen_ = list.changeCount();
    lastSeen_ = list.last();
    builtWith_ = entities_.size();
    changed_ = 0;
    changedSince_ = {true, {}};
    Place(reaches, picks);
    reaches = {};
    picks = {};
    // The reaches and the layout's scratch are several times what the index keeps.
    ReleaseFreedMemory();
}

void PlaceIndex::Follow(std::span<const ListChange> changes)
{
    if (changes.empty()) return;
    if (!entryOfMade_) {
        entryOf_.Reserve(entities_.size());
        for (std::uint32_t entry = 0; entry < entities_.size(); ++entry) {
            if (entities_[entry]) entryOf_.Insert(entities_[entry], entry);
        }
        heldAt_.assign(entities_.size(), kNowhere);
        for (std::uint32_t slot = 0; slot < boxes_.size(); ++slot) heldAt_[slots_[slot].Entry()] = slot;
        for (std::uint32_t loose = 0; loose < looseEntries_.size(); ++loose)
            heldAt_[looseEntries_[loose]] = kLoose | loose;
        entryOfMade_ = true;
    }
    // The records that left first: every record the index holds afterwards
    // is in the list, and can be read. A record logged as rewritten may have
    // left and been freed since.
    for (const ListChange& change : changes) {
        if (!change.rewritten) Forget(change.record);
    }
    for (const ListChange& change : changes) {
        if (change.rewritten) PlaceAgain(change.record);
    }
}

bool PlaceIndex::CatchUp(const EntityList& list)
{
    const EntityRecord* lastHeld = nullptr;
    for (std::size_t entry = entities_.size(); entry-- > 0 && !lastHeld;) lastHeld = entities_[entry];
    const std::optional<std::vector<EntityRecord*>> appended = RecordsAppendedAfter(list, lastHeld);
    if (!appended) return false;
    for (EntityRecord* record : *appended) Append(*record);
    lastSeen_ = list.last();
    return true;
}

void PlaceIndex::Append(EntityRecord& entity)
{
    const auto entry = std::uint32_t(entities_.size());
    const PaintReach reach = IndexReachOf(entity, wallWidth_, PickReachOf(entity));
    const bool held = AddLoose(reach, entry);
    entities_.push_back(&entity);
    if (entryOfMade_) {
        entryOf_.Insert(&entity, entry);
        heldAt_.push_back(held ? kLoose | std::uint32_t(loose_.size() - 1) : kNowhere);
    }
    NoteChanged(reach);
    ++changed_;
}

void PlaceIndex::Forget(const EntityRecord* record)
{
    const std::uint32_t entry = entryOf_.Find(record);
    if (entry == entryOf_.kNone) {
        // Appended and gone since the index last looked: where it painted is
        // not known.
        changedSince_ = {true, {}};
        return;
    }
    NoteChanged(HeldReach(entry));
    entryOf_.Erase(record);
    entities_[entry] = nullptr;
    ++changed_;
}

void PlaceIndex::PlaceAgain(const EntityRecord* record)
{
    const std::uint32_t entry = entryOf_.Find(record);
    if (entry == entryOf_.kNone) return;  // gone, or appended since: looked at as it is now
    const PaintReach reach = IndexReachOf(*entities_[entry], wallWidth_, PickReachOf(*entities_[entry]));
    NoteChanged(HeldReach(entry));
    NoteChanged(reach);
    ++changed_;
    std::uint32_t& held = heldAt_[entry];
    if (held != kNowhere && (held & kLoose) == 0) {
        // Its box in the cells no longer counts: it is loose from now on.
        if (moved_.empty()) moved_.assign((builtWith_ + 63) / 64, 0);
        moved_[entry / 64] |= std::uint64_t(1) << (entry % 64);
        held = kNowhere;
    }
    if (held != kNowhere) {
        loose_[held & ~kLoose] = reach;
    } else if (AddLoose(reach, entry)) {
        held = kLoose | std::uint32_t(loose_.size() - 1);
    }
}

PaintReach PlaceIndex::HeldReach(std::uint32_t entry) const
{
    const std::uint32_t held = heldAt_[entry];
    if (held == kNowhere) return PaintReach::Nowhere();
    if (held & kLoose) return loose_[held & ~kLoose];
    // The level whose slots run over the slot, and the cell within it.
    const auto level = std::prev(
        std::upper_bound(levels_.begin(), levels_.end(), held,
                         [](std::uint32_t slot, const Level& l) { return slot < l.starts.front(); }));
    const std::size_t cell = std::size_t(std::upper_bound(level->starts.begin(), level->starts.end(), held) -
                                         level->starts.begin()) -
                             1;
    const double x = double(ColumnOf(level->keys[cell])) * level->cellSize;
    const double y = double(RowOf(level->keys[cell])) * level->cellSize;
    const double unit = level->cellSize / kUnitsPerCell;
    const CellBox& b = boxes_[held];
    return {FloatAtMost(x + b.minX * unit), FloatAtMost(y + b.minY * unit), FloatAtLeast(x + b.maxX * unit),
            FloatAtLeast(y + b.maxY * unit), level->classes[slotClasses_[held]]};
}

void PlaceIndex::NoteChanged(const PaintReach& reach)
{
    if (changedSince_.everywhere || reach.minX > reach.maxX || reach.minY > reach.maxY) return;
    if (changedSince_.reaches.size() == kMostChangedReaches) {
        changedSince_ = {true, {}};
        return;
    }
    changedSince_.reaches.push_back(reach);
}

PlaceIndex::Changed PlaceIndex::TakeChanged()
{
    return std::exchange(changedSince_, {});
}

bool PlaceIndex::AddLoose(const PaintReach& reach, std::uint32_t entry)
{
    if (reach.minX > reach.maxX || reach.minY > reach.maxY) return false;  // shows nowhere
    loose_.push_back(reach);
    looseEntries_.push_back(entry);
    return true;
}

void PlaceIndex::Place(const std::vector<PaintReach>& reaches, const std::vector<PickReach>& picks)
{
    struct Entry {
        int level;
        float pixels;
        std::uint64_t key;
        std::uint32_t entry;
    };
    std::vector<Entry> entries;
    loose_.clear();
    looseEntries_.clear();
    entriesPerArea_ = EntriesPerArea(reaches);
    const double finest =
        CellSideFor(entriesPerArea_, kEntriesPerCell, kSmallestCell, kLargestFinestCell, kLargestFinestCell);
    for (std::uint32_t i = 0; i < reaches.size(); ++i) {
        const PaintReach& r = reaches[i];
        const double side = std::max(double(r.maxX) - r.minX, double(r.maxY) - r.minY);
        int level = 0;
        if (side > finest) level = int(std::ceil(std::log2(side / finest)));
        const double cell = std::ldexp(finest, level);
        // Entries beyond what a slot holds are loose.
        const bool placeable = i <= kEntryMask && Finite(r) && r.minX <= r.maxX && r.minY <= r.maxY &&
                               level < kLevels && cell >= side &&
                               std::fabs(r.minX / cell) < kCellNumberLimit &&
                               std::fabs(r.minY / cell) < kCellNumberLimit && ClassPixels(r.pixels);
        if (placeable) {
            entries.push_back({level, *ClassPixels(r.pixels),
                               PackCell(CellNumber(r.minX, cell), CellNumber(r.minY, cell)), i});
        } else {
            AddLoose(r, i);
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.level, a.key, a.pixels, a.entry) < std::tie(b.level, b.key, b.pixels, b.entry);
    });

    levels_.clear();
    boxes_.clear();
    slotClasses_.clear();
    slots_.clear();
    boxes_.reserve(entries.size());
    slotClasses_.reserve(entries.size());
    slots_.reserve(entries.size() + 1);
    for (std::size_t i = 0; i < entries.size();) {
        Level& level = levels_.emplace_back();
        level.cellSize = std::ldexp(finest, entries[i].level);
        level.rowMin = RowOf(entries[i].key);
        std::size_t end = i;
        for (; end < entries.size() && entries[end].level == entries[i].level; ++end) {
            if (std::find(level.classes.begin(), level.classes.end(), entries[end].pixels) ==
                level.classes.end())
                level.classes.push_back(entries[end].pixels);
        }
        std::sort(level.classes.begin(), level.classes.end());
        for (; i < end; ++i) {
            const Entry& e = entries[i];
            if (level.keys.empty() || level.keys.back() != e.key) {
                level.keys.push_back(e.key);
                level.starts.push_back(std::uint32_t(boxes_.size()));
                level.cellBoxes.push_back({255, 255, 0, 0});
                level.cellPickBoxes.push_back(kNoPickBox);
            }
            level.rowMax = RowOf(e.key);
            const PaintReach& r = reaches[e.entry];
            const double x = double(ColumnOf(e.key)) * level.cellSize,
                         y = double(RowOf(e.key)) * level.cellSize;
            const double unit = level.cellSize / kUnitsPerCell;
            const CellBox& b =
                boxes_.emplace_back(UnitsOf(r.minX, x, unit, false), UnitsOf(r.minY, y, unit, false),
                                    UnitsOf(r.maxX, x, unit, true), UnitsOf(r.maxY, y, unit, true));
            const auto include = [](CellBox& all, const CellBox& b) {
                all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
                       std::max(all.maxY, b.maxY)};
            };
            include(level.cellBoxes.back(), b);
            // The pick's box lies within the box: within the same units.
            const PickReach& p = picks[e.entry];
            Slot& slot =
                slots_.emplace_back(Slot{kNoPickBox, e.entry | std::uint32_t(p.figure) << kEntryBits});
            if (p.where == PickReach::Where::Box) {
                slot.pickBox = {UnitsOf(p.box.minX, x, unit, false), UnitsOf(p.box.minY, y, unit, false),
                                UnitsOf(p.box.maxX, x, unit, true), UnitsOf(p.box.maxY, y, unit, true)};
                include(level.cellPickBoxes.back(), slot.pickBox);
            }
            slotClasses_.push_back(
                std::uint8_t(std::lower_bound(level.classes.begin(), level.classes.end(), e.pixels) -
                             level.classes.begin()));
        }
        level.starts.push_back(std::uint32_t(boxes_.size()));
    }
    // A pick reads two slots at a time, up to one past the last.
    slots_.push_back({kNoPickBox, 0});
    for (Level& level : levels_) {
        level.keys.shrink_to_fit();
        level.starts.shrink_to_fit();
        level.cellBoxes.shrink_to_fit();
        level.cellPickBoxes.shrink_to_fit();
        // The first key at or after each cell, when the cells are not many
        // beside the keys.
        level.columnMin = level.columnMax = ColumnOf(level.keys.front());
        for (const std::uint64_t key : level.keys) {
            level.columnMin = std::min(level.columnMin, ColumnOf(key));
            level.columnMax = std::max(level.columnMax, ColumnOf(key));
        }
        const double cells =
            double(level.rowMax - level.rowMin + 1) * double(level.columnMax - level.columnMin + 1);
        if (cells > double(kCellsPerKey * level.keys.size())) continue;
        level.firstKeys.reserve(std::size_t(cells) + 1);
        std::size_t key = 0;
        for (std::int64_t row = level.rowMin; row <= level.rowMax; ++row) {
            for (std::int64_t column = level.columnMin; column <= level.columnMax; ++column) {
                while (key < level.keys.size() && level.keys[key] < PackCell(column, row)) ++key;
                level.firstKeys.push_back(std::uint32_t(key));
            }
        }
        level.firstKeys.push_back(std::uint32_t(level.keys.size()));
    }
    loose_.shrink_to_fit();
    looseEntries_.shrink_to_fit();
}

void PlaceIndex::TakeLoose(std::size_t loose, Query& query) const
{
    const PaintReach& r = loose_[loose];
    const float margin = r.pixels * query.perPixel;
    if (r.minX - margin <= query.right && r.maxX + margin >= query.left && r.minY - margin <= query.top &&
        r.maxY + margin >= query.bottom)
        query.Take(looseEntries_[loose]);
}

// The window as a level reads it.
struct PlaceIndex::LevelWindow {
    // The cells that hold the lower left corners of the boxes that may meet
    // the window.
    std::int64_t c0 = 0, c1 = -1, r0 = 0, r1 = -1;

    // `pixels`: the largest reach in pixels of the level's boxes.
    LevelWindow(const PaintWindow& window, double cell, double pixels)
    {
        // A box of the level that meets the window has its lower left corner
        // within a cell and the level's margin below and left of it; a little
        // more covers the rounding of the sums.
        const double margin = pixels * window.worldPerPixel;
        const double cellSlack =
            0.01 * (cell + margin) + 1e-5 * std::max({std::fabs(window.minX), std::fabs(window.maxX),
                                                      std::fabs(window.minY), std::fabs(window.maxY)});
        c0 = CellNumber(window.minX - cell - margin - cellSlack, cell);
        c1 = CellNumber(window.maxX + margin + cellSlack, cell);
        r0 = CellNumber(window.minY - cell - margin - cellSlack, cell);
        r1 = CellNumber(window.maxY + margin + cellSlack, cell);
        // A cell's corner lies at its column and row times kUnitsPerCell.
        // Taken from the world origin rather than from each corner, the sums
        // round apart from the boxes' by far less than the slack of a
        // millionth of a unit.
        const double unitsPerWorld = kUnitsPerCell / cell;
        left = window.minX * unitsPerWorld;
        right = window.maxX * unitsPerWorld;
        bottom = window.minY * unitsPerWorld;
        top = window.maxY * unitsPerWorld;
        unitsPerPixel = window.worldPerPixel * unitsPerWorld;
        const double m = pixels * unitsPerPixel;
        slack =
            1e-6 +
            1e-12 * (m + std::max({std::fabs(left), std::fabs(right), std::fabs(bottom), std::fabs(top)}));
    }
    // The window in units of the cells, to be widened by the margin of each
    // class of reach in pixels, and the slack of the sums.
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0, unitsPerPixel = 0.0, slack = 0.0;
};

void PlaceIndex::TakeLevel(const Level& level, const LevelWindow& w, Query& query) const
{
    const std::int64_t c0 = w.c0, c1 = w.c1;
    const std::int64_t r0 = std::max(level.rowMin, w.r0), r1 = std::min(level.rowMax, w.r1);
    if (r0 > r1 || c0 > c1) return;
    // A box's side in whole units meets the window's edge when it lies at or
    // beyond it: the edges as the least and the most whole unit that does,
    // held to one past a byte's range either way (a window that is not a
    // number meets nothing). Within that range a conversion to int, one
    // step down or up where it rounded the wrong way, is floor and ceil.
    // A box's lower left corner lies in its cell, within 127 units of the
    // cell's: a box starting at 255 (kNoPickBox) meets no window.
    const auto atMost = [](double units) {
        if (!(units >= -1.0)) return -1;
        if (units >= 254.0) return 254;
        const int whole = int(units);
        return whole - int(double(whole) > units);
    };
    const auto atLeast = [](double units) {
        if (!(units <= 256.0)) return 256;
        if (units <= -1.0) return -1;
        const int whole = int(units);
        return whole + int(double(whole) < units);
    };
    // The window, widened by a class's margin, as the boxes of a cell whose
    // corner lies at x, y units meet it.
    struct Edges {
        int minXAtMost = 0, maxXAtLeast = 0, minYAtMost = 0, maxYAtLeast = 0;
        bool Meet(const CellBox& b) const
        {
            return b.minX <= minXAtMost && b.maxX >= maxXAtLeast && b.minY <= minYAtMost &&
                   b.maxY >= maxYAtLeast;
        }
    };
    const auto edgesOf = [&](float pixels, double x, double y) {
        const double m = double(pixels) * w.unitsPerPixel + w.slack;
        return Edges{atMost(w.right - x + m), atLeast(w.left - x - m), atMost(w.top - y + m),
                     atLeast(w.bottom - y - m)};
    };
    // A pick's cursor in units, and how far from it the figures in the
    // boxes may lie: a box in the cells lies within a unit outside the
    // pick's box on each side, its figure within two of the pick's.
    const double unitsPerWorld = kUnitsPerCell / level.cellSize;
    const Point2 cursorUnits{query.cursor.x * unitsPerWorld, query.cursor.y * unitsPerWorld};
    const double extent = std::max(std::fabs(query.cursor.x), std::fabs(query.cursor.y)) + query.tolerance +
                          2.0 * level.cellSize;
    const double slack = 1e-6 + 1e-12 * extent * unitsPerWorld;
    const double figureReach =
        FigureReach(PickReach::Figure::Ring, query.tolerance, extent) * unitsPerWorld + 2.0 + slack;
    // The cell of that key, in that column and row.
    const auto takeCell = [&](std::size_t cellIndex, std::int64_t column, std::int64_t row) {
        const double x = double(column) * kUnitsPerCell, y = double(row) * kUnitsPerCell;
        if (query.pick) {
            // A pick's square has no pixels around it: one margin for every class.
            const Edges edges = edgesOf(0.0f, x, y);
            if (!edges.Meet(level.cellPickBoxes[cellIndex])) return;
            // Two slots at a time, as bytes: each side of a box against its
            // edge, and the entries let through.
            const auto e = [](int edge) { return std::uint8_t(std::clamp(edge, 0, 255)); };
            const std::uint8_t x0 = e(edges.minXAtMost), y0 = e(edges.minYAtMost), x1 = e(edges.maxXAtLeast),
                               y1 = e(edges.maxYAtLeast);
            const Bytes atMost = {x0, y0, 255, 255, 255, 255, 255, 255, x0, y0, 255, 255, 255, 255, 255, 255};
            const Bytes atLeast = {0, 0, x1, y1, 0, 0, 0, 0, 0, 0, x1, y1, 0, 0, 0, 0};
            const std::uint32_t end = level.starts[cellIndex + 1];
            for (std::uint32_t two = level.starts[cellIndex]; two < end; two += 2) {
                Bytes pair;
                std::memcpy(&pair, &slots_[two], sizeof pair);
                const auto meet = (pair <= atMost) & (pair >= atLeast);
                std::uint64_t sides[2];
                std::memcpy(sides, &meet, sizeof sides);
                for (std::uint32_t slot = two; slot < std::min(two + 2, end); ++slot) {
                    const Slot& s = slots_[slot];
                    if (sides[slot - two] != ~std::uint64_t(0) || Moved(s.Entry())) continue;
                    const PickReach::Figure figure = s.Figure();
                    const CellBox& b = s.pickBox;
                    // A box in the cells holds the pick's box: a cursor inside
                    // the one is inside the other.
                    if (figure == PickReach::Figure::Box ||
                        FigureDistance(figure, x + b.minX, y + b.minY, x + b.maxX, y + b.maxY, cursorUnits) <=
                            (figure == PickReach::Figure::Inside ? slack : figureReach)) {
                        // Its record is read through entities_ after the query.
                        FetchToRead(&entities_[s.Entry()]);
                        query.Take(s.Entry());
                    }
                }
            }
            return;
        }
        if (!edgesOf(level.classes.back(), x, y).Meet(level.cellBoxes[cellIndex])) return;
        // The boxes of the cell run class after class.
        int boxClass = -1;
        Edges edges;
        for (std::uint32_t slot = level.starts[cellIndex]; slot < level.starts[cellIndex + 1]; ++slot) {
            if (slotClasses_[slot] != boxClass) {
                boxClass = slotClasses_[slot];
                edges = edgesOf(level.classes[std::size_t(boxClass)], x, y);
            }
            if (edges.Meet(boxes_[slot]) && !Moved(slots_[slot].Entry())) query.Take(slots_[slot].Entry());
        }
    };
    if (double(r1 - r0 + 1) * double(c1 - c0 + 1) >= double(level.keys.size())) {
        // A window over most of the level's cells reads them in a row.
        for (std::size_t i = 0; i < level.keys.size(); ++i) {
            const std::int64_t column = ColumnOf(level.keys[i]), row = RowOf(level.keys[i]);
            if (column >= c0 && column <= c1 && row >= r0 && row <= r1) takeCell(i, column, row);
        }
        return;
    }
    if (!level.firstKeys.empty()) {
        // A cell holds boxes when the first key after it is not its own
        // first key, which is then its key.
        const std::int64_t from = std::max(c0, level.columnMin), to = std::min(c1, level.columnMax);
        if (from > to) return;
        const std::int64_t columns = level.columnMax - level.columnMin + 1;
        for (std::int64_t row = r0; row <= r1; ++row) {
            const std::uint32_t* first =
                level.firstKeys.data() + (row - level.rowMin) * columns + (from - level.columnMin);
            for (std::int64_t column = from; column <= to; ++column, ++first) {
                if (first[0] != first[1]) takeCell(first[0], column, row);
            }
        }
        return;
    }
    auto next = level.keys.begin();
    for (std::int64_t row = r0; row <= r1; ++row) {
        // The row's keys by a search on from those of the rows before.
        auto from = next, end = level.keys.end();
        const std::uint64_t last = PackCell(c1, row);
        for (from = std::lower_bound(from, end, PackCell(c0, row)); from != end && *from <= last; ++from)
            takeCell(std::size_t(from - level.keys.begin()), ColumnOf(*from), row);
        next = from;
    }
}

std::vector<EntityRecord*> PlaceIndex::MayShow(const PaintWindow& window) const
{
    // In single precision, the window rounded outwards: the rounding of the
    // sums in TakeLoose stays far within the window's slack.
    Query query{window,
                FloatAtMost(window.minX),
                FloatAtMost(window.minY),
                FloatAtLeast(window.maxX),
                FloatAtLeast(window.maxY),
                FloatAtLeast(window.worldPerPixel),
                false,
                {},
                0.0,
                {}};
    return Find(query);
}

std::vector<EntityRecord*> PlaceIndex::MayPick(Point2 cursor, double tolerance) const
{
    // The boxes hold the pick's reach in world units: no pixels around them.
    const PaintWindow window{cursor.x - tolerance, cursor.y - tolerance, cursor.x + tolerance,
                             cursor.y + tolerance, 0.0};
    Query query{window,
                FloatAtMost(window.minX),
                FloatAtMost(window.minY),
                FloatAtLeast(window.maxX),
                FloatAtLeast(window.maxY),
                0.0f,
                true,
                cursor,
                tolerance,
                {}};
    return Find(query);
}

std::vector<EntityRecord*> PlaceIndex::Find(Query& query) const
{
    const PaintWindow& window = query.window;
    // A pick takes a few dozen at most: room for them at once.
    query.taken.reserve(kFirstTaken);
    for (const Level& level : levels_)
        TakeLevel(level, LevelWindow(window, level.cellSize, double(level.classes.back())), query);
    for (std::size_t loose = 0; loose < loose_.size(); ++loose) TakeLoose(loose, query);
    // Each entry is taken once at most: in list order by sorting a few, by
    // a row of bits over all of them when many. Entries whose records have
    // left the list are passed over.
    std::vector<std::uint32_t>& taken = query.taken;
    std::vector<EntityRecord*> found;
    found.reserve(taken.size());
    const std::size_t words = (entities_.size() + 63) / 64;
    if (taken.size() * std::bit_width(taken.size()) < words) {
        std::sort(taken.begin(), taken.end());
        for (const std::uint32_t entry : taken) {
            if (entities_[entry]) found.push_back(entities_[entry]);
        }
        return found;
    }
    std::vector<std::uint64_t> bits(words, 0);
    for (const std::uint32_t entry : taken) bits[entry / 64] |= std::uint64_t(1) << (entry % 64);
    for (std::size_t word = 0; word < words; ++word) {
        for (std::uint64_t b = bits[word]; b; b &= b - 1) {
            if (EntityRecord* entity = entities_[word * 64 + std::size_t(std::countr_zero(b))])
                found.push_back(entity);
        }
    }
    return found;
}

double PlaceIndex::NearerTolerance(double tolerance, int look) const
{
    // The square of twice the first tolerance holds kNearerLookEntries entries.
    const double first = entriesPerArea_ > 0.0 ? std::sqrt(kNearerLookEntries / entriesPerArea_) / 2 : 0.0;
    const double nearer = std::ldexp(first, look);
    return look < kNearerLooks && nearer < kNearerLookShare * tolerance ? nearer : 0.0;
}
