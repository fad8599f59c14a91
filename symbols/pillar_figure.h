// The drawn figure of a pillar (kind 150): a square, a square with
// diagonals, a circle, or a square with a circle, appended as children.
#pragma once

#include "model/entity_list.h"
#include "model/entity_record.h"

#include <span>

// Appends the children of `parent` (the pillar just added) to `list`.
// `values` are x, y (centre), size, 0; input.subkind is the shape 0-4 (any
// other shape gets no children).
void BuildPillarSymbol(EntityList& list, EntityRecord& parent, const EntityInput& input,
                       std::span<const float> values);
