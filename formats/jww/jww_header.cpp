/*
 * Writes the settings block that comes before the element list. Constant tables supply the pens,
 * line types and text styles, and one public function sends them out in file order through small
 * helpers. The fields carry no tags, so a value is known by its position alone: order and widths
 * must match what CJwwReader::ReadHeader steps over for a version below 300.
 */
#include "formats/jww/jww_header.h"
#include "formats/jww/jww_layout.h"

#include "formats/framework_archive.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace {

constexpr std::uint32_t kPaperA4 = 4;
// Layer and group states: 3 the one written to, 2 shown and editable.
constexpr std::uint32_t kWriteState = 3;
constexpr std::uint32_t kEditableState = 2;

struct PrinterPen {
    std::uint32_t colour;
    std::uint32_t width;
    double radius;
};
constexpr std::array<PrinterPen, 10> kPrinterPens = {{{0x00FFFFFF, 1, 1.0},
                                                      {0x00FFFF00, 1, 0.2},
                                                      {0x00000000, 2, 0.3},
                                                      {0x0000FF00, 3, 0.4},
                                                      {0x0000FFFF, 4, 0.5},
                                                      {0x00FF00FF, 5, 0.5},
                                                      {0x00FF0000, 6, 0.5},
                                                      {0x00808000, 7, 0.5},
                                                      {0x000000E1, 8, 0.5},
                                                      {0x00C0C0C0, 1, 1.0}}};

// Line types 2 to 9: the dash pattern and its step.
constexpr std::array<std::array<std::uint32_t, 2>, 8> kLineTypes = {{{0x99999999, 4},
                                                                     {0xC3C3C3C3, 8},
                                                                     {0xE7E7E7E7, 8},
                                                                     {0xF99FF99F, 16},
                                                                     {0xFFF99FFF, 32},
                                                                     {0xF24FF24F, 16},
                                                                     {0xFFF24FFF, 32},
                                                                     {0x22222222, 4}}};

// Random lines, then the double-length line types.
constexpr std::array<std::array<std::uint32_t, 5>, 5> kRandomLines = {{{0xCCB2B32A, 1, 3, 1, 5},
                                                                       {0xCCB2B32A, 1, 4, 1, 10},
                                                                       {0xCCB2B32A, 2, 5, 2, 15},
                                                                       {0xCCB2B32A, 2, 6, 2, 20},
                                                                       {0xCCB2B32A, 2, 7, 2, 25}}};
constexpr std::array<std::array<std::uint32_t, 4>, 4> kDoubleLineTypes = {
    {{0xFFF99FFF, 32, 2, 20}, {0xFFF24FFF, 32, 2, 20}, {0xFFFE7FFF, 32, 2, 20}, {0xFFFE7FFF, 32, 4, 40}}};

// Goes out field by field with the size twice, 8 + 8 + 8 + 4 = 28 bytes; copying the struct whole
// would give another layout.
struct TextStyle {
    double size;
    double spacing;
    std::uint32_t pen;
};
constexpr std::array<TextStyle, 10> kTextStyles = {{{2.0, 0.0, 1},
                                                    {2.5, 0.0, 1},
                                                    {3.0, 0.5, 2},
                                                    {4.0, 0.5, 2},
                                                    {5.0, 0.5, 3},
                                                    {6.0, 1.0, 3},
                                                    {7.0, 1.0, 4},
                                                    {8.0, 1.0, 4},
                                                    {9.0, 1.0, 5},
                                                    {10.0, 1.0, 5}}};

void PutU32s(ByteWriter& out, std::initializer_list<std::uint32_t> values)
{
    for (const std::uint32_t v : values) out.PutU32(v);
}
void PutU32s(ByteWriter& out, std::span<const std::uint32_t> values)
{
    for (const std::uint32_t v : values) out.PutU32(v);
}
void PutF64s(ByteWriter& out, std::initializer_list<double> values)
{
    for (const double v : values) out.PutF64(v);
}

