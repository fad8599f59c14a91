// What an add service is asked to append, as the rule for where an element
// may lie measures it: the element with every record the service generates
// with it (CQuendol2Doc::PlaceOfAddition).
#pragma once

#include "model/entity_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The figures an add service generates for the element it appends, besides
// the children the list gives a dimension.
enum class GeneratedFigures : std::uint8_t {
    None,     // the list's own (EntityList::AddEntity), a room, a text or image
    Symbol,   // a wall, pillar, door or window, stairs, the area table (CQuendol2Doc::AddEntity)
    Fixture,  // equipment (CQuendol2Doc::AddFixture)
};

struct Addition {
    EntityInput input;  // its count says how many of the values it takes
    std::span<const std::int16_t> codes = {};
    std::span<const float> values = {};
    std::string_view text = {};  // CP932
    float widthValue = 0.0f;     // the wall or stairs width the figures are built with
    GeneratedFigures figures = GeneratedFigures::None;
    // The category the element keeps; none: its kind's own (CategoryOfKind).
    std::optional<std::int16_t> category = std::nullopt;
    std::string_view fontName = {};  // a text's face (CP932); empty for the default face
};
