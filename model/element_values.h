// An element's kind and stored values as the geometry that measures it
// reads them: a record's, or those of an element not yet made (one an import
// read, one a tool is about to add).
#pragma once

#include "model/entity_record.h"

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
};

inline ElementValues ValuesOf(const EntityRecord& e)
{
    return {e.kind, e.subkind, e.category, e.codes, e.values, e.text};
}
