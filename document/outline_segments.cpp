/*
 * Flattens one floor's walls and rooms into owners, segments and vertices, then files segment and
 * vertex indexes under the grid cells their boxes cover. The constructor collects, chooses the
 * cell size, inserts and sorts, in that order; afterwards the object only answers searches. Near
 * may return entries farther off than asked, so visitors still test the exact geometry.
 * Coordinates are copied while owners point at the list's records, so a changed list calls for a
 * new object.
 */
#include "document/outline_segments.h"

#include "document/plane_cells.h"

#include <algorithm>
#include <cmath>

namespace {

// A box that covers more cells than this is not spread over the grid.
constexpr std::int64_t kMaxCellsPerBox = 1024;
// Keeps the fitted cell size above zero when every segment has no length.
constexpr double kMinCellSize = 1.0;

struct CellRange {
    std::int32_t firstColumn, lastColumn, firstRow, lastRow;
    std::int64_t Count() const
    {
        return (std::int64_t(lastColumn) - firstColumn + 1) * (std::int64_t(lastRow) - firstRow + 1);
    }
};

CellRange CellsOf(Point2 a, Point2 b, double margin, double cellSize)
{
    return {
        CellIndex(std::min(a.x, b.x) - margin, cellSize), CellIndex(std::max(a.x, b.x) + margin, cellSize),
        CellIndex(std::min(a.y, b.y) - margin, cellSize), CellIndex(std::max(a.y, b.y) + margin, cellSize)};
}

template <typename Visit>
void ForEachCell(const CellRange& range, Visit visit)
{
    // 64-bit counters can step past a last column or row of INT32_MAX and end the loop; 32-bit
    // ones would overflow.
    for (std::int64_t c = range.firstColumn; c <= range.lastColumn; ++c) {
        for (std::int64_t r = range.firstRow; r <= range.lastRow; ++r)
            visit(CellKey(std::int32_t(c), std::int32_t(r)));
    }
}

Point2 VertexOf(const EntityRecord& e, std::size_t i)
{
    return {e.values[2 * i], e.values[2 * i + 1]};
}

}  // namespace

bool JoinsOutlineGraph(std::int16_t kind)
{
    return kind == EK_WALL || kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

std::optional<std::int16_t> OutlineGraphOf(const EntityRecord& e)
{
    if (!JoinsOutlineGraph(e.kind)) return std::nullopt;
    return e.floor;
}

std::vector<std::int16_t> OutlineGraphs(const EntityList& list)
{
    std::vector<std::int16_t> graphs;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        const std::optional<std::int16_t> graph = OutlineGraphOf(*e);
        if (graph && std::find(graphs.begin(), graphs.end(), *graph) == graphs.end())
            graphs.push_back(*graph);
    }
    std::sort(graphs.begin(), graphs.end());
    return graphs;
}

OutlineSegments::OutlineSegments(const EntityList& list, std::int16_t graph, double cellSize)
{
    // Counted first: a plan of thousands of walls and rooms would otherwise
    // move its segments at every growth.
    std::size_t owners = 0, points = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        // An element that joins no graph yields an empty optional, which differs from every floor
        // number, so it is skipped too.
        if (OutlineGraphOf(*e) != graph) continue;
        ++owners;
        points += e->values.size() / 2;
    }
    owners_.reserve(owners);
    segments_.reserve(points);
    vertices_.reserve(points);
    double totalLength = 0.0;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (OutlineGraphOf(*e) != graph) continue;
        const bool room = e->kind != EK_WALL;
        const std::size_t n = e->values.size() / 2;
        OutlineOwner& owner = owners_.emplace_back();
        owner.record = e;
        owner.room = room;
        // Copied for walls as well, so it counts as a room type only where `room` is true.
        owner.roomType = e->penCode;
        owner.firstSegment = std::uint32_t(segments_.size());
        const auto ownerIndex = std::uint32_t(owners_.size() - 1);
        // Written as i + 1 < n because n - 1 would wrap for an element without points. A rectangle
        // stored as five points gives four segments and four vertices.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const OutlineSegment& s =
                segments_.emplace_back(OutlineSegment{VertexOf(*e, i), VertexOf(*e, i + 1), ownerIndex});
            const double length = std::hypot(s.second.x - s.first.x, s.second.y - s.first.y);
            // One infinite or NaN length would spoil the average that sets the cell size.
            if (std::isfinite(length)) totalLength += length;
        }
        owner.segmentCount = std::uint32_t(segments_.size() - owner.firstSegment);
        // A room's last stored vertex closes its ring.
        const std::size_t vertices = room && n > 0 ? n - 1 : n;
        for (std::size_t i = 0; i < vertices; ++i) vertices_.push_back(VertexOf(*e, i));
    }

    // A positive size from the caller wins. Otherwise segments of 3000, 1000, 3000 and 1000 give
    // 8000 / 4 = 2000; with no segments there is no average to take.
    cellSize_ = cellSize > 0.0      ? cellSize
                : segments_.empty() ? kMinCellSize
                                    : std::max(kMinCellSize, totalLength / double(segments_.size()));
    // Cells as long as a segment on average: most boxes cover a few.
    segmentCells_.reserve(4 * segments_.size());
    vertexCells_.reserve(vertices_.size());
    // Segments are widened here and searched with a bare point; vertices are filed bare and their
    // search box is widened. Without the margin on one side of each pair, points just across a
    // cell border would be missed.
    for (std::uint32_t i = 0; i < segments_.size(); ++i)
        Insert(segmentCells_, oversizedSegments_, i, segments_[i].first, segments_[i].second, kReach);
    for (std::uint32_t i = 0; i < vertices_.size(); ++i)
        Insert(vertexCells_, oversizedVertices_, i, vertices_[i], vertices_[i], 0.0);
    std::sort(segmentCells_.begin(), segmentCells_.end());
    std::sort(vertexCells_.begin(), vertexCells_.end());
}

void OutlineSegments::Insert(CellEntries& cells, std::vector<std::uint32_t>& oversized, std::uint32_t index,
                             Point2 a, Point2 b, double margin) const
{
    const CellRange range = CellsOf(a, b, margin, cellSize_);
    if (range.Count() > kMaxCellsPerBox) {
        oversized.push_back(index);
        return;
    }
    ForEachCell(range, [&](std::uint64_t key) { cells.emplace_back(key, index); });
}

std::vector<std::uint32_t> OutlineSegments::Near(const CellEntries& cells,
                                                 const std::vector<std::uint32_t>& oversized, Point2 a,
                                                 Point2 b, double margin) const
{
    std::vector<std::uint32_t> found(oversized);
    const CellRange range = CellsOf(a, b, margin, cellSize_);
    if (range.Count() > kMaxCellsPerBox) {
        // A search over a very large box walks everything.
        for (const auto& entry : cells) found.push_back(entry.second);
    } else {
        ForEachCell(range, [&](std::uint64_t key) {
            // The comparison looks at the key alone, so the 0 is a filler and the cell's whole run
            // is found. This relies on the entries being sorted by key.
            auto [from, to] =
                std::equal_range(cells.begin(), cells.end(), std::pair{key, std::uint32_t(0)},
                                 [](const auto& x, const auto& y) { return x.first < y.first; });
            for (auto it = from; it != to; ++it) found.push_back(it->second);
        });
    }
    // An entry filed under several searched cells is found several times. Indexes were given out
    // in walk order, so sorting restores that order and puts the duplicates side by side for
    // unique.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
