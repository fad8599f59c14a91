/*
 * Walks CP932 text by whole characters where a trail byte could mislead, and takes the byte count
 * where it equals the columns.
 */
#include "geometry/sjis_text.h"

#include "platform/cp932.h"

namespace {

constexpr std::string_view kFullWidthSpace = "\x81\x40";

}  // namespace

std::string RemoveSpaces(std::string_view cp932)
{
    std::string result;
    // The result never outgrows the input, so one reservation is enough.
    result.reserve(cp932.size());
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t length = Cp932CharLength(cp932, i);
        const std::string_view character = cp932.substr(i, length);
        if (character != " " && character != kFullWidthSpace) result += character;
        i += length;
    }
    return result;
}

std::size_t CountSjisChars(std::string_view cp932)
{
    return CountCp932Chars(cp932);
}

std::size_t SjisTextColumns(std::string_view cp932)
{
    return cp932.size();
}
