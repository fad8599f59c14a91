// A file's bytes handed over piece by piece, each piece at its offset from the
// start of the file: a writer that fills two stretches of a file at once (a
// table and the blocks it points to) passes each piece on as it is made, so
// that no copy of the whole file is ever held.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <system_error>

// Puts the bytes at the offset; an error (generic category) stops the writer.
using PlaceBytes = std::function<std::error_code(std::uint64_t offset, std::span<const std::uint8_t> bytes)>;
