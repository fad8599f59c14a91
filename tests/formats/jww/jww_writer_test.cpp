// The JWW writer's files: the settings block at its offsets and each record
// as the framework archive reads it back.
#include "formats/jww/jww_writer.h"
#include "formats/framework_archive.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
// Cut to 14 decimals on purpose of the comparison: at the arc angles below a fuller pi would
// differ by about five or six units in the last place, and EXPECT_DOUBLE_EQ allows four.
constexpr double kPi = 3.14159265358979;

// One record of whichever class, flattened: `numbers` holds its doubles in file order, so what an
// index means depends on className. Fields a class does not have keep their defaults.
struct JwwRecord {
    std::string className;
    bool newClassTag = false;
    std::uint8_t style = 0;
    std::uint16_t colour = 0;
    std::uint16_t layer = 0;
    std::uint16_t layerGroup = 0;
    std::vector<double> numbers;
    // The record's u32: after all the numbers in arcs and points, between the fourth and the fifth
    // in texts. Lines have none and leave it 0.
    std::uint32_t flag = 0;
    std::string font;
    std::string text;
};

// `count` is what the file claims and `records` what was read; they differ when a bad tag ends the
// reading early.
struct JwwElements {
    std::uint32_t count = 0;
    std::vector<JwwRecord> records;
};

// The element list after the settings block, which must hold `count` records
// and end with the final 0 and nothing after it.
JwwElements ReadElements(const Bytes& bytes)
{
    JwwElements elements;
    ByteReader in(bytes);
    in.Seek(kJwwHeaderSize);
    const auto count = ReadArchiveCount(in);
    EXPECT_TRUE(count.ok());
    elements.count = count.value;
    // Lives through the whole loop because a tag may refer back to a class named by an earlier
    // record, which the reader has to remember.
    ArchiveObjectReader tags;
    for (std::uint32_t i = 0; i < count.value; ++i) {
        JwwRecord r;
        // Looked at before ReadTag moves past it, since the tag's value gives the class name
        // either way and not whether the file spelled it out here.
        r.newClassTag = in.U16At(in.Position()) == kArchiveNewClassTag;
        const auto tag = tags.ReadTag(in);
        EXPECT_TRUE(tag.ok() && tag.value.kind == ArchiveTag::Kind::NewObject) << i;
        // Without a class the length of the body is unknown, so no later record could be found.
        if (!tag.ok()) break;
        r.className = tag.value.className;
        EXPECT_EQ(tag.value.schema, 230);
        EXPECT_EQ(in.ReadU32(), 0u);  // group
        r.style = in.ReadU8();
        r.colour = in.ReadU16();
        r.layer = in.ReadU16();
        r.layerGroup = in.ReadU16();
        // The flags follow the layer group directly: a version 230 record has no pen width among
        // its attributes.
        EXPECT_EQ(in.ReadU16(), 0u);
        auto numbers = [&](int n) {
            for (int k = 0; k < n; ++k) r.numbers.push_back(in.ReadF64());
        };
        // The class alone decides how many bytes are read. The branches must match the writer's
        // bodies to the byte, or the next tag is read from the wrong place.
        if (r.className == "CDataSen") {
            numbers(4);
        } else if (r.className == "CDataEnko") {
            numbers(7);
            r.flag = in.ReadU32();
        } else if (r.className == "CDataTen") {
            numbers(2);
            r.flag = in.ReadU32();
        } else if (r.className == "CDataMoji") {
            numbers(4);
            r.flag = in.ReadU32();
            numbers(4);
            r.font = ReadArchiveString(in).value;
            r.text = ReadArchiveString(in).value;
        } else {
            ADD_FAILURE() << r.className;
        }
        elements.records.push_back(r);
    }
    // The reads in the loop are not checked one by one; Failed() here answers for them together,
    // and Remaining() shows that no byte was left over.
    EXPECT_EQ(in.ReadU16(), 0u);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
    return elements;
}

// Writes through the static WriteFile. The pen colour test makes its own CJwwWriter instead,
// because it also needs the writer's PenColours afterwards.
Bytes Write(const EntityList& list, bool selectedOnly = false, float scale = 100.0f)
{
    return CJwwWriter::WriteFile(list, {selectedOnly, scale, {}, {}}).bytes;
}

std::vector<std::string> ClassesOf(const JwwElements& elements)
{
    std::vector<std::string> classes;
    // A plus sign marks a record whose tag spells out the class name; the others refer back to it.
    for (const JwwRecord& r : elements.records) classes.push_back((r.newClassTag ? "+" : "") + r.className);
    return classes;
}

