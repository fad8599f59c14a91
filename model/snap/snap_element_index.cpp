/*
 * Files figures by the rectangle they reach, so that a search near a point need not look at all of
 * them. Each figure gets one placement: a grid level whose cells it overlaps, a map of long
 * axis-parallel strips sorted by position, or a list of those that fit neither. Insert has Decide
 * choose and record that placement, then fills the cells; Remove reads the record back to find the
 * same entries. Both therefore depend on the stored float box and on a cell size that stays put
 * while a grid holds figures.
 */
#include "model/snap/snap_element_index.h"

#include "model/snap/cell_steps.h"

#include <algorithm>
#include <bit>
#include <cmath>

using namespace snap_cells;

namespace {

// A figure goes to the finest grid where its box spans at most this many
// cells per side.
constexpr std::int64_t kMaxSide = 8;

constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();
constexpr double kFloatMax = std::numeric_limits<float>::max();

// The float next to a finite `f` towards minus or plus infinity, as
// std::nextafter gives it, by its bits: every search takes a few.
float NextDown(float f)
{
    // Both zeros are taken here, because stepping the bits of +0 down by one would wrap round to a
    // NaN.
    if (f == 0.0f) return -std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(f);
    // The bits of a float grow with its magnitude, so a negative value moves down by adding one.
    return std::bit_cast<float>(f > 0.0f ? bits - 1 : bits + 1);
}

float NextUp(float f)
{
    if (f == 0.0f) return std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(f);
    return std::bit_cast<float>(f > 0.0f ? bits + 1 : bits - 1);
}

// The largest float at most `v`, and the smallest at least `v` (a value that
// is not a number reaches as far as it can).
float Below(double v)
{
    // Written so that NaN fails the test too. Anything from the largest float up, infinity
    // included, gives the largest float, which is still at most `v`.
    if (!(v < kFloatMax)) return std::isnan(v) ? -kFloatInfinity : float(kFloatMax);
    if (!(v > -kFloatMax)) return -kFloatInfinity;
    const auto f = static_cast<float>(v);
    // The cast may round either way: 0.1 becomes about 0.1000000015, above `v`, and is stepped
    // down once.
    return double(f) > v ? NextDown(f) : f;
}

float Above(double v)
{
    if (!(v > -kFloatMax)) return std::isnan(v) ? kFloatInfinity : -float(kFloatMax);
    if (!(v < kFloatMax)) return kFloatInfinity;
    const auto f = static_cast<float>(v);
    return double(f) < v ? NextUp(f) : f;
}

}  // namespace

// Packs the box's extent within one cell into a byte per axis, the first step in the low four bits
// and the last in the high four: steps 3 and 9 give 3 + 9 * 16 = 147.
SnapElementIndex::CellBox SnapElementIndex::InCell(const Box& box, std::int64_t row, std::int64_t column,
                                                   double size)
{
    const double left = double(column) * size, bottom = double(row) * size;
    const double perUnit = StepsPerUnit<kBoxSteps>(size);
    constexpr unsigned kFirst = 0, kLast = kBoxSteps - 1;
    const auto range = [&](float lo, float hi, double origin) {
        return std::uint8_t(StepInCell<kBoxSteps>(lo, origin, perUnit, kFirst) |
                            StepInCell<kBoxSteps>(hi, origin, perUnit, kLast) << 4);
    };
    CellBox in;
    in.x = range(box.x0, box.x1, left);
    in.y = range(box.y0, box.y1, bottom);
    return in;
}

// Rounds outwards on every side, so that the float box never loses a part of the reach.
SnapElementIndex::Box SnapElementIndex::OuterBox(const SnapReach& reach)
{
    return {Below(reach.x0), Below(reach.y0), Above(reach.x1), Above(reach.y1)};
}

void SnapElementIndex::SetBaseCell(double size)
{
    // Cells already filled were keyed with the old size and Remove would look for them under the
    // new one, so the size changes only while no grid holds a figure. Strips and the everywhere
    // list do not hinder it.
    const bool empty = std::all_of(grids_.begin(), grids_.end(), [](const Grid& g) { return g.placed == 0; });
    if (empty && size > 0.0) baseCell_ = size;
}

void SnapElementIndex::Reserve(std::size_t figures)
{
    placements_.reserve(figures);
}

void SnapElementIndex::Insert(std::uint32_t id, const SnapReach& reach)
{
    // An id that is still placed must be removed first: Decide overwrites the record by which
    // Remove finds the old entries.
    const Placement& placement = Decide(id, reach);
    if (placement.place != Place::Grid) return;
    Grid& grid = grids_[placement.level];
    const double size = CellSize(placement.level);
    ForEachCellOf(placement, reach, [&](std::int64_t row, std::int64_t column) {
        grid.cells.Push(CellFor(grid, row, column), {id, InCell(placement.box, row, column, size)});
    });
}

std::uint32_t SnapElementIndex::CellFor(Grid& grid, std::int64_t row, std::int64_t column)
{
    std::uint32_t cell = grid.cellByKey.Find(CellKey(row, column));
    if (cell != FlatKeyMap::kNone) return cell;
    cell = grid.cells.Add();
    grid.cellByKey.Insert(CellKey(row, column), cell);
    // Minimum above maximum marks a grid without cells. The bounds only widen, as Remove leaves
    // them alone.
    if (grid.rowMin > grid.rowMax) {
        grid.rowMin = grid.rowMax = row;
        grid.columnMin = grid.columnMax = column;
    }
    grid.rowMin = std::min(grid.rowMin, row);
    grid.rowMax = std::max(grid.rowMax, row);
    grid.columnMin = std::min(grid.columnMin, column);
    grid.columnMax = std::max(grid.columnMax, column);
    return cell;
}

