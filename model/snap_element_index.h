// The records of the entity list as snap-point registration pairs them: every
// record up to the last one registered, numbered in list order, with the
// lines, circles, arcs and curves placed by where their crossings can lie, so
// that a new element meets only the earlier elements it may cross instead of
// every earlier record.
//
// Bounded figures live in a few uniform grids of growing cell size, each
// figure in every cell of the finest grid where it spans at most a few cells
// per side that its reach may touch; endless horizontal and vertical lines in
// maps ordered by their position; anything else unbounded, too large or not
// finite in a list every query looks at.
#pragma once

#include "model/entity_record.h"
#include "model/flat_key_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

class SnapElementIndex {
public:
    SnapElementIndex();
    ~SnapElementIndex();
    SnapElementIndex(const SnapElementIndex&) = delete;
    SnapElementIndex& operator=(const SnapElementIndex&) = delete;

    // Makes `element` and every record before it in the list known. Records
    // not known yet are numbered after every known one, in list order, and
    // returned in that order (valid until the next call). The known records
    // always form the start of the list, as records join it only at its end:
    // the walk back stops at the first known record.
    std::span<EntityRecord* const> CatchUp(EntityRecord& element);
    // Forgets a record that left the list or is about to be freed.
    void Forget(const EntityRecord* record);
    void Clear();
    bool Knows(const EntityRecord* record) const
    {
        return byRecord_.Find(RecordKey(record)) != FlatKeyMap::kNone;
    }

    // The known records before `element` (which must be known) whose figures
    // may cross its own under the pair table, latest first: the order in which
    // a walk back through the list meets them. Records left out give no
    // crossing with `element`. The answer stays valid until the next call.
    std::span<EntityRecord* const> CrossingCandidates(const EntityRecord& element) const;

    struct Reach;
    struct Entry;

private:
    static constexpr int kLevels = 10;
    // One grid: its occupied cells (a cell once occupied stays, perhaps
    // empty), each listing the entries whose reach may touch it, and the
    // range of rows and columns they span.
    struct Grid {
        FlatKeyMap cellByKey;
        std::vector<std::vector<std::uint32_t>> cells;
        std::int64_t rowMin = 0, rowMax = -1, columnMin = 0, columnMax = -1;
    };
    using LineMap = std::multimap<double, std::uint32_t>;

    static std::uint64_t RecordKey(const EntityRecord* record);
    void Place(std::uint32_t index);
    void Unplace(std::uint32_t index);
    template <typename Visit>
    void VisitNear(const Reach& reach, Visit&& visit) const;
    template <typename Visit>
    void VisitGrid(int level, const Reach& reach, Visit&& visit) const;

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeEntries_;
    FlatKeyMap byRecord_;
    std::uint64_t nextOrder_ = 1;
    std::array<Grid, kLevels> grids_;
    LineMap horizontal_;  // keyed by y
    LineMap vertical_;    // keyed by x
    double horizontalMargin_ = 0.0;
    double verticalMargin_ = 0.0;
    std::vector<std::uint32_t> everywhere_;

    // Scratch of the queries, kept to spare an allocation per call.
    std::vector<EntityRecord*> fresh_;
    mutable std::uint64_t queryStamp_ = 0;
    mutable std::vector<const Entry*> candidates_;
    mutable std::vector<EntityRecord*> answer_;
};
