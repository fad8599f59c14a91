// The child figures of an equipment element (kind 140): the lines, circles,
// arcs and paint fills of its symbol outline, placed at the element's point
// and turned by its angle.
#pragma once

#include "model/entity_list.h"
#include "model/entity_record.h"

#include <span>

// Appends the children of `equipment`, the element just added to `list`.
// Its subkind is category x 100 + item (a category outside 0..11 counts as 0),
// its attr the reference point, its values x, y and the angle in degrees.
// Reads g_wallWidth, g_allowForWallThickness, g_equipPen and the paint
// colours as they are now.
void BuildFixtureChildren(EntityList& list, EntityRecord& equipment);
