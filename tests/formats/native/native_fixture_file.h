// A native drawing file put together byte by byte from the format's tables,
// independent of the writer: seven records (text, leader text, spline, room,
// image, free curve, line) and their blocks. The offsets are worked out by
// hand in the comments.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace native_fixture {

class Bytes {
public:
    explicit Bytes(std::size_t size) : data(size, 0) {}

    void U8(std::size_t at, std::uint8_t v) { data.at(at) = v; }
    void U16(std::size_t at, std::uint16_t v) { Put(at, v, 2); }
    void I16(std::size_t at, std::int16_t v) { Put(at, static_cast<std::uint16_t>(v), 2); }
    void U32(std::size_t at, std::uint32_t v) { Put(at, v, 4); }
    void I32(std::size_t at, std::int32_t v) { Put(at, static_cast<std::uint32_t>(v), 4); }
    void F32(std::size_t at, float v) { Put(at, std::bit_cast<std::uint32_t>(v), 4); }
    void Text(std::size_t at, std::string_view s)
    {
        for (std::size_t i = 0; i < s.size(); ++i) data.at(at + i) = static_cast<std::uint8_t>(s[i]);
    }

    std::int16_t I16At(std::size_t at) const { return static_cast<std::int16_t>(Get(at, 2)); }
    std::uint32_t U32At(std::size_t at) const { return Get(at, 4); }
    float F32At(std::size_t at) const { return std::bit_cast<float>(Get(at, 4)); }

    std::vector<std::uint8_t> data;

private:
    void Put(std::size_t at, std::uint32_t v, int width)
    {
        for (int i = 0; i < width; ++i) data.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::uint32_t Get(std::size_t at, int width) const
    {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) v |= std::uint32_t{data.at(at + i)} << (8 * i);
        return v;
    }
};

// Header of a default DrawingHeaderBlock as the writer stores it.
inline void DefaultHeader(Bytes& b, std::uint32_t recordCount)
{
    b.Text(0, std::string_view("QDL\0", 4));
    b.U16(142, 2);
    for (std::size_t i = 200; i < 328; ++i) b.U8(i, 1);  // display states
    b.I16(328, 1);                                       // floor below: dimmed
    b.U16(336, 1);
    b.U16(338, 1);
    b.U32(340, 352);
    b.U32(344, recordCount);
    b.U32(348, recordCount);
}

// Record offsets: 352 + 48 i.
inline constexpr std::size_t R0 = 352, R1 = 400, R2 = 448, R3 = 496, R4 = 544, R5 = 592, R6 = 640;
// Data blocks, from the end of the table (352 + 7 * 48 = 688) on.
inline constexpr std::size_t kTextBlock = 688;    // "ABCDE" 8 bytes, then font "F" 4 bytes
inline constexpr std::size_t kLeaderBlock = 700;  // 9 codes: 20 bytes; 9 values: 36; "ab": 4; "xyz": 4
inline constexpr std::size_t kLeaderText = 756;
inline constexpr std::size_t kSplineBlock = 764;  // 4 codes: 12 bytes; 4 values: 16
inline constexpr std::size_t kRoomBlock = 792;    // 10 values: 40 bytes
inline constexpr std::size_t kImageBlock = 832;   // "p.png": 8 bytes
inline constexpr std::size_t kCurveBlock = 840;   // 4 values: 16 bytes
inline constexpr std::size_t kFileSize = 856;

inline void Record(Bytes& b, std::size_t at, std::int16_t kind, std::int16_t subkind, std::int16_t attr,
                   std::int16_t pen, std::int16_t floor, std::int16_t layer, std::int16_t category,
                   std::int16_t sequence, std::uint32_t colour, std::int32_t count, std::uint32_t data,
                   std::vector<float> values)
{
    b.I16(at + 0, kind);
    b.I16(at + 2, subkind);
    b.I16(at + 4, attr);
    b.I16(at + 6, pen);
    b.I16(at + 8, floor);
    b.I16(at + 10, layer);
    b.I16(at + 12, category);
    b.I16(at + 14, sequence);
    b.U32(at + 16, colour);
    b.I32(at + 20, count);
    b.U32(at + 24, data);
    for (std::size_t k = 0; k < values.size(); ++k) b.F32(at + 28 + 4 * k, values[k]);
}

inline const std::vector<std::int16_t> kLeaderCodes = {10, 20, 30, 40, 50, 60, 61, 70, 71};
inline const std::vector<float> kLeaderValues = {0, 0, 200, 200, 0, -500, -500, -100, 0};
inline const std::vector<std::int16_t> kSplineCodes = {10, 20, 10, 20};
inline const std::vector<float> kSplineValues = {0, 0, 500, 800};
inline const std::vector<float> kRoomValues = {0, 0, 3640, 0, 3640, 2730, 0, 2730, 0, 0};
inline const std::vector<float> kCurveValues = {1, 2, 3, 4};

