// The JWC header: the four text blocks and the tables up to the element
// records, of which only the counts, the scale, the paper size, the unit
// divisor and the text heights are used.
#include "formats/jww/jwc_reader.h"

#include "platform/byte_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t kTextBlockSize = 200;
constexpr std::size_t kTablesOffset = 4 * kTextBlockSize;
constexpr std::size_t kMaxFieldChars = 11;
constexpr std::string_view kAfmMark = "a.f.m";

// The numbers of text block 2 that are used.
constexpr std::size_t kBlock2Numbers = 32;
constexpr std::size_t kLineCount = 0, kArcCount = 1, kTextCount = 2, kScale = 9, kPaper = 11,
                      kUnitDivisor = 30;

// Paper widths in millimetres by paper-size code (A0 to A4); any other code
// is A3.
constexpr std::array<float, 5> kPaperWidths = {1189.0f, 841.0f, 594.0f, 420.0f, 297.0f};
constexpr std::size_t kDefaultPaper = 3;

// A header table: its size in a file with "a.f.m" in its first block and in
// one without, and the message when the file ends before it does. The tables
// follow one another from kTablesOffset on.
struct HeaderTable {
    std::size_t sizeWithMark;
    std::size_t sizeWithout;
    const char* message;
};

constexpr std::size_t kTextHeightsTable = 5;
constexpr std::size_t kTextKinds = 11;

constexpr HeaderTable kHeaderTables[] = {
    {101 * 4, 101 * 4, "ERROR:READ (01) 仮点のＸ座標"},
    {101 * 4, 101 * 4, "ERROR:READ (02) 仮点のＹ座標"},
    {101, 101, "ERROR:READ (03) 仮点のレイヤ"},
    {11 * 2, 11 * 2, "ERROR:READ (04) 文字のペン番号"},
    {11 * 2, 11 * 2, "ERROR:READ (05) 文字の幅"},
    {11 * 2, 11 * 2, "ERROR:READ (06) 文字の高さ"},
    {11 * 2, 11 * 2, "ERROR:READ (07) 文字の間隔"},
    {16 * 4, 16 * 2, "ERROR:READ (08) レイヤグループのスケール"},
    {16, 16, "ERROR:READ (09) サーチレイヤーグループ"},
    {256, 256, "ERROR:READ (09) サーチレイヤ"},
    {16, 16, "ERROR:READ  (11) 表示レイヤグループ"},
    {256, 256, "ERROR:READ  (12) 表示レイヤ"},
    {16, 16, "ERROR:READ  // (13) 表示レイヤ"},
};

// The bytes of the text block at `offset`, at most kTextBlockSize; nothing
// when the file ends before it.
std::span<const std::uint8_t> TextBlock(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    if (offset >= bytes.size()) return {};
    return bytes.subspan(offset, std::min(kTextBlockSize, bytes.size() - offset));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number at the start of the field as "%f" reads it in the C locale
// (leading blanks, a sign, and whatever follows the number ignored); NaN
// when the field does not begin with one, or with one a float cannot hold.
float ScanNumber(std::string_view field)
{
    while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // A second sign is no number; from_chars would take "+-1" as -1.
    if (field.empty() || field.front() == '-' || field.front() == '+' || error != std::errc())
        return std::numeric_limits<float>::quiet_NaN();
    return negative ? -value : value;
}

}  // namespace

std::vector<float> CJwcReader::ParseNumbers(std::span<const std::uint8_t> text, std::size_t n)
{
    std::vector<float> numbers(n, 0.0f);
    std::size_t filled = 0;
    std::string field;
    for (std::size_t i = 0; i < std::min(text.size(), kTextBlockSize) && filled < n; ++i) {
        const char c = char(text[i]);
        if (c == '\0') break;
        if (c != ',') {
            // Characters past a field's eleventh are dropped.
            if (field.size() < kMaxFieldChars) field += c;
            continue;
        }
        numbers[filled++] = field.empty() ? 0.0f : ScanNumber(field);
        field.clear();
    }
    return numbers;
}

std::string CJwcReader::ReadHeader(std::span<const std::uint8_t> bytes, Sections& sections)
{
    const std::span<const std::uint8_t> block1 = TextBlock(bytes, 0);
    if (block1.empty()) return kJwcHeader1Error;
    const std::string_view text1(reinterpret_cast<const char*>(block1.data()), block1.size());
    const bool marked = text1.find(kAfmMark) != std::string_view::npos;

    const std::span<const std::uint8_t> block2 = TextBlock(bytes, kTextBlockSize);
    if (block2.empty()) return kJwcReadError;
    const std::vector<float> numbers = ParseNumbers(block2, kBlock2Numbers);
    m_scale = numbers[kScale];
    const float paper = std::trunc(numbers[kPaper]);
    const std::size_t code =
        paper >= 0.0f && paper < float(kPaperWidths.size()) ? std::size_t(paper) : kDefaultPaper;
    m_unitFactor = kPaperWidths[code] / numbers[kUnitDivisor] * m_scale;
    // A divisor of 0 would put every element at infinity.
    if (numbers[kUnitDivisor] == 0.0f || !std::isfinite(m_unitFactor)) return kJwcReadError;
    // Blocks 3 and 4 hold nothing this program uses.
    if (TextBlock(bytes, 2 * kTextBlockSize).empty() || TextBlock(bytes, 3 * kTextBlockSize).empty())
        return kJwcReadError;

    const ByteReader in(bytes);
    std::size_t offset = kTablesOffset;
    for (std::size_t t = 0; t < std::size(kHeaderTables); ++t) {
        const HeaderTable& table = kHeaderTables[t];
        const std::size_t size = marked ? table.sizeWithMark : table.sizeWithout;
        if (!in.BytesAt(offset, size)) return table.message;
        if (t == kTextHeightsTable) {
            // In tenths of a millimetre.
            for (std::size_t k = 0; k < kTextKinds; ++k)
                m_textHeights[k] = float(*in.I16At(offset + 2 * k) * 0.1);
        }
        offset += size;
    }
    sections = {offset, numbers[kLineCount], numbers[kArcCount], numbers[kTextCount]};
    return {};
}
