// JWW files put together byte by byte for the reader's tests and its fuzz
// target's seed corpus: the settings block of versions 230, 300, 351 and 420
// field by field, then element records with their tags and attributes.
#pragma once

#include "formats/framework_archive.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jww_test {

using Bytes = std::vector<std::uint8_t>;

// Version 230 is the shortest layout. PutSettings adds blocks from 300 and again from 420, and
// Attrs adds a pen width from 351, so this one number decides both the length of the settings and
// the length of every record.
struct Settings {
    std::uint32_t version = 230;
    // Goes to the first of the sixteen layer groups only; the other fifteen are written with 1.0.
    double scale = 100.0;
    std::uint32_t paperCode = 4;
    std::array<std::uint32_t, 10> penColours = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                                0xFF00FF, 0xFFFF00, 0x808080, 0x123456, 0x654321};
};

// The attributes every element record begins with.
struct Attributes {
    // Point looks at this value: 100 makes it append 20 more bytes.
    std::uint8_t style = 1;
    std::uint16_t colour = 1;
    std::uint16_t layer = 0;
    std::uint16_t layerGroup = 0;
};

// Builds a file by appending: the constructor writes the settings, then each call adds its bytes
// at the end and returns the object for chaining. Nothing compares the count with the records or
// checks that a tag precedes a body, so a test must call Count, then a tag and a body per record,
// in file order, and can just as well leave one out or get it wrong on purpose.
class JwwFile {
public:
    explicit JwwFile(const Settings& settings = {}) : version_(settings.version) { PutSettings(settings); }

    // The element count (u16, or 0xFFFF and a u32).
    JwwFile& Count(std::uint32_t count)
    {
        PutArchiveCount(out_, count);
        return *this;
    }
    JwwFile& NewClass(std::string_view name)
    {
        // The schema is 230 whatever version the settings carry.
        PutArchiveNewClassTag(out_, 230, name);
        return *this;
    }
    JwwFile& Tag(std::uint16_t tag)
    {
        out_.PutU16(tag);
        return *this;
    }
    JwwFile& U16(std::uint16_t v)
    {
        out_.PutU16(v);
        return *this;
    }
    JwwFile& U32(std::uint32_t v)
    {
        out_.PutU32(v);
        return *this;
    }
    JwwFile& F64(std::initializer_list<double> values)
    {
        for (const double v : values) out_.PutF64(v);
        return *this;
    }
    JwwFile& String(std::string_view bytes)
    {
        PutArchiveString(out_, bytes);
        return *this;
    }
    JwwFile& Attrs(const Attributes& a = {})
    {
        out_.PutU32(7);  // the group
        out_.PutU8(a.style);
        out_.PutU16(a.colour);
        // From version 351 the attributes take 15 bytes instead of 13, which moves all that
        // follows in the record.
        if (version_ >= 351) out_.PutU16(3);  // the pen width
        out_.PutU16(a.layer);
        out_.PutU16(a.layerGroup);
        out_.PutU16(0);  // the flags
        return *this;
    }

    // Bodies, without their tags.
    JwwFile& Line(double x1, double y1, double x2, double y2, const Attributes& a = {})
    {
        return Attrs(a).F64({x1, y1, x2, y2});
    }
    JwwFile& Arc(double x, double y, double r, double start, double sweep, std::uint32_t full,
                 const Attributes& a = {}, double tilt = 0.0, double flatness = 1.0)
    {
        // `full` comes before the tilt and the flatness in the parameters but after them in the
        // file.
        return Attrs(a).F64({x, y, r, start, sweep, tilt, flatness}).U32(full);
    }
    // A point; style 100 adds a code, an angle and a scale.
    JwwFile& Point(double x, double y, std::uint32_t temporary = 0, const Attributes& a = {})
    {
        Attrs(a).F64({x, y}).U32(temporary);
        if (a.style == 100) U32(5).F64({0.5, 2.0});
        return *this;
    }
    JwwFile& Text(double x, double y, double width, double height, double angle, std::string_view font,
                  std::string_view text, const Attributes& a = {})
    {
        // The second corner is x + width, y + height whatever the angle; the angle is only stored
        // as the last number before the two strings.
        return Attrs(a)
            .F64({x, y, x + width, y + height})
            .U32(2)
            .F64({width, height, 0.0, angle})
            .String(font)
            .String(text);
    }

    Bytes bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    void Zeros(std::size_t n) { out_.PutZeros(n); }

    // The settings block as Jw_cad lays it out, with names in a few of its
    // strings so that their lengths matter.
    void PutSettings(const Settings& s)
    {
        const std::string name = Utf8ToCp932("レイヤ名");
        for (const char c : std::string_view("JwwData.")) out_.PutU8(std::uint8_t(c));
        out_.PutU32(s.version);
        // A string that isn't empty shifts everything after it, so the offsets of a writer's file
        // do not hold here.
        PutArchiveString(out_, Utf8ToCp932("メモ"));
        out_.PutU32(s.paperCode);
        out_.PutU32(0);
        // Each group takes 148 bytes: 4 + 4 + 8 + 4 and 128 zeros.
        for (int group = 0; group < 16; ++group) {
            out_.PutU32(2);
            out_.PutU32(0);
            out_.PutF64(group == 0 ? s.scale : 1.0);
            out_.PutU32(0);
            Zeros(16 * 8);
        }
        Zeros(21 * 4 + 3 * 8 + 2 * 4 + 5 * 8);
        // 272 strings, 55 of them named (0, 5, ... 270), so a reader must go by each length.
        for (int i = 0; i < 256 + 16; ++i) PutArchiveString(out_, i % 5 == 0 ? name : "");
        Zeros(2 * 8 + 4 + 8);
        const bool from300 = s.version >= 300;
        if (from300) Zeros(2 * 8);
        Zeros(4 + 6 * 8);
        // 224 bytes from version 300, 96 before it.
        Zeros(from300 ? 8 * (3 * 8 + 4) : 4 * 3 * 8);
        if (from300) Zeros(2 * (3 * 8 + 4));
        Zeros(11 * 8);
        for (const std::uint32_t colour : s.penColours) {
            out_.PutU32(colour);
            out_.PutU32(1);
        }
        Zeros(10 * (4 + 4 + 8) + 8 * 4 * 4 + 5 * 5 * 4 + 4 * 4 * 4 + 16 * 4 + 9 * 8 + 2 * 4);
        if (s.version >= 420) {
            Zeros(257 * 8);
            for (int i = 0; i < 257; ++i) {
                PutArchiveString(out_, i % 7 == 0 ? name : "");
                Zeros(4 + 4 + 8);
            }
            Zeros(33 * 4 * 4);
            for (int i = 0; i < 33; ++i) {
                PutArchiveString(out_, i % 3 == 0 ? name : "");
                Zeros(4 + 10 * 8);
            }
        }
        Zeros(10 * (3 * 8 + 4) + 3 * 8 + 2 * 4 + 2 * 8 + 4 + 6 * 8);
    }

    std::uint32_t version_;
    Bytes bytes_;
    // Writes into bytes_, which is declared first so that it exists when this is bound to it.
    ByteWriter out_{bytes_};
};

}  // namespace jww_test
