// The JWW reader on files put together byte by byte: each version's settings
// block, each element class, the tables of styles, colours and paper sizes,
// the archive's tags, and what a damaged file gives.
#include "formats/jww/jww_reader.h"

#include "formats/centring_group.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jww_test_support.h"
#include "formats/jww/jww_writer.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace jww_test;

namespace {

// Runs CJwwReader over byte sequences put together with JwwFile, and over files from CJwwWriter,
// and compares kinds, values, messages and losses. ReadJww() takes a file through Read(),
// Elements() and AppendTo() and keeps all three results. Unreadable settings give ok false and no
// elements, while damage in the element list gives ok true, a message and the elements before it.
// The reader centres a drawing on the user origin, so the tests compare differences or the middle
// of the box. Tags name classes by index, so the right tag depends on the records written before
// it.
constexpr double kPi = std::numbers::pi;

struct Outcome {
    JwwReadResult result;
    std::vector<ReadElement> elements;
    ExchangeLosses losses;  // appended to a list of their own
};

// The elements are copied before AppendTo(), which leaves the reader's own list empty. In the
// other order the outcome would hold no elements to check.
Outcome ReadJww(const Bytes& bytes)
{
    CJwwReader reader;
    JwwReadResult result = reader.Read(bytes);
    std::vector<ReadElement> elements = reader.Elements();
    EntityList list;
    ExchangeLosses losses = reader.AppendTo(list);
    return {std::move(result), std::move(elements), std::move(losses)};
}

std::vector<std::int16_t> KindsOf(const std::vector<ReadElement>& elements)
{
    std::vector<std::int16_t> kinds;
    for (const ReadElement& e : elements) kinds.push_back(e.input.kind);
    return kinds;
}

// The middle of the elements' widened extents, which the reader puts on the
// user origin.
std::pair<double, double> MiddleOf(const std::vector<ReadElement>& elements)
{
    ExtentsBox box;
    for (const ReadElement& e : elements) box.TakeElement(ValuesOfRead(e));
    const DxfExtents extents = box.Widened();
    return {(extents.minX + extents.maxX) / 2, (extents.minY + extents.maxY) / 2};
}

// The size check ends only this helper when it fails, not the calling test. It keeps the loop from
// reading past the end of the shorter list.
void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << i;
}

// The coordinates are floats and have been shifted, so the middle is compared within 0.02 and not
// exactly.
void ExpectCentred(const std::vector<ReadElement>& elements)
{
    const auto [x, y] = MiddleOf(elements);
    EXPECT_NEAR(x, kUserOriginX, 0.02);
    EXPECT_NEAR(y, kUserOriginY, 0.02);
}

