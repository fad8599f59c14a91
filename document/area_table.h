// The size of the area table.
#pragma once

#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <array>

inline constexpr float kAreaTableWidth = 3600.0f;
inline constexpr float kAreaTableRowHeight = 400.0f;
inline constexpr int kAreaTableFloors = 3;

// The room areas (m²) of floors 0 to 2, summed in single precision and list
// order, as the table's figure sums them.
std::array<float, kAreaTableFloors> FloorAreaSums(const EntityList& list);
// Rows of the area table: heading and total, the building area when there is
// one, and every floor whose rooms have an area (as the table's figure counts
// them, so that frame and rows agree).
int AreaTableRowCount(const EntityList& list, float buildingArea);