inline std::vector<std::uint8_t> SevenRecordFile()
{
    Bytes b(kFileSize);
    DefaultHeader(b, 7);
    // Text: attribute = font-block length 4, count = text-block length 8.
    Record(b, R0, 40, 0, 4, 7, 1, 2, 0, 0, 0x00112233, 8, kTextBlock, {10, 20, 300, 250, 15});
    b.Text(kTextBlock, "ABCDE");
    b.Text(kTextBlock + 8, "F");
    // Leader text: count = 9 values + 4 text bytes; slots n, code offset,
    // text length, text offset, 0.
    Record(b, R1, 41, 10, 4, 1, 0, 0, 0, 0, 0, 13, kLeaderBlock, {9, kLeaderBlock, 4, kLeaderText, 0});
    for (std::size_t k = 0; k < 9; ++k) b.I16(kLeaderBlock + 2 * k, kLeaderCodes[k]);
    for (std::size_t k = 0; k < 9; ++k) b.F32(kLeaderBlock + 20 + 4 * k, kLeaderValues[k]);
    b.Text(kLeaderText, "ab");
    b.Text(kLeaderText + 4, "xyz");
    // Spline: codes then values; member, width.
    Record(b, R2, 24, 0, 0, 4, 2, 19, 0, 0, 0x0000FF, 4, kSplineBlock, {1.5f, 2.5f});
    for (std::size_t k = 0; k < 4; ++k) b.I16(kSplineBlock + 2 * k, kSplineCodes[k]);
    for (std::size_t k = 0; k < 4; ++k) b.F32(kSplineBlock + 12 + 4 * k, kSplineValues[k]);
    // Room: values; member, width, area.
    Record(b, R3, 110, 3, 111, 2, 0, 0, 1, 1, 0xD2FFFF, 10, kRoomBlock, {2400, 150, 9.9375f});
    for (std::size_t k = 0; k < 10; ++k) b.F32(kRoomBlock + 4 * k, kRoomValues[k]);
    // Image: count = path-block length.
    Record(b, R4, 80, 0, 0, 0, 0, 0, 0, 0, 0, 8, kImageBlock, {0, 0, 4000, 3000});
    b.Text(kImageBlock, "p.png");
    // Free curve: values only.
    Record(b, R5, 26, 0, 0, 5, 0, 6, 0, 0, 0xFF0000, 4, kCurveBlock, {});
    for (std::size_t k = 0; k < 4; ++k) b.F32(kCurveBlock + 4 * k, kCurveValues[k]);
    // Line: inline values, no block.
    Record(b, R6, 20, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, {-1000, 2000.5f, 3000, -4000});
    return b.data;
}

// The seven-record file with part of it moved far out, for a file that
// holds zeros (a hole, sparse on the disk) from the end of `start` to `far`.
struct FarFile {
    std::vector<std::uint8_t> start;
    std::uint64_t far = 0;
    std::vector<std::uint8_t> moved;  // at `far`
};

// The text's blocks (its text and font name) at `far`.
inline FarFile TextBlocksAt(std::uint32_t far)
{
    Bytes b(0);
    b.data = SevenRecordFile();
    b.U32(R0 + 24, far);
    return {b.data, far, {b.data.begin() + kTextBlock, b.data.begin() + kTextBlock + 12}};
}

// The record table and the blocks behind it at `far`.
inline FarFile RecordTableAt(std::uint32_t far)
{
    Bytes b(0);
    b.data = SevenRecordFile();
    const std::uint32_t by = far - R0;
    b.U32(340, far);
    const std::size_t records[] = {R0, R1, R2, R3, R4, R5};
    const std::size_t blocks[] = {kTextBlock, kLeaderBlock, kSplineBlock,
                                  kRoomBlock, kImageBlock,  kCurveBlock};
    for (std::size_t i = 0; i < 6; ++i) b.U32(records[i] + 24, static_cast<std::uint32_t>(blocks[i]) + by);
    // The leader text's offsets kept as floats as well (the reader takes
    // the one at 24).
    b.F32(R1 + 32, static_cast<float>(kLeaderBlock + by));
    b.F32(R1 + 40, static_cast<float>(kLeaderText + by));
    return {{b.data.begin(), b.data.begin() + R0}, far, {b.data.begin() + R0, b.data.end()}};
}

}  // namespace native_fixture
