// The JWC reader: files put together byte by byte, with and without "a.f.m",
// and files cut short or with counts that cannot be.
#include "formats/jww/jwc_test_support.h"

#include "formats/jww/jwc_reader.h"
#include "formats/user_origin.h"
#include "platform/default_palette.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace jwc_test;

namespace {

// Builds JWC files in memory from a Drawing, reads them with CJwcReader and compares the elements,
// or the message of a refusal, with expected values. File() lays out the bytes, ReadElements() and
// ReadOne() pass on what a successful read gives, and Refusal() passes on the message of a failed
// one. The reader puts the middle of the drawing's box on the user origin, so expected coordinates
// are written as the origin plus an offset and sizes as differences. Damage is made by cutting the
// finished bytes short or by writing text block 2 by hand.
constexpr float kOriginX = float(kUserOriginX), kOriginY = float(kUserOriginY);

// Returns a copy, because the reader dies with this function. A failed read is reported but does
// not stop the test, so callers that index the result check its size first.
std::vector<ShortReadElement> ReadElements(const std::vector<std::uint8_t>& file)
{
    CJwcReader jwc;
    const ExchangeReadResult read = jwc.Read(file);
    EXPECT_TRUE(read.ok) << read.message;
    return jwc.Elements();
}

// A refused file must also leave no elements behind, so each refusal test checks for a half-read
// drawing as well as for the message.
std::string Refusal(const std::vector<std::uint8_t>& file)
{
    CJwcReader jwc;
    const ExchangeReadResult read = jwc.Read(file);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(jwc.Elements().empty());
    return read.message;
}

// Copies only the values the element uses, three for a circle and five for an arc, so a comparison
// also checks their number.
std::vector<float> ValuesOf(const ShortReadElement& e)
{
    return {e.Values().begin(), e.Values().end()};
}

std::vector<std::int16_t> CodesOf(const ShortReadElement& e)
{
    return {e.Codes().begin(), e.Codes().end()};
}

// A drawing with the one element, and the element read from it.
ShortReadElement ReadOne(const Drawing& d)
{
    const std::vector<ShortReadElement> elements = ReadElements(File(d));
    EXPECT_EQ(elements.size(), 1u);
    // An empty result gives a default element, so a failed read shows up as failed expectations
    // and not as an index past the end.
    return elements.empty() ? ShortReadElement{} : elements[0];
}

TEST(JwcReaderTest, ReadsEveryKindWithAndWithoutTheMark)
{
    // Without the mark the records start at 2389 and not at 2421, so reading both forms shows that
    // the reader takes the right offset.
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "a.f.m" : "no mark");
        const std::vector<ShortReadElement> elements = ReadElements(File(EveryKind(marked)));
        // Stops here if the count is wrong, since the checks below index up to elements[4].
        ASSERT_EQ(elements.size(), 5u);

        const ShortReadElement& line = elements[0];
        EXPECT_EQ(line.input.kind, EK_LINE);
        EXPECT_EQ(line.input.attr, 0);
        EXPECT_EQ(line.input.penCode, 1);  // line type 2
        EXPECT_EQ(line.input.layer, 4);
        EXPECT_EQ(line.input.floor, 0);
        EXPECT_EQ(line.colour, PaletteIndexColour(14));  // colour 3
        // The codes go with the values in order: 10 and 20 with the first x and y, 11 and 22 with
        // the second.
        EXPECT_EQ(CodesOf(line), (std::vector<std::int16_t>{10, 20, 11, 22}));
        // The box (-1000, -500) - (1000, 500) centred on the user origin.
        EXPECT_EQ(ValuesOf(line),
                  (std::vector<float>{kOriginX - 1000, kOriginY - 500, kOriginX + 1000, kOriginY + 500}));

        const ShortReadElement& circle = elements[1];
        EXPECT_EQ(circle.input.kind, EK_CIRCLE);
        EXPECT_EQ(circle.input.attr, 1);
        EXPECT_EQ(CodesOf(circle), (std::vector<std::int16_t>{10, 20, 40}));
        // The line's box encloses the other elements and has its middle at (0, 0), so the shift is
        // the user origin itself and exact comparison works.
        EXPECT_EQ(ValuesOf(circle), (std::vector<float>{kOriginX, kOriginY, 200}));