// The layout of the settings depends on the version, and the elements follow them directly. A
// wrong settings length would therefore garble the line and the text, so reading both correctly
// checks the length too.
TEST(JwwReader, EachVersionReadsItsSettingsAndElements)
{
    for (const std::uint32_t version : {230u, 300u, 351u, 420u, 600u}) {
        SCOPED_TRACE(version);
        Settings settings;
        settings.version = version;
        settings.scale = 50.0;
        settings.paperCode = 3;
        JwwFile file(settings);
        file.Count(2);
        file.NewClass("CDataSen").Line(0, 0, 10, 20, {3, 4, 5});
        file.NewClass("CDataMoji")
            .Text(10, 20, 2, 3, 30, Utf8ToCp932("ＭＳ ゴシック"), Utf8ToCp932("文字"), {3, 6, 7});
        file.U16(0);

        CJwwReader reader;
        const JwwReadResult result = reader.Read(file.bytes());
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.message, "");
        EXPECT_EQ(reader.Version(), version);
        EXPECT_EQ(reader.Scale(), 50.0f);
        // The paper of code 3 is 420 by 297 mm, and PaperSize() gives it in drawing units,
        // multiplied by the scale: 21000 by 14850.
        EXPECT_EQ(reader.PaperSize(), (std::array<float, 2>{420 * 50, 297 * 50}));
        EXPECT_EQ(reader.PenColours()[9], 0x654321u);
        const std::vector<ReadElement>& read = reader.Elements();
        ASSERT_EQ(KindsOf(read), (std::vector<std::int16_t>{EK_LINE, EK_TEXT}));
        const ReadElement& line = read[0];
        // Style 3 gives a line the pen code 20, while the same style gives the text below the pen
        // number 2.
        EXPECT_EQ(line.input.penCode, 20);
        EXPECT_EQ(line.input.layer, 5);
        EXPECT_EQ(line.input.floor, 0);
        EXPECT_EQ(line.colour, settings.penColours[4]);
        EXPECT_EQ(line.codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
        // Coordinates in the file are paper millimetres: 10 across and 20 up at a scale of 50
        // become 500 and 1000.
        EXPECT_FLOAT_EQ(line.values[2] - line.values[0], 500.0f);
        EXPECT_FLOAT_EQ(line.values[3] - line.values[1], 1000.0f);
        const ReadElement& text = read[1];
        EXPECT_EQ(text.input.penCode, 2);  // a pen number, not a line type
        EXPECT_EQ(text.colour, settings.penColours[6]);
        EXPECT_EQ(text.codes, (std::vector<std::int16_t>{10, 20, 30, 40, 50}));
        // From the line's end; the second size is the height, the first the width.
        EXPECT_EQ(std::vector<float>(text.values.begin(), text.values.begin() + 2),
                  std::vector<float>(line.values.begin() + 2, line.values.end()));
        // The record holds 2 and then 3. Multiplied by 50 and swapped they give height 150 and
        // width 100, while the angle of 30 degrees is not scaled.
        EXPECT_EQ(std::vector<float>(text.values.begin() + 2, text.values.end()),
                  (std::vector<float>{150, 100, 30}));
        EXPECT_EQ(text.fontName, Utf8ToCp932("ＭＳ ゴシック"));
        EXPECT_EQ(text.text, Utf8ToCp932("文字"));
        ExpectCentred(read);
    }
}

