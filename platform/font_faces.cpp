#include "platform/font_faces.h"

#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::string_view kDefaultFamily = "IPAGothic";

// Spellings after NormalizeFaceName: no spaces, half-width upper-case ASCII.
// The IPA families come under their Japanese names too, as the font lists
// offer them in a Japanese locale.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kFaces{{
    {"MSゴシック", "IPAGothic"},
    {"MSPゴシック", "IPAPGothic"},
    {"MS明朝", "IPAMincho"},
    {"MSP明朝", "IPAPMincho"},
    {"MSUIゴシック", "IPAGothic"},
    {"MSGOTHIC", "IPAGothic"},
    {"MSPGOTHIC", "IPAPGothic"},
    {"MSUIGOTHIC", "IPAGothic"},
    {"MSMINCHO", "IPAMincho"},
    {"MSPMINCHO", "IPAPMincho"},
    {"IPAゴシック", "IPAGothic"},
    {"IPAPゴシック", "IPAPGothic"},
    {"IPA明朝", "IPAMincho"},
    {"IPAP明朝", "IPAPMincho"},
}};

// One spelling of each face the table maps; "MS UI Gothic" has no
// full-width spelling.
constexpr std::array<std::string_view, 5> kDrawingFaces{
    "ＭＳゴシック", "ＭＳ Ｐゴシック", "ＭＳ明朝", "ＭＳ Ｐ明朝", "MS UI Gothic",
};

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = text[i];
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        }
        i += length;
    }
    return true;
}

// Drops ASCII and ideographic spaces, folds full-width ASCII (U+FF01..U+FF5E)
// to half width and upper-cases ASCII letters, so that "ＭＳ ゴシック",
// "ＭＳゴシック" and "MS Gothic" meet their table rows.
std::string NormalizeFaceName(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        if (c == ' ') {
            ++i;
        } else if (c < 0x80) {
            out += char(std::toupper(c));
            ++i;
        } else if (utf8.substr(i, 3) == "\xE3\x80\x80") {  // U+3000
            i += 3;
        } else if (c == 0xEF && i + 2 < utf8.size() &&
                   ((utf8[i + 1] == '\xBC' && static_cast<unsigned char>(utf8[i + 2]) >= 0x81) ||
                    (utf8[i + 1] == '\xBD' && static_cast<unsigned char>(utf8[i + 2]) <= 0x9E))) {
            const unsigned codePoint = 0xF000u | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                                       (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            out += char(std::toupper(int(codePoint - 0xFEE0u)));
            i += 3;
        } else {
            out += char(c);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string InstalledFontFamily(std::string_view faceName)
{
    const std::string utf8 = IsValidUtf8(faceName) ? std::string(faceName) : Cp932ToUtf8(faceName);
    const std::string key = NormalizeFaceName(utf8);
    if (key.empty()) return std::string(kDefaultFamily);
    for (const auto& [spelling, family] : kFaces) {
        if (key == spelling) return std::string(family);
    }
    const bool ascii =
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? utf8 : std::string(kDefaultFamily);
}

std::span<const std::string_view> DrawingFaceNames()
{
    return kDrawingFaces;
}
