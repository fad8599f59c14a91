#include "parts/parts_folder_scan.h"

#include "geometry/file_type.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsPartFileType(int type)
{
    return type == kFileTypeDxf || type == kFileTypeTrl || type == kFileTypeJww;
}

// The folders being scanned, from the root down, by their real paths: a
// folder link that leads back to one of them would otherwise be entered
// without end.
class FolderScan {
public:
    explicit FolderScan(bool foldersOnly) : foldersOnly_(foldersOnly) {}

    void Scan(PartsFolderEntry& folder, const fs::path& realPath)
    {
        if (std::find(open_.begin(), open_.end(), realPath) != open_.end()) return;
        open_.push_back(realPath);
        std::error_code error;
        for (fs::directory_iterator it(folder.path, error), end; !error && it != end; it.increment(error)) {
            AddEntry(folder, *it, realPath);
        }
        open_.pop_back();
        std::sort(folder.children.begin(), folder.children.end(),
                  [](const PartsFolderEntry& a, const PartsFolderEntry& b) {
                      if (a.folder != b.folder) return a.folder;
                      return a.path.filename() < b.path.filename();
                  });
    }

private:
    void AddEntry(PartsFolderEntry& parent, const fs::directory_entry& entry, const fs::path& parentRealPath)
    {
        const fs::path name = entry.path().filename();
        std::error_code error;
        if (entry.is_directory(error)) {
            if (name.native().starts_with('.')) return;
            PartsFolderEntry& child =
                parent.children.emplace_back(PartsFolderEntry{entry.path(), true, 0, {}});
            // Only a link can lead back up; a plain sub-folder's real path
            // follows from its parent's without asking the file system.
            fs::path realPath =
                entry.is_symlink(error) ? fs::canonical(entry.path(), error) : parentRealPath / name;
            if (!error) Scan(child, realPath);
            return;
        }
        if (foldersOnly_) return;
        const int type = GetFileTypeByExtension(name.native());
        // Only regular files: a pipe or device named like a part would hang
        // or fail the reader that opens it.
        if (IsPartFileType(type) && entry.is_regular_file(error)) {
            parent.children.push_back(PartsFolderEntry{entry.path(), false, type, {}});
        }
    }

    bool foldersOnly_;
    std::vector<fs::path> open_;
};

}  // namespace

PartsFolderEntry ScanPartsFolder(const fs::path& root, bool foldersOnly)
{
    // No name is no folder, not the current one that absolute() makes of it.
    if (root.empty()) return PartsFolderEntry{root, true, 0, {}};
    std::error_code error;
    fs::path path = fs::absolute(root, error).lexically_normal();
    if (error) path = root;
    if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();  // "parts/" as "parts"
    PartsFolderEntry entry{path, true, 0, {}};
    const fs::path realPath = fs::canonical(entry.path, error);
    if (!error && fs::is_directory(realPath, error)) FolderScan(foldersOnly).Scan(entry, realPath);
    return entry;
}