TEST(JwwReader, EachClassGivesItsElementsOrIsReadPastAndCounted)
{
    JwwFile file;
    // The tags below follow from the order of the records: the line class is index 1 and its
    // element 2, the arc class 3, the point class 8 after four arc elements, and the solid class
    // 12, written 0x800C. Adding or moving a record means working them out again, and the count
    // must stay at the number of records.
    file.Count(14);
    file.NewClass("CDataSen").Line(-1, -2, 3, 4);
    file.NewClass("CDataEnko").Arc(1, 2, 3, 0, 2 * kPi, 1);
    // The arguments after the radius are start angle, sweep, flag, attributes and tilt, with the
    // angles in radians. The tilt is added to the start, so the arc runs from 90 degrees to 180.
    file.Tag(0x8003).Arc(1, 2, 3, kPi / 6, kPi / 2, 0, {}, kPi / 3);
    file.Tag(0x8003).Arc(1, 2, 3, 0, kPi, 2);
    // An ellipse of half the height: the circle of its larger radius.
    file.Tag(0x8003).Arc(1, 2, 3, 0, 2 * kPi, 1, {}, 0, 0.5);
    file.NewClass("CDataTen").Point(5, 6, 0);
    file.Tag(0x8008).Point(5, 6, 1);
    // Style 100: a code, an angle and a scale follow the flag.
    file.Tag(0x8008).Point(7, 8, 0, {100, 1, 0});
    // A solid of colour number 10 carries its own colour; others do not.
    file.NewClass("CDataSolid").Attrs({1, 10, 0}).F64({0, 0, 1, 0, 1, 1, 0, 1}).U32(0x00FF00);
    file.Tag(0x800C).Attrs({1, 1, 0}).F64({0, 0, 1, 0, 1, 1, 0, 1});
    // Blocks give no element, but their bytes must be read exactly, or the line tag after them
    // would be looked for in the wrong place.
    file.NewClass("CDataBlock").Attrs().F64({1, 2, 1, 1, 0}).U32(3);
    file.Tag(0x8001).Line(0, 0, 1, 1);
    // A dimension contributes two elements, its line and its text, from one record.
    file.NewClass("CDataSunpou").Attrs().Line(0, 0, 10, 0).Text(5, 1, 2, 2, 0, "", "10");
    file.Tag(0x8001).Line(2, 2, 3, 3);
    file.U16(0);

    const Outcome read = ReadJww(file.bytes());
    EXPECT_TRUE(read.result.ok);
    EXPECT_EQ(read.result.message, "");
    // Fourteen records give twelve elements: the two solids and the block give none, and the
    // dimension gives two.
    ASSERT_EQ(KindsOf(read.elements),
              (std::vector<std::int16_t>{EK_LINE, EK_CIRCLE, EK_ARC, EK_ARC, EK_CIRCLE, EK_POINT, EK_POINT,
                                         EK_POINT, EK_LINE, EK_LINE, EK_TEXT, EK_LINE}));
    const auto& e = read.elements;
    // Relative to the first line's start, (-1, -2) on paper, in world mm.
    const auto x = [&](double paper) { return float(e[0].values[0] + (paper + 1) * 100); };
    const auto y = [&](double paper) { return float(e[0].values[1] + (paper + 2) * 100); };
    // With a scale of 100, paper point (1, 2) lies 200 and 400 from the first line's start, and a
    // radius of 3 becomes 300.
    ExpectValues(e[1].values, {x(1), y(2), 300});
    EXPECT_EQ(e[1].codes, (std::vector<std::int16_t>{10, 20, 40}));
    // Tilt 60 and start 30 degrees, sweeping 90.
    EXPECT_EQ(e[2].input.subkind, 1);
    EXPECT_FLOAT_EQ(e[2].values[3], 90.0f);
    EXPECT_FLOAT_EQ(e[2].values[4], 180.0f);
    EXPECT_EQ(e[2].codes, (std::vector<std::int16_t>{10, 20, 40, 50, 51}));
    EXPECT_FLOAT_EQ(e[3].values[4], 180.0f);  // a flag of 2 is an arc
    ExpectValues(e[4].values, {x(1), y(2), 300});
    ExpectValues(e[5].values, {x(5), y(6)});
    ExpectValues(e[6].values, {x(5), y(6)});  // a temporary point
    ExpectValues(e[7].values, {x(7), y(8)});
    ExpectValues(e[8].values, {x(0), y(0), x(1), y(1)});
    ExpectValues(e[9].values, {x(0), y(0), x(10), y(0)});
    EXPECT_EQ(e[10].text, "10");
    ExpectValues(e[11].values, {x(2), y(2), x(3), y(3)});
    // The whole list is compared, so a loss of another kind, or one counted twice, would fail here
    // as well.
    EXPECT_EQ(read.losses.counts,
              (std::vector<ExchangeLosses::Count>{{ExchangeLoss::Approximated, "楕円", 1},
                                                  {ExchangeLoss::NotRead, "ソリッド", 2},
                                                  {ExchangeLoss::NotRead, "ブロック", 1}}));
}

// From version 420 on, a dimension record also holds a 16-bit value, two lines and four points. A
// reader that missed them in 420, or expected them in 351, would lose its place, and the plain
// line written after the dimension would not be found.
TEST(JwwReader, DimensionsFrom420BringTheirExtensionLinesAndPoints)
{
    for (const std::uint32_t version : {351u, 420u}) {
        SCOPED_TRACE(version);
        JwwFile file({version});
        file.Count(2);
        file.NewClass("CDataSunpou").Attrs().Line(0, 0, 10, 0).Text(5, 1, 2, 2, 0, "", "10");
        if (version >= 420) {
            file.U16(0).Line(0, -1, 0, 1).Line(10, -1, 10, 1);
            for (int k = 0; k < 4; ++k) file.Point(k, 0);
        }
        file.NewClass("CDataSen").Line(0, 0, 1, 1);
        file.U16(0);
        const Outcome read = ReadJww(file.bytes());
        EXPECT_EQ(read.result.message, "");
        std::vector<std::int16_t> kinds = {EK_LINE, EK_TEXT};
        // The extra parts come straight after the dimension's own line and text: 420 gives nine
        // elements in all, 351 gives three.
        if (version >= 420)
            kinds.insert(kinds.end(), {EK_LINE, EK_LINE, EK_POINT, EK_POINT, EK_POINT, EK_POINT});
        kinds.push_back(EK_LINE);
        EXPECT_EQ(KindsOf(read.elements), kinds);
    }
}

