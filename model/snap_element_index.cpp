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
// Figures reaching farther out than this are kept in the list every query
// reads, so that cell numbers stay small.
constexpr double kFarthest = 1e14;
constexpr double kBaseCell = 256.0;
constexpr std::int64_t kMinIndex = -(std::int64_t(1) << 62);
constexpr std::int64_t kMaxIndex = std::int64_t(1) << 62;
// Above this many cells in a query's box, a level is swept row by row
// instead of probed cell by cell.
constexpr double kMaxProbes = 4096;

double CellSize(int level)
{
    return std::ldexp(kBaseCell, level);
}

std::int64_t CellIndex(double coordinate)
{
    const double cell = std::floor(coordinate);
    if (!(cell > double(kMinIndex))) return kMinIndex;
    if (cell >= double(kMaxIndex)) return kMaxIndex;
    return static_cast<std::int64_t>(cell);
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
    EntityRecord* record = nullptr;
    std::uint64_t order = 0;
    bool hasReach = false;
    Reach reach;
    Place place = Place::None;
    int level = 0;
    CellKey cell{};
    LineMap::iterator lineSlot{};
};

namespace {

using Reach = SnapElementIndex::Reach;

// The reach of a figure that takes part in crossings; false for records that
// can give none (other kinds, too few values, zero-length lines).
bool ReachOf(const EntityRecord& record, Reach& reach)
{
    const std::vector<float>& v = record.values;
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

SnapElementIndex::SnapElementIndex() = default;
SnapElementIndex::~SnapElementIndex() = default;

std::vector<EntityRecord*> SnapElementIndex::CatchUp(EntityRecord& element)
{
    std::vector<EntityRecord*> fresh;
    for (EntityRecord* r = &element; r && !Knows(r); r = r->prev) fresh.push_back(r);
    std::reverse(fresh.begin(), fresh.end());
    for (EntityRecord* record : fresh) {
        auto entry = std::make_unique<Entry>();
        entry->record = record;
        entry->order = nextOrder_++;
        entry->hasReach = ReachOf(*record, entry->reach);
        Entry& placed = *entry;
        entries_.emplace(record, std::move(entry));
        if (placed.hasReach) Place(placed);
    }
    return fresh;
}

void SnapElementIndex::Forget(const EntityRecord* record)
{
    const auto it = entries_.find(record);
    if (it == entries_.end()) return;
    Unplace(*it->second);
    entries_.erase(it);
}

void SnapElementIndex::Clear()
{
    entries_.clear();
    for (Cells& cells : levels_) {
        cells.ordered.clear();
        cells.byKey.clear();
    }
    horizontal_.clear();
    vertical_.clear();
    everywhere_.clear();
    horizontalMargin_ = verticalMargin_ = 0.0;
}

void SnapElementIndex::Place(Entry& entry)
{
    const Reach& r = entry.reach;
    const bool near = std::fabs(r.x0) <= kFarthest && std::fabs(r.x1) <= kFarthest &&
                      std::fabs(r.y0) <= kFarthest && std::fabs(r.y1) <= kFarthest;
    if (near) {
        const double extent = std::max(r.x1 - r.x0, r.y1 - r.y0);
        int level = 0;
        while (level + 1 < kLevels && CellSize(level) < extent) ++level;
        const double size = CellSize(level);
        if (size >= extent) {
            // The figure's box starts in this cell and, being no larger than
            // a cell, ends within the next one: queries look one cell back.
            entry.place = Entry::Place::Grid;
            entry.level = level;
            entry.cell = {CellIndex(r.y0 / size), CellIndex(r.x0 / size)};
            Cells& cells = levels_[level];
            const auto [cell, added] = cells.ordered.try_emplace(entry.cell);
            if (added) cells.byKey.emplace(entry.cell, &cell->second);
            cell->second.push_back(&entry);
            return;
        }
    }
    if (r.form == Reach::Form::Line && r.a == 0.0 && std::isfinite(r.y0) && std::isfinite(r.y1)) {
        entry.place = Entry::Place::Horizontal;
        entry.lineSlot = horizontal_.emplace((r.y0 + r.y1) / 2, &entry);
        horizontalMargin_ = std::max(horizontalMargin_, (r.y1 - r.y0) / 2);
    } else if (r.form == Reach::Form::Line && r.b == 0.0 && std::isfinite(r.x0) && std::isfinite(r.x1)) {
        entry.place = Entry::Place::Vertical;
        entry.lineSlot = vertical_.emplace((r.x0 + r.x1) / 2, &entry);
        verticalMargin_ = std::max(verticalMargin_, (r.x1 - r.x0) / 2);
    } else {
        entry.place = Entry::Place::Everywhere;
        everywhere_.push_back(&entry);
    }
}

void SnapElementIndex::Unplace(Entry& entry)
{
    switch (entry.place) {
        case Entry::Place::Grid: {
            Cells& cells = levels_[entry.level];
            const auto cell = cells.ordered.find(entry.cell);
            if (cell == cells.ordered.end()) break;
            std::vector<const Entry*>& list = cell->second;
            list.erase(std::find(list.begin(), list.end(), &entry));
            if (list.empty()) {
                cells.byKey.erase(entry.cell);
                cells.ordered.erase(cell);
            }
            break;
        }
        case Entry::Place::Horizontal:
            horizontal_.erase(entry.lineSlot);
            break;
        case Entry::Place::Vertical:
            vertical_.erase(entry.lineSlot);
            break;
        case Entry::Place::Everywhere:
            everywhere_.erase(std::find(everywhere_.begin(), everywhere_.end(), &entry));
            break;
        case Entry::Place::None:
            break;
    }
    entry.place = Entry::Place::None;
}

// A cell holds figures whose boxes start in it and, being no larger than a
// cell, end before the start of the cell after next: cell (row, column)
// covers [row, row + 2) x [column, column + 2) in cell units, so a query
// looks one cell back.
template <typename Visit>
void SnapElementIndex::VisitLevel(int level, const Reach& reach, Visit&& visit) const
{
    const Cells& cells = levels_[level];
    if (cells.ordered.empty()) return;
    const double size = CellSize(level);
    const std::int64_t rowLo = CellIndex(reach.y0 / size) - 1, rowHi = CellIndex(reach.y1 / size);
    const std::int64_t columnLo = CellIndex(reach.x0 / size) - 1, columnHi = CellIndex(reach.x1 / size);
    const double cellsInBox = (double(rowHi) - double(rowLo) + 1) * (double(columnHi) - double(columnLo) + 1);
    if (!(cellsInBox <= kMaxProbes)) {
        SweepLevel(level, reach, visit);
        return;
    }
    for (std::int64_t row = rowLo; row <= rowHi; ++row) {
        double xlo = 0.0, xhi = 0.0;
        if (!reach.ColumnSpan(double(row) * size, double(row + 2) * size, xlo, xhi)) continue;
        const std::int64_t last = std::min(columnHi, CellIndex(xhi / size));
        for (std::int64_t column = std::max(columnLo, CellIndex(xlo / size) - 1); column <= last; ++column) {
            const auto cell = cells.byKey.find({row, column});
            if (cell == cells.byKey.end()) continue;
            for (const Entry* entry : *cell->second) visit(*entry);
        }
    }
}

// For reaches that span many cells (endless lines, huge figures): only the
// occupied rows are visited, each from the first occupied cell in its span.
template <typename Visit>
void SnapElementIndex::SweepLevel(int level, const Reach& reach, Visit&& visit) const
{
    const auto& cells = levels_[level].ordered;
    const double size = CellSize(level);
    const std::int64_t rowLo = CellIndex(reach.y0 / size) - 1, rowHi = CellIndex(reach.y1 / size);
    auto it = cells.lower_bound({rowLo, kMinIndex});
    while (it != cells.end() && it->first.first <= rowHi) {
        const std::int64_t row = it->first.first;
        double xlo = 0.0, xhi = 0.0;
        if (reach.ColumnSpan(double(row) * size, double(row + 2) * size, xlo, xhi)) {
            const std::int64_t columnLo = CellIndex(xlo / size) - 1;
            const std::int64_t columnHi = CellIndex(xhi / size);
            if (it->first.second < columnLo) it = cells.lower_bound({row, columnLo});
            for (; it != cells.end() && it->first.first == row && it->first.second <= columnHi; ++it) {
                for (const Entry* entry : it->second) visit(*entry);
            }
        }
        if (it != cells.end() && it->first.first == row) it = cells.lower_bound({row + 1, kMinIndex});
    }
}

template <typename Visit>
void SnapElementIndex::VisitNear(const Reach& reach, Visit&& visit) const
{
    for (int level = 0; level < kLevels; ++level) VisitLevel(level, reach, visit);
    const auto visitRange = [&](const LineMap& lines, double lo, double hi) {
        const auto end = lines.upper_bound(hi);
        for (auto it = lines.lower_bound(lo); it != end; ++it) visit(*it->second);
    };
    visitRange(horizontal_, reach.y0 - horizontalMargin_, reach.y1 + horizontalMargin_);
    visitRange(vertical_, reach.x0 - verticalMargin_, reach.x1 + verticalMargin_);
    for (const Entry* entry : everywhere_) visit(*entry);
}

std::vector<EntityRecord*> SnapElementIndex::CrossingCandidates(const EntityRecord& element) const
{
    const auto found = entries_.find(&element);
    if (found == entries_.end() || !found->second->hasReach) return {};
    const Entry& self = *found->second;
    std::vector<const Entry*> candidates;
    VisitNear(self.reach, [&](const Entry& other) {
        if (other.order < self.order && KindsCanCross(element.kind, other.record->kind) &&
            MayMeet(self.reach, other.reach)) {
            candidates.push_back(&other);
        }
    });
    std::sort(candidates.begin(), candidates.end(),
              [](const Entry* p, const Entry* q) { return p->order > q->order; });
    std::vector<EntityRecord*> records;
    records.reserve(candidates.size());
    for (const Entry* entry : candidates) records.push_back(entry->record);
    return records;
}
