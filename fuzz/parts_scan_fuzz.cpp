// libFuzzer target of the parts folder scan and of reading the parts it
// lists. The input builds a parts folder in a temporary folder (sub-folders,
// dot folders, folder and file links that loop, lead out or lead nowhere,
// named pipes, part files of every type with the input's bytes) as
// fuzz/parts_scan_input.h spells it. Any such folder must be scanned to an
// end within the bounds, whatever its links; the tree lists each real
// folder's contents once, in listing order, with no dot folder and no file
// but a part; a scan in steps lists what the whole scan lists, and a
// cancelled one a part of it; the folders-only scan lists the same folders.
// Every part listed inside the folder must be read or refused without a
// crash, a leak or undefined behaviour.
#include "fuzz/parts_scan_input.h"
#include "fuzz/process_folder.h"
#include "fuzz/require.h"
#include "geometry/file_type.h"
#include "parts/part_file.h"
#include "parts/parts_folder_scan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace parts_scan_input;

namespace {

// Each input builds its parts folder anew in the process's folder.
const fs::path& CaseFolder()
{
    static const ProcessFolder folder("quendol-parts-scan-fuzz");
    static const fs::path parts = folder.Path() / "parts";
    return parts;
}

class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool More() const { return at_ < bytes_.size(); }
    std::uint8_t Byte() { return More() ? bytes_[at_++] : 0; }
    std::span<const std::uint8_t> Bytes(std::size_t count)
    {
        count = std::min(count, bytes_.size() - at_);
        const std::span<const std::uint8_t> taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

template <class T, std::size_t N>
const T& Choose(const T (&table)[N], std::uint8_t index)
{
    return table[index % N];
}

// Builds the parts folder the operations describe.
class FolderBuilder {
public:
    explicit FolderBuilder(const fs::path& root) : folders_{root} {}

    void Run(Input& input)
    {
        while (input.More()) {
            const std::uint8_t operation = input.Byte() % kOperationCount;
            const fs::path parent = folders_[input.Byte() % folders_.size()];
            const fs::path path = parent / Choose(kNames, input.Byte());
            switch (operation) {
                case kFolder: {
                    std::error_code error;
                    // Only a folder made here is written into later: a name
                    // that stands already may be a link.
                    if (fs::create_directory(path, error)) folders_.push_back(path);
                    break;
                }
                case kPartFile: {
                    const fs::path file = path.native() + Choose(kExtensions, input.Byte());
                    const std::size_t length = input.Byte() | std::size_t(input.Byte()) << 8;
                    WriteNew(file, input.Bytes(length));
                    break;
                }
                case kFolderLink:
                    symlink(FolderTarget(input.Byte(), parent).c_str(), path.c_str());
                    break;
                case kFileLink: {
                    const fs::path link = path.native() + Choose(kExtensions, input.Byte());
                    symlink(FileTarget(input.Byte(), parent).c_str(), link.c_str());
                    break;
                }
                case kPipe:
                    mkfifo((path.native() + Choose(kExtensions, input.Byte())).c_str(), 0600);
                    break;
            }
        }
    }

private:
    // Nothing is written where a name stands already, a link least of all.
    void WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes)
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return;
        Require(::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()));
        ::close(fd);
        files_.push_back(file);
    }
    fs::path Target(const std::vector<fs::path>& made, std::size_t index, const fs::path& from) const
    {
        const fs::path& target = made[(index / 2) % made.size()];
        return index % 2 == 0 ? target : target.lexically_relative(from);
    }
    fs::path FolderTarget(std::uint8_t target, const fs::path& from) const
    {
        if (target < std::size(kFolderTargets)) return kFolderTargets[target];
        return Target(folders_, target - std::size(kFolderTargets), from);
    }
    fs::path FileTarget(std::uint8_t target, const fs::path& from) const
    {
        if (target < std::size(kFileTargets) || files_.empty()) return Choose(kFileTargets, target);
        return Target(files_, target - std::size(kFileTargets), from);
    }

    std::vector<fs::path> folders_;  // the parts folder first
    std::vector<fs::path> files_;
};

// The tree as lines "depth path" (folders with a trailing '/'), in order.
void Flatten(const PartsFolderEntry& entry, int depth, bool withFiles, std::vector<std::string>& lines)
{
    for (const PartsFolderEntry& child : entry.children) {
        if (!child.folder && !withFiles) continue;
        lines.push_back(std::to_string(depth) + " " + child.path.native() + (child.folder ? "/" : ""));
        Flatten(child, depth + 1, withFiles, lines);
    }
}