// Neighbouring styles share a line type: 3 and 4 give 20, 5 and 6 give 30, 7 and 8 give 40, and 9
// gives 10 like style 2. A text takes the same number without the factor of ten. Styles 0 and 1,
// and those from 10 up, give 0 for both.
TEST(JwwReader, LineStylesGiveLineTypesToFiguresAndPenNumbersToTexts)
{
    struct Row {
        std::uint8_t style;
        std::int16_t figure, text;
    };
    const Row rows[] = {{0, 0, 0},  {1, 0, 0},  {2, 10, 1}, {3, 20, 2}, {4, 20, 2},  {5, 30, 3}, {6, 30, 3},
                        {7, 40, 4}, {8, 40, 4}, {9, 10, 1}, {10, 0, 0}, {100, 0, 0}, {255, 0, 0}};
    JwwFile file;
    file.Count(2 * std::size(rows));
    for (const Row& row : rows) {
        // Each row writes a line and then a text, so row i comes back as elements 2 * i and 2 * i
        // + 1.
        file.NewClass("CDataSen").Line(0, 0, 1, 1, {row.style});
        file.NewClass("CDataMoji").Text(0, 0, 1, 1, 0, "", "A", {row.style});
    }
    file.U16(0);
    const Outcome read = ReadJww(file.bytes());
    ASSERT_EQ(read.elements.size(), 2 * std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(int(rows[i].style));
        EXPECT_EQ(read.elements[2 * i].input.penCode, rows[i].figure);
        EXPECT_EQ(read.elements[2 * i + 1].input.penCode, rows[i].text);
    }
}

// Colours 0 to 9 pick the pen of that number from the settings, and higher ones fall back to pen
// 0. Layers up to 19 are kept and higher ones become 0. The layer group is dropped and not added
// to the layer: layer 7 in group 15 stays 7.
TEST(JwwReader, ColourNumbersPickScreenPensAndLayersStayWithoutTheirGroup)
{
    const Settings settings;
    struct Row {
        std::uint16_t colour, layer, layerGroup;
        COLORREF expectedColour;
        std::int16_t expectedLayer;
    };
    const Row rows[] = {
        {0, 0, 3, settings.penColours[0], 0},   {3, 15, 0, settings.penColours[3], 15},
        {9, 19, 1, settings.penColours[9], 19}, {10, 20, 0, settings.penColours[0], 0},
        {11, 7, 15, settings.penColours[0], 7}, {0xFFFF, 0xFFFF, 0, settings.penColours[0], 0}};
    JwwFile file(settings);
    file.Count(std::size(rows));
    for (const Row& row : rows)
        file.NewClass("CDataSen").Line(0, 0, 1, 1, {1, row.colour, row.layer, row.layerGroup});
    file.U16(0);
    const Outcome read = ReadJww(file.bytes());
    ASSERT_EQ(read.elements.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.elements[i].colour, rows[i].expectedColour);
        EXPECT_EQ(read.elements[i].input.layer, rows[i].expectedLayer);
    }
}

// Codes 0 to 4 are ordinary sheets, and the larger ones are multiples of the largest: code 8 is
// twice 1189 by 840, and code 11 is sixteen times that. Codes 5, 7 and 15 have no size and give 0
// by 0 without making the read fail.
TEST(JwwReader, PaperSizesFollowTheSizeCode)
{
    struct Row {
        std::uint32_t code;
        float width, height;
    };
    for (const Row row : {Row{0, 1189, 840},
                          {1, 841, 594},
                          {4, 297, 210},
                          {5, 0, 0},
                          {7, 0, 0},
                          {8, 2378, 1680},
                          {11, 19024, 13440},
                          {14, 100000, 100000},
                          {15, 0, 0}}) {
        SCOPED_TRACE(row.code);
        Settings settings;
        settings.paperCode = row.code;
        settings.scale = 2.0;
        JwwFile file(settings);
        file.Count(0);
        CJwwReader reader;
        EXPECT_TRUE(reader.Read(file.bytes()).ok);
        // The scale of 2 applies to the paper too, so code 4 gives 594 by 420.
        EXPECT_EQ(reader.PaperSize(), (std::array<float, 2>{2 * row.width, 2 * row.height}));
    }
}

