// Reading a JWC file: the header, then the line, arc and text sections. Each
// count is checked against the bytes its section would need before it is
// used, so that a damaged count is refused before anything is made of it.
#include "formats/jww/jwc_reader.h"

#include "formats/binary_file_io.h"
#include "formats/centring_group.h"
#include "platform/byte_codec.h"
#include "platform/default_palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr std::size_t kLineSize = 22, kArcSize = 32, kTextSize = 24;
// Layers above this are put on it, so 12 becomes 9.
constexpr std::int16_t kTopLayer = 9;
// Angles above this are in 1/65536 degree, others in degrees.
constexpr std::uint32_t kWholeDegrees = 360;
constexpr double kAngleUnit = 65536.0;

// Pen codes by line type; a higher type is 0.
constexpr std::array<std::int16_t, 10> kPenCodes = {0, 0, 1, 2, 2, 3, 3, 4, 4, 1};
// Palette indexes by colour number; a higher number is 0.
constexpr std::array<int, 13> kPaletteIndexes = {0, 11, 0, 14, 11, 17, 16, 13, 15, 14, 18, 0, 0};

std::int16_t PenCode(std::uint8_t lineType)
{
    return lineType < kPenCodes.size() ? kPenCodes[lineType] : 0;
}

COLORREF Colour(std::uint8_t number)
{
    return PaletteIndexColour(number < kPaletteIndexes.size() ? kPaletteIndexes[number] : 0);
}

std::int16_t Layer(std::uint8_t layer)
{
    return std::min<std::int16_t>(layer, kTopLayer);
}

// The number of records a section holds, or nothing when its count is no
// number, is negative, or needs more records than the file has from
// `offset` on.
std::optional<std::size_t> SectionCount(float count, std::size_t offset, std::size_t recordSize,
                                        std::size_t fileSize)
{
    // ParseNumbers gives NaN for a field that is no number, and NaN would pass both comparisons,
    // so it is refused here first.
    if (!std::isfinite(count) || count < 0.0f) return std::nullopt;
    // Only whole records count: 100 bytes hold four line records of 22, with 12 bytes over.
    const std::size_t room = offset <= fileSize ? (fileSize - offset) / recordSize : 0;
    // Compared before the conversion, because converting a float too large for std::size_t is
    // undefined. A fraction is dropped, so 4.7 asks for four records.
    if (double(std::trunc(count)) > double(room)) return std::nullopt;
    return std::size_t(count);
}

}  // namespace

ExchangeReadResult CJwcReader::ReadFile(const std::filesystem::path& file, std::size_t mostElements)
{
    // Cleared before the file is opened, so that a failed open leaves nothing of an earlier read
    // for AppendTo.
    elements_.clear();
    losses_ = {};
    const WholeFile whole = ReadWholeFile(file, kMaxJwcFileBytes);
    if (!whole.failure.empty()) return {false, OpenFailureMessage(kJwcOpenError, file, whole.failure)};
    return NamingTheFile(Read(whole.bytes, mostElements), kJwcOpenError, file);
}

// Works out where all three sections lie before it reads a record. The section readers dereference
// their fields unchecked, and rely on the counts found here to keep every record inside the bytes.
ExchangeReadResult CJwcReader::Read(std::span<const std::uint8_t> bytes, std::size_t mostElements)
{
    elements_.clear();
    losses_ = {};
    Sections sections;
    // Also sets m_unitFactor and m_textHeights, which the section readers use, so it must come
    // first.
    if (std::string failure = ReadHeader(bytes, sections); !failure.empty())
        return {false, std::move(failure)};

    std::size_t offset = sections.offset;
    const std::optional<std::size_t> lines = SectionCount(sections.lines, offset, kLineSize, bytes.size());
    if (!lines) return {false, kJwcLinesError};
    // From here on offset is the start of the arcs; the lines still begin at sections.offset.
    offset += kLineSize * *lines;
    const std::optional<std::size_t> arcs = SectionCount(sections.arcs, offset, kArcSize, bytes.size());
    if (!arcs) return {false, kJwcArcsError};
    const std::size_t textOffset = offset + kArcSize * *arcs;
    // Covers the fixed text records only. The strings behind them may end early, which ReadTexts
    // deals with itself.
    const std::optional<std::size_t> texts =
        SectionCount(sections.texts, textOffset, kTextSize, bytes.size());
    if (!texts) return {false, kJwcTextsError};

    // The header counts every element: the bound is checked before one is read.
    if (ElementBound bound(mostElements); !bound.Take(*lines + *arcs + *texts))
        return {false, bound.Refusal(), true};
    elements_.reserve(*lines + *arcs + *texts);
    ReadLines(bytes, sections.offset, *lines);
    ReadArcs(bytes, offset, *arcs);
    ReadTexts(bytes, textOffset, *texts);
    // Comes last because centring needs the extents of all the elements.
    PlaceReadElements(elements_, Centring::Exact, losses_);
    return {true, {}};
}

