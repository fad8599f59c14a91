/*
 * Walks a folder tree depth first in small steps and without recursion, so that a caller can pause
 * between two steps. The stack open_ holds the folders on the way down: the innermost is read
 * entry by entry, then sorted into its node's children, and then its sub-folders are entered in
 * turn. Folder links wait in links_ until that stack is empty, and entered_ turns away a folder
 * met before, which also ends link cycles. Frames and links point into the tree, so a folder's
 * children must be complete before one of them is entered.
 */
#include "parts/parts_folder_scan.h"

#include "geometry/file_type.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsPartFileType(int type)
{
    return type == kFileTypeDxf || type == kFileTypeTrl || type == kFileTypeJww;
}

// The device and inode of the folder `path` leads to, through any links;
// nothing for anything but a folder.
std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderIdOf(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

}  // namespace

// Enters the root but reads no entry yet; that begins with the first Step().
PartsFolderScan::PartsFolderScan(const fs::path& root, bool foldersOnly, PartsScanBounds bounds)
    : foldersOnly_(foldersOnly), bounds_(bounds)
{
    root_.folder = true;
    root_.path = root;
    // No name is no folder, not the current one that absolute() makes of it.
    if (root.empty()) {
        ended_ = true;
        return;
    }
    std::error_code error;
    fs::path path = fs::absolute(root, error).lexically_normal();
    if (error) path = root;
    // Normalising keeps a trailing separator, which leaves filename() empty. "/" has no relative
    // path and stays as it is.
    if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();  // "parts/" as "parts"
    root_.path = path;
    Enter(root_, 0);
}

void PartsFolderScan::Enter(PartsFolderEntry& folder, int depth)
{
    const auto id = FolderIdOf(folder.path);
    // The insert both tests and records the folder. One that is turned away stays in the tree
    // without children.
    if (!id || !entered_.insert(*id).second) return;
    Frame& frame = open_.emplace_back(Frame{&folder, depth, std::nullopt, {}, {}, 0});
    std::error_code error;
    frame.reading.emplace(folder.path, error);
    // A folder that cannot be read has no children.
    if (error) frame.reading.reset();
}

// Each pass does one small thing. A root holding a single part file takes five: read the entry,
// list the children, pass over the file, leave the root, and find nothing left to do.
bool PartsFolderScan::Step(std::size_t steps)
{
    for (; steps > 0 && !ended_; --steps) {
        if (open_.empty()) {
            if (links_.empty()) {
                ended_ = true;
                break;
            }
            // Copied, because pop_front() destroys the element it came from.
            const Link link = links_.front();
            links_.pop_front();
            Enter(*link.folder, link.depth);
            continue;
        }
        Frame& frame = open_.back();
        if (frame.reading) {
            if (*frame.reading == fs::directory_iterator()) {
                List(frame);
                continue;
            }
            // Tested after the end of the folder, so a tree of exactly `entries` entries is not
            // cut; one more entry is what cuts it.
            if (entriesRead_ >= bounds_.entries) {
                End(PartsScanCut::TooManyEntries);
                break;
            }
            ++entriesRead_;
            // Must come before the increment, which changes the entry the iterator refers to.
            Take(frame, **frame.reading);
            std::error_code error;
            frame.reading->increment(error);
            // A folder that fails part way keeps the entries read before.
            if (error) List(frame);
            continue;
        }
        if (frame.next == frame.folder->children.size()) {
            open_.pop_back();
            continue;
        }
        // Advanced before Enter(), which may move the frames and leave `frame` dangling.
        const std::size_t index = frame.next++;
        PartsFolderEntry& child = frame.folder->children[index];
        if (!child.folder) continue;
        const int depth = frame.depth + 1;
        // The root has depth 0, so with a bound of 32 folders at depth 31 are entered and those at
        // 32 are just listed. The scan itself goes on.
        if (depth >= bounds_.depth) {
            cut_ = std::max(cut_, PartsScanCut::TooDeep);
        } else if (frame.links[index]) {
            links_.push_back({&child, depth});
        } else {
            Enter(child, depth);  // `frame` may move
        }
    }
    return ended_;
}

void PartsFolderScan::Take(Frame& frame, const fs::directory_entry& entry) const
{
    const fs::path name = entry.path().filename();
    std::error_code error;
    // is_directory() follows links, so a link to a folder counts as a folder, and is_symlink()
    // then marks it to be put off.
    if (entry.is_directory(error)) {
        if (name.native().starts_with('.')) return;
        frame.found.push_back({PartsFolderEntry{entry.path(), true, 0, {}}, entry.is_symlink(error)});
        return;
    }
    if (foldersOnly_) return;
    const int type = GetFileTypeByExtension(name.native());
    // Only regular files: a pipe or device named like a part would hang
    // or fail the reader that opens it.
    if (IsPartFileType(type) && entry.is_regular_file(error)) {
        frame.found.push_back({PartsFolderEntry{entry.path(), false, type, {}}, false});
    }
}

// Names compare byte by byte, so "B" sorts before "a". `links` is filled in the same order as the
// children, since Step() uses one index for both.
void PartsFolderScan::List(Frame& frame)
{
    frame.reading.reset();
    std::sort(frame.found.begin(), frame.found.end(), [](const Found& a, const Found& b) {
        if (a.entry.folder != b.entry.folder) return a.entry.folder;
        return a.entry.path.filename() < b.entry.path.filename();
    });
    std::vector<PartsFolderEntry>& children = frame.folder->children;
    children.reserve(frame.found.size());
    for (Found& found : frame.found) {
        children.push_back(std::move(found.entry));
        frame.links.push_back(found.link);
    }
    itemsListed_ += frame.found.size();
    frame.found = {};
}

void PartsFolderScan::End(PartsScanCut cut)
{
    // Only the innermost folder can be part read; what it gave is kept.
    if (!open_.empty() && open_.back().reading) List(open_.back());
    open_.clear();
    links_.clear();
    cut_ = std::max(cut_, cut);
    ended_ = true;
}

void PartsFolderScan::Cancel()
{
    // A scan that has already ended keeps the cut it ended with.
    if (!ended_) End(PartsScanCut::Cancelled);
}

PartsFolderEntry PartsFolderScan::TakeTree()
{
    // Ending first drops the frames and links that point into root_ before it is moved away.
    Cancel();
    return std::move(root_);
}

PartsFolderEntry ScanPartsFolder(const fs::path& root, bool foldersOnly)
{
    PartsFolderScan scan(root, foldersOnly);
    // In effect no step limit; the default bounds end the scan. The reason for a cut is not passed
    // on, so a caller that needs it must run a PartsFolderScan itself.
    scan.Step(std::numeric_limits<std::size_t>::max());
    return scan.TakeTree();
}