// The end angle is the start plus the sweep and is not brought back below 360. From 300 to 60
// degrees the sweep is 120, so the end is 420, which keeps the end above the start.
TEST(JwwReader, ArcsKeepTheirSweepCounterClockwise)
{
    // Written from 300 to 60 degrees, read from 300 to 420.
    EntityList list;
    DrawingBuilder(list).Arc(1000, 1000, 500, 300, 60);
    // The writer's output is read back here, so the test holds only while writer and reader agree
    // on angles and scale: the radius of 500 must come back unchanged.
    const Outcome written = ReadJww(CJwwWriter::WriteFile(list, {}).bytes);
    ASSERT_EQ(written.elements.size(), 1u);
    EXPECT_EQ(written.elements[0].input.subkind, 1);
    EXPECT_FLOAT_EQ(written.elements[0].values[3], 300.0f);
    EXPECT_FLOAT_EQ(written.elements[0].values[4], 420.0f);
    EXPECT_FLOAT_EQ(written.elements[0].values[2], 500.0f);

    // A negative sweep runs clockwise: subkind -1.
    JwwFile file;
    // The start is 90 degrees and the sweep -45, so the end of 45 lies below the start and the
    // subkind carries the direction.
    file.Count(1).NewClass("CDataEnko").Arc(0, 0, 1, kPi / 2, -kPi / 4, 0).U16(0);
    const Outcome negative = ReadJww(file.bytes());
    ASSERT_EQ(negative.elements.size(), 1u);
    EXPECT_EQ(negative.elements[0].input.subkind, -1);
    EXPECT_FLOAT_EQ(negative.elements[0].values[3], 90.0f);
    EXPECT_FLOAT_EQ(negative.elements[0].values[4], 45.0f);
}

// The archive's index map: each new class and each new element take the
// next index, and 0x8000 | i names the class at index i.
TEST(JwwReader, TagsNameClassesByTheArchivesIndexMap)
{
    JwwFile file;
    file.Count(6);
    file.NewClass("CDataSen").Line(0, 0, 1, 0);        // class 1, element 2
    file.NewClass("CDataEnko").Arc(0, 0, 1, 0, 1, 0);  // class 3, element 4
    file.Tag(0x8001).Line(0, 1, 1, 1);
    file.Tag(0x8003).Arc(0, 0, 2, 0, 1, 0);
    // 0x7FFF announces a 32-bit tag, in which the class bit is the top one: 0x80000001 names the
    // same class as 0x8001.
    file.Tag(0x7FFF).U32(0x80000001).Line(0, 2, 1, 2);
    // A class announced again takes a new index.
    file.NewClass("CDataEnko").Arc(0, 0, 3, 0, 1, 0);
    file.U16(0);
    const Outcome read = ReadJww(file.bytes());
    EXPECT_EQ(read.result.message, "");
    EXPECT_EQ(KindsOf(read.elements),
              (std::vector<std::int16_t>{EK_LINE, EK_ARC, EK_LINE, EK_ARC, EK_LINE, EK_ARC}));
    // The fourth record's radius of 2 at a scale of 100 gives 200, which shows that 0x8003 reached
    // the arc class and its own data.
    EXPECT_FLOAT_EQ(read.elements[3].values[2], 200.0f);
}

