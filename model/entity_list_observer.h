// Told when records leave the drawing's list without being freed (Undo, the
// collecting and detaching operations) and when they come back (Undo). The
// snap-point list listens, so that points of records which are not in the
// drawing are never offered to a search.
#pragma once

#include <span>

struct EntityRecord;

class EntityListObserver {
public:
    virtual ~EntityListObserver() = default;
    // The records are out of the list now (still alive: in the undo chain, or
    // handed to the caller of EntityList::UnlinkMarked).
    virtual void RecordsDetached(std::span<EntityRecord* const> records) = 0;
    // The records are back in the list.
    virtual void RecordsAttached(std::span<EntityRecord* const> records) = 0;
    // The records are out of the list and handed to the caller of
    // EntityList::UnlinkMarked, who may free them without a word.
    virtual void RecordsHandedOut(std::span<EntityRecord* const> records) { RecordsDetached(records); }
};
