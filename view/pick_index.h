// The entities that a pick at a world point may find, proposed without
// walking the whole list: every entity of the list is placed by the box that
// its hit can reach (PickReach), in a few uniform grids of growing cell size,
// each entity in the finest grid whose cells are at least as large as its
// box (so that it lies in at most four cells); the module record, and boxes
// too large or not finite, in a list that every pick looks at.
//
// The index follows the list by its revision: records appended at the end
// are caught up from the list's last record, any other change (records
// taken out, put back, rewritten in place) builds it anew. The proposals come
// in list order, so that the pick's walk over them decides as the walk over
// the whole list would.
#pragma once

#include "model/entity_record.h"
#include "model/flat_key_map.h"
#include "view/entity_picking.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class EntityList;

class PickIndex {
public:
    // Brings the index up to date with `list`.
    void Update(const EntityList& list);
    // The entities of the list (at the last Update) whose reach lies within
    // `reach` of (x, y) on both axes, and those every pick looks at, in list
    // order. Valid until the next call.
    std::span<EntityRecord* const> Candidates(double x, double y, double reach);

private:
    struct Entry {
        EntityRecord* record = nullptr;
        PickBox box;
    };
    // One grid: its occupied cells (a cell once occupied stays), each listing
    // the entries placed in it, and the range of cells they span.
    struct Grid {
        FlatKeyMap cellByKey;
        std::vector<std::vector<std::uint32_t>> cells;
        std::int64_t columnMin = 0, columnMax = -1, rowMin = 0, rowMax = -1;
    };
    static constexpr int kLevels = 10;

    void Rebuild(const EntityList& list);
    void Append(EntityRecord& record);
    void Place(std::uint32_t entry);
    void Consider(std::uint32_t entry, const PickBox& query);
    void VisitGrid(const Grid& grid, double cellSize, const PickBox& query);

    const EntityList* list_ = nullptr;
    std::uint64_t revision_ = 0;
    const EntityRecord* lastSeen_ = nullptr;  // the list's last record when the index last looked

    // Entries in list order: an entry's number is its place in the order.
    std::vector<Entry> entries_;
    std::array<Grid, kLevels> grids_;
    std::vector<std::uint32_t> everywhere_;

    // Scratch of the queries.
    std::vector<std::uint64_t> seen_;
    std::uint64_t queryStamp_ = 0;
    std::vector<std::uint32_t> found_;
    std::vector<EntityRecord*> answer_;
};
