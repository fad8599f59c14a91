// What an index that follows a drawing by its revision finds appended since
// it last looked.
#pragma once

#include "model/entity_list.h"

#include <optional>
#include <vector>

// The records after `lastSeen` (the last record the index holds that is
// still in the list; null for none: every record), in list order. None when
// walking back from the end never meets `lastSeen`: the list changed
// otherwise, and the index is to be built anew.
inline std::optional<std::vector<EntityRecord*>> RecordsAppendedAfter(const EntityList& list,
                                                                      const EntityRecord* lastSeen)
{
    std::vector<EntityRecord*> appended;
    for (EntityRecord* r = list.last(); r != lastSeen; r = r->prev) {
        if (!r) return std::nullopt;
        appended.push_back(r);
    }
    return std::vector<EntityRecord*>(appended.rbegin(), appended.rend());
}
