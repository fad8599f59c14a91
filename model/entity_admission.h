// Whether a list takes an element, asked before anything is added.
#pragma once

#include "model/entity_record.h"

#include <cstdint>
#include <span>
#include <string_view>

// Whether EntityList::AddEntity would append the element, memory aside: the
// arrays hold the count, and the element may lie in a drawing
// (LiesInDrawingArea). What an import asks of what it read before it
// touches a drawing.
bool ListTakes(const EntityInput& input, std::span<const std::int16_t> codes, std::span<const float> values,
               std::string_view text = {}, std::string_view fontName = {});
