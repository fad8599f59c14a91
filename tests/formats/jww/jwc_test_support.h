// JWC files put together byte by byte for the reader's tests and its seed
// corpus: the four text blocks, the header tables (zero but the text
// heights), the records and the strings.
#pragma once

#include "platform/byte_codec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jwc_test {

struct Line {
    float x1, y1, x2, y2;
    std::uint8_t type = 0, colour = 0, layer = 0;
};

struct Arc {
    float x, y, r;
    std::uint32_t start = 0, end = 0, rotation = 0;
    std::uint8_t type = 0, colour = 0, layer = 0;
};

struct Text {
    float x1, y1, x2, y2;
    std::string text;
    std::uint8_t kind = 0, layer = 0;
};

struct Drawing {
    bool marked = true;  // "a.f.m" in the first block
    // Text block 2 as written; by default the counts of the records, the
    // scale, the paper and the divisor below, each ended by a comma.
    std::optional<std::string> block2;
    float scale = 1.0f;
    int paper = 3;           // A3, 420 mm wide
    float divisor = 420.0f;  // so that one unit of the file is a millimetre
    std::array<std::int16_t, 11> heights = {25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75};
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Text> texts;
};

inline constexpr std::size_t kRecordsWithMark = 2421, kRecordsWithout = 2389;
inline constexpr std::size_t kTextHeights = 1753;

inline std::size_t RecordsOffset(bool marked)
{
    return marked ? kRecordsWithMark : kRecordsWithout;
}

inline std::string Block2(const Drawing& d)
{
    std::string block;
    for (int i = 0; i < 32; ++i) {
        char number[32] = "0";
        if (i == 0) std::snprintf(number, sizeof number, "%zu", d.lines.size());
        if (i == 1) std::snprintf(number, sizeof number, "%zu", d.arcs.size());
        if (i == 2) std::snprintf(number, sizeof number, "%zu", d.texts.size());
        if (i == 9) std::snprintf(number, sizeof number, "%g", double(d.scale));
        if (i == 11) std::snprintf(number, sizeof number, "%d", d.paper);
        if (i == 30) std::snprintf(number, sizeof number, "%g", double(d.divisor));
        block += std::string(number) + ",";
    }
    return block;
}

inline std::vector<std::uint8_t> File(const Drawing& d)
{
    std::vector<std::uint8_t> bytes;
    ByteWriter b(bytes);
    const auto text = [&b](std::size_t at, std::string_view s) {
        b.Seek(at);
        b.PutBytes({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
    };
    const std::size_t records = RecordsOffset(d.marked);
    text(0, d.marked ? "JWC drawing a.f.m" : "JWC drawing");
    text(200, d.block2.value_or(Block2(d)).substr(0, 200));
    text(400, "1,1,1,");
    b.Seek(kTextHeights);
    for (const std::int16_t h : d.heights) b.PutI16(h);
    b.Seek(records);
    for (const Line& l : d.lines) {
        for (const float v : {l.x1, l.y1, l.x2, l.y2}) b.PutF32(v);
        for (const std::uint8_t v : {l.type, l.colour, l.layer}) b.PutU8(v);
        b.PutZeros(3);
    }
    for (const Arc& a : d.arcs) {
        for (const float v : {a.x, a.y, a.r}) b.PutF32(v);
        b.PutZeros(2);
        for (const std::uint32_t v : {a.start, a.end, a.rotation}) b.PutU32(v);
        b.PutU8(a.type);
        b.PutU8(a.colour);
        b.PutZeros(2);
        b.PutU8(a.layer);
        b.PutZeros(1);
    }
    for (const Text& t : d.texts) {
        for (const float v : {t.x1, t.y1, t.x2, t.y2}) b.PutF32(v);
        b.PutZeros(4);
        b.PutU8(t.kind);
        b.PutU8(t.layer);
        b.PutZeros(2);
    }
    for (const Text& t : d.texts) {
        text(b.Position(), t.text);
        b.PutZeros(1);
    }
    // Without records the header's last tables are zeros not yet written.
    bytes.resize(std::max(bytes.size(), records));
    return bytes;
}

// A drawing of each kind, symmetric about (0, 0) so that the reader moves it
// by the user origin itself.
inline Drawing EveryKind(bool marked)
{
    Drawing d;
    d.marked = marked;
    d.lines = {{-1000, -500, 1000, 500, 2, 3, 4}};
    d.arcs = {{0, 0, 200}, {100, -100, 50, 30, 120, 0, 5, 5, 2}};
    d.texts = {{-100, 0, -20, 0, "ABCD", 0, 1}, {0, 100, 0, 100, "", 3, 2}};
    return d;
}

}  // namespace jwc_test