// The program's own files announce every record's class anew and name the
// line class by 0x8001 from a polygon's second side on, however many records
// came before.
TEST(JwwReader, ReadsLinesThenAPolygonAsWritten)
{
    for (const int lines : {19, 20, 39}) {
        SCOPED_TRACE(lines);
        EntityList list;
        DrawingBuilder d(list);
        for (int i = 0; i < lines; ++i) d.Line(0, float(10 * i), 100, float(10 * i));
        // The line class keeps index 1 because the file opens with a line. The tags of the later
        // sides rely on that, whatever number of records lies between.
        d.Points(EK_POLYGON, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        d.Circle(0, 0, 50);
        const Outcome read = ReadJww(CJwwWriter::WriteFile(list, {}).bytes);
        EXPECT_EQ(read.result.message, "");
        // The polygon's four points come back as three sides, hence lines + 3 line elements before
        // the circle.
        std::vector<std::int16_t> kinds(std::size_t(lines + 3), EK_LINE);
        kinds.push_back(EK_CIRCLE);
        EXPECT_EQ(KindsOf(read.elements), kinds);
    }
}

// The elements read before a damaged record stay, centred; nothing after it
// is read.
TEST(JwwReader, ADamagedElementListKeepsWhatWasReadBeforeIt)
{
    struct Case {
        const char* name;
        std::function<void(JwwFile&)> record;
        const char* message;
    };
    const Case cases[] = {
        {"a class reference naming an element", [](JwwFile& f) { f.Tag(0x8002).Line(0, 0, 1, 1); },
         kJwwUnknownElement},
        {"a tag naming an element already read", [](JwwFile& f) { f.Tag(0x0002).Line(0, 0, 1, 1); },
         kJwwUnknownElement},
        {"a class reference naming nothing", [](JwwFile& f) { f.Tag(0x8009).Line(0, 0, 1, 1); },
         kJwwUnknownElement},
        {"a class unknown", [](JwwFile& f) { f.NewClass("CDataXyz").Line(0, 0, 1, 1); }, kJwwUnknownElement},
        {"a block-definition list", [](JwwFile& f) { f.NewClass("CDataList").Attrs().U32(0).U32(0); },
         kJwwUnknownElement},
        {"a name shorter than eight letters", [](JwwFile& f) { f.NewClass("CDataSe").Line(0, 0, 1, 1); },
         kJwwUnknownElement},
        {"a UTF-16 marker after another",
         [](JwwFile& f) {
             // The text record is written field by field up to its last string, so that the
             // string's length can be given as raw bytes.
             f.NewClass("CDataMoji").Attrs().F64({0, 0, 1, 1}).U32(2).F64({1, 1, 0, 0}).String("");
             // Low byte first, these bytes read FF, FE FF, FF, FE FF: where the length of the
             // UTF-16 string should stand, the marker 0xFFFE comes a second time.
             f.U16(0xFEFF).U16(0xFFFF).U16(0xFFFE).U16(0x0001);
         },
         kJwwUnknownElement},
        {"the null tag", [](JwwFile& f) { f.Tag(0); }, kJwwNullElement},
        {"a record cut short",
         [](JwwFile& f) {
             // Only three of the arc's numbers are written, so the file ends inside the record.
             f.NewClass("CDataEnko").Attrs().F64({0, 0, 1});
         },
         kJwwTruncated},
        {"the file ending before the third record", [](JwwFile&) {}, kJwwTruncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JwwFile file;
        file.Count(3).NewClass("CDataSen").Line(0, 0, 4, 2).Tag(0x8001).Line(1, 1, 5, 5);
        c.record(file);
        const Outcome read = ReadJww(file.bytes());
        // Damage in the list does not make the read fail. A caller learns of it from the message
        // alone, so ok by itself does not mean that the drawing is complete.
        EXPECT_TRUE(read.result.ok);
        EXPECT_EQ(read.result.message, c.message);
        // The damaged record must not leave a partly filled element behind, and the two lines
        // before it are still moved to the user origin.
        ASSERT_EQ(KindsOf(read.elements), (std::vector<std::int16_t>{EK_LINE, EK_LINE}));
        ExpectCentred(read.elements);
    }
}

// The signature takes the first eight bytes and the version the four from offset 8. Versions 0 and
// 10 count as no such file at all, 11 to 229 as too old, and 230 is the first that is read.
// Whichever check fails, no element may be left.
TEST(JwwReader, AFileWhoseSettingsCannotBeReadGivesNothing)
{
    const Bytes good = JwwFile().Count(1).NewClass("CDataSen").Line(0, 0, 1, 1).U16(0).bytes();
    const auto withVersion = [&](std::uint32_t version) {
        // Works on a copy, so the cases do not change one another's bytes.
        Bytes bytes = good;
        ByteWriter out(bytes);
        out.Seek(8);
        out.PutU32(version);
        return bytes;
    };
    Bytes wrongSignature = good;
    // Changes the last byte of the signature, which shows that all eight are compared and not just
    // the beginning.
    wrongSignature[7] = ',';
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"an empty file", {}, kJwwNotJww},
        {"a wrong signature", wrongSignature, kJwwNotJww},
        {"version 0", withVersion(0), kJwwNotJww},
        {"version 10", withVersion(10), kJwwNotJww},
        {"version 11", withVersion(11), kJwwOldVersion},
        {"version 229", withVersion(229), kJwwOldVersion},
        {"no version", Bytes(good.begin(), good.begin() + 10), kJwwTruncated},
        {"settings cut short", Bytes(good.begin(), good.begin() + 3000), kJwwTruncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome read = ReadJww(c.bytes);
        EXPECT_FALSE(read.result.ok);
        EXPECT_EQ(read.result.message, c.message);
        EXPECT_TRUE(read.elements.empty());
    }
    // The same bytes with only the version changed to 230 are read, which puts the limit exactly
    // between 229 and 230.
    EXPECT_EQ(ReadJww(withVersion(230)).elements.size(), 1u);
}

// Simulates a file that ends at many different places. Inside the settings it must be refused, and
// after them it must give the elements up to the cut and the message for a truncated file.
TEST(JwwReader, EveryCutOfAFileIsRefusedOrReadUpToTheCut)
{
    JwwFile file({420});
    file.Count(6);
    file.NewClass("CDataSen").Line(0, 0, 1, 1);
    file.NewClass("CDataMoji").Text(0, 0, 1, 1, 0, "F", Utf8ToCp932("文字"));
    file.NewClass("CDataSunpou").Attrs().Line(0, 0, 10, 0).Text(5, 1, 2, 2, 0, "", "10").U16(0);
    file.Line(0, -1, 0, 1).Line(10, -1, 10, 1);
    for (int k = 0; k < 4; ++k) file.Point(k, 0, 0, {100});
    file.NewClass("CDataSolid").Attrs({1, 10}).F64({0, 0, 1, 0, 1, 1, 0, 1}).U32(0xFF);
    file.NewClass("CDataTen").Point(3, 3);
    file.Tag(0x8001).Line(2, 2, 3, 3);
    const Bytes whole = file.bytes();
    // A file without a count or records is exactly as long as the settings, which gives the offset
    // where the element list begins.
    const std::size_t settingsEnd = JwwFile({420}).size();
    std::size_t lastCount = 0;
    // Inside the settings every 97th length is tried, and from the first cut beyond them every
    // single length, so that a cut falls at each byte of the later records.
    for (std::size_t cut = 0; cut < whole.size(); cut += cut < settingsEnd ? 97 : 1) {
        SCOPED_TRACE(cut);
        const Outcome read = ReadJww(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(cut)));
        if (cut < settingsEnd) {
            EXPECT_FALSE(read.result.ok);
            // With fewer than eight bytes the signature is incomplete, so the file is not
            // recognised. From eight on it is, and only the rest is lacking.
            EXPECT_EQ(read.result.message, cut < 8 ? kJwwNotJww : kJwwTruncated);
            continue;
        }
        EXPECT_TRUE(read.result.ok);
        EXPECT_EQ(read.result.message, kJwwTruncated);
        // A longer file may never give fewer elements than a shorter one.
        EXPECT_GE(read.elements.size(), lastCount);
        lastCount = read.elements.size();
    }
    // The line, the text and the point give one element each, and the dimension gives eight: its
    // line and text, two extension lines and four points. That makes eleven, since the solid gives
    // none.
    EXPECT_EQ(lastCount, 11u);  // all but the last line
    EXPECT_EQ(ReadJww(whole).elements.size(), 12u);
}

