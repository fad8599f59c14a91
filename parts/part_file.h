// Reading a part file (DXF, TRL or JWW, told by its extension) into the
// parts picker's scratch list, in the file's own coordinates.
#pragma once

#include "model/entity_list.h"

#include <filesystem>
#include <string>

// Empties the list and appends the part's elements. What the user is told
// (UTF-8): why the file was not read, how many elements it held that the
// list refused; empty when it was read whole. A file of another type adds
// nothing and says nothing.
std::string ReadPartFile(const std::filesystem::path& file, EntityList& part);
