#include "formats/dxf/dxf_text.h"

#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr int kR2007Release = 1021;

// The code pages of "\M+n": 1 is CP932 itself.
constexpr std::array<const char*, 6> kMultibytePages = {nullptr, "CP932", "CP950", "CP949", "CP936", "JOHAB"};

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::optional<unsigned> Hex4(std::string_view text, std::size_t at)
{
    if (at + 4 > text.size() || !std::all_of(text.begin() + at, text.begin() + at + 4, IsHex))
        return std::nullopt;
    unsigned value = 0;
    std::from_chars(text.data() + at, text.data() + at + 4, value, 16);
    return value;
}

std::string Utf8Of(unsigned code)
{
    std::string out;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
    return out;
}

// The code point of the one UTF-8 character (U+FFFD when it is malformed).
unsigned CodePointOf(std::string_view utf8)
{
    const auto b = [&](std::size_t i) { return unsigned(static_cast<unsigned char>(utf8[i])); };
    // The lead byte must announce the length there is: a cut-off sequence is
    // no character.
    unsigned code = 0xFFFD;
    if (utf8.size() == 2 && b(0) >= 0xC2 && b(0) < 0xE0) code = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (utf8.size() == 3 && b(0) >= 0xE0 && b(0) < 0xF0)
        code = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (utf8.size() == 4 && b(0) >= 0xF0 && b(0) < 0xF5)
        code = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    // A sequence longer than its code needs, or a surrogate, is no character
    // either: spelt as its code, it would read back as another text.
    const std::size_t shortest = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    if (shortest != utf8.size() || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return 0xFFFD;
    return code;
}

// "\\U+nnnn" has four digits; a character beyond them has eight (the
// first four 0000 to 0010), as other programs spell it and reading takes it.
std::string UnicodeEscape(unsigned code)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, code > 0xFFFF ? "\\U+%08X" : "\\U+%04X", code);
    return buffer;
}

bool StartsUnicodeEscape(std::string_view text)
{
    return text.starts_with("\\U+") || text.starts_with("\\u+");
}

// The code of the eight-digit "\\U+nnnnnnnn" at text[at]: its first four
// digits those of a control character no text holds (0000 to 0010).
std::optional<unsigned> EightDigitCode(std::string_view text, std::size_t at)
{
    if (!StartsUnicodeEscape(text.substr(at))) return std::nullopt;
    const std::optional<unsigned> high = Hex4(text, at + 3);
    if (!high || *high > 0x10) return std::nullopt;
    const std::optional<unsigned> low = Hex4(text, at + 7);
    if (!low) return std::nullopt;
    return *high << 16 | *low;
}
constexpr std::size_t kEightDigitLength = 11;

// UTF-8 as CP932, each character CP932 lacks as its "\U+nnnn". A text
// CP932 holds whole is converted at once; any other character by character.
std::string Utf8ToCp932Escaped(std::string_view utf8)
{
    // CP932 also writes the yen sign as a backslash, which would start an
    // escape when the text is read again: it is kept as its code too.
    std::string whole = Utf8ToCp932(utf8);
    if (std::ranges::count(whole, '?') == std::ranges::count(utf8, '?') &&
        std::ranges::count(whole, '\\') == std::ranges::count(utf8, '\\'))
        return whole;
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view character = utf8.substr(i, Utf8CharLength(utf8.substr(i)));
        const std::string converted = Utf8ToCp932(character);
        const bool lacking = (converted == "?" || converted == "\\") && converted != character;
        out += lacking ? UnicodeEscape(CodePointOf(character)) : converted;
        i += character.size();
    }
    return out;
}

std::optional<std::pair<std::string, std::size_t>> ResolveKnownEscape(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    if (StartsUnicodeEscape(rest)) {
        const std::optional<unsigned> code = Hex4(text, at + 3);
        if (!code) return std::nullopt;
        if (const std::optional<unsigned> eight = EightDigitCode(text, at))
            return std::pair{Utf8ToCp932Escaped(Utf8Of(*eight)), kEightDigitLength};
        const std::optional<unsigned> low =
            StartsUnicodeEscape(text.substr(at + 7)) ? Hex4(text, at + 10) : std::nullopt;
        if (*code >= 0xD800 && *code < 0xDC00 && low && *low >= 0xDC00 && *low < 0xE000) {
            const unsigned joined = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
            return std::pair{Utf8ToCp932Escaped(Utf8Of(joined)), std::size_t(14)};
        }
        return std::pair{Utf8ToCp932Escaped(Utf8Of(*code)), std::size_t(7)};
    }
    if (rest.starts_with("\\M+") || rest.starts_with("\\m+")) {
        if (rest.size() < 4 || rest[3] < '1' || rest[3] > '5') return std::nullopt;
        const std::optional<unsigned> code = Hex4(text, at + 4);
        if (!code) return std::nullopt;
        std::string bytes;
        if (*code > 0xFF) bytes += char(*code >> 8);
        bytes += char(*code & 0xFF);
        const std::optional<std::string> utf8 =
            EncodingToUtf8(bytes, kMultibytePages[std::size_t(rest[3] - '0')]);
        if (!utf8) return std::nullopt;
        return std::pair{Utf8ToCp932Escaped(*utf8), std::size_t(8)};
    }
    return std::nullopt;
}

