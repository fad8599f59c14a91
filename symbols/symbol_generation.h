// Generation of the children of the parametric floor-plan elements: door and
// window fittings (kinds 120-125), stairs (130, 131), pillars (150) and the
// area table (200). Their figures are ordinary child records appended right
// after the element, generated once when the element is added.
#pragma once

#include "model/entity_list.h"
#include "model/entity_record.h"

#include <span>

// Appends the children of `parent`, the element just added to `list` with
// `input`. `width` is the element's width (the wall width of a fitting, the
// stairs width of stairs); `memberValue` is carried for the callers but no
// figure depends on it; `values` are the element's points as given (the
// fittings' wall-thickness shortening works on a copy); `buildingArea` (m²)
// is read by the area table only. Reads g_wallWidth and g_fittingPen as they
// are now. Kinds and subkinds without a figure get no children.
void GenerateSymbolGeometry(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                            float memberValue, std::span<const float> values, float buildingArea);
