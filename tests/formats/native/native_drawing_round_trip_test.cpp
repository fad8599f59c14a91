// Saving a drawing and opening it again: every stored field comes back, the
// fields the format does not keep come back as its rules say, and writing the
// drawing read gives the same bytes.
#include "formats/native/native_drawing_file.h"
#include "formats/native/native_drawing_layout.h"
#include "formats/native/native_sample_drawing.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/byte_codec.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The answer comes from the format's own kind table, so these tests would follow a wrong table
// without noticing. The rows put together by hand in the layout test pin it: there a hatch keeps
// member 1 and width 2.
bool KeepsMemberAndWidth(std::int16_t kind)
{
    const auto layout = native_file::LayoutOfKind(kind).layout;
    return layout == native_file::Layout::CodesAndValues || layout == native_file::Layout::Symbol;
}

// The symbol layout alone is expected to bring the area back; a kind stored as codes and values
// reads it as 0.
bool KeepsArea(std::int16_t kind)
{
    return native_file::LayoutOfKind(kind).layout == native_file::Layout::Symbol;
}

bool IsDimensionPart(const EntityRecord& e)
{
    return e.parent && e.parent->kind == EK_DIMENSION;
}

// What the reader gives back for `o`, compared field by field with `r`.
void ExpectReadBack(const EntityRecord& o, const EntityRecord& r)
{
    EXPECT_EQ(r.kind, o.kind);
    EXPECT_EQ(r.values, o.values);
    EXPECT_EQ(r.text, o.text);
    EXPECT_EQ(r.state, ES_NORMAL);
    // Parts do not go into the file. The reader makes them anew, so beyond kind, values, text and
    // state just the kind of their parent is checked, and fields such as pen, layer or font are
    // left out.
    if (IsDimensionPart(o)) {
        // Rebuilt from the dimension read back.
        ASSERT_TRUE(r.parent);
        EXPECT_EQ(r.parent->kind, EK_DIMENSION);
        return;
    }
    EXPECT_EQ(r.parent, nullptr);  // families are relinked by the document
    EXPECT_EQ(r.subkind, o.subkind);
    EXPECT_EQ(r.penCode, o.penCode);
    EXPECT_EQ(r.floor, o.floor);
    EXPECT_EQ(r.layer, o.layer);
    EXPECT_EQ(r.valueCount, o.valueCount);
    EXPECT_EQ(r.category, o.category);
    EXPECT_EQ(r.sequence, o.sequence);
    EXPECT_EQ(r.colour, o.colour);
    EXPECT_EQ(r.fontName, o.fontName);
    // A part header's second point is given the line codes.
    const std::vector<std::int16_t> lineCodes = {10, 20, 11, 22};
    EXPECT_EQ(r.codes, o.kind == EK_PART_GROUP ? lineCodes : o.codes);
    // Texts carry their font-block length in the attribute field.
    const bool fontInAttr = KindHasFont(o.kind) && !o.text.empty();
    EXPECT_EQ(r.attr, fontInAttr ? native_file::StringBlockLength(o.fontName.size()) : o.attr);
    EXPECT_EQ(r.memberValue, KeepsMemberAndWidth(o.kind) ? o.memberValue : 0.0f);
    EXPECT_EQ(r.widthValue, KeepsMemberAndWidth(o.kind) ? o.widthValue : 0.0f);
    EXPECT_EQ(r.areaValue, KeepsArea(o.kind) ? o.areaValue : 0.0f);
}

void ExpectListsReadBack(const EntityList& original, const EntityList& read)
{
    const EntityRecord* r = read.first();
    std::size_t index = 0;
    for (const EntityRecord* o = original.first(); o; o = o->next, r = r->next, ++index) {
        SCOPED_TRACE("element " + std::to_string(index) + " kind " + std::to_string(o->kind));
        // Stops before r is dereferenced when the list read is the shorter one; the check after
        // the loop catches the opposite, elements left over in it. An ASSERT ends this function
        // alone, so the calling test still runs on.
        ASSERT_NE(r, nullptr);
        ExpectReadBack(*o, *r);
    }
    EXPECT_EQ(r, nullptr);
}

// ReadNativeDrawing fills the header, list and snap points it is handed, and these are constructed
// by the time the constructor body runs. Success is only recorded in result, so a test has to
// check that before it relies on the rest.
struct ReadDrawing {
    DrawingHeaderBlock header;
    EntityList list;
    SnapPointList snapPoints;
    NativeReadResult result;

