// The native file's byte layout against files put together by hand, so that a
// layout mistake cannot hide behind a writer and a reader that agree.
#include "formats/native/native_drawing_file.h"
#include "formats/native/native_fixture_file.h"
#include "formats/native/native_sample_drawing.h"
#include "formats/native/relaid_drawing.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace native_fixture;

// The module's three values fit in the record itself, so the file is 352 bytes of header and index
// plus one 48-byte record, 400 in all, with no data blocks behind it.
TEST(NativeDrawingLayout, NewDrawingIsTheFourHundredByteFile)
{
    namespace h = drawing_header;
    DrawingHeaderBlock header;  // as a new document fills it
    native_sample::EditHeader(header, [](auto at) {
        at(h::kDrawingName).PutFixedString(Utf8ToCp932("無　題"), h::kDrawingNameSize);
        at(h::kAuthorName).PutFixedString("Author", h::kAuthorNameSize);
        at(h::kVersion).PutU16(1);
        at(h::kCreationDate).PutI32(260102);
        at(h::kUpdateDate).PutI32(260103);
        at(h::kScale).PutF32(100.0f);
    });
    EntityList list;
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::vector<std::int16_t>{10, 20, 30}, 0,
                   std::vector<float>{0, 0, 910});

    Bytes expected(400);
    DefaultHeader(expected, 1);
    expected.Text(4, "\x96\xB3\x81\x40\x91\xE8");  // 無　題
    expected.Text(65, "Author");
    expected.I32(144, 260102);
    expected.I32(148, 260103);
    expected.U32(152, 0x42C80000);  // 100.0f
    // The record starts at 352 with its kind. The plain number 11 pins the stored value of
    // EK_MODULE, so renumbering the enum fails here instead of quietly changing the format. The
    // count lies at 352 + 20 = 372 and the slots begin at 352 + 28 = 380, which puts the third one
    // at 388.
    expected.I16(352, 11);
    expected.I32(372, 3);
    expected.U32(388, 0x44638000);  // 910.0f in the third slot

    EXPECT_EQ(WriteNativeDrawing(header, list.first()), expected.data);
}