void CJwcReader::ReadLines(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count)
{
    const ByteReader in(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + kLineSize * i;
        ShortReadElement& e = elements_.emplace_back();
        // The closing 4 matches the four codes and values filled in below.
        e.input = {EK_LINE, 0, 0, PenCode(*in.U8At(at + 16)), 0, Layer(*in.U8At(at + 18)), 4};
        e.colour = Colour(*in.U8At(at + 17));
        e.codes = {10, 20, 11, 22};
        for (std::size_t v = 0; v < 4; ++v) e.values[v] = *in.F32At(at + 4 * v) * m_unitFactor;
    }
}

void CJwcReader::ReadArcs(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count)
{
    // The angles begin at byte 14, off a four-byte boundary, so each field is fetched by its
    // offset and not through a struct laid over the record.
    const ByteReader in(bytes);
    const auto degrees = [](std::uint32_t angle) {
        // Both 90 and 5898240 (90 * 65536) give 90 degrees.
        return angle <= kWholeDegrees ? double(angle) : angle / kAngleUnit;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + kArcSize * i;
        const std::uint32_t start = *in.U32At(at + 14), end = *in.U32At(at + 18);
        // The rotation is in 1/65536 degree whatever its size, unlike the two angles. A start of
        // 90 with a rotation of 1966080 gives 90 + 30 = 120; the sum is not brought back below
        // 360.
        const double rotation = *in.U32At(at + 22) / kAngleUnit;
        // Two zero angles mark a full circle. It declares three values, centre and radius, so
        // codes 50 and 51 stay outside its count and its rotation is not used.
        const bool circle = start == 0 && end == 0;
        ShortReadElement& e = elements_.emplace_back();
        e.input = {
            circle ? EK_CIRCLE : EK_ARC, std::int16_t(circle ? 0 : 1), 1, PenCode(*in.U8At(at + 26)), 0,
            Layer(*in.U8At(at + 30)),    std::int16_t(circle ? 3 : 5)};
        e.colour = Colour(*in.U8At(at + 27));
        e.codes = {10, 20, 40, 50, 51};
        for (std::size_t v = 0; v < 3; ++v) e.values[v] = *in.F32At(at + 4 * v) * m_unitFactor;
        if (!circle) {
            e.values[3] = float(degrees(start) + rotation);
            e.values[4] = float(degrees(end) + rotation);
        }
    }
}

void CJwcReader::ReadTexts(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count)
{
    const ByteReader in(bytes);
    // The strings stand one after another behind the last record, without offsets of their own, so
    // they can only be found by walking them in record order.
    std::size_t next = offset + kTextSize * count;  // the first string
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + kTextSize * i;
        // A string is whole up to its NUL; one the file ends inside is empty.
        const auto rest = bytes.subspan(std::min(next, bytes.size()));
        const auto nul = std::ranges::find(rest, std::uint8_t(0));
        std::string text;
        if (nul != rest.end()) text.assign(rest.begin(), nul);
        // Steps over the string and its NUL: "AB" moves on by 3. Without a NUL the rest of the
        // file is used up, and the texts that follow come out empty as well.
        next += nul != rest.end() ? text.size() + 1 : rest.size();

        const double x1 = *in.F32At(at) * m_unitFactor, y1 = *in.F32At(at + 4) * m_unitFactor;
        const double x2 = *in.F32At(at + 8) * m_unitFactor, y2 = *in.F32At(at + 12) * m_unitFactor;
        double height = 0.0, width = 0.0;
        // An empty text has no length to divide by, so its height comes from the header's table. A
        // kind beyond the table takes the first entry.
        if (text.empty()) {
            const std::uint8_t kind = *in.U8At(at + 20);
            height = m_unitFactor * m_textHeights[kind < m_textHeights.size() ? kind : 0];
            width = 1.0;
        } else {
            // The distance between the two points is shared out over the bytes, not the
            // characters: 10 bytes across 30 mm give a width of 3 and a height of 6.
            width = std::hypot(x2 - x1, y2 - y1) / double(text.size());
            height = 2.0 * width;
        }
        ShortReadElement& e = elements_.emplace_back();
        e.input = {EK_TEXT, 1, 0, 0, 0, Layer(*in.U8At(at + 21)), 5};
        e.codes = {10, 20, 30, 40, 50};
        // The angle is that of the line from the first point to the second, in degrees from -180
        // to 180.
        e.values = {float(x1), float(y1), float(height), float(width),
                    float(std::atan2(y2 - y1, x2 - x1) * 180.0 / std::numbers::pi)};
        e.text = std::move(text);
    }
}

ExchangeLosses CJwcReader::AppendTo(EntityList& list)
{
    // Counts the elements the list accepted; AppendedLosses needs it along with the losses.
    std::size_t taken = 0;
    for (const ShortReadElement& e : elements_)
        taken += TakenOrCounted(list.AddEntity(e.input, e.Codes(), e.colour, e.Values(), e.text),
                                ValuesOfRead(e), losses_);
    ExchangeLosses losses = AppendedLosses(std::move(losses_), taken);
    // What was read is handed over once: a second call appends nothing until another file is read.
    // losses_ was moved from above and is set afresh for the same reason.
    elements_.clear();
    losses_ = {};
    return losses;
}
