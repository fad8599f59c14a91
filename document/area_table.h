// The size of the area table.
#pragma once

#include "model/entity_list.h"
#include "model/snap_point_list.h"

// Rows of the area table: heading and total, the building area when there is
// one, and every floor whose rooms have an area (as the table's figure counts
// them, so that frame and rows agree).
int AreaTableRowCount(const EntityList& list, float buildingArea);