TEST(NativeDrawingLayout, HandMadeRecordsReadAsTheTablesSay)
{
    const NativeDecodeResult decoded = DecodeNativeDrawing(SevenRecordFile());
    ASSERT_TRUE(decoded.ok) << decoded.message;
    const auto& e = decoded.drawing.elements;
    ASSERT_EQ(e.size(), 7u);

    EXPECT_EQ(e[0].header.kind, EK_TEXT);
    // For a text this field holds the length of its font block: the one letter "F" takes 4 bytes.
    // The writer test below stores the same text with attribute 0 and must give the same file.
    EXPECT_EQ(e[0].header.attr, 4);
    EXPECT_EQ(e[0].header.penCode, 7);
    EXPECT_EQ(e[0].header.floor, 1);
    EXPECT_EQ(e[0].header.layer, 2);
    EXPECT_EQ(e[0].colour, 0x00112233u);
    EXPECT_EQ(e[0].text, "ABCDE");
    EXPECT_EQ(e[0].fontName, "F");
    EXPECT_EQ(e[0].values, (std::vector<float>{10, 20, 300, 250, 15}));
    EXPECT_EQ(e[0].codes, (std::vector<std::int16_t>{10, 20, 30, 40, 50}));

    EXPECT_EQ(e[1].header.kind, EK_LEADER_TEXT);
    EXPECT_EQ(e[1].header.subkind, 10);
    EXPECT_EQ(e[1].header.valueCount, 9);
    EXPECT_EQ(e[1].codes, kLeaderCodes);
    EXPECT_EQ(e[1].values, kLeaderValues);
    EXPECT_EQ(e[1].text, "ab");
    EXPECT_EQ(e[1].fontName, "xyz");

    EXPECT_EQ(e[2].header.kind, EK_SPLINE);
    EXPECT_EQ(e[2].header.layer, 19);
    EXPECT_EQ(e[2].codes, kSplineCodes);
    EXPECT_EQ(e[2].values, kSplineValues);
    EXPECT_EQ(e[2].memberValue, 1.5f);
    EXPECT_EQ(e[2].widthValue, 2.5f);
    // The kind keeps a member and a width value but no area, which therefore reads as 0. The
    // writer test gives this spline an area of 7 and still expects the same bytes.
    EXPECT_EQ(e[2].areaValue, 0.0f);

    EXPECT_EQ(e[3].header.kind, EK_ROOM_RECT);
    EXPECT_EQ(e[3].header.attr, 111);
    EXPECT_EQ(e[3].header.category, 1);
    EXPECT_EQ(e[3].header.sequence, 1);
    EXPECT_EQ(e[3].values, kRoomValues);
    // A room's codes are not in the file. The reader makes a 10, 20 pair for each point; the
    // writer test hands over ten 10s instead and must still give the same bytes.
    EXPECT_EQ(e[3].codes, (std::vector<std::int16_t>{10, 20, 10, 20, 10, 20, 10, 20, 10, 20}));
    EXPECT_EQ(e[3].memberValue, 2400.0f);
    EXPECT_EQ(e[3].widthValue, 150.0f);
    EXPECT_EQ(e[3].areaValue, 9.9375f);

    EXPECT_EQ(e[4].header.kind, EK_IMAGE);
    EXPECT_EQ(e[4].text, "p.png");
    EXPECT_EQ(e[4].values, (std::vector<float>{0, 0, 4000, 3000}));
    EXPECT_EQ(e[4].codes, (std::vector<std::int16_t>{10, 20, 11, 22}));

    EXPECT_EQ(e[5].header.kind, EK_FREE_CURVE);
    EXPECT_EQ(e[5].values, kCurveValues);
    EXPECT_TRUE(e[5].codes.empty());

    EXPECT_EQ(e[6].header.kind, EK_LINE);
    EXPECT_EQ(e[6].header.valueCount, 4);
    EXPECT_EQ(e[6].values, (std::vector<float>{-1000, 2000.5f, 3000, -4000}));
}

// The same seven elements in a list: the writer gives the hand-made bytes.
TEST(NativeDrawingLayout, WriterProducesTheHandMadeRecords)
{
    EntityList list;
    // The headers below leave 0 in their seventh place, the value count, because the lambda fills
    // it from the values. An ASSERT returns from the lambda alone, so after a failed add the test
    // still goes on to the comparison.
    auto add = [&](StoredEntityHeader h, std::vector<std::int16_t> codes, COLORREF colour,
                   std::vector<float> values, std::string text, std::string font, float member = 0,
                   float width = 0, float area = 0) {
        h.valueCount = static_cast<std::int16_t>(values.size());
        ASSERT_EQ(list.AddStoredEntity(h, codes, colour, values, text, font, member, width, area), 0);
    };
    add({EK_TEXT, 0, 0, 7, 1, 2, 0, 0, 0}, {10, 20, 30, 40, 50}, 0x00112233, {10, 20, 300, 250, 15}, "ABCDE",
        "F");
    add({EK_LEADER_TEXT, 10, 0, 1, 0, 0, 0, 0, 0}, kLeaderCodes, 0, kLeaderValues, "ab", "xyz");
    add({EK_SPLINE, 0, 0, 4, 2, 19, 0, 0, 0}, kSplineCodes, 0x0000FF, kSplineValues, "", "", 1.5f, 2.5f,
        7.0f);
    add({EK_ROOM_RECT, 3, 111, 2, 0, 0, 0, 1, 1}, std::vector<std::int16_t>(10, 10), 0xD2FFFF, kRoomValues,
        "", "", 2400, 150, 9.9375f);
    add({EK_IMAGE, 0, 0, 0, 0, 0, 0, 0, 0}, {10, 20, 11, 22}, 0, {0, 0, 4000, 3000}, "p.png", "");
    add({EK_FREE_CURVE, 0, 0, 5, 0, 6, 0, 0, 0}, {}, 0xFF0000, kCurveValues, "", "");
    add({EK_LINE, 0, 0, 1, 0, 0, 0, 0, 0}, {10, 20, 11, 22}, 0, {-1000, 2000.5f, 3000, -4000}, "", "", 5, 6,
        7);

    EXPECT_EQ(WriteNativeDrawing({}, list.first()), SevenRecordFile());
}

