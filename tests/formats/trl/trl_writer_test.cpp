// The TRL writer's files, field by field at their offsets.
#include "formats/trl/trl_test_support.h"

#include "model/global_settings.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trl_test;

namespace {

TEST(TrlWriterTest, HeaderHoldsTheFixedFieldsTheNameAndTheAuthor)
{
    EntityList list;
    DrawingBuilder(list).Line(1000, 2000, 5000, 2000);
    // Cut between characters: 31 two-byte characters take 62 bytes.
    std::string name;
    // The name field has 61 bytes. Filled to the last one it would end in half of the 31st
    // character; 60 bytes are 30 whole characters and leave a byte to end the string.
    for (int i = 0; i < 31; ++i) name += Utf8ToCp932("邸");
    const std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {false, 0.0f, name, "Author"}).bytes;
    const ByteReader r(file);

    EXPECT_EQ(*r.FixedStringAt(0, 4), "TRL");
    EXPECT_EQ(*r.FixedStringAt(4, 61), name.substr(0, 60));
    EXPECT_EQ(*r.FixedStringAt(65, 41), "Author");
    EXPECT_EQ(*r.U16At(158), 1);
    EXPECT_EQ(*r.U32At(160), 3u);
    EXPECT_EQ(*r.F32At(184), 100.0f);
    EXPECT_EQ(*r.F32At(192 + 12), 29700.0f);
    EXPECT_EQ(*r.F32At(192 + 16), 21000.0f);
    EXPECT_EQ(*r.U16At(248), 1);
    EXPECT_EQ(*r.U16At(254), 3);
    EXPECT_EQ(*r.F32At(264), 200.0f);
    // Compared with the live setting and not with a number, so the test holds for any module size.
    EXPECT_EQ(*r.F32At(292), g_moduleSize);
    EXPECT_EQ(*r.F32At(296), g_moduleSize);
    EXPECT_EQ(*r.F32At(308), 1.0f);
    const std::uint32_t colours[] = {0x00FFFFFF, 0x00A8A8A8, 0x0100000D, 0x01000010,
                                     0x01000011, 0x0100000B, 0x01000012};
    // Seven 32-bit colours in a row, from 312 to 339.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(*r.U32At(312 + 4 * i), colours[i]) << i;
    EXPECT_EQ(*r.U32At(352), 1u);
    // The index block.
    EXPECT_EQ(*r.U16At(512), 1);
    // The index block starts at 512 and takes 12 bytes, so the record table follows directly at
    // 524.
    EXPECT_EQ(*r.U32At(516), 524u);
    EXPECT_EQ(RecordCount(file), 1u);
    // One 48-byte record and nothing after it: a line keeps all its values in the record's own
    // floats.
    EXPECT_EQ(file.size(), 524u + 48u);
}

// One drawing that yields a single record, and what must stand in it. The check also gets the
// whole file, as texts, codes and values lie outside the record.
struct RecordCase {
    const char* name;
    std::function<void(DrawingBuilder&)> build;
    std::function<void(const std::vector<std::uint8_t>&, const WrittenRecord&)> check;
};

// Where a text block is, and its bytes.
std::string BlockAt(const std::vector<std::uint8_t>& file, std::int32_t offset, std::int32_t length)
{
    // The offset counts from the start of the file, not from the end of the table, and the block
    // has to lie wholly inside the file.
    return std::string(file.begin() + offset, file.begin() + offset + length);
}