// A count normally takes 16 bits. A reader that took 0xFFFF as the count itself would look for
// records in the middle of the 32-bit number that follows.
TEST(JwwReader, ElementCountsAreTheArchivesCounts)
{
    // 0xFFFF announces a 32-bit count.
    JwwFile file;
    file.U16(0xFFFF).U32(3);
    for (int i = 0; i < 3; ++i) file.NewClass("CDataSen").Line(0, i, 1, i);
    const Outcome read = ReadJww(file.U16(0).bytes());
    EXPECT_EQ(read.result.message, "");
    EXPECT_EQ(read.elements.size(), 3u);

    const Outcome empty = ReadJww(JwwFile().Count(0).U16(0).bytes());
    EXPECT_TRUE(empty.result.ok);
    EXPECT_EQ(empty.result.message, "");
    EXPECT_TRUE(empty.elements.empty());
}

TEST(JwwReader, FontNamesAndTextsAreCutBetweenCharacters)
{
    // These characters take two bytes each in CP932, and the odd number of letters in front of the
    // font name shifts their boundaries. The name of 61 bytes is cut to 43, one letter and 21
    // characters, and the text of 202 bytes to 126, two letters and 62 characters. One more
    // character would end at 45 and at 128.
    std::string font = "A", text = "AB";
    for (int i = 0; i < 30; ++i) font += Utf8ToCp932("漢");
    for (int i = 0; i < 100; ++i) text += Utf8ToCp932("字");
    JwwFile file;
    file.Count(2).NewClass("CDataMoji").Text(0, 0, 1, 1, 0, font, text);
    // A UTF-16 text (0xFF 0xFFFE, its length in code units) comes in CP932.
    file.Tag(0x8001).Attrs().F64({0, 0, 1, 1}).U32(2).F64({1, 1, 0, 0}).String("F");
    // Low byte first, the first two numbers give the bytes FF, FE FF and 02: the marker and a
    // length of two code units, which then follow as 16-bit values.
    file.U16(0xFEFF).U16(0x02FF).U16(0x6587).U16(0x5B57);  // "文字"
    const Outcome read = ReadJww(file.U16(0).bytes());
    EXPECT_EQ(read.result.message, "");
    ASSERT_EQ(read.elements.size(), 2u);
    EXPECT_EQ(read.elements[0].fontName, font.substr(0, 43));
    EXPECT_EQ(read.elements[0].text, text.substr(0, 126));
    EXPECT_EQ(read.elements[1].text, Utf8ToCp932("文字"));
    // Only the text's cut is told: a font name cut still names a face.
    EXPECT_EQ(read.losses.shortened, 1);
}

