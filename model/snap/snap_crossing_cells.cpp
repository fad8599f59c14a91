#include "model/snap/snap_crossing_cells.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A cell with this few figures is taken whole: pairing them costs less than
// halving it again.
constexpr std::uint32_t kFewFigures = 8;
// Halving stops here whatever the cell holds (many figures through one point).
constexpr int kDeepest = 48;

// Points are compared by their float coordinates, and distances are rounded:
// the room left for both about a cell whose coordinates reach `coordinate`.
double Slack(double best, double coordinate)
{
    return best * 1e-9 + 1e-6 + 1e-7 * coordinate;
}

}  // namespace

void SnapCrossingCells::Start(double x, double y, double half, std::span<const SnapReach> reaches,
                              double budget)
{
    x_ = x;
    y_ = y;
    half_ = half;
    reaches_ = reaches;
    stack_.clear();
    figures_.resize(reaches.size());
    std::iota(figures_.begin(), figures_.end(), std::uint32_t(0));
    budget_ = budget;
    worked_ = 0.0;
    gaveUp_ = false;
    if (reaches.size() >= 2)
        stack_.push_back({x - half, y - half, x + half, y + half, 0, std::uint32_t(reaches.size()), 0});
}

bool SnapCrossingCells::Covers(double best) const
{
    return best + Slack(best, std::max(std::fabs(x_), std::fabs(y_)) + half_) <= half_;
}

bool SnapCrossingCells::Farther(const Cell& cell, double best) const
{
    const double dx = std::max({cell.x0 - x_, x_ - cell.x1, 0.0});
    const double dy = std::max({cell.y0 - y_, y_ - cell.y1, 0.0});
    const double reach = best + Slack(best, std::max({std::fabs(cell.x0), std::fabs(cell.x1),
                                                      std::fabs(cell.y0), std::fabs(cell.y1)}));
    return dx * dx + dy * dy > reach * reach;
}

bool SnapCrossingCells::Next(double best, std::span<const std::uint32_t>& figures)
{
    // Many figures through one point (a star of lines) look alike at every
    // scale about it, and the cells about the point would pair them again
    // and again; circles are wide: past the budget, the cells give up
    // (before handing out a cell that would cross it).
    while (!stack_.empty() && worked_ <= budget_) {
        const Cell cell = stack_.back();
        stack_.pop_back();
        figures_.resize(cell.end);
        if (Farther(cell, best)) continue;
        const std::uint32_t count = cell.end - cell.begin;
        worked_ += count;
        if (count > kFewFigures && cell.depth < kDeepest) {
            Split(cell, best);
            continue;
        }
        worked_ += double(count) * (count - 1) / 2;
        if (worked_ > budget_) break;
        figures = std::span<const std::uint32_t>(figures_.data() + cell.begin, count);
        return true;
    }
    gaveUp_ = worked_ > budget_;
    stack_.clear();
    return false;
}

void SnapCrossingCells::Split(const Cell& cell, double best)
{
    const std::uint32_t count = cell.end - cell.begin;
    if (extents_.size() < count) extents_.resize(count);
    const SnapReach box = SnapReach::OfBox(cell.x0, cell.y0, cell.x1, cell.y1);
    std::uint32_t inside = 0, horizontal = 0, vertical = 0;
    // The part of the cell the figures reach into.
    Cell used = cell;
    used.x0 = used.y0 = SnapReach::kInfinity;
    used.x1 = used.y1 = -SnapReach::kInfinity;
    for (std::uint32_t k = 0; k < count; ++k) {
        const SnapReach& reach = reaches_[figures_[cell.begin + k]];
        Extent& e = extents_[k];
        e.inside =
            reach.ColumnSpan(cell.y0, cell.y1, e.x0, e.x1) && reach.RowSpan(cell.x0, cell.x1, e.y0, e.y1);
        if (!e.inside) continue;
        e.x0 = std::max(e.x0, cell.x0);
        e.x1 = std::min(e.x1, cell.x1);
        e.y0 = std::max(e.y0, cell.y0);
        e.y1 = std::min(e.y1, cell.y1);
        e.inside =
            e.x0 <= e.x1 && e.y0 <= e.y1 && (reach.form != SnapReach::Form::Circle || reach.MayMeetBox(box));
        if (!e.inside) continue;
        ++inside;
        horizontal += reach.form == SnapReach::Form::Line && reach.a == 0.0;
        vertical += reach.form == SnapReach::Form::Line && reach.b == 0.0;
        used.x0 = std::min(used.x0, e.x0);
        used.x1 = std::max(used.x1, e.x1);
        used.y0 = std::min(used.y0, e.y0);
        used.y1 = std::max(used.y1, e.y1);
    }
    // A cell left with one figure, or with lines all along the same axis
    // (whose determinant is 0), holds no crossing; nor does one whose
    // figures keep farther away than the best distance.
    if (inside < 2 || horizontal == inside || vertical == inside || Farther(used, best)) return;
    const double mx = (used.x0 + used.x1) / 2, my = (used.y0 + used.y1) / 2;
    std::uint32_t left = 0, right = 0, below = 0, above = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        const Extent& e = extents_[k];
        if (!e.inside) continue;
        left += e.x0 <= mx;
        right += e.x1 >= mx;
        below += e.y0 <= my;
        above += e.y1 >= my;
    }
    // A halving helps when some figure keeps out of one half.
    const bool alongX = used.x0 < mx && mx < used.x1 && (left < inside || right < inside);
    const bool alongY = used.y0 < my && my < used.y1 && (below < inside || above < inside);
    if (!alongX && !alongY) {
        // Taken whole, with only the figures that reach into it.
        Cell whole = used;
        whole.depth = kDeepest;
        PushCell(whole, cell, [](const Extent&) { return true; });
        return;
    }
    // The halving that leaves the fewer figures in both halves together.
    const bool splitX = alongX && (!alongY || left + right < below + above ||
                                   (left + right == below + above && used.x1 - used.x0 >= used.y1 - used.y0));
    Cell low = used, high = used;
    if (splitX) {
        low.x1 = high.x0 = mx;
    } else {
        low.y1 = high.y0 = my;
    }
    low.depth = high.depth = cell.depth + 1;
    // The nearer half goes on top of the stack, its figures above the other's.
    const bool lowNearer = splitX ? x_ < mx : y_ < my;
    for (const bool isLow : {!lowNearer, lowNearer}) {
        PushCell(isLow ? low : high, cell, [&](const Extent& e) {
            return splitX ? (isLow ? e.x0 <= mx : e.x1 >= mx) : (isLow ? e.y0 <= my : e.y1 >= my);
        });
    }
}

template <typename Holds>
void SnapCrossingCells::PushCell(Cell part, const Cell& cell, Holds&& holds)
{
    part.begin = std::uint32_t(figures_.size());
    for (std::uint32_t k = 0; k < cell.end - cell.begin; ++k) {
        if (!extents_[k].inside || !holds(extents_[k])) continue;
        const std::uint32_t figure = figures_[cell.begin + k];
        figures_.push_back(figure);
    }
    part.end = std::uint32_t(figures_.size());
    if (part.end - part.begin >= 2) stack_.push_back(part);
}