const RecordCase kRecordCases[] = {
    {"a line from the corner widened by its margin",
     [](DrawingBuilder& d) { d.Line(1000, 2000, 5000, 2000); },
     [](const auto&, const WrittenRecord& r) {
         // The line is 4000 long and the margin 400 on each side, so the origin is (600, 1600): x
         // 1000 becomes 400, 5000 becomes 4400 and y 2000 becomes 400. The third float stays 0, as
         // a line needs only four.
         EXPECT_EQ(r.kind, EK_LINE);
         EXPECT_EQ(r.pen, 1);
         EXPECT_EQ(r.a, 400.0f);
         EXPECT_EQ(r.b, 400.0f);
         EXPECT_EQ(r.c, 0.0f);
         EXPECT_EQ(r.d, 4400.0f);
         EXPECT_EQ(r.e, 400.0f);
     }},
    {"a text of 5 bytes in 8", [](DrawingBuilder& d) { d.Text(0, 0, 250, 250, 0, "ABCDE"); },
     [](const auto& file, const WrittenRecord& r) {
         // The count is the padded length, not the text's own 5 bytes, and the first block starts
         // right behind the only record.
         EXPECT_EQ(r.count, 8);
         EXPECT_EQ(r.offset, 524 + 48);
         EXPECT_EQ(BlockAt(file, r.offset, 8), std::string("ABCDE\0\0\0", 8));
     }},
    {"a text of 8 bytes in 12", [](DrawingBuilder& d) { d.Text(0, 0, 250, 250, 0, "ABCDEFGH"); },
     [](const auto& file, const WrittenRecord& r) {
         // A text that already fills a multiple of four still gets four more bytes, so at least
         // one zero always ends it.
         EXPECT_EQ(r.count, 12);
         EXPECT_EQ(file.size(), std::size_t(r.offset) + 12);
     }},
    {"an empty text without a block", [](DrawingBuilder& d) { d.Text(0, 0, 250, 250, 0, ""); },
     [](const auto& file, const WrittenRecord& r) {
         // Nothing to store means neither count nor offset, and the file ends with the record
         // table.
         EXPECT_EQ(r.count, 0);
         EXPECT_EQ(r.offset, 0);
         EXPECT_EQ(file.size(), 524u + 48u);
     }},
    {"a spline of 7 values with 16 bytes of codes",
     [](DrawingBuilder& d) {
         d.Add(EK_SPLINE, 0, {0, 0, 1, 1, 2, 2, 3}, {10, 20, 10, 20, 10, 20, 10});
     },
     [](const auto& file, const WrittenRecord& r) {
         // 7 codes of two bytes are 14, padded to 16; then 7 floats of four bytes make 28.
         EXPECT_EQ(r.count, 7);
         EXPECT_EQ(file.size(), std::size_t(r.offset) + 16 + 28);
     }},
    {"a spline of 8 values with 20 bytes of codes",
     [](DrawingBuilder& d) {
         d.Add(EK_SPLINE, 0, {0, 0, 1, 1, 2, 2, 3, 3}, {10, 20, 10, 20, 10, 20, 10, 20});
     },
     [](const auto& file, const WrittenRecord& r) {
         // 8 codes are 16 bytes and, like a full text, are still padded by four to 20. A reader
         // that took 16 would find the values four bytes too early.
         EXPECT_EQ(r.count, 8);
         EXPECT_EQ(file.size(), std::size_t(r.offset) + 20 + 32);
     }},
    {"a leader text of 11 values and 6 text bytes",
     [](DrawingBuilder& d) {
         d.Add(EK_LEADER_TEXT, 0, {0, 0, 200, 200, 0, 100, 100, 200, 200, 300, 300},
               {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81}, "ABCDEF");
     },
     [](const auto& file, const WrittenRecord& r) {
         // The count adds both blocks, 11 values and 8 padded text bytes. The floats tell them
         // apart: a and b give the values' number and place, d and e the text's. 11 codes take 22
         // bytes padded to 24, and 11 floats 44, so the text starts 68 bytes in.
         EXPECT_EQ(r.count, 19);
         EXPECT_EQ(r.a, 11.0f);
         EXPECT_EQ(r.b, float(r.offset));
         EXPECT_EQ(r.d, 8.0f);
         EXPECT_EQ(r.e, float(r.offset + 68));
         EXPECT_EQ(BlockAt(file, r.offset + 68, 6), "ABCDEF");
         // Code 40 is written as 1.
         EXPECT_EQ(*ByteReader(file).F32At(std::size_t(r.offset) + 24 + 12), 1.0f);
     }},
    {"a free curve alone is measured by its points: the origin its box's widened corner",
     [](DrawingBuilder& d) {
         d.Points(EK_FREE_CURVE, {{1000, 2000}, {3000, 4000}});
     },
     [](const auto& file, const WrittenRecord& r) {
         const ByteReader in(file);
         // Two points are four values. No codes stand before them: the first float at the offset
         // is already the first x, 1000 - 800, and the fourth is the last y, 4000 - 1800.
         EXPECT_EQ(r.count, 4);
         // The box (1000, 2000) - (3000, 4000) widened by 200.
         EXPECT_EQ(*in.F32At(std::size_t(r.offset)), 200.0f);
         EXPECT_EQ(*in.F32At(std::size_t(r.offset) + 12), 2200.0f);
     }},
};

TEST(TrlWriterTest, RecordsByKind)
{
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        DrawingBuilder d(list);
        c.build(d);
        const std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {}).bytes;
        // Has to stop the test, since RecordOf reads its fields without checking that the file
        // holds the record.
        ASSERT_EQ(RecordCount(file), 1u);
        c.check(file, RecordOf(file, 0));
    }
}

TEST(TrlWriterTest, SelectionOnlyKeepsTheWholeDrawingsOrigin)
{
    EntityList list;
    DrawingBuilder d(list);
    d.Line(1000, 2000, 5000, 2000);
    // Only the point is selected, yet the line beside it still decides the origin at (600, 1600).
    // The point at (3000, 2000) is therefore stored as (2400, 400), and a part exported alone
    // keeps its place in the whole.
    d.Point(3000, 2000)->state = ES_SELECTED;
    ExchangeWriteSettings selected;
    selected.selectionOnly = true;
    const std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, selected).bytes;
    ASSERT_EQ(RecordCount(file), 1u);
    EXPECT_EQ(RecordOf(file, 0).kind, EK_POINT);
    EXPECT_EQ(RecordOf(file, 0).a, 2400.0f);
    EXPECT_EQ(RecordOf(file, 0).b, 400.0f);
}

TEST(TrlWriterTest, DimensionIsWrittenWithoutItsChildrenAndEmptyListGivesNoBytes)
{
    EntityList list;
    const std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
    const std::vector<float> values = {3640, 200, 0, 1120, 0, 300, 300, 100, 100, 0, 0, 0, 1000, 3640, 1000};
    ASSERT_EQ(list.AddEntity({EK_DIMENSION, 0, 0, 3, 0, 0, 15}, codes, 0, values), 0);
    // Makes sure there are children to leave out; otherwise the single record below would prove
    // nothing.
    ASSERT_NE(list.first()->next, nullptr);  // its generated children
    const std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {}).bytes;
    ASSERT_EQ(RecordCount(file), 1u);
    EXPECT_EQ(RecordOf(file, 0).kind, EK_DIMENSION);
    EXPECT_EQ(RecordOf(file, 0).count, 15);

    // An empty drawing has no box to take an origin from; the result is no bytes at all, not a
    // header with an empty table.
    EXPECT_TRUE(CTrlFile::WriteFile(EntityList(), {}).bytes.empty());
}

}  // namespace
