/*
 * Files point ids under the square cell that holds their position. A map leads from a packed cell
 * number to a list of ids, made when its first point arrives, and ids with no cell number go to
 * one separate list. Erasing works out the cell again from the position, so a point must be erased
 * with the coordinates it was inserted with.
 */
#include "model/snap/snap_point_grid.h"

bool SnapPointGrid::CellOf(double x, double y, CellKey& key) const
{
    // The test is negated so that a coordinate that is not a number, which fails each comparison,
    // is turned away too.
    if (!(std::fabs(x) <= kGridReach && std::fabs(y) <= kGridReach)) return false;
    key = PackCell(CellNumber(x), CellNumber(y));
    return true;
}

void SnapPointGrid::SetCellSize(double size)
{
    // Cells made earlier are keyed by the old size, so no points left is not enough: there must be
    // no cells either.
    if (count_ == 0 && cells_.size() == 0 && size > 0.0) cellSize_ = size;
}

void SnapPointGrid::Reserve(std::size_t points, std::size_t cells)
{
    cells_.Reserve(cells, points + cells);
}

void SnapPointGrid::Insert(std::uint32_t id, float x, float y)
{
    ++count_;
    CellKey key = 0;
    if (!CellOf(x, y, key)) {
        outside_.push_back(id);
        return;
    }
    cells_.Push(CellFor(key), EntryOf(id, x, y));
}

std::uint32_t SnapPointGrid::CellFor(CellKey key)
{
    std::uint32_t cell = cellByKey_.Find(key);
    if (cell == FlatKeyMap::kNone) {
        cell = cells_.Add();
        cellByKey_.Insert(key, cell);
    }
    return cell;
}

void SnapPointGrid::Erase(std::uint32_t id, float x, float y)
{
    CellKey key = 0;
    if (!CellOf(x, y, key)) {
        const auto it = std::find(outside_.begin(), outside_.end(), id);
        if (it == outside_.end()) return;
        *it = outside_.back();
        outside_.pop_back();
        --count_;
        return;
    }
    const std::uint32_t cell = cellByKey_.Find(key);
    if (cell != FlatKeyMap::kNone && cells_.Erase(cell, id)) --count_;
}

void SnapPointGrid::EraseMany(std::span<const Placed> points)
{
    // The cells are all looked up before any is read: the look-ups, which
    // depend on nothing before them, then overlap their waits on memory.
    std::vector<std::uint32_t> cells(points.size(), FlatKeyMap::kNone);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Placed& p = points[i];
        CellKey key = 0;
        if (CellOf(p.x, p.y, key)) {
            cells[i] = cellByKey_.Find(key);
        } else {
            Erase(p.id, p.x, p.y);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The count falls only when the cell really held the id.
        if (cells[i] != FlatKeyMap::kNone && cells_.Erase(cells[i], points[i].id)) --count_;
    }
}

void SnapPointGrid::Clear()
{
    cellByKey_.Clear();
    cells_.Clear();
    std::vector<std::uint32_t>().swap(outside_);
    count_ = 0;
    cellSize_ = kDefaultCell;
}
