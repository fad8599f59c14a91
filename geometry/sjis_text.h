// Measures and clean-ups of CP932 (Shift-JIS) text as drawings store it.
// Characters are recognised by platform/cp932.h: a lead byte followed by a
// valid trail byte is one double-byte character; any other byte, a lead byte
// at the end included, is a character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text without its ASCII spaces (0x20) and full-width spaces (0x81 0x40).
// The text is walked character by character, so a double-byte character
// whose trail byte is 0x81 followed by '@' is kept.
std::string RemoveSpaces(std::string_view cp932);

// The number of characters; a double-byte character counts once.
std::size_t CountSjisChars(std::string_view cp932);

// The width in half-width columns: 2 for a double-byte character, 1 for any
// other byte; always the length in bytes.
std::size_t SjisTextColumns(std::string_view cp932);