        const ShortReadElement& arc = elements[2];
        EXPECT_EQ(arc.input.kind, EK_ARC);
        EXPECT_EQ(arc.input.subkind, 1);
        EXPECT_EQ(arc.input.attr, 1);
        EXPECT_EQ(arc.input.penCode, 3);  // line type 5
        EXPECT_EQ(arc.input.layer, 2);
        EXPECT_EQ(arc.colour, PaletteIndexColour(17));  // colour 5
        EXPECT_EQ(CodesOf(arc), (std::vector<std::int16_t>{10, 20, 40, 50, 51}));
        // Start 30 and end 120 are not above 360, so they are taken as whole degrees, and the
        // rotation of 0 adds nothing.
        EXPECT_EQ(ValuesOf(arc), (std::vector<float>{kOriginX + 100, kOriginY - 100, 50, 30, 120}));

        // 4 bytes on a base line of 80 mm: 20 wide, 40 high.
        const ShortReadElement& text = elements[3];
        EXPECT_EQ(text.input.kind, EK_TEXT);
        EXPECT_EQ(text.input.subkind, 1);
        // A text record holds a kind and a layer but no line type or colour, so pen and colour
        // both come out as 0.
        EXPECT_EQ(text.input.penCode, 0);
        EXPECT_EQ(text.input.layer, 1);
        EXPECT_EQ(text.colour, 0u);
        EXPECT_EQ(text.text, "ABCD");
        EXPECT_EQ(CodesOf(text), (std::vector<std::int16_t>{10, 20, 30, 40, 50}));
        // The order is x, y, height, cell width and angle. The cell width is 80 / 4 = 20, and the
        // height is twice that.
        EXPECT_EQ(ValuesOf(text), (std::vector<float>{kOriginX - 100, kOriginY, 40, 20, 0}));

        // An empty string: the header's height of its kind (3: 4.0 mm), width 1.
        const ShortReadElement& empty = elements[4];
        EXPECT_EQ(empty.text, "");
        EXPECT_EQ(ValuesOf(empty), (std::vector<float>{kOriginX, kOriginY + 100, 4.0f, 1.0f, 0}));
    }
}

