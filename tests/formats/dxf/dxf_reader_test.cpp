/*
 * Feeds DXF texts, mostly built from lists of group code and value, to the reader and compares the
 * elements it appends to a list, the losses it counts and the messages it gives. Reading has two
 * steps: ReadFile or ReadBytes takes the file in and reports whether it could, then AppendTo puts
 * the elements into a list and returns the losses. Tests that need only the elements use the Read
 * helper, while those that check losses or read from the disk hold a CDxfFile themselves. Expected
 * texts are in CP932, with a "\U+" code for each character it lacks.
 */
#include "formats/dxf/dxf_test_support.h"

#include "platform/cp932.h"
#include "support/bytes_read.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace dxf_test;

namespace {

// Repeats whole strings, so characters of several bytes stay intact, which std::string(count,
// char) could not do.
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The two lists become the ENTITIES and HEADER sections of one file. The expected elements carry
// the codes the drawing stores, which are not in every case the group codes of the file.
struct ReadCase {
    const char* name;
    Pairs entities;
    Pairs header;
    std::vector<Element> expected;
};

const std::vector<std::int16_t> kPoint = {10, 20};
// The end's y is stored under 22, although the file gives it in group 21.
const std::vector<std::int16_t> kLine = {10, 20, 11, 22};
const std::vector<std::int16_t> kCircle = {10, 20, 40};
const std::vector<std::int16_t> kArc = {10, 20, 40, 50, 51};
// The third value is the text's height. The fourth repeats it unless the width factor is above
// 1.1, and then holds the factor: height 100 with factor 2.0 gives 100 and 2, while height 350
// with factor 0.8 gives 350 and 350.
const std::vector<std::int16_t> kText = {10, 20, 30, 40, 50};

// The third number of an expected element follows the line type in group 6: HIDDEN gives 10,
// PHANTOM 40, and none gives 0. An arc from 350 to 10 degrees keeps both angles as they are,
// though it passes through 0. Among the entities that add nothing, several have groups 10 and 20
// of their own, and the POINT behind them must still come out as 7, 8.
const ReadCase kReadCases[] = {
    {"each kind, layer and colour not read",
     {{0, "POINT"},  {8, "0"},   {62, "7"},   {10, "1"},   {20, "2"},      {30, "3"},  {0, "LINE"},
      {10, "10"},    {20, "20"}, {30, "0"},   {11, "30"},  {21, "40"},     {31, "0"},  {6, "HIDDEN"},
      {0, "CIRCLE"}, {10, "5"},  {20, "6"},   {40, "7.5"}, {6, "PHANTOM"}, {0, "ARC"}, {10, "5"},
      {20, "6"},     {40, "7"},  {50, "350"}, {51, "10"},  {0, "TEXT"},    {10, "1"},  {20, "2"},
      {40, "300"},   {1, "abc"}, {50, "90"}},
     {},
     {{EK_POINT, 0, 0, kPoint, {1, 2}, ""},
      {EK_LINE, 0, 10, kLine, {10, 20, 30, 40}, ""},
      {EK_CIRCLE, 0, 40, kCircle, {5, 6, 7.5f}, ""},
      {EK_ARC, 1, 0, kArc, {5, 6, 7, 350, 10}, ""},
      {EK_TEXT, 0, 0, kText, {1, 2, 300, 300, 90}, "abc"}}},
    {"groups by code: out of order, thickness first",
     {{0, "LINE"},
      {39, "99"},
      {21, "4"},
      {11, "3"},
      {20, "2"},
      {10, "1"},
      {0, "ARC"},
      {51, "90"},
      {50, "45"},
      {40, "3"},
      {20, "2"},
      {10, "1"}},
     {},
     {{EK_LINE, 0, 0, kLine, {1, 2, 3, 4}, ""}, {EK_ARC, 1, 0, kArc, {1, 2, 3, 45, 90}, ""}}},
    {"missing groups are 0; a text's height is 2.5 without $TEXTSIZE",
     {{0, "LINE"}, {10, "1"}, {11, "3"}, {0, "TEXT"}, {1, "x"}},
     {},
     {{EK_LINE, 0, 0, kLine, {1, 0, 3, 0}, ""}, {EK_TEXT, 0, 0, kText, {0, 0, 2.5f, 2.5f, 0}, "x"}}},
    {"a text's height from $TEXTSIZE; a width factor only above 1.1",
     {{0, "TEXT"}, {1, "a"}, {41, "0.8"}, {0, "TEXT"}, {1, "b"}, {40, "100"}, {41, "2.0"}},
     {{9, "$TEXTSIZE"}, {40, "350"}},
     {{EK_TEXT, 0, 0, kText, {0, 0, 350, 350, 0}, "a"}, {EK_TEXT, 0, 0, kText, {0, 0, 100, 2, 0}, "b"}}},
    {"other entities add nothing",
     {{0, "INSERT"},
      {2, "B"},
      {10, "1"},
      {20, "1"},
      {0, "LWPOLYLINE"},
      {90, "2"},
      {10, "0"},
      {20, "0"},
      {10, "5"},
      {20, "5"},
      {0, "MTEXT"},
      {10, "1"},
      {20, "1"},
      {40, "2"},
      {1, "m"},
      {0, "POINT"},
      {10, "7"},
      {20, "8"}},
     {},
     {{EK_POINT, 0, 0, kPoint, {7, 8}, ""}}},
    {"a long text is kept whole",
     {{0, "TEXT"}, {40, "1"}, {1, std::string(300, 'x')}},
     {},
     {{EK_TEXT, 0, 0, kText, {0, 0, 1, 1, 0}, std::string(300, 'x')}}},
};

TEST(DxfReaderTest, ReadsElementsByGroupCode)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, since reading appends to what a list already holds.
        EntityList list;
        const DxfReadResult result = Read(File(c.entities, c.header), list);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(Elements(list), c.expected);
    }
}