// A group takes 4 + 4 + 8 + 4 + 16 * 8 = 148 bytes, 2368 for the 16. They share one scale because
// CJwwWriter divides all coordinates by a single scale, yet puts layers 16 to 19 in group 1.
void PutLayerGroups(ByteWriter& out, double scale)
{
    for (std::size_t group = 0; group < kJwwLayerGroups; ++group) {
        out.PutU32(group == 0 ? kWriteState : kEditableState);
        out.PutU32(0);  // the layer written to
        out.PutF64(scale);
        out.PutU32(0);  // protection
        for (std::size_t layer = 0; layer < kJwwLayersPerGroup; ++layer) {
            out.PutU32(layer == 0 ? kWriteState : kEditableState);
            out.PutU32(0);
        }
    }
}

// An empty string still takes its one length byte, so a wrong count would shift all the fields
// after it.
void PutEmptyStrings(ByteWriter& out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) PutArchiveString(out, {});
}

}  // namespace

// The scale is written as given; CJwwWriter's constructor has already replaced one that is not
// finite or is below 1 with 100.
void PutJwwHeader(ByteWriter& out, double scale, const JwwPenColours& penColours)
{
    out.PutBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(kJwwSignature.data()), kJwwSignature.size()));
    out.PutU32(kJwwWrittenVersion);
    PutArchiveString(out, {});  // memo
    // The 0 is the layer group written to, and must name the group that PutLayerGroups gives
    // kWriteState.
    PutU32s(out, {kPaperA4, 0});
    PutLayerGroups(out, scale);
    for (int i = 0; i < 21; ++i) out.PutU32(i == 0 ? 24800 : i == 19 ? 9494 : 0);
    PutF64s(out, {0.0, 0.0, 1.0});
    PutU32s(out, {0, 1});
    // The last two are minus half of A4's 297 and 210, so they go with kPaperA4.
    PutF64s(out, {15.0, 9.0, 9.0, -148.5, -105.0});
    // 256 layer names, then 16 group names: 272 bytes.
    PutEmptyStrings(out, kJwwLayerGroups * kJwwLayersPerGroup);
    PutEmptyStrings(out, kJwwLayerGroups);
    PutF64s(out, {0.0, 36.0});
    out.PutU32(0);
    PutF64s(out, {0.0});
    out.PutU32(0);
    PutF64s(out, {1.0, 0.0, 0.0, 1.0, 0.0, 0.0});
    // Four triples, 96 bytes, hold only below version 300; from there on the reader expects eight
    // records of 28 bytes and further fields, so kJwwWrittenVersion cannot be raised alone.
    for (int i = 0; i < 4; ++i) PutF64s(out, {1.0, 0.0, 0.0});
    PutF64s(out, {4900.0, 600.0, 2000.0, 200.0, 10308.0, 31085.0, 300.0, 1100.0, 75.0, 2850.0});
    PutF64s(out, {0.0});
    // An element stores its colour as an index into this array, so the order must be the one
    // CJwwWriter::WriteAttributes searches.
    for (const COLORREF colour : penColours) PutU32s(out, {colour, 1});
    for (const PrinterPen& pen : kPrinterPens) {
        PutU32s(out, {pen.colour, pen.width});
        out.PutF64(pen.radius);
    }
    for (const auto& [pattern, step] : kLineTypes) PutU32s(out, {pattern, step, 1, 10});
    for (const auto& line : kRandomLines) PutU32s(out, line);
    for (const auto& line : kDoubleLineTypes) PutU32s(out, line);
    // With the next two statements this makes 11 + 2 + 3 = 16 words, which the reader skips as one
    // run.
    PutU32s(out, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0});
    PutU32s(out, {22, 0});
    for (int i = 0; i < 3; ++i) out.PutI32(-4500);
    PutF64s(out, {2000.0, 1000000.0, 1000000.0, 1000000.0, 35.264389682755});
    PutF64s(out, {0.0, 0.0, 0.0, 0.0});
    PutU32s(out, {10, 0x00FF8000});
    for (const TextStyle& style : kTextStyles) {
        PutF64s(out, {style.size, style.size, style.spacing});
        out.PutU32(style.pen);
    }
    PutF64s(out, {2.5, 2.5, 0.0});
    PutU32s(out, {1, 2});
    PutF64s(out, {5.0, 0.0});
    out.PutU32(0);
    // The block ends after these 48 bytes, at kJwwHeaderSize; the writer puts the element count
    // directly behind it.
    PutF64s(out, {-1.0, 0.0, 1.0, -1.0, 0.0, 1.0});
}
