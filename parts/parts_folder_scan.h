// The folders and part files under the parts folder, as the parts picker and
// the parts registration dialog show them.
#pragma once

#include <filesystem>
#include <vector>

struct PartsFolderEntry {
    std::filesystem::path path;  // full path
    bool folder = false;
    int fileType = 0;                        // GetFileTypeByExtension: 1 DXF, 2 TRL, 3 JWW; 0 for folders
    std::vector<PartsFolderEntry> children;  // folders first, then files, each by name
};

// The folder `root` (made absolute) with its sub-folders, and with
// `foldersOnly` false also the part files (regular files whose last extension
// is DXF, TRL or JWW in any case), to any depth. Folders whose names begin
// with '.' are left out; a folder already on the path from the root (reached
// again through a link) is listed but not entered again; a folder that cannot
// be read, or a missing or empty `root`, has no children.
PartsFolderEntry ScanPartsFolder(const std::filesystem::path& root, bool foldersOnly);
