#include "model/snap_element_index.h"

#include "geometry/plane_geometry.h"
#include "model/snap_crossings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Every crossing lies within 0.5 mm (the on-segment and on-circle tolerance)
// of the figures that give it, plus the 0.5 mm by which a nearly
// axis-parallel segment is straightened; the margin leaves room for both and
// for rounding far from the origin.
constexpr double kMargin = 2.0;
constexpr double kRelativeMargin = 1e-9;
// The finest grid's cells are about the size of a drawing's typical lines
// and circles; each coarser grid's are 16 times larger.
constexpr double kBaseCell = 2048.0;
constexpr int kLevelScale = 4;  // log2 of 16
// A figure goes to the finest grid where its box spans at most this many
// cells per side.
constexpr std::int64_t kMaxSide = 8;
// Cell numbers of a grid stay within this, so that a cell's row and column
// fit in one 64-bit key; figures farther out go to a coarser grid.
constexpr std::int64_t kDomainCells = std::int64_t(1) << 30;
// Room for the few figures a cell usually holds, so that its list is not
// reallocated at every one of them.
constexpr std::size_t kCellReserve = 4;

double CellSize(int level)
{
    return std::ldexp(kBaseCell, kLevelScale * level);
}

// The cell of `coordinate`, at least `lo` (also when the coordinate is not a
// number) and at most `hi`.
std::int64_t CellAtLeast(double coordinate, double size, std::int64_t lo, std::int64_t hi)
{
    const double cell = std::floor(coordinate / size);
    if (!(cell > double(lo))) return lo;
    return cell < double(hi) ? std::int64_t(cell) : hi;
}
// The cell of `coordinate`, at most `hi` (also when the coordinate is not a
// number) and at least `lo`.
std::int64_t CellAtMost(double coordinate, double size, std::int64_t lo, std::int64_t hi)
{
    const double cell = std::floor(coordinate / size);
    if (!(cell < double(hi))) return hi;
    return cell > double(lo) ? std::int64_t(cell) : lo;
}

std::uint64_t CellKey(std::int64_t row, std::int64_t column)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(row))) << 32) | std::uint32_t(std::int32_t(column));
}

double MarginFor(std::initializer_list<double> coordinates)
{
    double largest = 0.0;
    for (double c : coordinates) largest = std::max(largest, std::fabs(c));
    return kMargin + kRelativeMargin * largest;
}

}  // namespace

// Where the crossings of one figure can lie: its box widened by the margin,
// and for lines the strip |a x + b y + c| <= halfWidth about the line the
// crossings are computed on, for circles the ring between the two radii.
struct SnapElementIndex::Reach {
    enum class Form { Box, Line, Circle };
    Form form = Form::Box;
    double x0 = -kInfinity, y0 = -kInfinity, x1 = kInfinity, y1 = kInfinity;
    double a = 0.0, b = 0.0, c = 0.0, halfWidth = 0.0;    // Line
    double cx = 0.0, cy = 0.0, inner = 0.0, outer = 0.0;  // Circle
    double margin = kMargin;

    bool BoxIsFinite() const
    {
        return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    }
    // False only when no point of the box can be within the strip or ring.
    bool MayMeetBox(const Reach& other) const;
    // The range of x that the reach covers for y in [ya, yb]; false when none.
    bool ColumnSpan(double ya, double yb, double& xlo, double& xhi) const;
};

struct SnapElementIndex::Entry {
    enum class Place { None, Grid, Horizontal, Vertical, Everywhere };
    EntityRecord* record = nullptr;  // null while the slot is free
    std::int16_t kind = 0;           // the record's, kept here to spare a read of it
    std::uint64_t order = 0;
    bool hasReach = false;
    Reach reach;
    Place place = Place::None;
    int level = 0;
    LineMap::iterator lineSlot{};
    // The last query that met the entry: a figure in many cells is looked
    // at once per query.
    mutable std::uint64_t stamp = 0;
};