TEST(JwwWriter, SettingsBlockHoldsItsValuesAtTheirOffsets)
{
    EntityList list;
    DrawingBuilder d(list);
    // One line in one colour: it becomes the first pen at 3081, and the second pen at 3089 shows
    // the colour that fills unused pens.
    d.Line(0, 0, 1, 1)->colour = 0x000000FF;
    const Bytes bytes = Write(list, false, 50.0f);
    ByteReader in(bytes);
    EXPECT_EQ(in.FixedStringAt(0, 8), "JwwData.");
    struct U32Row {
        std::size_t offset;
        std::uint32_t value;
    };
    // Offsets inside a table are written as base + index * size, such as 2389 + 19 * 4 for the
    // twentieth u32 from 2389. They are fixed because the strings of the written block have fixed
    // lengths, the names being empty.
    for (const U32Row row : {U32Row{8, 230},
                             {13, 4},
                             {17, 0},
                             {21, 3},
                             {25, 0},
                             {37, 0},
                             {41, 3},
                             {49, 2},
                             {169, 2},
                             {2389, 24800},
                             {2389 + 19 * 4, 9494},
                             {2497, 0},
                             {2501, 1},
                             {3081, 0x000000FF},
                             {3085, 1},
                             {3089, 0x00C0C000},
                             {3161, 0x00FFFFFF},
                             {3161 + 16 * 8, 0x000000E1},
                             {3321, 0x99999999},
                             {3325, 4},
                             {3321 + 7 * 16, 0x22222222},
                             {3449, 0xCCB2B32A},
                             {3549, 0xFFF99FFF},
                             {3549 + 3 * 16 + 8, 4},
                             {3613 + 6 * 4, 1},
                             {3657, 22},
                             {3665, std::uint32_t(-4500)},
                             {3749, 10},
                             {3753, 0x00FF8000},
                             {3757 + 9 * 28 + 24, 5},
                             {4061, 1},
                             {4065, 2},
                             {4085, 0}})
        EXPECT_EQ(in.U32At(row.offset), row.value) << row.offset;
    struct F64Row {
        std::size_t offset;
        double value;
    };
    // Compared exactly, without a tolerance. The scale of 50 has to appear in the first group at
    // 29 and in the last at 29 + 15 * 148 = 2249, so all sixteen groups take it and not just the
    // first.
    for (const F64Row row : {F64Row{29, 50.0},
                             {29 + 15 * 148, 50.0},
                             {2473 + 16, 1.0},
                             {2505 + 24, -148.5},
                             {2817 + 8, 36.0},
                             {2849, 1.0},
                             {2897 + 3 * 24, 1.0},
                             {2993, 4900.0},
                             {2993 + 9 * 8, 2850.0},
                             {3161 + 8, 1.0},
                             {3161 + 16 + 8, 0.2},
                             {3677 + 32, 35.264389682755},
                             {3757 + 16, 0.0},
                             {3757 + 2 * 28, 3.0},
                             {3757 + 2 * 28 + 16, 0.5},
                             {3757 + 9 * 28 + 16, 1.0},
                             {4037, 2.5},
                             {4069, 5.0},
                             {4089, -1.0},
                             {4089 + 40, 1.0}})
        EXPECT_EQ(in.F64At(row.offset), row.value) << row.offset;
    // The layer names and group names: 272 empty strings.
    for (std::size_t offset = 2545; offset < 2817; ++offset) EXPECT_EQ(in.U8At(offset), 0u) << offset;
    // The element list starts right behind the settings, with a u16 count while the number is
    // small.
    EXPECT_EQ(in.U16At(kJwwHeaderSize), 1u);
}

