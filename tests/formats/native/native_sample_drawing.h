// A drawing that holds at least one element of every entity kind, with
// families (rooms, symbols, a placed part), a dimension with its generated
// parts, Japanese texts and a header with protection and password. The
// native-file tests and the seed corpus of the reader's fuzz target use it.
#pragma once

#include "formats/native/drawing_header_block.h"
#include "model/entity_list.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace native_sample {

struct Element {
    std::int16_t kind;
    std::int16_t subkind;
    std::int16_t attr;
    std::int16_t penCode;
    std::int16_t floor;
    std::int16_t layer;
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    std::string text = {};
    std::string fontName = {};
};

inline std::vector<std::int16_t> Repeat(std::vector<std::int16_t> pattern, std::size_t count)
{
    std::vector<std::int16_t> codes;
    for (std::size_t i = 0; i < count; ++i) codes.push_back(pattern[i % pattern.size()]);
    return codes;
}

inline StoredEntityHeader HeaderOf(const Element& e, std::int16_t category, std::int16_t sequence)
{
    return {
        e.kind,   e.subkind, e.attr, e.penCode, e.floor, e.layer, static_cast<std::int16_t>(e.values.size()),
        category, sequence};
}

// A top-level element as the reader would append it, with parameters that
// tell member, width and area apart.
inline EntityRecord* AddTop(EntityList& list, const Element& e, COLORREF colour, std::int16_t category = 0,
                            std::int16_t sequence = 0)
{
    const float tag = static_cast<float>(e.kind);
    list.AddStoredEntity(HeaderOf(e, category, sequence), e.codes, colour, e.values, e.text, e.fontName,
                         tag + 0.25f, tag + 0.5f, tag + 0.75f);
    return list.last();
}

// Appends the element as it is, even one the list refuses (a value that is
// not a number, a line beyond the stored bounds) or would complete (an empty
// font name), as a damaged file or an older program may hold it.
inline EntityRecord* AddAsIs(EntityList& list, const Element& e, COLORREF colour)
{
    auto record = std::make_unique<EntityRecord>();
    record->kind = e.kind;
    record->subkind = e.subkind;
    record->attr = e.attr;
    record->penCode = e.penCode;
    record->floor = e.floor;
    record->layer = e.layer;
    record->valueCount = static_cast<std::int16_t>(e.values.size());
    record->colour = colour;
    record->codes = e.codes;
    record->values = e.values;
    record->text = e.text;
    record->fontName = e.fontName;
    return &list.AppendRecord(std::move(record));
}

inline void AddChild(EntityList& list, EntityRecord* owner, const Element& e, COLORREF colour)
{
    const EntityInput input{
        e.kind, e.subkind, e.attr, e.penCode, e.floor, e.layer, static_cast<std::int16_t>(e.values.size())};
    list.AddChildEntity(owner->category, input, e.codes, colour, e.values, e.text, e.fontName, owner);
}

inline Element ChildLine(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, 0, 0, 2, 0, 3, {10, 20, 11, 22}, {x1, y1, x2, y2}};
}

// A distance dimension of 3640 mm whose generator makes lines and a text.
inline Element Dimension()
{
    return {EK_DIMENSION,
            0,
            0,
            3,
            1,
            2,
            {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51},
            {3640, 200, 0, 1120, 0, 300, 300, 100, 100, 0, 0, 0, 1000, 3640, 1000}};
}

