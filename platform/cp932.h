// CP932 (Windows-31J) text: the encoding of every text that drawings, parts
// and settings files store. Conversions go through iconv. Bytes that are not
// valid CP932 become U+FFFD (never dropped, never a crash); characters that
// CP932 cannot hold become '?'.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
std::u16string Cp932ToUtf16(std::string_view cp932);
std::string Utf16ToCp932(std::u16string_view utf16);
// Text in another encoding, named as iconv names it ("CP1252", "CP950"), as
// UTF-8; bytes the encoding does not define become U+FFFD. Nothing when iconv
// does not know the encoding.
std::optional<std::string> EncodingToUtf8(std::string_view text, const std::string& encoding);

// The first character of the UTF-8 text that CP932 cannot hold, which
// Utf8ToCp932 would write as '?' (a malformed sequence counts as one); empty
// when CP932 holds the whole text.
std::string_view FirstCharNotInCp932(std::string_view utf8);

// The length of the UTF-8 character at the start of the (non-empty) text, or
// of its malformed sequence: up to the first byte that cannot continue it,
// at least 1.
std::size_t Utf8CharLength(std::string_view text);

// True for a byte that starts a two-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool IsCp932LeadByte(unsigned char byte);
// Length in bytes (1 or 2) of the character that starts at text[index]: 2 for
// a lead byte followed by a trail byte (0x40-0x7E, 0x80-0xFC), else 1, so a
// lead byte at the very end or before a space or digit stands alone.
std::size_t Cp932CharLength(std::string_view text, std::size_t index);
// Number of characters (not bytes) in the text.
std::size_t CountCp932Chars(std::string_view cp932);
// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes);
// True when every byte belongs to a character CP932 defines and none of them
// is a control character (0x00-0x1F, 0x7F). The empty text is printable.
bool IsPrintableCp932(std::string_view cp932);
