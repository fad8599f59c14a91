// The entities that a pick at a world point may find, proposed without
// walking the whole list. Every entity of the list is placed by the boxes in
// which its hit can lie (its parts, pick_reach.h), in a few uniform grids
// whose cells double in size from one to the next, each part in the finest
// grid whose cells are at least as large as its box, in the one cell that
// holds its box's lower left corner (a query looks a cell further left and
// down); the module record, and figures too large or not finite, in a list
// that every pick looks at. The finest cell suits the drawing's
// density, so that a cell holds a few parts. Cells keep what the pick's first
// tests need of their parts, so that a query reads them in a row and reads
// no entity that it turns away.
//
// The index follows the list by its revision: records appended at the end
// are caught up from the list's last record, any other change (records
// taken out, put back, rewritten in place) builds it anew. When it is built,
// each grid's parts are packed into one array, cell after cell; parts
// appended later go to cells of their own, until they are many enough for
// the index to be built anew. The proposals come in list order, so that the
// pick's walk over them decides as the walk over the whole list would.
#pragma once

#include "model/entity_record.h"
#include "model/flat_key_map.h"
#include "view/pick_reach.h"

#include <cstdint>
#include <span>
#include <vector>

class EntityList;

// A part of an entity proposed to the pick: what the index keeps of it, the
// entity, and its number in list order.
struct PickCandidate {
    EntityRecord* entity = nullptr;
    PickReach reach;
    std::uint32_t entry = 0;
};

class PickIndex {
public:
    // Brings the index up to date with `list`.
    void Update(const EntityList& list);
    // The parts of the entities of the list (at the last Update) that a pick
    // at the cursor with the tolerance may hit (MayHit), and those every pick
    // looks at, in list order; the parts of one entity follow each other.
    // Valid until the next call.
    std::span<const PickCandidate> Candidates(Point2 cursor, double tolerance);
    // The tolerance of a first, nearer look for a pick with that tolerance:
    // one within which the drawing's density puts a couple of parts, when
    // it is well under the pick's; else 0 (no look worth taking).
    double NearerTolerance(double tolerance) const;

private:
    using Placed = PickCandidate;
    // A query in the grid of one cell size: the box, and the cells it meets.
    struct Cells {
        PickBox box;
        Point2 cursor;
        double tolerance = 0.0;
        double cellSize = 0.0;
        std::int64_t c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    };
    // The parts placed when the index was built, cell after cell, row by
    // row: over the rectangle of cells they span when it is not much larger
    // than their number (dense), else by cell key. Beside each part, its box
    // as the query's first test compares it (ScanLanes in the source), eight
    // to a cache line.
    struct PackedGrid {
        std::int64_t columnMin = 0, columnMax = -1, rowMin = 0, rowMax = -1;
        bool dense = true;
        std::vector<std::uint32_t> starts;  // where each cell's parts start, and the end
        FlatKeyMap cellByKey;               // sparse: the key's cell
        std::vector<std::uint64_t> keys;    // sparse: each cell's key
        std::vector<std::uint64_t> lanes;
        std::vector<Placed> parts;
    };
    // The parts appended since, in cells of their own (a cell once occupied
    // stays).
    struct GrowingGrid {
        std::int64_t columnMin = 0, columnMax = -1, rowMin = 0, rowMax = -1;
        FlatKeyMap cellByKey;
        std::vector<std::vector<Placed>> cells;
        std::vector<std::uint64_t> keys;
    };
    static constexpr int kLevels = 24;

    void Rebuild(const EntityList& list);
    void Append(EntityRecord& entity);
    // The finest grid whose cells hold the part; -1 for the everywhere list.
    int LevelOf(const PickReach& reach) const;
    // The cells of the grid that the query meets, in spans_.
    void SpansOf(const PackedGrid& grid, std::uint32_t query);
    // The parts of the spans that MayHit does not turn away, in found_.
    void CollectSpans();
    void VisitGrowing(const GrowingGrid& grid, const Cells& query);

    const EntityList* list_ = nullptr;
    std::uint64_t revision_ = 0;
    const EntityRecord* lastSeen_ = nullptr;  // the list's last record when the index last looked
    std::size_t packedParts_ = 0;
    std::size_t grownParts_ = 0;

    double finestCell_ = 0.0;
    double partsPerArea_ = 0.0;  // where the drawing is
    // The number of the next entity indexed: entities are numbered in list order.
    std::uint32_t nextEntry_ = 0;
    std::vector<PackedGrid> packed_;
    std::vector<GrowingGrid> growing_;
    std::vector<int> levelsInUse_;
    std::vector<Placed> everywhere_;

    // Scratch of the queries. The parts of a packed cell that a query
    // reads, the query in its grid and its box in the lanes of the cell.
    struct CellSpan {
        const PackedGrid* grid;
        std::uint32_t begin, end;
        std::int64_t column, row;
        std::uint32_t query;
        std::uint64_t lanes;
    };
    // A part of a span whose box meets the query's.
    struct MetPart {
        std::uint32_t span, part;
    };
    std::vector<Cells> queries_;
    std::vector<CellSpan> spans_;
    std::vector<MetPart> met_;
    std::vector<Placed> found_;  // the answer
};