TEST(JwwWriter, EachKindBecomesItsRecords)
{
    // The elements are added in another order than they are written: the writer goes through the
    // list once per kind, so the point added first comes out as record 9. The point 160160, 68250
    // is the paper's origin, and at 1:100 a paper coordinate is the distance from it divided by
    // 100.
    EntityList list;
    DrawingBuilder d(list);
    d.Point(160160 + 100, 68250 + 200);
    d.Line(160160, 68250, 160160 + 1000, 68250 - 500)->penCode = 21;
    d.Circle(160160, 68250, 300);
    d.Arc(160160, 68250, 200, 30, 120, -1);
    d.Arc(160160, 68250, 200, 300, 60, 1);
    d.Text(160160 + 100, 68250, 250, 200, 30, Utf8ToCp932("洋室A"))->fontName = Utf8ToCp932("ＭＳ明朝");
    d.LeaderText(160160, 68250, 100, 100, 0, "B", {160160 + 10, 68250 + 20}, {160160 + 30, 68250 + 40});
    d.Points(EK_POLYGON,
             {{160160, 68250}, {160260, 68250}, {160260, 68350}, {160160, 68350}, {160100, 68300}});
    const JwwElements e = ReadElements(Write(list));
    // One line, four polygon sides, the leader's line, a circle, two arcs, a point and two texts.
    // The leader text counts twice, once as a line and once as a text.
    EXPECT_EQ(e.count, 12u);
    // In this list each element's first record spells out its class again, even directly after one
    // of the same class, as with the second arc and the second text. Only the polygon's second to
    // fourth sides refer back.
    EXPECT_EQ(ClassesOf(e),
              (std::vector<std::string>{"+CDataSen", "+CDataSen", "CDataSen", "CDataSen", "CDataSen",
                                        "+CDataSen", "+CDataEnko", "+CDataEnko", "+CDataEnko", "+CDataTen",
                                        "+CDataMoji", "+CDataMoji"}));
    // Stops the test here if records are missing, since the lines below index up to 11.
    ASSERT_EQ(e.records.size(), 12u);
    // 1000 / 100 = 10 across and -500 / 100 = -5 down: y keeps its sign.
    EXPECT_EQ(e.records[0].numbers, (std::vector<double>{0, 0, 10, -5}));
    EXPECT_EQ(e.records[0].style, 4);  // line type 2
    EXPECT_EQ(e.records[1].style, 1);  // the builder's pen code 1: line type 0
    // The polygon's sides, not closed.
    EXPECT_EQ(e.records[1].numbers, (std::vector<double>{0, 0, 1, 0}));
    // The fourth and last side, from 160160, 68350 to 160100, 68300. Five vertices give four
    // sides, and a closing one would have made a thirteenth record.
    EXPECT_EQ(e.records[4].numbers, (std::vector<double>{0, 1, -0.6, 0.5}));
    // The leader's line comes after the lines and polygons, in a pass of its own.
    EXPECT_EQ(e.records[5].numbers, (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    // Centre, radius 300 / 100 = 3, start angle, a sweep of a full turn, tilt 0 and flatness 1,
    // with the angles in radians.
    EXPECT_EQ(e.records[6].numbers, (std::vector<double>{0, 0, 3, -0.70125992286628, 6.2831853071796, 0, 1}));
    EXPECT_EQ(e.records[6].flag, 1u);
    // Subkind -1 from 30 to 120 runs counter-clockwise from 120 to 30.
    EXPECT_DOUBLE_EQ(e.records[7].numbers[3], 120 * kPi / 180);
    // The file holds a sweep, not an end angle: from 120 to 30 is -90, and one turn more makes
    // 270.
    EXPECT_DOUBLE_EQ(e.records[7].numbers[4], 270 * kPi / 180);
    EXPECT_DOUBLE_EQ(e.records[8].numbers[3], 300 * kPi / 180);
    // From 300 to 60 passes zero: 60 - 300 + 360 = 120. Subkind 1 keeps its own start.
    EXPECT_DOUBLE_EQ(e.records[8].numbers[4], 120 * kPi / 180);
    EXPECT_EQ(e.records[8].flag, 0u);
    EXPECT_EQ(e.records[9].numbers, (std::vector<double>{1, 2}));
    // Six half-width columns of 250 wide at half the height.
    EXPECT_EQ(e.records[10].numbers, (std::vector<double>{1, 0, 1 + 0.5 * 2.5 * 5, 2.5, 2, 2.5, 0, 30}));
    EXPECT_EQ(e.records[10].flag, 2u);
    EXPECT_EQ(e.records[10].font, Utf8ToCp932("ＭＳ明朝"));
    EXPECT_EQ(e.records[10].text, Utf8ToCp932("洋室A"));
    // The text half of the leader text, whose line was record 5.
    EXPECT_EQ(e.records[11].text, "B");
}

// Paper coordinates are worked out in double precision: 90 km from the user
// origin a drawing keeps its millimetres, where a float of the paper's
// coordinates would step by 6 mm at 1:100.
TEST(JwwWriter, FarFromTheUserOriginKeepsItsMillimetres)
{
    EntityList list;
    // Coordinates are stored as floats, which step by 8 between 2^26 and 2^27. Both x values are
    // multiples of 8, so storing them loses nothing and a deviation could only come from the
    // writer's arithmetic.
    DrawingBuilder(list).Line(90'004'552, 68250, 90'013'648, 68250 + 7280);
    const JwwElements e = ReadElements(Write(list));
    ASSERT_EQ(e.records.size(), 1u);
    // The first x is 898443.92 on paper. A float there steps by 0.0625, which is 6.25 mm at 1:100,
    // so these exact comparisons need doubles all the way.
    EXPECT_EQ(e.records[0].numbers,
              (std::vector<double>{(90'004'552 - 160160) / 100.0, 0, (90'013'648 - 160160) / 100.0, 72.8}));
}

TEST(JwwWriter, SplinesBecomeChainsOfLines)
{
    struct Case {
        std::initializer_list<std::pair<float, float>> points;
        std::size_t records;
    };
    // A curve of n points becomes (n - 1) * (n + 2) lines: 1 * 4 = 4 for two points, 2 * 5 = 10
    // for three and 4 * 7 = 28 for five. The round trip test counts on the same formula.
    for (const Case& c : {Case{{{0, 0}, {1000, 0}}, 4}, Case{{{0, 0}, {1000, 0}, {1000, 1000}}, 10},
                          Case{{{0, 0}, {100, 0}, {200, 100}, {300, 0}, {400, 50}}, 28}}) {
        SCOPED_TRACE(c.records);
        EntityList list;
        DrawingBuilder d(list);
        d.Points(EK_SPLINE, c.points);
        const JwwElements e = ReadElements(Write(list));
        ASSERT_EQ(e.records.size(), c.records);
        // The class is spelled out once per curve; the loop below checks that the other segments
        // refer back to it.
        EXPECT_TRUE(e.records.front().newClassTag);
        const auto first = *c.points.begin(), last = *(c.points.end() - 1);
        EXPECT_DOUBLE_EQ(e.records.front().numbers[0], (first.first - 160160) / 100.0);
        // The last point as it is stored, as lines take their points.
        EXPECT_EQ(e.records.back().numbers[2], (last.first - 160160.0) / 100.0);
        for (std::size_t k = 1; k < e.records.size(); ++k) {
            EXPECT_FALSE(e.records[k].newClassTag);
            // A chain: each segment starts where the one before ended.
            EXPECT_EQ(e.records[k].numbers[0], e.records[k - 1].numbers[2]);
            // Exact equality, so that no gap from rounding opens between two segments.
            EXPECT_EQ(e.records[k].numbers[1], e.records[k - 1].numbers[3]);
        }
    }
}

TEST(JwwWriter, CurvesAndPolygonsOfOnePointAreLeftOutOfCountAndList)
{
    EntityList list;
    DrawingBuilder d(list);
    // One point makes no segment, so neither element has a record. Were it still counted, the
    // reader would look for records that aren't there; the point after them shows that writing
    // goes on.
    d.Points(EK_SPLINE, {{0, 0}});
    d.Points(EK_POLYGON, {{0, 0}});
    d.Point(0, 0);
    const JwwElements e = ReadElements(Write(list));
    EXPECT_EQ(e.count, 1u);
    EXPECT_EQ(ClassesOf(e), std::vector<std::string>{"+CDataTen"});
}

TEST(JwwWriter, PenColoursAreTheTenCommonestColours)
{
    // A pen's number is its index in `pens`, and the records carry that number in place of the
    // colour.
    struct Case {
        const char* name;
        std::vector<COLORREF> colours;  // one point each, in list order
        JwwPenColours pens;
        std::vector<std::uint16_t> numbers;  // of the records, in list order
    };
    // What a pen without a colour of its own holds.
    constexpr COLORREF u = 0x00C0C000;
    // In the first case 7 occurs twice and 5 once, so 7 is pen 0 and 5 is pen 1 whatever comes
    // first in the list. In the last case 3 goes to the front and 1 ends up behind 2, although it
    // appeared before it.
    const Case cases[] = {
        {"fewer than ten", {7, 5, 7}, {7, 5, u, u, u, u, u, u, u, u}, {0, 1, 0}},
        // Equal counts keep the order the exchange sort leaves them in, not
        // the order of first appearance; the rarest colour gets pen 0.
        {"eleven, the rarest left out",
         {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 1},
         {9, 9, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0}},
        {"equal counts", {1, 2, 3, 3}, {3, 2, 1, u, u, u, u, u, u, u}, {2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        DrawingBuilder d(list);
        for (const COLORREF colour : c.colours) d.Point(0, 0)->colour = colour;
        CJwwWriter writer(false, 100.0f);
        const Bytes bytes = writer.Write(list).bytes;
        // Asked for after Write, which is given the list whose colours are counted.
        EXPECT_EQ(writer.PenColours(), c.pens);
        std::vector<std::uint16_t> numbers;
        // The list holds only points, which are written in one pass, so the numbers line up with
        // the colours in list order.
        for (const JwwRecord& r : ReadElements(bytes).records) numbers.push_back(r.colour);
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(JwwWriter, ScalesBelowOneOrNotANumberAre100)
{
    // NAN compares false with everything and INFINITY is not below 1, so a bare `scale < 1` would
    // let both through.
    for (const float scale : {0.0f, 0.5f, -3.0f, NAN, INFINITY}) {
        SCOPED_TRACE(scale);
        EntityList list;
        DrawingBuilder d(list);
        d.Line(160160, 68250, 160160 + 1000, 68250);
        const Bytes bytes = Write(list, false, scale);
        // The scale in the settings and the one dividing the coordinates must fall back together:
        // 100 here and 1000 / 100 = 10 below. If only one did, the drawing would be read at a
        // wrong size.
        EXPECT_EQ(ByteReader(bytes).F64At(29), 100.0);
        EXPECT_EQ(ReadElements(bytes).records[0].numbers[2], 10.0);
    }
}

TEST(JwwWriter, SelectionOnlyWritesTheSelectedAndNothingElse)
{
    EntityList list;
    DrawingBuilder d(list);
    // One point per state, each at its own x, so that the coordinate tells which one was written:
    // 100 / 100 = 1 is the selected one.
    d.Point(160160 + 100, 68250)->state = ES_SELECTED;
    d.Point(160160 + 200, 68250)->state = ES_REFERENCE;
    d.Point(160160 + 300, 68250);
    d.Point(160160 + 400, 68250)->state = ES_MARKED_FOR_REMOVAL;
    const JwwElements selected = ReadElements(Write(list, true));
    ASSERT_EQ(selected.records.size(), 1u);
    EXPECT_EQ(selected.records[0].numbers[0], 1.0);
    // Three records for four points: being selected or a reference makes no difference to a full
    // write, while the point marked for removal is not written.
    EXPECT_EQ(ReadElements(Write(list, false)).records.size(), 3u);

    // Nothing selected: the count 0 and the final 0 follow the settings.
    d.Point(0, 0);
    // Clears the states set above, so that the list is full but holds nothing selected.
    for (EntityRecord* e = list.first(); e != nullptr; e = e->next) e->state = 0;
    const Bytes empty = Write(list, true);
    // Two bytes for the count and two for the final 0.
    EXPECT_EQ(empty.size(), kJwwHeaderSize + 4);
    EXPECT_EQ(ReadElements(empty).count, 0u);
}

TEST(JwwWriter, LayersPast15GoToTheSecondGroup)
{
    EntityList list;
    DrawingBuilder d(list);
    // Both sides of the border at 16, and the last of the twenty layers. The group is layer / 16
    // and the layer in it layer % 16, so 19 becomes group 1, layer 3.
    for (std::int16_t layer : {0, 15, 16, 19}) {
        d.layer = layer;
        d.Point(0, 0);
    }
    std::vector<std::pair<int, int>> layers;
    for (const JwwRecord& r : ReadElements(Write(list)).records) layers.emplace_back(r.layerGroup, r.layer);
    EXPECT_EQ(layers, (std::vector<std::pair<int, int>>{{0, 0}, {0, 15}, {1, 0}, {1, 3}}));
}

TEST(JwwWriter, MoreThan65534RecordsTakeTheLongCount)
{
    EntityList list;
    DrawingBuilder d(list);
    std::vector<float> values;
    // The x values repeat after 100 vertices, which keeps them small and exact as floats; the
    // shape itself doesn't matter, only the number of sides.
    for (int k = 0; k < 14001; ++k) values.insert(values.end(), {float(160160 + k % 100), 68250.0f});
    // Five polygons of 14,001 vertices: 70,000 sides.
    for (int polygon = 0; polygon < 5; ++polygon) d.Add(EK_POLYGON, 0, values);
    const Bytes bytes = Write(list);
    // 0xFFFF is no count but says that a u32 with the real one follows, which is why the short
    // form ends at 65534.
    EXPECT_EQ(ByteReader(bytes).U16At(kJwwHeaderSize), 0xFFFFu);
    // ReadElements goes through the long count and then all the records, so this also checks that
    // the class references hold over a list of this length.
    EXPECT_EQ(ReadElements(bytes).records.size(), 70000u);
}

}  // namespace