TEST(DxfReaderTest, PassesOverBlocksAndTakesLinesEndingInCrLf)
{
    // The block holds a text that reads "ENTITIES" and a LINE. Neither may count: the word is a
    // value there and not a section's name, and a block's contents are not elements of the
    // drawing.
    std::string text = Lines({{0, "SECTION"},
                              {2, "BLOCKS"},
                              {0, "BLOCK"},
                              {2, "B"},
                              {0, "TEXT"},
                              {40, "1"},
                              {1, "ENTITIES"},
                              {0, "LINE"},
                              {10, "1"},
                              {0, "ENDBLK"},
                              {0, "ENDSEC"}}) +
                       File({{0, "POINT"}, {10, "1"}, {20, "2"}});
    // The same file again with each LF turned into CR LF. A CR left on a line would spoil the
    // section names and entity names compared with it.
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& t : {text, crlf}) {
        EntityList list;
        ASSERT_TRUE(Read(t, list).ok);
        EXPECT_EQ(Elements(list), (std::vector<Element>{{EK_POINT, 0, 0, kPoint, {1, 2}, ""}}));
    }
}

TEST(DxfReaderTest, CentresTheMiddleOfTheElementsOnTheUserOrigin)
{
    EntityList list;
    // The extents run from (0, 0) to (1000, 500), so their middle is (500, 250). It goes to
    // (160160, 68250), which moves everything by 159660 and 68000: the point at (200, 100) comes
    // to (159860, 68100).
    const Pairs entities = {{0, "LINE"}, {10, "0"},    {20, "0"},   {11, "1000"},
                            {21, "500"}, {0, "POINT"}, {10, "200"}, {20, "100"}};
    // The last argument turns centring on. The other calls of Read leave it out and expect the
    // coordinates as the file gives them.
    ASSERT_TRUE(Read(File(entities), list, true).ok);
    const std::vector<Element> got = Elements(list);
    ASSERT_EQ(got.size(), 2u);
    // Whole numbers of this size are exact in a float, so the values can be compared for equality.
    EXPECT_EQ(got[0].values, (std::vector<float>{159660, 68000, 160660, 68500}));
    EXPECT_EQ(got[1].values, (std::vector<float>{159860, 68100}));
}

