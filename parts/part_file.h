// Reading a part file (DXF, TRL or JWW, told by its extension) into the
// parts picker's scratch list, placed as the imports place a file
// (PlaceReadElements): the largest group of its elements that fits the
// drawing area, centred on the user origin. A part is placed by its
// reference point, which comes from its extent, so where the file put it
// does not matter, and a part drawn in survey coordinates far from the
// origin is read whole.
#pragma once

#include "formats/read_element.h"
#include "model/entity_list.h"

#include <filesystem>
#include <string>
#include <vector>

// Empties the list and appends the part's elements. What the user is told
// (UTF-8), in order: why the file, or the rest of it, was not read (a file
// of more than mostElements elements is not read); what it held that the
// list did not get (ElementsRefusedMessage). Nothing when it was read whole;
// a file of another type adds nothing and says nothing.
std::vector<std::string> ReadPartFile(const std::filesystem::path& file, EntityList& part,
                                      std::size_t mostElements = kMostReadElements);