    explicit ReadDrawing(const std::vector<std::uint8_t>& bytes)
    {
        result = ReadNativeDrawing(bytes, header, list, snapPoints);
    }
};

std::vector<std::uint8_t> Write(const DrawingHeaderBlock& header, const EntityList& list)
{
    auto bytes = WriteNativeDrawing(header, list.first());
    // ASSERT cannot be used in a function that returns a value. A failed write is reported here
    // and then goes on as empty bytes, since value_or does not throw.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<std::uint8_t>{});
}

TEST(NativeDrawingRoundTrip, EveryKindComesBackAsStored)
{
    EntityList original;
    native_sample::BuildElements(original);
    const DrawingHeaderBlock header = native_sample::Header();
    const auto bytes = Write(header, original);

    ReadDrawing read(bytes);
    ASSERT_TRUE(read.result.ok) << read.result.message;
    // Refused elements are counted apart from ok, so both are checked.
    EXPECT_EQ(read.result.refusedElements, 0u);
    ExpectListsReadBack(original, read.list);
    // Sequences read back keep the category counters ahead of them.
    EXPECT_EQ(read.list.categoryCounter(CATEGORY_ROOM), 6);
    EXPECT_EQ(read.list.categoryCounter(CATEGORY_SYMBOL), 13);
    EXPECT_EQ(read.list.categoryCounter(CATEGORY_PART), 2);

    // The header comes back byte for byte but for the three forced fields.
    DrawingHeaderBlock expected = header;
    // The count of 4 takes in the closing zero byte of the literal.
    std::copy_n("QDL", 4, expected.header.begin());
    expected.header[drawing_header::kVersion] = 2;
    EXPECT_EQ(read.header, expected);
    const ByteReader image(read.header.header);
    EXPECT_EQ(image.FixedStringAt(drawing_header::kPassword, drawing_header::kPasswordSize), "pass1234");
    EXPECT_EQ(image.U8At(drawing_header::kProtection), 2);

    // The list read back holds the rebuilt dimension parts as well, so equal bytes also show that
    // these are not written out as elements of their own.
    EXPECT_EQ(Write(read.header, read.list), bytes);
}

TEST(NativeDrawingRoundTrip, DimensionPartsAreRebuiltNotStored)
{
    EntityList original;
    original.AddStoredEntity(native_sample::HeaderOf(native_sample::Dimension(), 0, 0),
                             native_sample::Dimension().codes, 0, native_sample::Dimension().values, {}, {},
                             0, 0, 0);
    std::size_t parts = 0;
    for (const EntityRecord* e = original.first(); e; e = e->next) parts += IsDimensionPart(*e) ? 1 : 0;
    // Without parts in the list the size check below would prove nothing, because a lone dimension
    // gives a file of one record anyway.
    ASSERT_GT(parts, 0u);

    const auto bytes = Write({}, original);
    // One record and its blocks, although the list holds the parts too. The 15 codes are odd in
    // number and take 30 + 2 = 32 bytes, the 15 values take 60, and nothing is left over for a
    // stored part.
    EXPECT_EQ(bytes.size(), native_file::kTableOffset + native_file::kRecordSize +
                                native_file::CodeBlockLength(15) + 4 * 15);
    ReadDrawing read(bytes);
    ASSERT_TRUE(read.result.ok);
    ExpectListsReadBack(original, read.list);
}

// Despite its name this gives a std::string, not the byte buffer that the layout test calls Bytes.
std::string Bytes(std::size_t n, char c)
{
    return std::string(n, c);
}

