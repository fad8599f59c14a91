// The kind of a drawing or part file, told by its extension.
#pragma once

#include <string_view>

enum FileType : int {
    kFileTypeUnknown = -1,
    kFileTypeQdl = 0,  // the native drawing file
    kFileTypeDxf = 1,
    kFileTypeTrl = 2,
    kFileTypeJww = 3,
    kFileTypeJwc = 4,
};

// The extension is the text after the last '.' of the file name's last path
// component ('/' or '\\' separate components), compared without regard to
// case. Anything else, no extension or one longer than 3 characters gives
// kFileTypeUnknown (-1).
int GetFileTypeByExtension(std::string_view path);
