// An element's kind and stored values as the geometry that measures it
// reads them: a record's, or those of an element not yet made (one an import
// read, one a tool is about to add).
#pragma once

#include "model/entity_record.h"
#include "model/painted_band.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct ElementValues {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    // A fill that a symbol owns reads its boundary by its own count.
    std::int16_t category = CATEGORY_PLAIN;
    std::span<const std::int16_t> codes;  // may be shorter than values, or empty
    std::span<const float> values;
    std::string_view text;  // CP932
    // A text's face (CP932), which lays it out; empty for the default face.
    std::string_view fontName;
    float bandWidth = 0.0f;  // of the band it paints along its points (PaintedBandWidth)
};

inline ElementValues ValuesOf(const EntityRecord& e)
{
    return {e.kind, e.subkind, e.category, e.codes, e.values, e.text, e.fontName, PaintedBandWidth(e)};
}

// An element about to be made from its input: the first `count` of its
// values and codes (as many as the arrays hold), its text and face when its
// kind keeps them, and the band its width paints.
inline ElementValues ValuesOfInput(const EntityInput& input, std::int16_t category,
                                   std::span<const std::int16_t> codes, std::span<const float> values,
                                   std::size_t count, std::string_view text, std::string_view fontName = {},
                                   float widthValue = 0.0f)
{
    return {input.kind,
            input.subkind,
            category,
            codes.first(std::min(count, codes.size())),
            values.first(std::min(count, values.size())),
            KindHasText(input.kind) ? text : std::string_view(),
            KindHasFont(input.kind) ? fontName : std::string_view(),
            PaintedBandWidth(input.kind, input.subkind, input.penCode, widthValue)};
}