// Sizes beyond the fixed buffers of older readers: a free curve of 3000
// points, texts and paths of every length up to and beyond 255 bytes, and a
// Japanese text cut at 127 bytes.
TEST(NativeDrawingRoundTrip, LargeElementsComeBackWhole)
{
    EntityList original;
    native_sample::AddTop(original, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
    std::vector<float> curve;
    // The 6000 values are 3000 points of two. Halves up to 2999.5 are exact in a float, so they
    // can be compared for equality.
    for (int i = 0; i < 6000; ++i) curve.push_back(static_cast<float>(i) * 0.5f);
    native_sample::AddTop(original, {EK_FREE_CURVE, 0, 0, 1, 0, 0, {}, curve}, 0);
    // The odd count makes the code block end in 2 bytes of padding: 2002 + 2 = 2004.
    std::vector<std::int16_t> hatchCodes(1001, 10);
    std::vector<float> hatchValues(1001, 1.0f);
    native_sample::AddTop(original, {EK_HATCH, 0, 0, 1, 0, 0, hatchCodes, hatchValues}, 0);
    // 1, 3 and 4 lie around a multiple of four, 126 to 128 and 255 to 256 around the largest
    // signed and unsigned single byte.
    for (std::size_t length : {1, 3, 4, 126, 127, 128, 255, 256, 300}) {
        const std::string text = Bytes(length, 'a');
        // The width of 2 is above 1.1, so it comes back as stored and is not replaced by the
        // height.
        native_sample::AddTop(original,
                              {EK_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50}, {0, 0, 1, 2, 0}, text, text}, 0);
        native_sample::AddTop(
            original, {EK_LEADER_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50, 60, 61, 70, 71}, {}, text, "F"},
            0);
        native_sample::AddTop(original, {EK_IMAGE, 0, 0, 0, 0, 0, {10, 20, 11, 22}, {0, 0, 1, 1}, text}, 0);
    }
    // "漢" is two bytes: 63 of them and one ASCII letter make 127 bytes.
    std::string japanese;
    for (int i = 0; i < 63; ++i) japanese += Utf8ToCp932("漢");
    japanese += "x";
    ASSERT_EQ(japanese.size(), 127u);
    native_sample::AddTop(original, {EK_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50}, {0, 0, 1, 2, 0}, japanese},
                          0);

    const auto bytes = Write({}, original);
    ReadDrawing read(bytes);
    ASSERT_TRUE(read.result.ok) << read.result.message;
    ExpectListsReadBack(original, read.list);
    // Relies on the module having been added first and the curve second.
    EXPECT_EQ(read.list.first()->next->values.size(), 6000u);
    EXPECT_EQ(Write({}, read.list), bytes);
}

// The writer hands the file on in pieces: a drawing whose record table and
// blocks each fill several, with one element larger than a piece between
// them, saved to disk and read back.
TEST(NativeDrawingRoundTrip, DrawingOfManyPiecesComesBackWhole)
{
    EntityList original;
    native_sample::BuildElements(original);
    std::vector<float> curve(30);
    for (int i = 0; i < 8000; ++i) {
        const float x = static_cast<float>(i);
        // 4000 is even, so the long curve takes the place of a short one. Its 100000 values fill
        // 400000 bytes in one block. The other 3999 curves take 30 * 4 = 120 bytes each, about
        // 480000 together, and the table takes 48 bytes for each of more than 8000 records, over
        // 384000.
        if (i == 4000) {
            std::vector<float> longCurve(100000);
            for (std::size_t k = 0; k < longCurve.size(); ++k) longCurve[k] = static_cast<float>(k);
            native_sample::AddTop(original, {EK_FREE_CURVE, 0, 0, 1, 0, 0, {}, longCurve}, 0);
        } else if (i % 2 == 0) {
            for (std::size_t k = 0; k < curve.size(); ++k) curve[k] = x + static_cast<float>(k);
            native_sample::AddTop(original, {EK_FREE_CURVE, 0, 0, 1, 0, 0, {}, curve}, 0);
        } else {
            native_sample::AddTop(original, {EK_LINE, 0, 0, 1, 0, 0, {10, 20, 11, 22}, {x, 0, x, 100}}, 0);
        }
    }
    native_sample::BuildElements(original);
    const DrawingHeaderBlock header = native_sample::Header();

    TempFolder folder;
    const auto file = folder.Path() / "plan.qnd";
    const NativeSaveResult saved = SaveNativeDrawingFile(file, header, original.first());
    ASSERT_TRUE(saved.ok) << saved.message;
    const auto bytes = ReadBytes(file);
    ReadDrawing read(bytes);
    ASSERT_TRUE(read.result.ok) << read.result.message;
    EXPECT_EQ(read.result.refusedElements, 0u);
    ExpectListsReadBack(original, read.list);
    // The file saved to disk must equal the bytes the writer gives in memory.
    EXPECT_EQ(Write(header, original), bytes);
}