// The width comes from the paper code: paper 2 is 594 mm wide, so a divisor of 297 and a scale of
// 1 give a unit of 594 / 297 = 2. Paper -1 falls back to 420 mm, and 420 / 210 is 2 as well.
TEST(JwcReaderTest, TheUnitIsThePaperWidthOverTheDivisorTimesTheScale)
{
    struct Case {
        int paper;
        float divisor, scale, unit;
    };
    const Case cases[] = {
        {0, 1189, 1, 1},
        {1, 841, 2, 2},
        {2, 297, 1, 2},
        {4, 297, 10, 10},
        // Any other paper is A3.
        {7, 420, 1, 1},
        {-1, 210, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        Drawing d;
        d.paper = c.paper;
        d.divisor = c.divisor;
        d.scale = c.scale;
        d.lines = {{0, 0, 100, 50}};
        const ShortReadElement line = ReadOne(d);
        // Centring moves both ends alike, so the differences show the unit alone: with a unit of 2
        // the line of 100 by 50 becomes 200 by 100.
        EXPECT_FLOAT_EQ(line.values[2] - line.values[0], 100 * c.unit);
        EXPECT_FLOAT_EQ(line.values[3] - line.values[1], 50 * c.unit);
    }
}

// A raw angle up to 360 counts as whole degrees, and a larger one as 65536ths of a degree. Thus
// 360 is a full turn, but 361 is about 0.0055 degrees. The rotation is converted by the same rule
// and added to both ends: 45 * 65536 turned by 10 * 65536 starts at 55. Start and end both 0 mean
// a circle, while 0 to 360 stays an arc.
TEST(JwcReaderTest, ArcAnglesAreWholeDegreesUpTo360)
{
    struct Case {
        std::uint32_t start, end, rotation;
        std::int16_t kind;
        float startDegrees, endDegrees;
    };
    const Case cases[] = {
        {0, 0, 0, EK_CIRCLE, 0, 0},
        {0, 0, 90 * 65536, EK_CIRCLE, 0, 0},  // a circle whatever its rotation
        {0, 360, 0, EK_ARC, 0, 360},
        {361, 0, 0, EK_ARC, 361 / 65536.0f, 0},
        {45 * 65536, 720, 10 * 65536, EK_ARC, 55, 10 + 720 / 65536.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.rotation);
        Drawing d;
        d.arcs = {{0, 0, 100, c.start, c.end, c.rotation}};
        const ShortReadElement arc = ReadOne(d);
        EXPECT_EQ(arc.input.kind, c.kind);
        // A circle has only centre and radius, so there are no angles to compare.
        if (c.kind == EK_CIRCLE) {
            EXPECT_EQ(arc.input.valueCount, 3);
            continue;
        }
        EXPECT_FLOAT_EQ(arc.values[3], c.startDegrees);
        EXPECT_FLOAT_EQ(arc.values[4], c.endDegrees);
    }
}

// Values past the end of a table are not refused: line type 10 gives pen 0, colour 13 gives
// palette index 0, and a layer above 9 becomes 9. Line type 9 and colour 10 still have entries of
// their own.
TEST(JwcReaderTest, LineTypesColoursAndLayersOutsideTheirTables)
{
    struct Case {
        std::uint8_t type, colour, layer;
        std::int16_t pen;
        COLORREF rgb;
        std::int16_t drawingLayer;
    };
    const Case cases[] = {
        {9, 12, 9, 1, PaletteIndexColour(0), 9},
        {10, 13, 15, 0, PaletteIndexColour(0), 9},
        {255, 255, 255, 0, PaletteIndexColour(0), 9},
        {7, 10, 0, 4, PaletteIndexColour(18), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " " << int(c.colour) << " " << int(c.layer));
        Drawing d;
        d.lines = {{0, 0, 10, 10, c.type, c.colour, c.layer}};
        // Start and end are both 0, so this is read as a circle. It checks that arc records, which
        // keep type, colour and layer at other offsets than lines do, go through the same tables.
        d.arcs = {{0, 0, 10, 0, 0, 0, c.type, c.colour, c.layer}};
        for (const ShortReadElement& e : ReadElements(File(d))) {
            EXPECT_EQ(e.input.penCode, c.pen);
            EXPECT_EQ(e.colour, c.rgb);
            EXPECT_EQ(e.input.layer, c.drawingLayer);
        }
        // ReadOne() expects a single element, so the line and the circle must go before the text
        // is read alone.
        d.lines.clear();
        d.arcs.clear();
        d.texts = {{0, 0, 10, 0, "A", 0, c.layer}};
        EXPECT_EQ(ReadOne(d).input.layer, c.drawingLayer);
    }
}

TEST(JwcReaderTest, TextsOnlyAreCentredByTheirOwnBox)
{
    Drawing d;
    // 2 bytes on a base line of 40, turned up, in a style of fonts twice as
    // high as their cells are wide: 40 high, cells 20 wide. Its cells run 40
    // across the line from its top-left corner at (960, 2000), so x from 960
    // to 1000, and 2 cells along it, y from 2000 to 2040. Its middle
    // (980, 2020) comes onto the origin.
    d.texts = {{1000, 2000, 1000, 2040, "AB", 0}};
    const ShortReadElement text = ReadOne(d);
    EXPECT_FLOAT_EQ(text.values[2], 40);
    EXPECT_FLOAT_EQ(text.values[3], 20);
    EXPECT_FLOAT_EQ(text.values[4], 90);
    // The text starts at (1000, 2000) and the middle of its box is (980, 2020), so the start lands
    // 20 right of the origin and 20 below it.
    EXPECT_FLOAT_EQ(text.values[0], kOriginX + 20);
    EXPECT_FLOAT_EQ(text.values[1], kOriginY - 20);
}

// NaN and infinity would spoil the box the centring is taken from, so such elements are dropped
// before it is measured. Here only the line from 0 to 100 counts, its middle is 50, and it comes
// to lie from -50 to 50 about the origin.
TEST(JwcReaderTest, ElementsTheListRefusesNeitherMoveTheOthersNorStay)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Drawing d;
    d.lines = {{nan, 0, 10, 10}, {0, 0, 100, 0}, {0, 0, inf, 0}};
    const std::vector<ShortReadElement> elements = ReadElements(File(d));
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(ValuesOf(elements[0]), (std::vector<float>{kOriginX - 50, kOriginY, kOriginX + 50, kOriginY}));

    // The number of refused elements comes from AppendTo(), so this part needs a reader of its own
    // and not just the copied elements.
    CJwcReader jwc;
    ASSERT_TRUE(jwc.Read(File(d)).ok);
    EntityList list;
    EXPECT_EQ(jwc.AppendTo(list).refused, 2);
    ASSERT_NE(list.first(), nullptr);
    // First and last being the same record shows that exactly one element was appended.
    EXPECT_EQ(list.first(), list.last());
    EXPECT_EQ(list.first()->values[0], kOriginX - 50);
    EXPECT_EQ(list.first()->colour, PaletteIndexColour(0));

    // Nothing the list keeps: nothing is read.
    d.lines = {{nan, 5, 10, 10}};
    // ReadElements() also expects the read to succeed: a file whose elements are all dropped is an
    // empty drawing, not an error.
    EXPECT_TRUE(ReadElements(File(d)).empty());
}

