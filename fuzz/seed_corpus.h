// What the seed-corpus generators share: the folder named on their command
// line and the writing of one seed into it.
#pragma once

#include "formats/binary_file_io.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>

// The folder named on the command line; nothing, after the usage, without one.
inline std::optional<std::filesystem::path> SeedFolder(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return std::nullopt;
    }
    return std::filesystem::path(argv[1]);
}

inline bool SaveSeed(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    return WriteFileReplacing(file, bytes);
}
