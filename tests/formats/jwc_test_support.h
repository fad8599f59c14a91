// JWC files put together byte by byte for the reader's tests and its seed
// corpus: the four text blocks, the header tables (zero but the text
// heights), the records and the strings.
#pragma once

#include "native_fixture_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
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
    const std::size_t records = RecordsOffset(d.marked);
    std::size_t strings = records + 22 * d.lines.size() + 32 * d.arcs.size() + 24 * d.texts.size();
    std::size_t size = strings;
    for (const Text& t : d.texts) size += t.text.size() + 1;
    native_fixture::Bytes b(size);
    b.Text(0, d.marked ? "JWC drawing a.f.m" : "JWC drawing");
    b.Text(200, d.block2.value_or(Block2(d)).substr(0, 200));
    b.Text(400, "1,1,1,");
    for (std::size_t k = 0; k < d.heights.size(); ++k) b.I16(kTextHeights + 2 * k, d.heights[k]);
    std::size_t at = records;
    for (const Line& l : d.lines) {
        b.F32(at, l.x1);
        b.F32(at + 4, l.y1);
        b.F32(at + 8, l.x2);
        b.F32(at + 12, l.y2);
        b.U8(at + 16, l.type);
        b.U8(at + 17, l.colour);
        b.U8(at + 18, l.layer);
        at += 22;
    }
    for (const Arc& a : d.arcs) {
        b.F32(at, a.x);
        b.F32(at + 4, a.y);
        b.F32(at + 8, a.r);
        b.U32(at + 14, a.start);
        b.U32(at + 18, a.end);
        b.U32(at + 22, a.rotation);
        b.U8(at + 26, a.type);
        b.U8(at + 27, a.colour);
        b.U8(at + 30, a.layer);
        at += 32;
    }
    for (const Text& t : d.texts) {
        b.F32(at, t.x1);
        b.F32(at + 4, t.y1);
        b.F32(at + 8, t.x2);
        b.F32(at + 12, t.y2);
        b.U8(at + 20, t.kind);
        b.U8(at + 21, t.layer);
        at += 24;
        b.Text(strings, t.text);
        strings += t.text.size() + 1;
    }
    return b.data;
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
