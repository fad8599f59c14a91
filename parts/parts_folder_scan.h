// The folders and part files under the parts folder, as the parts picker and
// the parts registration dialog show them. The folder is read a few entries
// at a time, so that a window can go on painting between the steps of a
// large one, and no further than its bounds, so that a link to the root of
// the file system ends like any other folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>
#include <vector>

struct PartsFolderEntry {
    std::filesystem::path path;  // full path
    bool folder = false;
    int fileType = 0;                        // GetFileTypeByExtension: 1 DXF, 2 TRL, 3 JWW; 0 for folders
    std::vector<PartsFolderEntry> children;  // folders first, then files, each by name
};

// How far a scan goes. Past `entries` folder entries read in all (of every
// kind, part files or not) it stops; a folder `depth` levels below the root
// is listed but not entered.
struct PartsScanBounds {
    std::size_t entries = 100000;
    int depth = 32;
};

// Why a scan's tree holds less than the folder, the weightiest reason last.
enum class PartsScanCut { None, TooDeep, TooManyEntries, Cancelled };

// The folder `root` (made absolute) with its sub-folders, and with
// `foldersOnly` false also the part files (regular files whose last extension
// is DXF, TRL or JWW in any case), to any depth within the bounds. Folders
// whose names begin with '.' are left out. Each real folder (its device and
// inode) is entered once, whatever route leads to it: the folders reached
// without a link come first, and a folder link leads on only to a folder that
// none of them is; any other route to a folder is listed but not entered. A
// folder that cannot be read, or a missing or empty `root`, has no children.
class PartsFolderScan {
public:
    PartsFolderScan(const std::filesystem::path& root, bool foldersOnly, PartsScanBounds bounds = {});
    // The tree is read in place: pointers into it are kept while it grows.
    PartsFolderScan(const PartsFolderScan&) = delete;
    PartsFolderScan& operator=(const PartsFolderScan&) = delete;

    // Goes on for at most `steps` more steps (an entry read, a folder entered
    // or passed over); true once the scan has ended.
    bool Step(std::size_t steps);
    bool Ended() const { return ended_; }
    // Ends the scan where it is; the tree keeps what was found.
    void Cancel();

    std::size_t EntriesRead() const { return entriesRead_; }
    // The folders and part files listed so far, the root aside.
    std::size_t ItemsListed() const { return itemsListed_; }
    PartsScanCut Cut() const { return cut_; }
    // What was found: whole once the scan has ended, and until then without
    // the folder being read.
    const PartsFolderEntry& Tree() const { return root_; }
    // The tree, taken out of the scan, which ends first where it is.
    PartsFolderEntry TakeTree();

private:
    using FolderId = std::pair<std::uint64_t, std::uint64_t>;  // device, inode
    struct Found {
        PartsFolderEntry entry;
        bool link = false;
    };
    // A folder entered: while `reading`, its entries gather in `found`; then
    // they are its children, and its sub-folders are taken in turn.
    struct Frame {
        PartsFolderEntry* folder;
        int depth;
        std::optional<std::filesystem::directory_iterator> reading;
        std::vector<Found> found;
        std::vector<bool> links;  // by child: reached through a link
        std::size_t next = 0;     // the next child to take
    };
    // A folder link waiting until the folders reached without one are read.
    struct Link {
        PartsFolderEntry* folder;
        int depth;
    };

    void Enter(PartsFolderEntry& folder, int depth);
    void Take(Frame& frame, const std::filesystem::directory_entry& entry) const;
    // The entries found become the folder's children in listing order.
    void List(Frame& frame);
    void End(PartsScanCut cut);

    bool foldersOnly_;
    PartsScanBounds bounds_;
    PartsFolderEntry root_;
    std::vector<Frame> open_;
    std::deque<Link> links_;
    std::set<FolderId> entered_;
    std::size_t entriesRead_ = 0;
    std::size_t itemsListed_ = 0;
    PartsScanCut cut_ = PartsScanCut::None;
    bool ended_ = false;
};

// The whole scan at once, within the default bounds.
PartsFolderEntry ScanPartsFolder(const std::filesystem::path& root, bool foldersOnly);
