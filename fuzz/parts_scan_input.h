// The input of the parts folder scan's fuzz target, as the target reads it
// and its seed generator writes it. An input is four bytes of settings (the
// scan's bounds, the steps it is given at a time, and the call after which
// it is cancelled) and then operations that build a parts folder: each an
// operation byte and its argument bytes. Every argument is an index taken
// modulo the length of what it chooses from.
//
// Folders are numbered as they are made, the parts folder being 0; part
// files likewise from 0. Only folders the input made itself are written
// into, and no file is written where any name already stands, so that no
// link can lead a write out of the parts folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

namespace parts_scan_input {

enum Operation : std::uint8_t {
    kFolder,      // parent, name
    kPartFile,    // parent, name, extension, length (2 bytes, low first), then its bytes
    kFolderLink,  // parent, name, target: a fixed target or a folder, by absolute or relative path
    kFileLink,    // parent, name, extension, target: a fixed target or a part file
    kPipe,        // parent, name, extension: a named pipe named like a part
    kOperationCount,
};

inline constexpr const char* kNames[] = {"a", "b", "部品", ".hidden", "x y", "a.b", "UPPER", ".s", "z"};
inline constexpr const char* kExtensions[] = {".dxf", ".DXF", ".trl", ".Trl",     ".jww",
                                              ".JWW", ".jwc", ".txt", ".dxf.bak", ""};
// Folder link targets before the folders made.
inline constexpr const char* kFolderTargets[] = {"/", ".", "..", "../..", "missing", "/proc/self/cwd"};
// File link targets before the part files made.
inline constexpr const char* kFileTargets[] = {"/dev/zero", "/dev/null", "missing.dxf"};

// The target byte of a link to the folder or part file made `index`th.
inline std::uint8_t FolderTarget(std::uint8_t index, bool relative)
{
    return std::uint8_t(std::size(kFolderTargets) + 2 * index + relative);
}
inline std::uint8_t FileTarget(std::uint8_t index, bool relative)
{
    return std::uint8_t(std::size(kFileTargets) + 2 * index + relative);
}

struct Settings {
    std::size_t entries;   // the scan's bound on entries
    int depth;             // the scan's bound on depth
    std::size_t steps;     // steps given at a time
    int cancelAfterCalls;  // 0: never cancelled
};

inline Settings ReadSettings(std::span<const std::uint8_t> header)
{
    const auto at = [&](std::size_t i) { return i < header.size() ? header[i] : 0; };
    return {16 + std::size_t(at(0)) * 2, 1 + at(1) % 40, 1 + std::size_t(at(2)), at(3)};
}

// Writes an input, for the seed generator.
class Writer {
public:
    Writer(std::uint8_t entries, std::uint8_t depth, std::uint8_t steps, std::uint8_t cancelAfterCalls)
        : bytes_{entries, depth, steps, cancelAfterCalls}
    {
    }
    Writer& Folder(std::uint8_t parent, std::uint8_t name) { return Add({kFolder, parent, name}); }
    Writer& PartFile(std::uint8_t parent, std::uint8_t name, std::uint8_t extension,
                     std::span<const std::uint8_t> content)
    {
        Add({kPartFile, parent, name, extension, std::uint8_t(content.size() & 0xFF),
             std::uint8_t(content.size() >> 8)});
        bytes_.insert(bytes_.end(), content.begin(), content.end());
        return *this;
    }
    Writer& FolderLink(std::uint8_t parent, std::uint8_t name, std::uint8_t target)
    {
        return Add({kFolderLink, parent, name, target});
    }
    Writer& FileLink(std::uint8_t parent, std::uint8_t name, std::uint8_t extension, std::uint8_t target)
    {
        return Add({kFileLink, parent, name, extension, target});
    }
    Writer& Pipe(std::uint8_t parent, std::uint8_t name, std::uint8_t extension)
    {
        return Add({kPipe, parent, name, extension});
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    Writer& Add(std::initializer_list<std::uint8_t> bytes)
    {
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }
    std::vector<std::uint8_t> bytes_;
};

}  // namespace parts_scan_input
