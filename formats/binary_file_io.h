// Whole-file reads and writes: drawings, settings and room presets.
//
// Reads are bounded by the caller.
//
// A write never changes the file in place: the new bytes go to a temporary
// file in the target's folder that replaces the target only once every byte is
// on disk, so the target is always the old file or the whole new one.
#pragma once

#include "platform/file_descriptor.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

// At most maxBytes bytes from the start of the file; nothing when the file
// cannot be opened or read (a folder of that name included).
std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& file,
                                                        std::size_t maxBytes);

// Replaces the file with the bytes, or leaves it as it was and gives the
// system error (generic category: an errno value) of the step that failed.
// - A symbolic link stays: the file it finally points to is replaced.
// - A file that may not be written, or one that is no regular file, is not
//   replaced (EACCES, EISDIR, ENOTSUP).
// - The new file keeps the rights (and where the system allows, the owner and
//   group) of the file it replaces.
// - The temporary file has no name while it is written where the system can
//   do so; otherwise its name ties it to the target. Either way a temporary
//   left by a save that was killed is removed by the next save of that target.
std::error_code ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// ReplaceFile for callers that need no reason: true when the file was replaced.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Creates the folder that holds the file when it is missing. Failures are left
// for the write that follows to report.
void CreateParentFolder(const std::filesystem::path& file);