// One record per row of the kind table, put together by hand: which slots a
// kind's values come from, which codes it gets back, where its blocks lie and
// which of the three float parameters survive.
TEST(NativeDrawingLayout, EveryKindReadsItsSlotsAndBlocksAsTheTableSays)
{
    // The kind, count, slots and the two block fields go into the file; the remaining fields are
    // what the reader has to give back. Leaving both block fields empty makes a record without
    // data.
    struct Row {
        std::int16_t kind;
        std::int32_t count;  // offset 20
        std::vector<float> slots;
        std::vector<std::int16_t> blockCodes;  // written at 400 with their padding, then the values
        std::vector<float> blockValues;
        std::vector<float> values;
        std::vector<std::int16_t> codes;
        float member, width, area;
    };
    const std::vector<float> five = {1, 2, 3, 4, 5};
    // Up to the part group the values come from the slots, as many as the count says, and the
    // reader supplies the codes. From the hatch on they come from the block. A hatch or dimension
    // then takes member and width from the first two slots, but its area reads as 0 although the
    // third slot holds 3. A polygon takes none of the three, the kinds after it take all three. A
    // room polygon with four values also gets two 10, 20 code pairs.
    const Row rows[] = {
        {EK_POINT, 2, five, {}, {}, {1, 2}, {10, 20}, 0, 0, 0},
        {EK_MODULE, 3, five, {}, {}, {1, 2, 3}, {10, 20, 30}, 0, 0, 0},
        {EK_CIRCLE, 3, five, {}, {}, {1, 2, 3}, {10, 20, 40}, 0, 0, 0},
        {EK_ARC, 5, five, {}, {}, five, {10, 20, 40, 50, 51}, 0, 0, 0},
        {EK_VERTICAL_LINE, 4, five, {}, {}, {1, 2, 3, 4}, {10, 20, 11, 22}, 0, 0, 0},
        {EK_PART_GROUP, 4, five, {}, {}, {1, 2, 3, 4}, {10, 20, 11, 22}, 0, 0, 0},
        {EK_HATCH, 3, five, {40, 41, 50}, {100, 150, 45}, {100, 150, 45}, {40, 41, 50}, 1, 2, 0},
        {EK_DIMENSION, 2, five, {10, 11}, {7, 8}, {7, 8}, {10, 11}, 1, 2, 0},
        {EK_POLYGON, 2, five, {}, {6, 7}, {6, 7}, {}, 0, 0, 0},
        {EK_ROOM_POLYGON, 4, five, {}, {0, 0, 9, 9}, {0, 0, 9, 9}, {10, 20, 10, 20}, 1, 2, 3},
        {EK_EQUIPMENT, 2, five, {}, {6, 7}, {6, 7}, {}, 1, 2, 3},
        {EK_AREA_TABLE, 1, five, {}, {6}, {6}, {}, 1, 2, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const bool hasBlock = !row.blockCodes.empty() || !row.blockValues.empty();
        // Codes padded by 2 bytes for an odd count, by 4 for an even one.
        const std::size_t codeBytes = row.blockCodes.empty()
                                          ? 0
                                          : (row.blockCodes.size() % 2 == 1 ? 2 * row.blockCodes.size() + 2
                                                                            : 2 * row.blockCodes.size() + 4);
        Bytes b(400 + codeBytes + 4 * row.blockValues.size());
        DefaultHeader(b, 1);
        // The single record ends at 352 + 48 = 400, where its blocks begin. An offset of 0 marks a
        // record without data.
        Record(b, 352, row.kind, 0, 0, 1, 0, 0, 0, 0, 0, row.count, hasBlock ? 400 : 0, row.slots);
        for (std::size_t k = 0; k < row.blockCodes.size(); ++k) b.I16(400 + 2 * k, row.blockCodes[k]);
        for (std::size_t k = 0; k < row.blockValues.size(); ++k)
            b.F32(400 + codeBytes + 4 * k, row.blockValues[k]);

        const NativeDecodeResult decoded = DecodeNativeDrawing(b.data);
        ASSERT_TRUE(decoded.ok) << decoded.message;
        ASSERT_EQ(decoded.drawing.elements.size(), 1u);
        const StoredElement& e = decoded.drawing.elements[0];
        EXPECT_EQ(e.values, row.values);
        EXPECT_EQ(e.codes, row.codes);
        EXPECT_EQ(e.header.valueCount, static_cast<std::int16_t>(row.values.size()));
        EXPECT_EQ(e.memberValue, row.member);
        EXPECT_EQ(e.widthValue, row.width);
        EXPECT_EQ(e.areaValue, row.area);
    }
}

TEST(NativeDrawingLayout, TextNarrowerThanOneAndATenthTakesItsHeight)
{
    Bytes file{0};
    file.data = SevenRecordFile();
    // The slots begin 28 bytes into the record, so 12 further on is the fourth, the text's width,
    // which held 250. A width of exactly 1.1f is still replaced: it reads as the height in the
    // third slot, 300.
    file.F32(R0 + 28 + 12, 1.1f);
    const NativeDecodeResult decoded = DecodeNativeDrawing(file.data);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.drawing.elements[0].values[3], 300.0f);
}