// The CP932 of the escape at text[at] (a backslash) and its length; nothing
// when no escape this program knows starts there.
std::optional<std::pair<std::string, std::size_t>> ResolveEscape(std::string_view text, std::size_t at)
{
    auto resolved = ResolveKnownEscape(text, at);
    // A backslash spelt as an escape stays as it is written: resolved, it
    // would start an escape of its own when the text is read again.
    if (resolved && resolved->first == "\\") return std::nullopt;
    return resolved;
}

// Resolves the escapes of a text whose other characters `plain` turns into
// CP932; `step` gives the length of the character at an index, so that a
// backslash that is the second byte of a CP932 character is no escape.
template <typename Plain, typename Step>
std::string ResolveEscapes(std::string_view text, Plain plain, Step step)
{
    std::string out;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\\') {
            if (const auto escape = ResolveEscape(text, i)) {
                out += plain(text.substr(runStart, i - runStart));
                out += escape->first;
                i += escape->second;
                runStart = i;
                continue;
            }
        }
        i += step(text, i);
    }
    out += plain(text.substr(runStart));
    return out;
}

}  // namespace

std::string DxfTextEncoding(std::string_view acadVersion, std::string_view dwgCodePage)
{
    // "AC" and a release number: AC1021 and later hold UTF-8.
    int release = 0;
    const bool numbered =
        acadVersion.starts_with("AC") &&
        std::from_chars(acadVersion.data() + 2, acadVersion.data() + acadVersion.size(), release).ptr ==
            acadVersion.data() + acadVersion.size();
    if (numbered && release >= kR2007Release) return "UTF-8";
    std::string page(dwgCodePage);
    std::transform(page.begin(), page.end(), page.begin(), [](char c) { return char(std::toupper(c)); });
    if (page == "ANSI_1361") return "JOHAB";
    std::string encoding;
    if (page.starts_with("ANSI_"))
        encoding = "CP" + page.substr(5);
    else if (page.starts_with("DOS"))
        encoding = "CP" + page.substr(3);
    else if (page.starts_with("ISO8859-"))
        encoding = "ISO-8859-" + page.substr(8);
    // A page iconv does not know is read as the program's own.
    if (encoding.empty() || !EncodingToUtf8("", encoding)) return "CP932";
    return encoding;
}

std::string DxfTextToCp932(std::string_view text, const std::string& encoding)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    const bool escapes = text.find('\\') != std::string_view::npos;
    if (!escapes && (ascii || encoding == "CP932")) return std::string(text);
    if (encoding == "CP932")
        return ResolveEscapes(
            text, [](std::string_view run) { return std::string(run); },
            [](std::string_view t, std::size_t i) { return Cp932CharLength(t, i); });
    const std::string utf8 = encoding == "UTF-8" ? std::string(text) : *EncodingToUtf8(text, encoding);
    return ResolveEscapes(utf8, Utf8ToCp932Escaped, [](std::string_view, std::size_t) { return 1; });
}

std::string Cp932ToDxfText(std::string_view cp932)
{
    if (cp932.find('\\') == std::string_view::npos) return std::string(cp932);
    std::string out;
    for (std::size_t i = 0; i < cp932.size();) {
        const std::optional<unsigned> code = cp932[i] == '\\' ? EightDigitCode(cp932, i) : std::nullopt;
        if (code && *code > 0xFFFF) {
            const unsigned offset = *code - 0x10000;
            out += UnicodeEscape(0xD800 + (offset >> 10));
            out += UnicodeEscape(0xDC00 + (offset & 0x3FF));
            i += kEightDigitLength;
            continue;
        }
        // Whole characters: a backslash that is the second byte of one starts no escape.
        const std::size_t length = Cp932CharLength(cp932, i);
        out += cp932.substr(i, length);
        i += length;
    }
    return out;
}
