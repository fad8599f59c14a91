// The select tool's grip edit, entity by entity: every selected entity
// with a vertex, quadrant point, arc end or corner on the grabbed point is
// made again reshaped; the rest stay as they were.
#pragma once

#include "model/entity_record.h"
#include "tools/editing/grip_geometry.h"
#include "tools/framework/entity_recreation.h"

#include <optional>

// What the drag makes of one selected entity. Members of a selected room
// (outside CAD-drawing mode), wall (its outline lines), door or window, or
// stairs are dropped: their owner's re-creation, or the outline lines built
// again after it, makes them again. A circle, arc or image that the
// grabbed point does not touch, or whose new shape has no radius, stays.
SelectionEdit GripEditOf(const EntityRecord& entity, const GripDrag& drag, bool cadDrawingMode);
