#include "view/paint_index.h"

#include "model/entity_list.h"

void PaintIndex::Update(const EntityList& list, double wallWidth)
{
    if (&list != list_ || list.revision() != revision_ || wallWidth != wallWidth_) {
        wallWidth_ = wallWidth;
        Rebuild(list);
        return;
    }
    if (list.last() == lastSeen_) return;
    // Only appended records are new: the one seen last is still in the list.
    std::vector<const EntityRecord*> fresh;
    for (const EntityRecord* r = list.last(); r != lastSeen_; r = r->prev) {
        if (!r) {
            Rebuild(list);
            return;
        }
        fresh.push_back(r);
    }
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) Append(**it);
    lastSeen_ = list.last();
}

void PaintIndex::Rebuild(const EntityList& list)
{
    reaches_.clear();
    entities_.clear();
    for (const EntityRecord* r = list.first(); r; r = r->next) Append(*r);
    list_ = &list;
    revision_ = list.revision();
    lastSeen_ = list.last();
}

void PaintIndex::Append(const EntityRecord& entity)
{
    reaches_.push_back(PaintReachOf(entity, wallWidth_));
    entities_.push_back(&entity);
}

std::span<const EntityRecord* const> PaintIndex::MayShow(const PaintWindow& window)
{
    showing_.clear();
    for (std::size_t i = 0; i < reaches_.size(); ++i)
        if (::MayShow(reaches_[i], window)) showing_.push_back(entities_[i]);
    return showing_;
}
