// A hold on one record of an entity list that is safe to keep across edits:
// the record counts only while it is in the list. A pointer kept instead
// would still compare equal to a list member after its record was freed and
// a new record made at the same address; the handle keeps the record's
// serial number, which no later record gets, and never reads through a
// pointer that may be stale.
#pragma once

#include "model/entity_record.h"

#include <cstdint>

class EntityList;

class EntityHandle {
public:
    EntityHandle() = default;
    // Holds `record` (none for null).
    explicit EntityHandle(const EntityRecord* record) : serial_(record ? record->serial : 0) {}

    bool Empty() const { return serial_ == 0; }
    void Reset() { serial_ = 0; }
    // The record, when it is in `list` now; else null. Costs no walk of the list.
    EntityRecord* Find(const EntityList& list) const;

private:
    std::uint64_t serial_ = 0;
};