inline void BuildElements(EntityList& list)
{
    const std::string mincho = Utf8ToCp932("ＭＳ明朝");
    AddTop(list, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
    AddTop(list, {EK_POINT, 2, 0, 11, 0, 1, {10, 20}, {160160, 68250}}, 0x0000FF);
    AddTop(list, {EK_LINE, 0, 0, 21, 1, 19, {10, 20, 11, 22}, {-1000, 2000.5f, 3000, -4000}}, 0x01000005);
    AddTop(list, {EK_HORIZONTAL_LINE, 0, 0, 1, 0, 0, {10, 20, 11, 22}, {-9999999, 500, 9999999, 500}}, 0);
    AddTop(list, {EK_VERTICAL_LINE, 0, 0, 1, 0, 0, {10, 20, 11, 22}, {700, -9999999, 700, 9999999}}, 0);
    AddTop(list, {EK_SPLINE, 0, 0, 4, 2, 5, Repeat({10, 20}, 6), {0, 0, 500, 800, 1200, 0}}, 0x00FF00);
    AddTop(list, {EK_RESERVED_25, 0, 0, 0, 0, 0, {}, {}}, 0);
    AddTop(list, {EK_FREE_CURVE, 0, 0, 5, 0, 6, {}, {0, 0, 10, 10, 20, 5, 30, 0}}, 0xFF0000);
    AddTop(list, {EK_CIRCLE, 0, 0, 1, 0, 0, {10, 20, 40}, {1000, 1000, 455}}, 0);
    AddTop(list, {EK_ARC, -1, 0, 1, 0, 0, {10, 20, 40, 50, 51}, {2000, 1000, 300, 30, 270}}, 0);
    AddTop(list, {EK_RESERVED_32, 0, 0, 0, 0, 0, {}, {}}, 0);
    AddTop(list, {EK_RESERVED_33, 0, 0, 0, 0, 0, {}, {}}, 0);
    AddTop(list,
           {EK_TEXT,
            0,
            0,
            7,
            0,
            7,
            {10, 20, 30, 40, 50},
            {100, 200, 300, 250, 15},
            Utf8ToCp932("台所・ｷｯﾁﾝ①"),
            mincho},
           0x123456);
    AddTop(list,
           {EK_LEADER_TEXT,
            12,
            0,
            1,
            0,
            0,
            {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81},
            {0, 0, 200, 200, 0, -500, -500, -100, 0, 900, 0},
            Utf8ToCp932("引出線の文字"),
            mincho},
           0);
    AddTop(list,
           {EK_LEADER_TEXT,
            3,
            0,
            1,
            0,
            0,
            {10, 20, 30, 40, 50, 60, 61, 70, 71},
            {0, 0, 200, 200, 0, -500, -500, -100, 0}},
           0);
    AddTop(list, Dimension(), 0x0080FF);
    AddTop(list, {EK_SOLID_FILL, 1, 0, 1, 0, 0, {10, 20, 11, 22}, {0, 0, 100, 100}}, 0x00C0C0);
    AddTop(list, {EK_HATCH, 2, 0, 1, 0, 0, {40, 41, 50, 10, 20}, {100, 150, 45, 0, 0}}, 0);
    AddTop(list,
           {EK_IMAGE, 0, 0, 0, 0, 0, {10, 20, 11, 22}, {0, 0, 4000, 3000}, Utf8ToCp932("/画像/外観.png")}, 0);
    AddTop(list, {EK_POLYGON, 0, 0, 1, 0, 0, {}, {0, 0, 100, 0, 50, 80}}, 0);

    // A room with its outline band and label.
    const std::vector<float> ring = {0, 0, 3640, 0, 3640, 2730, 0, 2730, 0, 0};
    EntityRecord* room =
        AddTop(list, {EK_ROOM_RECT, 4, 111, 2, 0, 0, Repeat({10, 20}, 10), ring}, 0xD2FFFF, CATEGORY_ROOM, 1);
    AddChild(list, room, {EK_WIDE_LINE, 0, 50, 1, 0, 0, Repeat({1}, 10), ring}, 0);
    AddChild(
        list, room,
        {EK_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50}, {1820, 1365, 250, 250, 0}, Utf8ToCp932("洋室 6帖")},
        0);
    AddTop(list, {EK_ROOM_POLYGON, 0, 0, 3, 1, 0, Repeat({10, 20}, 8), {0, 0, 1000, 0, 0, 1000, 0, 0}}, 0,
           CATEGORY_ROOM, 5);

    // Symbols, each with one generated line.
    std::int16_t sequence = 1;
    for (std::int16_t kind : {EK_FITTING_SWING, EK_FITTING_FRAME, EK_FITTING_PROJECTING, EK_FITTING_POLYLINE,
                              EK_FITTING_END_MARKS, EK_FITTING_STRIP, EK_STAIRS_A, EK_STAIRS_B, EK_EQUIPMENT,
                              EK_PILLAR, EK_WALL, EK_AREA_TABLE}) {
        std::vector<float> values = {0, 0, 910, 0};
        if (kind == EK_FITTING_POLYLINE) values = {0, 0, 455, 100, 910, 0};
        if (kind == EK_EQUIPMENT) values = {500, 500, 90, 0, 0};
        if (kind == EK_AREA_TABLE) values = {0, 0, 3000, 2000, 300};
        const std::int16_t subkind = kind == EK_EQUIPMENT ? 203 : 1;
        EntityRecord* owner =
            AddTop(list, {kind, subkind, 2, 1, 2, 4, {}, values}, 0x404040, CATEGORY_SYMBOL, sequence++);
        AddChild(list, owner, ChildLine(0, 0, 910, 0), 0);
    }

    // A placed part with two members.
    EntityRecord* part =
        AddTop(list, {EK_PART_GROUP, 0, 0, 0, 0, 0, {10, 20, 10, 20}, {100, 200, 1, 0}}, 0, CATEGORY_PART, 1);
    AddChild(list, part, ChildLine(100, 200, 300, 200), 0);
    AddChild(list, part, {EK_CIRCLE, 0, 0, 1, 0, 0, {10, 20, 40}, {200, 300, 50}}, 0);
}

// Lets `fill` write fields of the header image through the file codec:
// fill(at) where at(offset) gives a writer placed at that offset.
template <typename Fill>
void EditHeader(DrawingHeaderBlock& block, Fill fill)
{
    std::vector<std::uint8_t> bytes(block.header.begin(), block.header.end());
    fill([&](std::size_t offset) {
        ByteWriter writer(bytes);
        writer.Seek(offset);
        return writer;
    });
    std::copy_n(bytes.begin(), kDrawingHeaderSize, block.header.begin());
}

inline DrawingHeaderBlock Header()
{
    namespace h = drawing_header;
    DrawingHeaderBlock block;
    EditHeader(block, [](auto at) {
        at(h::kDrawingName).PutFixedString(Utf8ToCp932("山田邸　平面図"), h::kDrawingNameSize);
        at(h::kAuthorName).PutFixedString(Utf8ToCp932("設計室"), h::kAuthorNameSize);
        at(h::kPassword).PutFixedString("pass1234", h::kPasswordSize);
        at(h::kProtection).PutU8(2);
        at(h::kVersion).PutU16(1);
        at(h::kCreationDate).PutI32(20240315);
        at(h::kUpdateDate).PutI32(260102);
        at(h::kScale).PutF32(50.0f);
        at(h::kBuildingArea).PutF32(98.76f);
    });
    // Reserved bytes are carried through as they are.
    block.header[110] = 0xA5;
    block.header[130] = 0x5A;
    block.header[164] = 0x3C;
    // A signalling NaN pattern must survive: these values are never floats.
    block.reservedHeader = {0x7F800001u, 1, 2, 3, 0xFFFFFFFFu, 0, 0x80000000u, 42};
    block.otherFloorMode = 2;
    for (std::size_t i = 0; i < kDisplayStateCount; ++i)
        block.layerFlags[i] = static_cast<std::int8_t>(i % 4 - 1);
    return block;
}

}  // namespace native_sample