// In a version 1 file the last digit of an equipment subkind stays and the digits before it move
// up to the hundreds: 23 becomes 2 * 100 + 3 = 203, 115 becomes 11 * 100 + 5 = 1105, and 7 stays
// 7. Versions 2 and 3 are read unchanged.
TEST(NativeDrawingLayout, VersionOneEquipmentSubkindsGainTheirHundreds)
{
    EntityList list;
    const std::vector<float> values = {500, 500, 90, 0, 0};
    for (std::int16_t subkind : {23, 7, 115})
        list.AddEntity({EK_EQUIPMENT, subkind, 0, 0, 0, 0, 5}, {}, 0, values);
    auto bytes = WriteNativeDrawing({}, list.first()).value();

    struct Case {
        std::uint16_t version;
        std::vector<std::int16_t> subkinds;
    };
    for (const Case& c : {Case{1, {203, 7, 1105}}, Case{2, {23, 7, 115}}, Case{3, {23, 7, 115}}}) {
        SCOPED_TRACE(c.version);
        // The same bytes are patched on each pass, overwriting the version of the case before.
        // Setting the low byte of the 16-bit field is enough for such small numbers.
        bytes[142] = static_cast<std::uint8_t>(c.version);
        const NativeDecodeResult decoded = DecodeNativeDrawing(bytes);
        ASSERT_TRUE(decoded.ok);
        std::vector<std::int16_t> subkinds;
        for (const StoredElement& e : decoded.drawing.elements) subkinds.push_back(e.header.subkind);
        EXPECT_EQ(subkinds, c.subkinds);
    }
}

// The drawing the writer saves for the sample elements.
std::vector<std::uint8_t> WrittenSample()
{
    EntityList list;
    native_sample::BuildElements(list);
    return WriteNativeDrawing(native_sample::Header(), list.first()).value();
}

// A drawing's file opened from memory and from a file on disk, read a range
// at a time: what each opened writes, or why it was refused.
struct Opened {
    const char* from;
    std::string message;  // empty when opened
    std::vector<std::uint8_t> written;
};

std::vector<Opened> OpenedFromMemoryAndDisk(const std::vector<std::uint8_t>& bytes)
{
    TempFolder folder;
    const auto file = folder.Path() / "plan.qnd";
    WriteBytes(file, bytes);
    std::vector<Opened> opened;
    // The elements of a braced list are const, so the loop variable is a copy that WrittenAgain
    // can take over by move. Each pass adds one entry, which is why an empty result still means
    // memory and a filled one disk. The folder is declared first and so outlives both checked
    // drawings.
    for (CheckedNativeDrawing checked : {CheckNativeDrawing(bytes), LoadCheckedNativeDrawingFile(file)}) {
        const char* from = opened.empty() ? "memory" : "disk";
        if (checked.ok)
            opened.push_back({from, "", WrittenAgain(std::move(checked))});
        else
            opened.push_back({from, checked.message, {}});
    }
    return opened;
}

