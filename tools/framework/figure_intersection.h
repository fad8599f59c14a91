// The corner of two picked figures, by which the perimeter dimension and the
// hatching and fill tool chain lines and arcs into a closed boundary: where
// the two figures meet and, when they meet twice, the meeting point on the
// side where the second figure was picked.
#pragma once

#include "model/entity_record.h"

// Lines are kinds 20, 21 and 22 (the segment between their two stored
// points), arcs kind 31. (x, y) holds the world point at which e2 was picked
// on entry and the corner on success. 1 when a corner was found, 0 when the
// figures do not meet or are not two lines or arcs ((x, y) then unchanged).
int IntersectEntities(const EntityRecord& e1, const EntityRecord& e2, float& x, float& y);
