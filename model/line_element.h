// A straight line element (kinds 20, 21 and 22) as the tools read it: its kind
// and its two ends, from values 0 to 3. Tools that work on a line picked at
// one click and used at a later one hold it by an EntityHandle and read it
// again through here, so that a line that left the drawing in between (an
// Edit > Undo) is never read.
#pragma once

#include "geometry/point2.h"
#include "model/entity_handle.h"
#include "model/entity_record.h"

#include <cstdint>
#include <optional>

class EntityList;

struct LineElement {
    EntityRecord* record = nullptr;  // valid while it is in the list
    std::int16_t kind = EK_LINE;
    Point2 first;
    Point2 second;
};

// The line of kind 20, 21 or 22; nothing for any other kind, or for a line
// without its four values.
std::optional<LineElement> LineElementOf(EntityRecord& element);
// The line the handle holds, while its record is in the list.
std::optional<LineElement> FindLineElement(const EntityList& list, EntityHandle handle);
