// The drawn figure of a stairs element (kinds 130 and 131): treads, winders
// at the corners, the two long sides, the end line or the break line, and the
// optional walking line with its arrow, appended as children of the element.
#pragma once

#include "model/entity_list.h"
#include "model/entity_record.h"

#include <span>

// Appends the children of `parent` (the stairs just added, the list's last
// record) to `list`. `values` are the path points x, y in order (as many as
// input.valueCount); `width` is the stairs width. Reads g_moduleSize,
// g_wallWidth and g_stairsPen. A path with fewer than two distinct points
// gets no children.
void BuildStairsSymbol(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                       std::span<const float> values);