// A line far from the others would take the centre with it and push them
// out of the drawing: it is left out, and they are centred without it.
TEST(JwcReaderTest, ALineFarFromTheOthersIsLeftOutAndCounted)
{
    Drawing d;
    // With the middle line counted, the box would reach from 0 to 21,000,010 and its middle would
    // lie near x = 10,500,005. Without it the box is 1000 by 500 with its middle at (500, 250).
    d.lines = {{0, 0, 1000, 0}, {21'000'000, 0, 21'000'010, 0}, {0, 500, 1000, 500}};
    const std::vector<ShortReadElement> elements = ReadElements(File(d));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(ValuesOf(elements[0]),
              (std::vector<float>{kOriginX - 500, kOriginY - 250, kOriginX + 500, kOriginY - 250}));

    CJwcReader jwc;
    ASSERT_TRUE(jwc.Read(File(d)).ok);
    EntityList list;
    const ExchangeLosses losses = jwc.AppendTo(list);
    // An element too far away is counted apart from those refused for values that are not finite.
    EXPECT_EQ(losses.tooFar, 1);
    EXPECT_EQ(losses.refused, 0);
}

// File() pads the bytes up to the record offset, so the header is complete even though no record
// follows.
TEST(JwcReaderTest, AFileWithoutElementsIsRead)
{
    for (const bool marked : {true, false}) {
        Drawing d;
        d.marked = marked;
        EXPECT_TRUE(ReadElements(File(d)).empty());
    }
}

TEST(JwcReaderTest, StringsAreReadWholeAndOneTheFileEndsInsideIsEmpty)
{
    // Longer than 255 bytes, so a string length or buffer limited to one byte's range would show.
    const std::string longText(300, 'x');
    Drawing d;
    d.texts = {{0, 0, 300, 0, longText}, {0, 10, 30, 10, "abc"}, {0, 20, 10, 20, "z"}};
    const std::vector<ShortReadElement> elements = ReadElements(File(d));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].text, longText);
    // The cell width is the base line's length over the byte count: 300 / 300 = 1.
    EXPECT_FLOAT_EQ(elements[0].values[3], 1.0f);
    EXPECT_EQ(elements[1].text, "abc");
    EXPECT_EQ(elements[2].text, "z");

    // The last string without its NUL, and the one before it cut short.
    std::vector<std::uint8_t> cut = File(d);
    // The file ends in a, b, c, NUL, z, NUL. Four bytes less leave "ab" with no NUL for the second
    // string and nothing at all for the third, so both read as empty while the first stays whole.
    cut.resize(cut.size() - 4);
    const std::vector<ShortReadElement> read = ReadElements(cut);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].text, longText);
    EXPECT_EQ(read[1].text, "");
    EXPECT_EQ(read[2].text, "");
    EXPECT_FLOAT_EQ(read[1].values[2], 2.5f);  // the header's height of kind 0
}

