// Keeps the snap points in step with the one-step undo: records that Undo or
// a removal moves out of the entity list lose their snap points for searches
// and their part in new intersections; records that come back get them again.
// The document holds one for its two lists, for as long as both live.
#pragma once

#include "model/entity_list_observer.h"

class EntityList;
class SnapPointList;

class SnapUndoLink : public EntityListObserver {
public:
    SnapUndoLink(EntityList& entities, SnapPointList& snapPoints);
    ~SnapUndoLink() override;
    SnapUndoLink(const SnapUndoLink&) = delete;
    SnapUndoLink& operator=(const SnapUndoLink&) = delete;

    void RecordsDetached(std::span<EntityRecord* const> records) override;
    void RecordsAttached(std::span<EntityRecord* const> records) override;
    void RecordsHandedOut(std::span<EntityRecord* const> records) override;

private:
    EntityList& entities_;
    SnapPointList& snapPoints_;
};