// Values the drawing could not keep are left out before the centring and
// counted when the elements are appended.
TEST(JwwReader, ElementsThatAreNotNumbersAreLeftOutAndCounted)
{
    JwwFile file;
    file.Count(4);
    file.NewClass("CDataSen").Line(0, 0, 4, 2);
    file.Tag(0x8001).Line(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1);
    file.Tag(0x8001).Line(1e300, 0, 1, 1);
    file.Tag(0x8001).Line(1, 1, 5, 5);
    CJwwReader reader;
    EXPECT_EQ(reader.Read(file.U16(0).bytes()).message, "");
    ASSERT_EQ(reader.Elements().size(), 2u);
    // The middle is taken from the two lines that stay. With the others included it would not be a
    // usable number.
    ExpectCentred(reader.Elements());
    EntityList list;
    // The reader keeps the number of elements it left out, and AppendTo() reports it along with
    // whatever the list itself turns down.
    EXPECT_EQ(reader.AppendTo(list).refused, 2);
    int appended = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next) ++appended;
    EXPECT_EQ(appended, 2);
    // Appending empties the reader, so a second AppendTo() has no elements left to add. Code that
    // still needs them must copy them first.
    EXPECT_TRUE(reader.Elements().empty());
}

TEST(JwwReader, AFileThatCannotBeOpenedSaysWhy)
{
    CJwwReader reader;
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "quendol_no_such_file.jww";
    const JwwReadResult result = reader.ReadFile(missing);
    EXPECT_FALSE(result.ok);
    // The message has two lines: the general error, then the path with the reason, so a user can
    // tell which file was meant.
    EXPECT_EQ(result.message,
              std::string(kJwwOpenError) + "\n" + missing.string() + ": ファイルが見つかりません。");
}

}  // namespace