// ParseNumbers() returns as many numbers as asked for: fields that are missing or not ended by a
// comma are 0, and surplus ones are dropped. A number is read from the front of its field, so
// "7.5mm" gives 7.5, while a field with no number there, or one too large for a float, gives NaN.
// A NUL ends the text, which leaves the 2 in "1,2" without its comma.
TEST(JwcReaderTest, ParseNumbersTakesFieldsEndedByCommas)
{
    // Copies by length and not up to a NUL, so the case with a NUL in the middle keeps the bytes
    // after it.
    const auto bytes = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string text;
        std::vector<float> numbers;
    };
    const Case cases[] = {
        {"5,3,2,", {5, 3, 2, 0}},
        {"5,3,2", {5, 3, 0, 0}},                            // the last field is ended by no comma
        {"5,,2,", {5, 0, 2, 0}},                            // an empty field is 0
        {"123456789012345,7,", {12345678901.0f, 7, 0, 0}},  // 11 characters
        {" 7.5mm,-4,+.5e1,", {7.5f, -4, 5, 0}},
        {"abc,+-1,1e39,inf,", {nan, nan, nan, std::numeric_limits<float>::infinity()}},
        {std::string("1,2", 3) + '\0' + "3,4,", {1, 0, 0, 0}},
        {"1,2,3,4,5,6,", {1, 2, 3, 4}},
        // Only the first 200 bytes.
        {std::string(197, 'x') + ",1,", {nan, 1, 0, 0}},
        {std::string(198, 'x') + ",1,", {nan, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<float> numbers = CJwcReader::ParseNumbers(bytes(c.text), 4);
        ASSERT_EQ(numbers.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            // NaN does not equal itself, so it needs a test of its own.
            if (std::isnan(c.numbers[i]))
                EXPECT_TRUE(std::isnan(numbers[i])) << i;
            else
                EXPECT_EQ(numbers[i], c.numbers[i]) << i;
        }
    }
}

// A count is refused when it is negative, not finite, or needs more bytes than remain. One line,
// one text and its string take 22 + 24 + 2 = 48 bytes. Three lines would need 66, and after one
// line the 26 bytes left hold neither an arc of 32 nor two texts of 48. The sections are checked
// in file order, so the message names the first that fails.
TEST(JwcReaderTest, CountsThatCannotBeAreRefusedByTheirSection)
{
    struct Case {
        const char* counts;  // numbers 0 to 2 of the second block
        const char* message;
    };
    const Case cases[] = {
        {"-1,0,0,", kJwcLinesError},  {"abc,0,0,", kJwcLinesError},         {"nan,0,0,", kJwcLinesError},
        {"inf,0,0,", kJwcLinesError}, {"3,0,0,", kJwcLinesError},           {"1,-0.5,0,", kJwcArcsError},
        {"1,1,0,", kJwcArcsError},    {"1,0,1e30,", kJwcTextsError},        {"1,0,2,", kJwcTextsError},
        {"1,0,-2,", kJwcTextsError},  {"99999999999,0,0,", kJwcLinesError},
    };
    for (const bool marked : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << marked << " " << c.counts);
            Drawing d;
            d.marked = marked;
            d.lines = {{0, 0, 10, 10}};
            d.texts = {{0, 0, 10, 0, "A"}};
            // The three counts are followed by fields 3 to 11, with scale 1 in field 9 and paper 3
            // in field 11. Eighteen empty fields then bring the divisor 420 to field 30.
            d.block2 = std::string(c.counts) + "0,0,0,0,0,0,1,0,3," + std::string(18, ',') + "420,";
            EXPECT_EQ(Refusal(File(d)), c.message);
        }
    }
    // A count with a fraction is cut to its whole part; a count without a
    // comma after it is 0.
    Drawing d;
    d.lines = {{0, 0, 10, 10}};
    d.texts = {{0, 0, 10, 0, "A"}};
    // Gives one line, no arcs and one text. By contrast, -0.5 above is refused and not cut to 0.
    d.block2 = "1.9,0.7,1,0,0,0,0,0,0,1,0,3," + std::string(18, ',') + "420,";
    EXPECT_EQ(ReadElements(File(d)).size(), 2u);
    d.block2 = "1,0,1";
    EXPECT_EQ(Refusal(File(d)), kJwcReadError);  // and the divisor is 0 too
}

