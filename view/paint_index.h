// The entities of a list with where each can paint on the screen
// (paint_reach.h), in list order, so that a repaint finds those that may
// show in its window by reading the reaches alone, not the entities: close
// up, most of a large drawing is passed over without being touched.
//
// The index follows the list by its revision, as the pick index does:
// records appended at the end are caught up from the list's last record, any
// other change (records taken out, put back, rewritten in place) builds it
// anew; so does a change of the wall width that openings are cut with.
#pragma once

#include "view/paint_reach.h"

#include <cstdint>
#include <limits>
#include <vector>

class EntityList;
struct EntityRecord;

class PaintIndex {
public:
    // Brings the index up to date with `list`; `wallWidth` as PaintReachOf takes it.
    void Update(const EntityList& list, double wallWidth);
    // The entities of the list (at the last Update) whose ink may reach the
    // window, in list order. Only reads the index: the bands of a repaint
    // ask at once, each for its own window.
    std::vector<const EntityRecord*> MayShow(const PaintWindow& window) const;

private:
    void Rebuild(const EntityList& list);
    void Append(const EntityRecord& entity);

    const EntityList* list_ = nullptr;
    std::uint64_t revision_ = 0;
    const EntityRecord* lastSeen_ = nullptr;  // the list's last record when the index last looked
    double wallWidth_ = std::numeric_limits<double>::quiet_NaN();

    // The reaches side by side with the entities, in list order, and the
    // reach of each run of kRun of them (their boxes' union, their largest
    // pixels): a query tests an entity only where its run's reach meets the
    // window. A drawing is made piece by piece, so that a run lies in one
    // place and a query close up reads a few runs' entities, not the whole
    // list's reaches.
    static constexpr std::size_t kRun = 32;
    std::vector<PaintReach> reaches_;
    std::vector<PaintReach> runs_;
    std::vector<const EntityRecord*> entities_;
};
