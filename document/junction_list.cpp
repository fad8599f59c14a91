/*
 * Keeps junction nodes in the order added and files each one's index under its grid cell, so a
 * lookup tests the nodes of nine cells at most. Add does not look for an existing node: a caller
 * that wants one node per place asks Contains first.
 */
#include "document/junction_list.h"

#include "document/plane_cells.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kCellSize = 2 * kJunctionTolerance;

}  // namespace

bool SameJunction(Point2 a, Point2 b)
{
    // Not transitive: x = 0 and x = 0.008 are two junctions, yet 0.004 matches both.
    return std::fabs(a.x - b.x) < kJunctionTolerance && std::fabs(a.y - b.y) < kJunctionTolerance;
}

void JunctionList::Reserve(std::size_t count)
{
    nodes_.reserve(count);
    cells_.reserve(count);
}

void JunctionList::Add(float x, float y, float thickness, EntityRecord* owner, std::int16_t endKind)
{
    // Growth past the reserved capacity moves the nodes: pointers from Find go stale, the indexes
    // in the cells do not.
    JunctionNode& node = nodes_.emplace_back();
    node.owner = owner;
    node.x = x;
    node.y = y;
    node.endKind = endKind;
    node.thickness.fill(thickness);
    cells_[CellKey(CellIndex(x, kCellSize), CellIndex(y, kCellSize))].push_back(
        std::uint32_t(nodes_.size() - 1));
}

const JunctionNode* JunctionList::Find(float x, float y) const
{
    const Point2 p{x, y};
    const std::int32_t column = CellIndex(x, kCellSize);
    const std::int32_t row = CellIndex(y, kCellSize);
    const JunctionNode* first = nullptr;
    // The neighbouring cells, without stepping past the saturated edges.
    for (std::int64_t c = std::int64_t(column) - 1; c <= std::int64_t(column) + 1; ++c) {
        for (std::int64_t r = std::int64_t(row) - 1; r <= std::int64_t(row) + 1; ++r) {
            if (c != std::int32_t(c) || r != std::int32_t(r)) continue;
            const auto cell = cells_.find(CellKey(std::int32_t(c), std::int32_t(r)));
            if (cell == cells_.end()) continue;
            for (const std::uint32_t index : cell->second) {
                const JunctionNode& node = nodes_[index];
                // Addresses in one vector rise with the index, so the lowest is the node added
                // first, whichever cell is visited first.
                if (SameJunction(node.Point(), p) && (!first || &node < first)) first = &node;
            }
        }
    }
    return first;
}

JunctionNode* JunctionList::Find(float x, float y)
{
    return const_cast<JunctionNode*>(std::as_const(*this).Find(x, y));
}

void JunctionList::FreeAll()
{
    cells_.clear();
    nodes_.clear();
}