// Every message of a file that is refused, with the list as it was.
TEST(DxfReaderTest, RefusesDamagedFilesAndAddsNothing)
{
    const std::string good = File({{0, "POINT"}, {10, "1"}, {20, "2"}});
    struct Damage {
        std::string text;
        std::string message;
    };
    // Puts a line number into one of the reader's message formats, so the cases check where the
    // damage is reported as well as that it is.
    const auto at = [](const char* format, int line) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, format, line);
        return std::string(buffer);
    };
    const Damage cases[] = {
        {Lines({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}}), kDxfNoEntitiesSection},
        {"", kDxfNoEntitiesSection},
        {std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x01\x02", kDxfBinaryFile},
        {good.substr(0, good.find("0\nENDSEC")), at(kDxfTruncated, 10)},
        {Lines({{0, "SECTION"}, {2, "ENTITIES"}, {0, "POINT"}}) + "10\n", at(kDxfTruncated, 7)},
        {File({{0, "POINT"}, {10, "1"}, {20, "x"}}), at(kDxfDamaged, 10)},
        {File({{0, "POINT"}, {10, "1,5"}, {20, "2"}}), at(kDxfDamaged, 8)},
        {"  0\nSECTION\n  2\nENTITIES\nten\nPOINT\n", at(kDxfDamaged, 5)},
        {File({{0, "TEXT"}, {1, std::string(kMaxDxfLineBytes + 1, 'x')}}), at(kDxfDamaged, 8)},
        {File({{0, "POINT"}, {10, "inf"}}), at(kDxfDamaged, 8)},
        {File({{0, "POINT"}}, {{9, "$TEXTSIZE"}, {40, "big"}}), at(kDxfDamaged, 8)},
        {File({{0, "CIRCLE"}, {230, "down"}}), at(kDxfDamaged, 8)},
        {File({{0, "LINE"}, {67, "paper"}}), at(kDxfDamaged, 8)},
    };
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "damaged.dxf";
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.message);
        EntityList list;
        constexpr std::int16_t kCodes[] = {10, 20};
        constexpr float kValues[] = {5, 5};
        // One element is there beforehand, so that a refused read can be seen to leave the list
        // alone, neither adding to it nor emptying it.
        ASSERT_EQ(list.AddEntity({EK_POINT, 0, 0, 0, 0, 0, 2}, kCodes, 0, kValues), 0);
        const DxfReadResult result = Read(c.text, list);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(Elements(list).size(), 1u);
        // Read from the file, line by line, it says the same.
        WriteBytes(file, Bytes(c.text));
        // A new reader for the file, so nothing from the read above can shape its message.
        EXPECT_EQ(CDxfFile().ReadFile(false, file).message, c.message);
    }
}

// A file is read a piece at a time: lines that straddle the pieces, a byte
// order mark and CR LF line ends read as they do from the file's bytes.
TEST(DxfReaderTest, ReadsAFileInPiecesAsFromItsBytes)
{
    Pairs entities;
    // Points and texts take turns. The texts run from 100 to 148 repeats of a six-byte string, so
    // line lengths vary and the ends of the pieces fall at different places within lines.
    for (int i = 0; i < 4000; ++i) {
        entities.push_back({0, i % 2 ? "POINT" : "TEXT"});
        entities.push_back({10, std::to_string(i) + ".125"});
        entities.push_back({20, "-" + std::to_string(i)});
        if (i % 2 == 0) entities.push_back({1, Repeated("文字", 100 + i % 50)});
    }
    // The byte order mark stands before the first group code, which has to be read as a number all
    // the same.
    std::string text = "\xEF\xBB\xBF";
    for (const char c : File(entities)) text += c == '\n' ? "\r\n" : std::string(1, c);
    // Guards the test itself: with fewer or shorter texts the file could shrink until it no longer
    // spans several pieces.
    ASSERT_GT(text.size(), std::size_t(1) << 20);
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "large.dxf";
    WriteBytes(file, Bytes(text));

    EntityList fromFile, fromBytes;
    CDxfFile dxf;
    ASSERT_TRUE(dxf.ReadFile(false, file).ok);
    dxf.AppendTo(fromFile);
    ASSERT_TRUE(Read(text, fromBytes).ok);
    // Without the count, two lists that both stopped early at the same element would pass as
    // equal.
    EXPECT_EQ(Elements(fromFile).size(), 4000u);
    EXPECT_EQ(Elements(fromFile), Elements(fromBytes));
}

