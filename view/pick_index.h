// The entities that a pick at a world point may find, proposed without
// walking the whole list. Every entity of the list is placed by the boxes in
// which its hit can lie (its parts, pick_reach.h), in a few uniform grids
// whose cells double in size from one to the next, each part in the finest
// grid whose cells are at least as large as its box (so that it lies in at
// most four cells); the module record, and figures too large or not finite,
// in a list that every pick looks at. The finest cell suits the drawing's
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

// A part of an entity proposed to the pick, with what the index keeps of it.
struct PickCandidate {
    EntityRecord* entity = nullptr;
    PickReach reach;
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

    // A part, with the number of its entity in list order.
    struct Placed {
        PickReach reach;
        std::uint32_t entry;
    };
    // The cells of one size and the part of a query that meets them.
    struct Cells;

private:
    // The parts placed when the index was built, cell after cell, row by
    // row: over the rectangle of cells they span when it is not much larger
    // than their number (dense), else by cell key.
    struct PackedGrid {
        std::int64_t columnMin = 0, columnMax = -1, rowMin = 0, rowMax = -1;
        bool dense = true;
        std::vector<std::uint32_t> starts;  // where each cell's parts start, and the end
        FlatKeyMap cellByKey;               // sparse: the key's cell
        std::vector<std::uint64_t> keys;    // sparse: each cell's key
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
    void Collect(const Placed& part, std::int64_t column, std::int64_t row, const Cells& query);
    void VisitPacked(const PackedGrid& grid, const Cells& query);
    void VisitGrowing(const GrowingGrid& grid, const Cells& query);

    const EntityList* list_ = nullptr;
    std::uint64_t revision_ = 0;
    const EntityRecord* lastSeen_ = nullptr;  // the list's last record when the index last looked
    std::size_t packedParts_ = 0;
    std::size_t grownParts_ = 0;

    double finestCell_ = 0.0;
    // The entities indexed, in list order: an entity's number is its place.
    std::vector<EntityRecord*> entries_;
    std::vector<PackedGrid> packed_;
    std::vector<GrowingGrid> growing_;
    std::vector<int> levelsInUse_;
    std::vector<Placed> everywhere_;

    // Scratch of the queries: the parts found and the answer.
    std::vector<Placed> found_;
    std::vector<PickCandidate> answer_;
};