const SnapElementIndex::Placement& SnapElementIndex::Decide(std::uint32_t id, const SnapReach& reach)
{
    if (placements_.size() <= id) placements_.resize(std::size_t(id) + 1);
    Placement& placement = placements_[id];
    placement.box = OuterBox(reach);
    const SnapReach& r = reach;
    for (int level = 0; level < kLevels; ++level) {
        const double size = CellSize(level);
        const double limit = double(kDomainCells) * size;
        // Negated so that a coordinate that is no number fails at each level.
        if (!(std::fabs(r.x0) <= limit && std::fabs(r.x1) <= limit && std::fabs(r.y0) <= limit &&
              std::fabs(r.y1) <= limit)) {
            continue;
        }
        // A difference of 8 means nine cells: with cells of 2048, a reach from 100 to 16000 spans
        // cells 0 to 7 and fits, while one to 16384 touches cell 8 and does not.
        if (std::floor(r.x1 / size) - std::floor(r.x0 / size) >= double(kMaxSide) ||
            std::floor(r.y1 / size) - std::floor(r.y0 / size) >= double(kMaxSide)) {
            // A line along an axis, too long for the finest grid, is found
            // by its position.
            if (r.IsHorizontalStrip() || r.IsVerticalStrip()) break;
            continue;
        }
        placement.place = Place::Grid;
        placement.level = static_cast<std::uint8_t>(level);
        // Counts figures, not cell entries.
        ++grids_[level].placed;
        return placement;
    }
    // The maps are keyed and searched by the float box, which holds the
    // strip and which removal finds again.
    const Box& box = placement.box;
    if (r.IsHorizontalStrip()) {
        placement.place = Place::Horizontal;
        // Keyed by the middle, with the largest half height kept beside the map: a strip from 99.5
        // to 100.5 has key 100 and needs a margin of 0.5. Removal does not shrink the margin.
        horizontal_.emplace((double(box.y0) + double(box.y1)) / 2, id);
        horizontalMargin_ = std::max(horizontalMargin_, (double(box.y1) - double(box.y0)) / 2);
    } else if (r.IsVerticalStrip()) {
        placement.place = Place::Vertical;
        vertical_.emplace((double(box.x0) + double(box.x1)) / 2, id);
        verticalMargin_ = std::max(verticalMargin_, (double(box.x1) - double(box.x0)) / 2);
    } else {
        placement.place = Place::Everywhere;
        everywhere_.push_back(id);
    }
    return placement;
}

// Several strips may share a key, so the id picks the entry. Exact comparison works because the
// key is recomputed from the same stored floats.
void SnapElementIndex::EraseFromMap(LineMap& map, double key, std::uint32_t id)
{
    const auto [first, last] = map.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (it->second == id) {
            map.erase(it);
            return;
        }
    }
}

void SnapElementIndex::Remove(std::uint32_t id)
{
    if (id >= placements_.size()) return;
    Placement& placement = placements_[id];
    const Box& box = placement.box;
    switch (placement.place) {
        case Place::Grid: {
            Grid& grid = grids_[placement.level];
            --grid.placed;
            // Every cell of the box: the figure was placed in some of them.
            const SnapReach reach = SnapReach::OfBox(box.x0, box.y0, box.x1, box.y1);
            // No limit on the walk, since a cell passed over would keep a removed id.
            std::size_t budget = std::numeric_limits<std::size_t>::max();
            ForEachCell(reach, CellSize(placement.level), kDomain, budget,
                        [&](std::int64_t row, std::int64_t column) {
                            // Looks the cell up without CellFor, which would create the missing
                            // ones.
                            const std::uint32_t cell = grid.cellByKey.Find(CellKey(row, column));
                            if (cell != FlatKeyMap::kNone) grid.cells.Erase(cell, id);
                            return true;
                        });
            break;
        }
        case Place::Horizontal:
            EraseFromMap(horizontal_, (double(box.y0) + double(box.y1)) / 2, id);
            break;
        case Place::Vertical:
            EraseFromMap(vertical_, (double(box.x0) + double(box.x1)) / 2, id);
            break;
        case Place::Everywhere: {
            const auto it = std::find(everywhere_.begin(), everywhere_.end(), id);
            // The last id fills the gap, so the list keeps no order.
            if (it != everywhere_.end()) {
                *it = everywhere_.back();
                everywhere_.pop_back();
            }
            break;
        }
        case Place::None:
            break;
    }
    // Makes a second Remove of the same id do nothing.
    placement.place = Place::None;
}

void SnapElementIndex::Clear()
{
    // Swapping with an empty vector also releases the memory, which clear() would keep.
    std::vector<Placement>().swap(placements_);
    for (Grid& grid : grids_) grid = Grid{};
    LineMap().swap(horizontal_);
    LineMap().swap(vertical_);
    std::vector<std::uint32_t>().swap(everywhere_);
    horizontalMargin_ = verticalMargin_ = 0.0;
    // A size set earlier is lost here, so SetBaseCell has to be called again after Clear.
    baseCell_ = 2048.0;
}