// An empty divisor reads as 0 and "abc" as NaN. With 1e-37 the divisor itself is a valid float,
// but 420 / 1e-37 is 4.2e39, beyond the float range, so the unit is infinite.
TEST(JwcReaderTest, ADivisorOf0OrAUnitThatIsNoNumberIsRefused)
{
    for (const char* divisor : {"0", "", "abc", "1e-37"}) {
        SCOPED_TRACE(divisor);
        Drawing d = EveryKind(true);
        // The counts match the records of EveryKind(), so nothing but the divisor can cause the
        // refusal.
        d.block2 = "1,2,2,0,0,0,0,0,0,1,0,3," + std::string(18, ',') + divisor + ",";
        EXPECT_EQ(Refusal(File(d)), kJwcReadError);
    }
}

// Each cut leaves out just the last byte of a field. The table stops at the text records because a
// file that ends inside the strings is still read, with those strings empty.
TEST(JwcReaderTest, AFileCutShortGivesTheMessageOfTheFieldItLacks)
{
    struct Field {
        std::size_t end;  // with "a.f.m"; less 32 without it after the 8th table
        std::string message;
    };
    const Field fields[] = {
        {1, kJwcHeader1Error},
        {201, kJwcReadError},
        {401, kJwcReadError},
        {601, kJwcReadError},
        {1204, "ERROR:READ (01) 仮点のＸ座標"},
        {1608, "ERROR:READ (02) 仮点のＹ座標"},
        {1709, "ERROR:READ (03) 仮点のレイヤ"},
        {1731, "ERROR:READ (04) 文字のペン番号"},
        {1753, "ERROR:READ (05) 文字の幅"},
        {1775, "ERROR:READ (06) 文字の高さ"},
        {1797, "ERROR:READ (07) 文字の間隔"},
        {1861, "ERROR:READ (08) レイヤグループのスケール"},
        {1877, "ERROR:READ (09) サーチレイヤーグループ"},
        {2133, "ERROR:READ (09) サーチレイヤ"},
        {2149, "ERROR:READ  (11) 表示レイヤグループ"},
        {2405, "ERROR:READ  (12) 表示レイヤ"},
        {2421, "ERROR:READ  // (13) 表示レイヤ"},
        {2421 + 22, kJwcLinesError},
        {2421 + 22 + 2 * 32, kJwcArcsError},
        {2421 + 22 + 2 * 32 + 2 * 24, kJwcTextsError},
    };
    for (const bool marked : {true, false}) {
        const std::vector<std::uint8_t> file = File(EveryKind(marked));
        for (const Field& f : fields) {
            // The eighth table, which ends at 1861, takes 64 bytes with the mark and 32 without,
            // so the fields from there on end 32 bytes earlier in an unmarked file.
            const std::size_t end = marked || f.end <= 1797 ? f.end : f.end - 32;
            SCOPED_TRACE(testing::Message() << marked << " " << end);
            const std::vector<std::uint8_t> cut(file.begin(), file.begin() + std::ptrdiff_t(end - 1));
            EXPECT_EQ(Refusal(cut), f.message);
        }
    }
}

TEST(JwcReaderTest, AFileThatCannotBeOpenedSaysWhich)
{
    TempFolder folder;
    const std::filesystem::path missing = folder.Path() / "missing.jwc";
    CJwcReader jwc;
    EXPECT_EQ(jwc.ReadFile(missing).message,
              std::string(kJwcOpenError) + "\n" + missing.string() + ": ファイルが見つかりません。");

    const std::filesystem::path file = folder.Path() / "plan.jwc";
    const std::vector<std::uint8_t> bytes = File(EveryKind(false));
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadFile() opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The same reader is used again, so a failed open must not keep it from reading the next file.
    EXPECT_TRUE(jwc.ReadFile(file).ok);
    EXPECT_EQ(jwc.Elements().size(), 5u);
}

}  // namespace
