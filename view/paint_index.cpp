/*
 * Answers which entities may show in a window from stored boxes alone. Update leaves the index as
 * it is, adds the new tail or calls Rebuild; additions go through Append, which keeps the entity,
 * reach and run vectors in step. MayShow reads what the last Update left, so Update has to come
 * first after a change to the list.
 */
#include "view/paint_index.h"

#include "model/entity_list.h"
#include "view/list_appends.h"

#include <algorithm>

void PaintIndex::Update(const EntityList& list, double wallWidth)
{
    // The stored wall width starts as NaN, unequal to every number, so the first call always
    // rebuilds.
    if (&list != list_ || list.revision() != revision_ || wallWidth != wallWidth_) {
        wallWidth_ = wallWidth;
        Rebuild(list);
        return;
    }
    if (list.last() == lastSeen_) return;
    const std::optional<std::vector<EntityRecord*>> appended = RecordsAppendedAfter(list, lastSeen_);
    if (!appended) {
        Rebuild(list);
        return;
    }
    for (EntityRecord* record : *appended) Append(*record);
    lastSeen_ = list.last();
}

void PaintIndex::Rebuild(const EntityList& list)
{
    reaches_.clear();
    runs_.clear();
    entities_.clear();
    for (const EntityRecord* r = list.first(); r; r = r->next) Append(*r);
    list_ = &list;
    revision_ = list.revision();
    lastSeen_ = list.last();
}

void PaintIndex::Append(const EntityRecord& entity)
{
    const PaintReach r = PaintReachOf(entity, wallWidth_);
    // Tested before the entity is pushed: entities 0 to 31 share run 0, and entity 32 opens run 1
    // with its own reach.
    if (entities_.size() % kRun == 0) {
        runs_.push_back(r);
    } else {
        PaintReach& run = runs_.back();
        run.minX = std::min(run.minX, r.minX);
        run.minY = std::min(run.minY, r.minY);
        run.maxX = std::max(run.maxX, r.maxX);
        run.maxY = std::max(run.maxY, r.maxY);
        run.pixels = std::max(run.pixels, r.pixels);
    }
    reaches_.push_back(r);
    entities_.push_back(&entity);
}

std::vector<const EntityRecord*> PaintIndex::MayShow(const PaintWindow& window) const
{
    // In single precision, the window rounded outwards: the rounding of the
    // sums below stays far within the window's slack.
    const float left = FloatAtMost(window.minX), bottom = FloatAtMost(window.minY);
    const float right = FloatAtLeast(window.maxX), top = FloatAtLeast(window.maxY);
    const float perPixel = FloatAtLeast(window.worldPerPixel);
    const auto meets = [&](const PaintReach& r) {
        // A reach's pixel part grows in the world as the view zooms out: 4 pixels at 0.5 world
        // units each widen the box by 2 on every side. Boxes that just touch the window count as
        // meeting it.
        const float margin = r.pixels * perPixel;
        return r.minX - margin <= right && r.maxX + margin >= left && r.minY - margin <= top &&
               r.maxY + margin >= bottom;
    };
    std::vector<const EntityRecord*> showing;
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        if (!meets(runs_[run])) continue;
        // The last run may be short: with 40 entities, run 1 covers 32 to 39, not 63.
        const std::size_t end = std::min(entities_.size(), (run + 1) * kRun);
        for (std::size_t i = run * kRun; i < end; ++i)
            if (meets(reaches_[i])) showing.push_back(entities_[i]);
    }
    return showing;
}
