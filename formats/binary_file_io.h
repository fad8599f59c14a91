// Whole-file reads and writes for the small binary files of the program
// (settings, room presets). Reads are bounded; writes go to a temporary file
// beside the target that then replaces it, so a failed write never leaves a
// half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// At most maxBytes bytes from the start of the file; nothing when the file
// cannot be opened or read (a folder of that name included).
std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& file,
                                                        std::size_t maxBytes);

// Replaces the file with the bytes. False, with the old file untouched, when
// any step fails.
bool WriteFileReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Creates the folder that holds the file when it is missing. Failures are left
// for the write that follows to report.
void CreateParentFolder(const std::filesystem::path& file);
