// An element that a reader of a foreign drawing file (TRL, JWW) has read and
// that waits to be appended: such a file is read whole before the drawing
// is touched.
#pragma once

#include "model/entity_list.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ReadElement {
    EntityInput input;
    COLORREF colour = 0;
    std::vector<std::int16_t> codes;  // empty for the kinds without codes
    std::vector<float> values;
    std::string text;  // CP932: a text, or an image's path
    std::string fontName;
};

// Appends the elements to the list; the number the list refused (values it
// could not keep).
int AppendReadElements(std::span<const ReadElement> elements, EntityList& list);