// A file is read by the offsets it holds: its record table may follow the
// data (as from a writer that streams its records, then the table) and the
// records' data may lie in any order.
TEST(NativeDrawingLayout, TableAndDataInAnyOrderOpenAsTheWrittenFile)
{
    const std::vector<std::uint8_t> written = WrittenSample();
    // The fourth combination, table first and data as written, is the writer's own layout and
    // would fail the check that the relaid bytes differ.
    const std::pair<TablePlace, DataOrder> layouts[] = {
        {TablePlace::Last, DataOrder::AsWritten},
        {TablePlace::First, DataOrder::Reversed},
        {TablePlace::Last, DataOrder::Reversed},
    };
    for (const auto& [place, order] : layouts) {
        const Bytes relaid = Relaid(written, place, order);
        ASSERT_NE(relaid.data, written);
        for (const Opened& opened : OpenedFromMemoryAndDisk(relaid.data)) {
            SCOPED_TRACE(std::string(place == TablePlace::Last ? "table last" : "table first") +
                         (order == DataOrder::Reversed ? ", data reversed" : "") + ", from " + opened.from);
            EXPECT_EQ(opened.message, "");
            // The layout a drawing was read from is not kept: writing it again puts table and data
            // back in the writer's order, so the result is compared with the original bytes and
            // not the relaid ones.
            EXPECT_EQ(opened.written, written);
        }
    }
}

// A block may not lie over the header and index or over the record table,
// nor run past the end of the file.
TEST(NativeDrawingLayout, BlocksOverTheHeaderOrTheTableOrPastTheEndAreRefused)
{
    Bytes written(0);
    written.data = WrittenSample();
    const std::uint32_t tableLength = 48 * written.U32At(348);
    // Relaying is taken to keep the file's length, so size - tableLength is where a table placed
    // last begins.
    const std::uint32_t size = static_cast<std::uint32_t>(written.data.size());
    const char kMisplaced[] = "データの位置が正しくありません。";
    struct Case {
        const char* what;
        TablePlace place;
        std::uint32_t at;  // where the first record with data has its blocks (more than 8 bytes)
        const char* problem;
    };
    // A block at 348 covers the record count in the index. Having more than 8 bytes, it reaches
    // into the table when placed 8 bytes before it, and past the end of the file when placed 8
    // bytes before that. Placed 8 bytes before the table's end, it still starts inside the table.
    const Case cases[] = {
        {"over the index", TablePlace::Last, 348, kMisplaced},
        {"over the start of the table", TablePlace::Last, size - tableLength - 8, kMisplaced},
        {"within the table", TablePlace::Last, size - tableLength + 48, kMisplaced},
        {"over the end of the table", TablePlace::First, 352 + tableLength - 8, kMisplaced},
        {"past the end of the file", TablePlace::First, size - 8, "ファイルが途中で切れています。"},
    };
    for (const Case& c : cases) {
        Bytes damaged = Relaid(written.data, c.place, DataOrder::AsWritten);
        const std::size_t table = damaged.U32At(340);
        // Offset 24 of a record tells where its data lies, 0 for none. The search has no end test
        // and relies on the sample holding at least one record with data.
        std::size_t first = 0;
        while (damaged.U32At(table + 48 * first + 24) == 0) ++first;
        damaged.U32(table + 48 * first + 24, c.at);
        for (const Opened& opened : OpenedFromMemoryAndDisk(damaged.data)) {
            SCOPED_TRACE(std::string(c.what) + ", from " + opened.from);
            // Messages count elements from 1, so a damaged record at index 0 is reported as 要素 1.
            // Memory and disk have to give the same words.
            EXPECT_EQ(opened.message, "要素 " + std::to_string(first + 1) + "：" + c.problem);
        }
    }
}

}  // namespace