// The reader decides from the lines it has read: a file that is not DXF
// from its first line, or one whose drawing ends early, is read no further
// however long it is (here a GB, sparse on the disk).
TEST(DxfReaderTest, ReadsNoFurtherThanItNeeds)
{
    const auto at = [](const char* format, int line) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, format, line);
        return std::string(buffer);
    };
    // The file is filled up with zero bytes behind each start. With an empty start the first line
    // is therefore made of zeros, which is no group code. The third start is a complete drawing,
    // and its empty message means that the read succeeded.
    const std::pair<std::string, std::string> cases[] = {
        {"", at(kDxfDamaged, 1)},
        {"SECTION\n", at(kDxfDamaged, 1)},
        {File({{0, "POINT"}, {10, "1"}, {20, "2"}}), ""},
    };
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "padded.dxf";
    for (const auto& [start, message] : cases) {
        SCOPED_TRACE(start);
        WriteBytes(file, Bytes(start));
        // Extending a file this way adds zero bytes. The length stays 1 MiB under the reader's
        // limit, so the file is not turned away for its size.
        std::filesystem::resize_file(file, kMaxDxfFileBytes - (std::uintmax_t{1} << 20));
        // The counter only grows, so the bytes of this one read are the difference between two
        // readings of it.
        const std::uint64_t before = BytesReadSoFar();
        const DxfReadResult result = CDxfFile().ReadFile(false, file);
        EXPECT_EQ(result.message, message);
        // Leaves room for reading ahead by a few pieces, yet is far below the length of the file.
        EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{4} << 20);
    }
}

// Elements the drawing cannot hold are left out and counted; the others
// come in, centred as if those were not there.
TEST(DxfReaderTest, LeavesOutAndCountsElementsOutsideTheDrawingArea)
{
    // The three counts are kept apart: refused is for an element the drawing cannot take, tooLarge
    // for one too big for the centred area by itself, and tooFar for one too distant from the
    // group that is kept.
    struct Far {
        const char* name;
        Pairs entities;
        std::vector<std::vector<float>> kept;  // values, centred
        int refused;
        Pairs header = {};
        int tooFar = 0;
        int tooLarge = 0;
    };
    // In the first case the kept lines span 1000 by 500 and land where they would without the long
    // one. The text of 20,000 characters takes 60,000 bytes in the file and 140,000 once each is a
    // code, so it passes as a line but not as an element. In the last case 1e400 overflows and
    // costs only its own element, unlike "inf", which makes the file damaged; -1e-400 is too small
    // to represent and counts as 0.
    const Far cases[] = {
        {"a line reaching 1e9 among lines of a plan",
         {{0, "LINE"},
          {10, "0"},
          {20, "0"},
          {11, "1000"},
          {21, "500"},
          {0, "LINE"},
          {10, "0"},
          {20, "0"},
          {11, "1e9"},
          {21, "0"},
          {0, "LINE"},
          {10, "0"},
          {20, "500"},
          {11, "1000"},
          {21, "0"}},
         {{159660, 68000, 160660, 68500}, {159660, 68500, 160660, 68000}},
         0,
         {},
         0,
         1},
        {"points 21 km apart, too far to be centred together: the first kept",
         {{0, "POINT"}, {10, "0"}, {20, "0"}, {0, "POINT"}, {10, "21000000"}, {20, "0"}},
         {{160160, 68250}},
         0,
         {},
         1},
        // Each character CP932 lacks grows from 3 bytes to its 7-byte code.
        {"a text too long once read",
         {{0, "TEXT"}, {1, Repeated("한", 20000)}, {0, "POINT"}, {10, "5"}, {20, "0"}},
         {{160160, 68250}},
         1,
         {{9, "$ACADVER"}, {1, "AC1021"}}},
        {"a coordinate too large for a number",
         {{0, "POINT"}, {10, "1e400"}, {20, "0"}, {0, "POINT"}, {10, "5"}, {20, "-1e-400"}},
         {{160160, 68250}},
         1},
    };
    for (const Far& c : cases) {
        SCOPED_TRACE(c.name);
        CDxfFile dxf;
        const DxfReadResult result = dxf.ReadBytes(true, Bytes(File(c.entities, c.header)));
        ASSERT_TRUE(result.ok) << result.message;
        EntityList list;
        // The losses are known only after this call, as it returns them while it adds the elements
        // that are kept.
        const ExchangeLosses losses = dxf.AppendTo(list);
        EXPECT_EQ(losses.refused, c.refused);
        EXPECT_EQ(losses.tooFar, c.tooFar);
        EXPECT_EQ(losses.tooLarge, c.tooLarge);
        // Leaving some elements out is not the same as finding none.
        EXPECT_FALSE(losses.nothingRead);
        std::vector<std::vector<float>> kept;
        for (const Element& e : Elements(list)) kept.push_back(e.values);
        EXPECT_EQ(kept, c.kept);
    }
}

