#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kUtf16LeReplacement = "\xFD\xFF";   // U+FFFD
constexpr std::string_view kCp932Replacement = "?";

bool IsCp932TrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// One iconv descriptor, kept per thread and per direction: opening one loads
// the converter module, which is too slow to do for every short text.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
        }
    }
    ~IconvHandle() { iconv_close(cd_); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// How many input bytes the sequence at the start of rest occupies when iconv
// cannot convert it; at least 1.
using UnconvertibleLength = std::size_t (*)(std::string_view rest);

std::size_t Cp932UnconvertibleLength(std::string_view rest)
{
    return Cp932CharLength(rest, 0);
}

// A surrogate pair counts as one character; a lone surrogate as one unit.
std::size_t Utf16LeUnconvertibleLength(std::string_view rest)
{
    if (rest.size() < 4) return std::min<std::size_t>(2, rest.size());
    const unsigned first = static_cast<unsigned char>(rest[0]) | (static_cast<unsigned char>(rest[1]) << 8);
    const unsigned second = static_cast<unsigned char>(rest[2]) | (static_cast<unsigned char>(rest[3]) << 8);
    const bool pair = first >= 0xD800 && first <= 0xDBFF && second >= 0xDC00 && second <= 0xDFFF;
    return pair ? 4 : 2;
}

// Converts the whole input; what iconv refuses is replaced, never dropped.
std::string Convert(const IconvHandle& handle, std::string_view input, UnconvertibleLength unconvertible,
                    std::string_view replacement)
{
    iconv_t cd = handle.get();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state for every text

    std::string out(input.size() * 3 + 8, '\0');
    std::size_t used = 0;
    // iconv's interface is not const-correct; it only reads the input.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        used = static_cast<std::size_t>(outPtr - out.data());
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ (a sequence iconv cannot convert) or EINVAL (an incomplete one at the end).
        const std::size_t skip = std::min(unconvertible(std::string_view(in, inLeft)), inLeft);
        if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
        out.replace(used, replacement.size(), replacement);
        used += replacement.size();
        in += skip;
        inLeft -= skip;
    }
    out.resize(used);
    return out;
}

std::string Utf16ToLeBytes(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::u16string LeBytesToUtf16(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    thread_local const IconvHandle handle("UTF-8", "CP932");
    return Convert(handle, cp932, Cp932UnconvertibleLength, kUtf8Replacement);
}

std::string Utf8ToCp932(std::string_view utf8)
{
    thread_local const IconvHandle handle("CP932", "UTF-8");
    // A UTF-8 character that CP932 cannot hold is skipped whole; a malformed
    // sequence up to its first byte that cannot continue it, so that a
    // cut-off character gives one '?' and the text after it is kept.
    return Convert(handle, utf8, Utf8CharLength, kCp932Replacement);
}

std::string_view FirstCharNotInCp932(std::string_view utf8)
{
    // Every '?' of the result that the text did not have stands for a lost
    // character; most texts have none, and one conversion tells.
    if (std::ranges::count(Utf8ToCp932(utf8), '?') == std::ranges::count(utf8, '?')) return {};
    for (std::size_t i = 0; i < utf8.size();) {
        // The length of the character there, or of the malformed sequence.
        const std::string_view character = utf8.substr(i, Utf8CharLength(utf8.substr(i)));
        if (character != kCp932Replacement && Utf8ToCp932(character) == kCp932Replacement) return character;
        i += character.size();
    }
    return {};
}

std::u16string Cp932ToUtf16(std::string_view cp932)
{
    thread_local const IconvHandle handle("UTF-16LE", "CP932");
    return LeBytesToUtf16(Convert(handle, cp932, Cp932UnconvertibleLength, kUtf16LeReplacement));
}

std::string Utf16ToCp932(std::u16string_view utf16)
{
    thread_local const IconvHandle handle("CP932", "UTF-16LE");
    return Convert(handle, Utf16ToLeBytes(utf16), Utf16LeUnconvertibleLength, kCp932Replacement);
}

std::optional<std::string> EncodingToUtf8(std::string_view text, const std::string& encoding)
{
    // Opened once per thread and encoding; an encoding iconv refused stays
    // refused (a null handle).
    thread_local std::map<std::string, std::unique_ptr<IconvHandle>, std::less<>> handles;
    auto found = handles.find(encoding);
    if (found == handles.end()) {
        std::unique_ptr<IconvHandle> handle;
        try {
            handle = std::make_unique<IconvHandle>("UTF-8", encoding.c_str());
        } catch (const std::runtime_error&) {
        }
        found = handles.emplace(encoding, std::move(handle)).first;
    }
    if (!found->second) return std::nullopt;
    // A byte it cannot convert is replaced alone: the encoding's own
    // character lengths are not known here.
    return Convert(
        *found->second, text, [](std::string_view) -> std::size_t { return 1; }, kUtf8Replacement);
}

std::size_t Utf8CharLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    std::size_t i = 1;
    while (i < length && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

bool IsCp932LeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t Cp932CharLength(std::string_view text, std::size_t index)
{
    if (index + 1 < text.size() && IsCp932LeadByte(static_cast<unsigned char>(text[index])) &&
        IsCp932TrailByte(static_cast<unsigned char>(text[index + 1]))) {
        return 2;
    }
    return 1;
}

std::size_t CountCp932Chars(std::string_view cp932)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < cp932.size(); i += Cp932CharLength(cp932, i)) ++count;
    return count;
}

std::string_view TruncateCp932(std::string_view cp932, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < cp932.size()) {
        const std::size_t next = end + Cp932CharLength(cp932, end);
        if (next > maxBytes) break;
        end = next;
    }
    return cp932.substr(0, end);
}

bool IsPrintableCp932(std::string_view cp932)
{
    // No trail byte lies below 0x40 or is 0x7F, so every such byte is a
    // character of its own; what CP932 does not define comes out of the
    // conversion as the replacement character, which CP932 cannot spell.
    for (unsigned char byte : cp932)
        if (byte < 0x20 || byte == 0x7F) return false;
    return Cp932ToUtf8(cp932).find(kUtf8Replacement) == std::string::npos;
}