std::vector<std::string> Flatten(const PartsFolderEntry& root, bool withFiles)
{
    std::vector<std::string> lines;
    Flatten(root, 0, withFiles, lines);
    return lines;
}

bool ListedBefore(const PartsFolderEntry& a, const PartsFolderEntry& b)
{
    if (a.folder != b.folder) return a.folder;
    return a.path.filename() < b.path.filename();
}

// Whether `path` leads into `folder`.
bool LeadsInto(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return !error && (real == folder || real.native().starts_with(folder.native() + "/"));
}

// What every tree holds: items under their parents' paths in listing order,
// no dot folder, no file but a part, nothing past the depth, and each real
// folder's contents once. Folders that links find elsewhere on the machine
// may change while they are looked at: those are only counted in `outside`.
class TreeCheck {
public:
    TreeCheck(const Settings& settings, const fs::path& inside) : settings_(settings), inside_(inside) {}

    void Check(const PartsFolderEntry& folder, int depth)
    {
        Require(depth <= settings_.depth);
        Require(std::is_sorted(folder.children.begin(), folder.children.end(), ListedBefore));
        struct stat status {};
        if (!LeadsInto(folder.path, inside_) || ::stat(folder.path.c_str(), &status) != 0) {
            ++outside;
        } else if (!folder.children.empty()) {
            Require(entered_.emplace(status.st_dev, status.st_ino).second);
        }
        for (const PartsFolderEntry& child : folder.children) {
            Require(child.path.parent_path() == folder.path);
            const std::string name = child.path.filename().native();
            if (child.folder) {
                Require(!name.starts_with('.') && child.fileType == 0);
                Check(child, depth + 1);
            } else {
                const int type = GetFileTypeByExtension(name);
                Require(child.fileType == type &&
                        (type == kFileTypeDxf || type == kFileTypeTrl || type == kFileTypeJww));
                Require(child.children.empty());
            }
        }
    }

    int outside = 0;  // folders listed that lie elsewhere

private:
    const Settings& settings_;
    fs::path inside_;
    std::set<std::pair<dev_t, ino_t>> entered_;
};

void ReadParts(const PartsFolderEntry& folder, const fs::path& inside)
{
    for (const PartsFolderEntry& child : folder.children) {
        if (child.folder) {
            ReadParts(child, inside);
            continue;
        }
        // Parts that links find elsewhere on the machine are not this input's.
        if (!LeadsInto(child.path, inside)) continue;
        EntityList part;
        ReadPartFile(child.path, part);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& root = CaseFolder();
    std::error_code error;
    fs::remove_all(root, error);
    Require(fs::create_directory(root));
    const std::span<const std::uint8_t> bytes(data, size);
    const Settings settings = ReadSettings(bytes.first(std::min<std::size_t>(size, 4)));
    Input input(bytes.subspan(std::min<std::size_t>(size, 4)));
    FolderBuilder(root).Run(input);

    const PartsScanBounds bounds{settings.entries, settings.depth};
    PartsFolderScan whole(root, false, bounds);
    whole.Step(std::numeric_limits<std::size_t>::max());
    Require(whole.Ended() && whole.Cut() != PartsScanCut::Cancelled);
    Require(whole.EntriesRead() <= bounds.entries);
    // The temporary folder holds the parts folder alone: a link up to it
    // stays inside what the input made.
    const fs::path inside = fs::canonical(root.parent_path());
    TreeCheck check(settings, inside);
    check.Check(whole.Tree(), 0);
    const std::vector<std::string> listed = Flatten(whole.Tree(), true);

    PartsFolderScan stepped(root, false, bounds);
    int calls = 0;
    while (!stepped.Step(settings.steps))
        if (++calls == settings.cancelAfterCalls) stepped.Cancel();
    PartsFolderScan folders(root, true, bounds);
    folders.Step(std::numeric_limits<std::size_t>::max());
    // Only a folder that nothing else changes lists the same twice.
    if (check.outside == 0) {
        if (stepped.Cut() == PartsScanCut::Cancelled) {
            const std::set<std::string> all(listed.begin(), listed.end());
            for (const std::string& line : Flatten(stepped.Tree(), true)) Require(all.count(line) == 1);
        } else {
            Require(Flatten(stepped.Tree(), true) == listed);
            Require(stepped.Cut() == whole.Cut() && stepped.EntriesRead() == whole.EntriesRead());
        }
        Require(Flatten(folders.Tree(), true) == Flatten(whole.Tree(), false));
    }

    ReadParts(whole.Tree(), inside);
    fs::remove_all(root, error);
    return 0;
}