namespace {

using Reach = SnapElementIndex::Reach;

// The reach of a figure that takes part in crossings; false for records that
// can give none (other kinds, too few values, zero-length lines).
bool ReachOf(const EntityRecord& record, Reach& reach)
{
    const auto& v = record.values;
    reach = Reach{};
    if (IsCrossingLineKind(record.kind)) {
        if (v.size() < 4) return false;
        const Point2 p1{v[0], v[1]}, p2{v[2], v[3]};
        Line2 line;
        if (LineFromPoints(p1, p2, line) != 0) return false;
        reach.margin = MarginFor({p1.x, p1.y, p2.x, p2.y});
        if (!std::isfinite(line.a) || !std::isfinite(line.b) || !std::isfinite(line.c))
            return true;  // everywhere
        reach.form = Reach::Form::Line;
        reach.a = line.a;
        reach.b = line.b;
        reach.c = line.c;
        reach.halfWidth = reach.margin * std::hypot(line.a, line.b);
        if (record.kind == EK_LINE) {
            reach.x0 = std::min(p1.x, p2.x) - reach.margin;
            reach.x1 = std::max(p1.x, p2.x) + reach.margin;
            reach.y0 = std::min(p1.y, p2.y) - reach.margin;
            reach.y1 = std::max(p1.y, p2.y) + reach.margin;
        } else if (line.a == 0.0) {
            const double y = -line.c / line.b;
            reach.y0 = y - reach.margin;
            reach.y1 = y + reach.margin;
        } else if (line.b == 0.0) {
            const double x = -line.c / line.a;
            reach.x0 = x - reach.margin;
            reach.x1 = x + reach.margin;
        }
        return true;
    }
    if (IsCrossingCircleKind(record.kind)) {
        if (v.size() < (record.kind == EK_ARC ? 5u : 3u)) return false;
        const double cx = v[0], cy = v[1], r = std::fabs(double(v[2]));
        reach.margin = MarginFor({cx, cy, r});
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return true;
        reach.form = Reach::Form::Circle;
        reach.cx = cx;
        reach.cy = cy;
        reach.inner = std::max(0.0, r - reach.margin);
        reach.outer = r + reach.margin;
        reach.x0 = cx - reach.outer;
        reach.x1 = cx + reach.outer;
        reach.y0 = cy - reach.outer;
        reach.y1 = cy + reach.outer;
        return true;
    }
    if (IsCrossingCurveKind(record.kind)) {
        // A spline's polyline stays within the box of its stored points.
        const std::vector<Point2> points = StoredPoints(record);
        if (points.size() < 2) return false;
        double x0 = kInfinity, y0 = kInfinity, x1 = -kInfinity, y1 = -kInfinity;
        for (const Point2& p : points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        reach.margin = MarginFor({x0, y0, x1, y1});
        reach.x0 = x0 - reach.margin;
        reach.y0 = y0 - reach.margin;
        reach.x1 = x1 + reach.margin;
        reach.y1 = y1 + reach.margin;
        return true;
    }
    return false;
}

bool BoxesApart(const Reach& p, const Reach& q)
{
    return p.x1 < q.x0 || q.x1 < p.x0 || p.y1 < q.y0 || q.y1 < p.y0;
}

bool MayMeet(const Reach& p, const Reach& q)
{
    return !BoxesApart(p, q) && p.MayMeetBox(q) && q.MayMeetBox(p);
}

}  // namespace

bool SnapElementIndex::Reach::MayMeetBox(const Reach& other) const
{
    if (form == Form::Box || !other.BoxIsFinite()) return true;
    const double xs[2] = {other.x0, other.x1};
    const double ys[2] = {other.y0, other.y1};
    if (form == Form::Line) {
        bool above = true, below = true;
        for (double x : xs) {
            for (double y : ys) {
                const double value = a * x + b * y + c;
                above = above && value > halfWidth;
                below = below && value < -halfWidth;
            }
        }
        return !above && !below;
    }
    // Circle: the ring meets the box unless the box lies inside the inner
    // circle or wholly outside the outer one.
    const double nx = std::clamp(cx, other.x0, other.x1) - cx;
    const double ny = std::clamp(cy, other.y0, other.y1) - cy;
    if (std::hypot(nx, ny) > outer) return false;
    const double fx = std::max(std::fabs(other.x0 - cx), std::fabs(other.x1 - cx));
    const double fy = std::max(std::fabs(other.y0 - cy), std::fabs(other.y1 - cy));
    return std::hypot(fx, fy) >= inner;
}

bool SnapElementIndex::Reach::ColumnSpan(double ya, double yb, double& xlo, double& xhi) const
{
    ya = std::max(ya, y0);
    yb = std::min(yb, y1);
    if (ya > yb) return false;
    xlo = x0;
    xhi = x1;
    if (form != Form::Line || a == 0.0) return true;
    // The strip's edges at both ends of the slab.
    double lo = kInfinity, hi = -kInfinity;
    for (double y : {ya, yb}) {
        for (double edge : {-halfWidth, halfWidth}) {
            const double x = (edge - c - b * y) / a;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    if (std::isnan(lo) || std::isnan(hi)) return true;
    xlo = std::max(xlo, lo);
    xhi = std::min(xhi, hi);
    return xlo <= xhi;
}

namespace {

struct CellRange {
    std::int64_t rowLo, rowHi, columnLo, columnHi;
};
constexpr CellRange kDomain{-kDomainCells, kDomainCells, -kDomainCells, kDomainCells};

// Calls `cell(row, column)` for every cell of side `size` within `range`
// that `reach` may touch, row by row, as long as it returns true. Each row
// and each cell takes one from `budget`; false when the budget ran out or
// `cell` asked to stop. Placing and finding a figure both go through here,
// so that a query meets a figure in every cell where their reaches may meet.
template <typename Cell>
bool ForEachCell(const Reach& reach, double size, const CellRange& range, std::size_t& budget, Cell&& cell)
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
            if (reach.form == Reach::Form::Circle) {
                Reach box;
                box.x0 = double(column) * size;
                box.x1 = double(column + 1) * size;
                box.y0 = double(row) * size;
                box.y1 = double(row + 1) * size;
                if (!reach.MayMeetBox(box)) continue;
            }
            if (!cell(row, column)) return false;
        }
    }
    return true;
}

void EraseFrom(std::vector<std::uint32_t>& list, std::uint32_t index)
{
    const auto it = std::find(list.begin(), list.end(), index);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

SnapElementIndex::SnapElementIndex() = default;
SnapElementIndex::~SnapElementIndex() = default;

std::uint64_t SnapElementIndex::RecordKey(const EntityRecord* record)
{
    return std::uint64_t(reinterpret_cast<std::uintptr_t>(record));
}

std::span<EntityRecord* const> SnapElementIndex::CatchUp(EntityRecord& element)
{
    fresh_.clear();
    for (EntityRecord* r = &element; r && !Knows(r); r = r->prev) fresh_.push_back(r);
    std::reverse(fresh_.begin(), fresh_.end());
    for (EntityRecord* record : fresh_) {
        std::uint32_t index = 0;
        if (freeEntries_.empty()) {
            index = std::uint32_t(entries_.size());
            entries_.emplace_back();
        } else {
            index = freeEntries_.back();
            freeEntries_.pop_back();
        }
        Entry& entry = entries_[index];
        entry = Entry{};
        entry.record = record;
        entry.kind = record->kind;
        entry.order = nextOrder_++;
        entry.hasReach = ReachOf(*record, entry.reach);
        byRecord_.Insert(RecordKey(record), index);
        if (entry.hasReach) Place(index);
    }
    return fresh_;
}

void SnapElementIndex::Forget(const EntityRecord* record)
{
    const std::uint32_t index = byRecord_.Find(RecordKey(record));
    if (index == FlatKeyMap::kNone) return;
    Unplace(index);
    byRecord_.Erase(RecordKey(record));
    entries_[index] = Entry{};
    freeEntries_.push_back(index);
}

void SnapElementIndex::Clear()
{
    entries_.clear();
    freeEntries_.clear();
    byRecord_.Clear();
    for (Grid& grid : grids_) grid = Grid{};
    horizontal_.clear();
    vertical_.clear();
    everywhere_.clear();
    horizontalMargin_ = verticalMargin_ = 0.0;
}

void SnapElementIndex::Place(std::uint32_t index)
{
    Entry& entry = entries_[index];
    const Reach& r = entry.reach;
    for (int level = 0; level < kLevels; ++level) {
        const double size = CellSize(level);
        const double limit = double(kDomainCells) * size;
        if (!(std::fabs(r.x0) <= limit && std::fabs(r.x1) <= limit && std::fabs(r.y0) <= limit &&
              std::fabs(r.y1) <= limit)) {
            continue;
        }
        if (std::floor(r.x1 / size) - std::floor(r.x0 / size) >= double(kMaxSide) ||
            std::floor(r.y1 / size) - std::floor(r.y0 / size) >= double(kMaxSide)) {
            continue;
        }
        entry.place = Entry::Place::Grid;
        entry.level = level;
        Grid& grid = grids_[level];
        std::size_t budget = std::numeric_limits<std::size_t>::max();
        ForEachCell(r, size, kDomain, budget, [&](std::int64_t row, std::int64_t column) {
            const std::uint32_t cell =
                grid.cellByKey.Insert(CellKey(row, column), std::uint32_t(grid.cells.size()));
            if (cell == grid.cells.size()) {
                grid.cells.emplace_back().reserve(kCellReserve);
                if (grid.rowMin > grid.rowMax) {
                    grid.rowMin = grid.rowMax = row;
                    grid.columnMin = grid.columnMax = column;
                }
                grid.rowMin = std::min(grid.rowMin, row);
                grid.rowMax = std::max(grid.rowMax, row);
                grid.columnMin = std::min(grid.columnMin, column);
                grid.columnMax = std::max(grid.columnMax, column);
            }
            grid.cells[cell].push_back(index);
            return true;
        });
        return;
    }
    if (r.form == Reach::Form::Line && r.a == 0.0 && std::isfinite(r.y0) && std::isfinite(r.y1)) {
        entry.place = Entry::Place::Horizontal;
        entry.lineSlot = horizontal_.emplace((r.y0 + r.y1) / 2, index);
        horizontalMargin_ = std::max(horizontalMargin_, (r.y1 - r.y0) / 2);
    } else if (r.form == Reach::Form::Line && r.b == 0.0 && std::isfinite(r.x0) && std::isfinite(r.x1)) {
        entry.place = Entry::Place::Vertical;
        entry.lineSlot = vertical_.emplace((r.x0 + r.x1) / 2, index);
        verticalMargin_ = std::max(verticalMargin_, (r.x1 - r.x0) / 2);
    } else {
        entry.place = Entry::Place::Everywhere;
        everywhere_.push_back(index);
    }
}

void SnapElementIndex::Unplace(std::uint32_t index)
{
    Entry& entry = entries_[index];
    switch (entry.place) {
        case Entry::Place::Grid: {
            Grid& grid = grids_[entry.level];
            std::size_t budget = std::numeric_limits<std::size_t>::max();
            ForEachCell(entry.reach, CellSize(entry.level), kDomain, budget,
                        [&](std::int64_t row, std::int64_t column) {
                            const std::uint32_t cell = grid.cellByKey.Find(CellKey(row, column));
                            if (cell != FlatKeyMap::kNone) EraseFrom(grid.cells[cell], index);
                            return true;
                        });
            break;
        }
        case Entry::Place::Horizontal:
            horizontal_.erase(entry.lineSlot);
            break;
        case Entry::Place::Vertical:
            vertical_.erase(entry.lineSlot);
            break;
        case Entry::Place::Everywhere:
            EraseFrom(everywhere_, index);
            break;
        case Entry::Place::None:
            break;
    }
    entry.place = Entry::Place::None;
}

// The cells of one grid that the reach may touch, within the rows and columns
// the grid occupies. A reach that would take more probes than the grid has
// cells (an endless line, a huge figure) looks at every cell instead.
template <typename Visit>
void SnapElementIndex::VisitGrid(int level, const Reach& reach, Visit&& visit) const
{
    const Grid& grid = grids_[level];
    if (grid.cells.empty()) return;
    const CellRange occupied{grid.rowMin, grid.rowMax, grid.columnMin, grid.columnMax};
    std::size_t budget = grid.cells.size() + 4;
    const auto visitCell = [&](const std::vector<std::uint32_t>& cell) {
        for (std::uint32_t index : cell) visit(entries_[index]);
    };
    const bool probed =
        ForEachCell(reach, CellSize(level), occupied, budget, [&](std::int64_t row, std::int64_t column) {
            const std::uint32_t cell = grid.cellByKey.Find(CellKey(row, column));
            if (cell != FlatKeyMap::kNone) visitCell(grid.cells[cell]);
            return true;
        });
    // Entries met before the budget ran out are met again: the query's stamp
    // turns them away.
    if (!probed) {
        for (const std::vector<std::uint32_t>& cell : grid.cells) visitCell(cell);
    }
}

template <typename Visit>
void SnapElementIndex::VisitNear(const Reach& reach, Visit&& visit) const
{
    for (int level = 0; level < kLevels; ++level) VisitGrid(level, reach, visit);
    const auto visitRange = [&](const LineMap& lines, double lo, double hi) {
        const auto end = lines.upper_bound(hi);
        for (auto it = lines.lower_bound(lo); it != end; ++it) visit(entries_[it->second]);
    };
    visitRange(horizontal_, reach.y0 - horizontalMargin_, reach.y1 + horizontalMargin_);
    visitRange(vertical_, reach.x0 - verticalMargin_, reach.x1 + verticalMargin_);
    for (std::uint32_t index : everywhere_) visit(entries_[index]);
}

std::span<EntityRecord* const> SnapElementIndex::CrossingCandidates(const EntityRecord& element) const
{
    answer_.clear();
    const std::uint32_t found = byRecord_.Find(RecordKey(&element));
    if (found == FlatKeyMap::kNone || !entries_[found].hasReach) return answer_;
    const Entry& self = entries_[found];
    const std::uint64_t stamp = ++queryStamp_;
    candidates_.clear();
    VisitNear(self.reach, [&](const Entry& other) {
        if (other.stamp == stamp) return;
        other.stamp = stamp;
        if (other.order < self.order && KindsCanCross(self.kind, other.kind) &&
            MayMeet(self.reach, other.reach)) {
            candidates_.push_back(&other);
        }
    });
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Entry* p, const Entry* q) { return p->order > q->order; });
    for (const Entry* entry : candidates_) answer_.push_back(entry->record);
    return answer_;
}
