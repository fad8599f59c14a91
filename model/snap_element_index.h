// The records of the entity list as snap-point registration pairs them: every
// record up to the last one registered, numbered in list order, with the
// lines, circles, arcs and curves placed by where their crossings can lie, so
// that a new element meets only the earlier elements it may cross instead of
// every earlier record.
//
// Bounded figures live in a hierarchy of loose grids (each figure in one cell
// of the level whose cells are at least as large as the figure); endless
// horizontal and vertical lines in maps ordered by their position; anything
// else unbounded, too large or not finite in a list every query looks at.
#pragma once

#include "model/entity_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class SnapElementIndex {
public:
    SnapElementIndex();
    ~SnapElementIndex();
    SnapElementIndex(const SnapElementIndex&) = delete;
    SnapElementIndex& operator=(const SnapElementIndex&) = delete;

    // Makes `element` and every record before it in the list known. Records
    // not known yet are numbered after every known one, in list order, and
    // returned in that order. The known records always form the start of the
    // list, as records join it only at its end: the walk back stops at the
    // first known record.
    std::vector<EntityRecord*> CatchUp(EntityRecord& element);
    // Forgets a record that left the list or is about to be freed.
    void Forget(const EntityRecord* record);
    void Clear();
    bool Knows(const EntityRecord* record) const { return entries_.contains(record); }

    // The known records before `element` (which must be known) whose figures
    // may cross its own under the pair table, latest first: the order in which
    // a walk back through the list meets them. Records left out give no
    // crossing with `element`.
    std::vector<EntityRecord*> CrossingCandidates(const EntityRecord& element) const;

    struct Reach;
    struct Entry;

private:
    static constexpr int kLevels = 41;
    using CellKey = std::pair<std::int64_t, std::int64_t>;  // (row, column)
    struct CellHash {
        std::size_t operator()(const CellKey& key) const
        {
            return std::size_t(std::uint64_t(key.first) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(key.second));
        }
    };
    // One level of the grid: its cells in row order, for queries that sweep
    // many rows, and by number, for queries that look at a few cells.
    struct Cells {
        std::map<CellKey, std::vector<const Entry*>> ordered;
        std::unordered_map<CellKey, std::vector<const Entry*>*, CellHash> byKey;
    };
    using LineMap = std::multimap<double, const Entry*>;

    void Place(Entry& entry);
    void Unplace(Entry& entry);
    template <typename Visit>
    void VisitNear(const Reach& reach, Visit&& visit) const;
    template <typename Visit>
    void VisitLevel(int level, const Reach& reach, Visit&& visit) const;
    template <typename Visit>
    void SweepLevel(int level, const Reach& reach, Visit&& visit) const;

    std::unordered_map<const EntityRecord*, std::unique_ptr<Entry>> entries_;
    std::uint64_t nextOrder_ = 1;
    std::array<Cells, kLevels> levels_;
    LineMap horizontal_;  // keyed by y
    LineMap vertical_;    // keyed by x
    double horizontalMargin_ = 0.0;
    double verticalMargin_ = 0.0;
    std::vector<const Entry*> everywhere_;
};