TEST(NativeDrawingRoundTrip, EmptyTextsAndPathsStoreNoBlocks)
{
    EntityList original;
    native_sample::AddTop(original, {EK_TEXT, 0, 9, 1, 0, 0, {10, 20, 30, 40, 50}, {0, 0, 100, 90, 0}, ""},
                          0);
    native_sample::AddTop(original, {EK_IMAGE, 0, 9, 0, 0, 0, {10, 20, 11, 22}, {0, 0, 1, 1}, ""}, 0);
    const auto bytes = Write({}, original);
    EXPECT_EQ(bytes.size(), native_file::kTableOffset + 2 * native_file::kRecordSize);

    ReadDrawing read(bytes);
    ASSERT_TRUE(read.result.ok);
    ExpectListsReadBack(original, read.list);
    EXPECT_EQ(read.list.first()->attr, 9);  // no font block: the attribute is kept
}

// An empty font block and a reserved kind's count (the file keeps no values
// for kinds 25, 32 and 33) are read back as they are stored.
TEST(NativeDrawingRoundTrip, EmptyFontsAndReservedCountsComeBackAsStored)
{
    EntityList original;
    const std::string text = Utf8ToCp932("寝室");
    native_sample::AddAsIs(original,
                           {EK_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50}, {0, 0, 1, 2, 0}, text, ""}, 0);
    native_sample::AddAsIs(original,
                           {EK_LEADER_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40}, {0, 0, 200, 200}, text, ""}, 0);
    native_sample::AddAsIs(original, {EK_RESERVED_25, 0, 0, 1, 0, 0, {10, 20, 30}, {1, 2, 3}}, 0);
    native_sample::AddAsIs(original, {EK_RESERVED_32, 0, 0, 1, 0, 0, {10}, {1}}, 0);
    native_sample::AddAsIs(original, {EK_RESERVED_33, 0, 0, 1, 0, 0, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, 0);
    const auto bytes = Write({}, original);

    ReadDrawing read(bytes);
    ASSERT_TRUE(read.result.ok);
    EXPECT_EQ(read.result.refusedElements, 0u);
    std::vector<std::string> fonts;
    std::vector<std::int16_t> counts;
    // The full list comparison does not fit here, as the reserved kinds come back without their
    // values. Their counts of 3, 1 and 5 must outlast those values.
    for (const EntityRecord* e = read.list.first(); e; e = e->next) {
        if (KindHasFont(e->kind)) fonts.push_back(e->fontName);
        if (IsReservedKind(e->kind)) counts.push_back(e->valueCount);
    }
    EXPECT_EQ(fonts, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(counts, (std::vector<std::int16_t>{3, 1, 5}));
    EXPECT_EQ(Write({}, read.list), bytes);
}

TEST(NativeDrawingRoundTrip, ModuleValuesOutsideTheAcceptedRangeReadAsTheDefault)
{
    struct Case {
        float stored;
        float read;
    };
    // Both ends of the range, 450 and 3000, are accepted. NaN must read as 910 too, but it
    // compares false with either limit, so a check written as below 450 or above 3000 would let it
    // through.
    const Case cases[] = {{910, 910},   {450, 450},    {500, 500},     {2000, 2000}, {2500, 2500},
                          {3000, 3000}, {449.9f, 910}, {3000.5f, 910}, {0, 910},     {std::nanf(""), 910}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EntityList original;
        native_sample::AddAsIs(original, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, c.stored}}, 0);
        ReadDrawing read(Write({}, original));
        ASSERT_TRUE(read.result.ok);
        ASSERT_NE(read.list.first(), nullptr);
        EXPECT_EQ(read.list.first()->values[2], c.read);
    }
}

// The fuzz target's seed corpus (made by fuzz/make_native_seed_corpus) must
// stay readable as the format code changes.
TEST(NativeDrawingRoundTrip, SeedCorpusFilesRead)
{
    // The source folder comes from the build as a string literal, so the test does not depend on
    // the directory it is run from.
    const auto corpus = std::filesystem::path(QUENDOL_SOURCE_DIR) / "fuzz/corpus/native_reader";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().string());
        const NativeDecodeResult decoded = LoadNativeDrawingFile(entry.path());
        EXPECT_TRUE(decoded.ok) << decoded.message;
        EXPECT_FALSE(decoded.drawing.elements.empty());
        ++files;
    }
    // An empty folder would skip the loop and pass, so the number of files is checked as well.
    // Being a lower bound, it lets seeds be added without a change here.
    EXPECT_GE(files, 4u);
}

TEST(NativeDrawingRoundTrip, EmptyDrawingWritesNothing)
{
    // With no first element the writer gives no value at all, not an empty or header-only file, so
    // a caller has to test the result before using it.
    EXPECT_FALSE(WriteNativeDrawing({}, nullptr).has_value());
}

}  // namespace
