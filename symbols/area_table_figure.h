// The area table (kind 200): the frame, row lines and texts of a table that
// lists the floor area of each floor, the total floor area and the building
// area, appended as children of the table.
#pragma once

#include "model/entity_list.h"
#include "model/entity_record.h"

#include <span>

// Appends the children of `parent` (the table just added) to `list`, summing
// the areas of the rooms (110, 111) that `list` holds. `values` are x0, y0,
// x1, y1, row height (further values are ignored); `buildingArea` is the
// drawing's building area in square metres (0 or less: no building-area row).
void BuildAreaTable(EntityList& list, EntityRecord& parent, const EntityInput& input, float buildingArea,
                    std::span<const float> values);