// A circle, an arc or a text whose extrusion points down lies in the plane
// seen from below: placed in world coordinates. One in a tilted plane, and
// every entity of the paper space, is left out and counted.
TEST(DxfReaderTest, PlacesMirroredFiguresAndCountsThoseItCannotPlace)
{
    // Seen from below, x changes its sign and an angle a becomes 180 - a for an arc, whose ends
    // also change places: 0 to 90 becomes 90 to 180. A text's angle of 30 becomes 360 - 30 = 330.
    // The circle with extrusion (1, 0, 0) is the tilted one. Group 67 marks paper space only when
    // it is 1, so the circle with 67 set to 0 stays.
    const Pairs entities = {
        {0, "ARC"},    {10, "200"}, {20, "100"},   {40, "50"},  {50, "0"},   {51, "90"},    {210, "0"},
        {220, "0"},    {230, "-1"}, {0, "CIRCLE"}, {10, "300"}, {20, "100"}, {40, "20"},    {230, "-1.0"},
        {0, "TEXT"},   {10, "400"}, {20, "0"},     {40, "10"},  {50, "30"},  {1, "t"},      {230, "-1"},
        {0, "CIRCLE"}, {10, "1"},   {20, "2"},     {40, "3"},   {210, "1"},  {230, "0"},    {0, "LINE"},
        {67, "1"},     {10, "0"},   {20, "0"},     {11, "1"},   {21, "1"},   {0, "CIRCLE"}, {10, "5"},
        {20, "6"},     {40, "7"},   {67, "0"},     {0, "TEXT"}, {10, "0"},   {20, "0"},     {1, "u"},
        {230, "-1"},
    };
    CDxfFile dxf;
    // Read without centring, so that the mirrored coordinates can be compared directly.
    ASSERT_TRUE(dxf.ReadBytes(false, Bytes(File(entities))).ok);
    EntityList list;
    const ExchangeLosses losses = dxf.AppendTo(list);
    EXPECT_EQ(Elements(list), (std::vector<Element>{{EK_ARC, 1, 0, kArc, {-200, 100, 50, 90, 180}, ""},
                                                    {EK_CIRCLE, 0, 0, kCircle, {-300, 100, 20}, ""},
                                                    {EK_TEXT, 0, 0, kText, {-400, 0, 10, 10, 330}, "t"},
                                                    {EK_CIRCLE, 0, 0, kCircle, {5, 6, 7}, ""},
                                                    {EK_TEXT, 0, 0, kText, {0, 0, 2.5, 2.5, 0}, "u"}}));
    // Turned the other way from 0, a text stays at 0, not -0.
    EXPECT_FALSE(std::signbit(Elements(list).back().values[4]));
    // The order is compared too, and it is not that of the file: the paper space's line comes
    // first, although a mirrored text and the tilted circle stand before it.
    EXPECT_EQ(losses.counts, (std::vector<ExchangeLosses::Count>{{ExchangeLoss::PaperSpace, "LINE", 1},
                                                                 {ExchangeLoss::Approximated, "TEXT", 2},
                                                                 {ExchangeLoss::NotRead, "CIRCLE", 1}}));
}

TEST(DxfReaderTest, NamesAFileThatCannotBeOpened)
{
    TempFolder folder;
    EntityList list;
    CDxfFile dxf;
    const DxfReadResult result = dxf.ReadFile(true, folder.Path() / "missing.dxf");
    // AppendTo may be called after a read that failed. It then adds nothing and says so through
    // nothingRead.
    EXPECT_TRUE(dxf.AppendTo(list).nothingRead);
    EXPECT_FALSE(result.ok);
    // Only the start is compared, since what follows the path is not fixed here.
    EXPECT_TRUE(result.message.starts_with(std::string(kDxfReadOpenError) + "\n" +
                                           (folder.Path() / "missing.dxf").string() + ": "))
        << result.message;
    EXPECT_EQ(list.first(), nullptr);
}

