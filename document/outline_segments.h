// The segments and vertices of the walls and rooms of one floor of a
// drawing, as the outline builder walks them, with a grid that answers "which
// of them lie near here" in the order the walk would meet them: walls and
// rooms in list order, and each one's segments and vertices in their stored
// order. So a search that stops at its tenth find, or keeps its first,
// answers exactly as the walk of the whole floor would; with kOneCell the
// grid is a single cell and every search is that walk.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// The junction graph an element joins, named by its floor: the walls and
// rooms of one floor make one graph, built as if no other floor were there
// (a wall of one storey neither cuts nor meets those of another). Other
// elements join none and get no outline lines.
std::optional<std::int16_t> OutlineGraphOf(const EntityRecord& e);
// Whether an element of the kind joins a graph: a wall or a room.
bool JoinsOutlineGraph(std::int16_t kind);

// The graphs the elements of `list` join, each once, in ascending order.
std::vector<std::int16_t> OutlineGraphs(const EntityList& list);

// The cell size of the plain walk: every search visits everything.
inline constexpr double kOneCell = std::numeric_limits<double>::infinity();

struct OutlineSegment {
    Point2 first;
    Point2 second;
    std::uint32_t owner = 0;  // index into OutlineSegments::Owners()
};

struct OutlineOwner {
    EntityRecord* record = nullptr;
    bool room = false;
    std::int16_t roomType = 0;  // a room keeps it in its pen code; 0 is the porch type
    std::uint32_t firstSegment = 0;
    std::uint32_t segmentCount = 0;
};

class OutlineSegments {
public:
    // The walls and rooms of `list` that join `graph`. cellSize 0: one
    // fitted to their segments.
    OutlineSegments(const EntityList& list, std::int16_t graph, double cellSize = 0.0);

    const std::vector<OutlineOwner>& Owners() const { return owners_; }
    const std::vector<OutlineSegment>& Segments() const { return segments_; }

    // Every segment whose bounding box, widened by the on-segment tolerance,
    // holds p: every segment that p can coincide with or lie on.
    template <typename Visit>
    void ForEachSegmentNear(Point2 p, Visit visit) const
    {
        for (const std::uint32_t i : Near(segmentCells_, oversizedSegments_, p, p, 0.0)) visit(segments_[i]);
    }
    // Every vertex of the walls (all of them) and rooms (all but the closing
    // one) that can lie on the segment from a to b.
    template <typename Visit>
    void ForEachVertexNear(Point2 a, Point2 b, Visit visit) const
    {
        for (const std::uint32_t i : Near(vertexCells_, oversizedVertices_, a, b, kReach))
            visit(vertices_[i]);
    }

private:
    using CellEntries = std::vector<std::pair<std::uint64_t, std::uint32_t>>;  // sorted by cell

    // How far from a segment a point can coincide with it or lie on it: the
    // on-segment tolerance (0.5) with room to spare.
    static constexpr double kReach = 1.0;

    // Entries in the cells of the box around a and b widened by margin, in
    // walk order, once each.
    std::vector<std::uint32_t> Near(const CellEntries& cells, const std::vector<std::uint32_t>& oversized,
                                    Point2 a, Point2 b, double margin) const;
    void Insert(CellEntries& cells, std::vector<std::uint32_t>& oversized, std::uint32_t index, Point2 a,
                Point2 b, double margin) const;

    double cellSize_ = 1.0;
    std::vector<OutlineOwner> owners_;
    std::vector<OutlineSegment> segments_;
    std::vector<Point2> vertices_;
    CellEntries segmentCells_;
    CellEntries vertexCells_;
    // Entries whose box covers too many cells: visited by every search.
    std::vector<std::uint32_t> oversizedSegments_;
    std::vector<std::uint32_t> oversizedVertices_;
};
