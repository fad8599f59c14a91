/*
 * Registers itself as the entity list's observer for as long as it lives and passes every batch of
 * records on, unchanged, to the snap point list.
 */
#include "model/snap/snap_undo_link.h"

#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

SnapUndoLink::SnapUndoLink(EntityList& entities, SnapPointList& snapPoints)
    : entities_(entities), snapPoints_(snapPoints)
{
    entities_.SetObserver(this);
}

SnapUndoLink::~SnapUndoLink()
{
    // Leaves the list without a pointer to a destroyed observer.
    entities_.SetObserver(nullptr);
}

void SnapUndoLink::RecordsDetached(std::span<EntityRecord* const> records)
{
    snapPoints_.OwnersLeftList(records);
}

void SnapUndoLink::RecordsAttached(std::span<EntityRecord* const> records)
{
    snapPoints_.OwnersReturnedToList(records);
}

void SnapUndoLink::RecordsHandedOut(std::span<EntityRecord* const> records)
{
    snapPoints_.OwnersHandedOut(records);
}