// Gives the texts in list order and passes over elements of other kinds.
std::vector<std::string> TextsOf(const EntityList& list)
{
    std::vector<std::string> texts;
    for (const EntityRecord* e = list.first(); e; e = e->next)
        if (e->kind == EK_TEXT) texts.push_back(e->text);
    return texts;
}

// The sample files are found from the source folder set at build time, so the test does not depend
// on the folder it is run from.
std::string FileText(const char* name)
{
    const std::vector<std::uint8_t> bytes =
        ReadBytes(std::string(QUENDOL_SOURCE_DIR) + "/tests/formats/dxf/" + name);
    return {bytes.begin(), bytes.end()};
}

// The texts of the Japanese plan, and one that CP932 lacks, kept as its code.
const std::vector<std::string> kPlanTexts = {Utf8ToCp932("洋室 6帖 9.94㎡"), Utf8ToCp932("①"),
                                             Utf8ToCp932("ｷｯﾁﾝ"), "\\U+D55C"};

TEST(DxfReaderTest, ReadsTextsInTheFilesEncoding)
{
    Pairs texts;
    // The strings go into the file as CP932 bytes, except the last, which is already spelt as an
    // escape.
    for (const std::string& t : kPlanTexts) texts.insert(texts.end(), {{0, "TEXT"}, {40, "250"}, {1, t}});
    const Pairs r12 = {{9, "$ACADVER"}, {1, "AC1009"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_932"}};
    struct EncodingCase {
        const char* name;
        std::string file;
    };
    // The last two were written by ezdxf: R2007 holds UTF-8, R12 in ANSI_1252
    // spells each Japanese character "\\U+nnnn".
    const EncodingCase cases[] = {
        {"R12 ANSI_932", File(texts, r12)},
        {"R12 without a code page", File(texts)},
        {"R2007 UTF-8", FileText("ezdxf_r2007_utf8.dxf")},
        {"R12 ANSI_1252", FileText("ezdxf_r12_ansi1252.dxf")},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        const DxfReadResult result = Read(c.file, list);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(TextsOf(list), kPlanTexts);
    }
}

TEST(DxfReaderTest, ResolvesEscapesAndOtherCodePages)
{
    const std::string room = Utf8ToCp932("洋");
    char code[8];
    // The casts to unsigned char matter: a negative char would be widened to eight hex digits and
    // no longer fit the buffer, which holds four digits and the NUL.
    std::snprintf(code, sizeof code, "%02X%02X", unsigned(static_cast<unsigned char>(room[0])),
                  unsigned(static_cast<unsigned char>(room[1])));
    // "\\M+2" is Big5: A4A4 is 中.
    const Pairs texts = {{0, "TEXT"}, {1, std::string("a\\M+1") + code + "b"},
                         {0, "TEXT"}, {1, "\\M+2A4A4"},
                         {0, "TEXT"}, {1, "caf\xE9 \\P"},
                         {0, "TEXT"}, {1, "\xA5\\U+005C"}};
    EntityList list;
    // Under ANSI_1252 the byte E9 is é, which CP932 lacks, so it becomes a code. The "\P" behind
    // it is not an escape this reader resolves and stays as text.
    ASSERT_TRUE(Read(File(texts, {{9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}}), list).ok);
    EXPECT_EQ(TextsOf(list), (std::vector<std::string>{"a" + room + "b", Utf8ToCp932("中"), "caf\\U+00E9 \\P",
                                                       // CP932 would write the yen sign as a backslash, and
                                                       // a backslash spelt out would start an escape.
                                                       "\\U+00A5\\U+005C"}));

    // A character beyond the first plane, in UTF-8, as a surrogate pair or
    // as eight digits (R12 from ezdxf), is one character, kept as its code
    // of eight digits; the digits after a four-digit code are text.
    for (const auto& [acadVersion, text] :
         {std::pair{"AC1032",
                    "a\xF0\x9F\x98\x80"
                    "b"},
          std::pair{"AC1009", "a\\U+D83D\\U+DE00b"}, std::pair{"AC1009", "a\\U+0001f600b"}}) {
        SCOPED_TRACE(text);
        EntityList emoji;
        ASSERT_TRUE(Read(File({{0, "TEXT"}, {1, text}}, {{9, "$ACADVER"}, {1, acadVersion}}), emoji).ok);
        // All three spellings end as the same eight-digit code with capital digits, whatever the
        // case of the digits in the file.
        EXPECT_EQ(TextsOf(emoji), (std::vector<std::string>{"a\\U+0001F600b"}));
    }
    EntityList digits;
    // Read as eight digits, 00E9AB12 lies above 10FFFF, the last code of Unicode, so only the
    // first four belong to the escape. 0010FFFD is within range and is taken whole.
    ASSERT_TRUE(Read(File({{0, "TEXT"}, {1, "\\U+00E9ab12"}, {0, "TEXT"}, {1, "\\U+0010fffd"}}), digits).ok);
    EXPECT_EQ(TextsOf(digits), (std::vector<std::string>{"\\U+00E9ab12", "\\U+0010FFFD"}));

    // Sequences longer than their code needs, and surrogates, are no
    // characters: the replacement character's code, which reads back as it is.
    EntityList malformed;
    // E0 8E A1 decodes to U+03A1, which needs only two bytes, and ED A0 80 to the surrogate D800.
    // Each sequence gives one replacement code, not one for each byte.
    ASSERT_TRUE(Read(File({{0, "TEXT"}, {1, "a\xE0\x8E\xA1"}, {0, "TEXT"}, {1, "\xED\xA0\x80"}},
                          {{9, "$ACADVER"}, {1, "AC1024"}}),
                     malformed)
                    .ok);
    EXPECT_EQ(TextsOf(malformed), (std::vector<std::string>{"a\\U+FFFD", "\\U+FFFD"}));
    // So is a surrogate without its other half, or the halves the wrong way
    // round; the rest of the text stays.
    for (const auto& [escaped, kept] :
         {std::pair{"a\\U+D83Db", "a\\U+FFFDb"}, std::pair{"\\U+DE00\\U+D83D", "\\U+FFFD\\U+FFFD"},
          std::pair{"\\U+D83D\\U+D83D\\U+DE00", "\\U+FFFD\\U+0001F600"},
          std::pair{"\\U+D83D\\U+0041", "\\U+FFFDA"}, std::pair{"\\U+D83D\\U+DE0", "\\U+FFFD\\U+DE0"},
          std::pair{"x\\U+D83D", "x\\U+FFFD"}}) {
        EntityList halves;
        // With three halves in a row the first stands alone, and the second and third still join:
        // 10000 + (3D << 10) + 200 = 1F600, all in hex. An escape after a lone half is resolved by
        // itself, so U+0041 becomes a plain A, while "\U+DE0" has too few digits and stays as
        // text.
        ASSERT_TRUE(Read(File({{0, "TEXT"}, {1, escaped}}), halves).ok);
        EXPECT_EQ(TextsOf(halves), (std::vector<std::string>{kept})) << escaped;
    }

    // A line end spelt by an escape is a space, as the writer writes one.
    EntityList lineEnds;
    // Each of the two escapes gives a space of its own.
    ASSERT_TRUE(Read(File({{0, "TEXT"}, {1, "a\\U+000Ab\\U+000Dc"}}), lineEnds).ok);
    EXPECT_EQ(TextsOf(lineEnds), (std::vector<std::string>{"a b c"}));

    // A backslash that is the second byte of a character is no escape.
    EntityList sjis;
    // In CP932 ソ is 83 5C, and 5C is also the backslash. The search for escapes has to step over
    // whole characters, so that it keeps ソ and still finds the real escape right behind it,
    // U+5BA4, which is 室.
    ASSERT_TRUE(Read(File({{0, "TEXT"}, {1, Utf8ToCp932("ソ\\U+5BA4")}}), sjis).ok);
    EXPECT_EQ(TextsOf(sjis), (std::vector<std::string>{Utf8ToCp932("ソ室")}));
}

}  // namespace
