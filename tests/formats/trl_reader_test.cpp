// The TRL reader: versions 1 and 2 from the writer's files, versions 3 and 5
// from files put together byte by byte, and damaged files.
#include "trl_test_support.h"

#include "native_fixture_file.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

using namespace trl_test;

namespace {

// A file of one horizontal line from the writer. The line given at (1000, 2000) - (5000, 2000) is
// read back at (400, 400) - (4400, 400), as the writer moves the drawing. Tests that patch this
// file change a few bytes of it, so a refusal comes from those bytes alone.
std::vector<std::uint8_t> OneLine()
{
    EntityList list;
    DrawingBuilder(list).Line(1000, 2000, 5000, 2000);
    return CTrlFile::WriteFile(list, {});
}

// Gives the verdict without recentring; the elements go with the local CTrlFile. For files that
// may be refused, since ReadElements fails the test on a refusal.
TrlReadResult ReadResult(const std::vector<std::uint8_t>& file)
{
    CTrlFile trl;
    trl.Reset();
    return trl.Read(false, file);
}

// A record of a version-3 or version-5 file and its data blocks.
struct Record {
    std::int16_t kind;
    std::int16_t subkind = 0;
    // The record's five doubles. A line is read from slots 0, 1, 3 and 4, so {1, 2, 0, 3, 4} gives
    // 1, 2, 3, 4. For leader text LaterVersion replaces all but slot 2 with sizes and offsets.
    std::array<double, 5> slots{};
    // Needs at least as many entries as values, because LaterVersion indexes it by their count.
    std::vector<std::int16_t> codes = {};  // with values: a codes block
    std::vector<double> values = {};
    std::string text = {};  // a text block, then a font block of subkind % 100 bytes
    std::string font = {};
    std::int16_t pen = 2;
    std::int16_t layer = 3;
};

// Writes the bits of the double as two 32-bit halves, the low half first.
void F64(native_fixture::Bytes& b, std::size_t at, double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    b.U32(at, std::uint32_t(bits));
    b.U32(at + 4, std::uint32_t(bits >> 32));
}

// Header, header block with one layer entry, index block, records, data.
std::vector<std::uint8_t> LaterVersion(std::uint8_t version, const std::vector<Record>& records)
{
    const bool five = version == 5;
    const std::size_t size = five ? 80 : 72;
    // 192 bytes of header, 136 of header block and 40 for the one layer entry put the index block
    // at 368 and the record table at 380.
    const std::size_t index = 192 + 136 + 40;
    const std::size_t table = index + 12;
    // Sized up to the end of the table. Data blocks are appended behind it, so their offsets count
    // from the start of the file.
    native_fixture::Bytes b(table + size * records.size());
    b.Text(0, "TRL");
    b.U8(158, version);
    b.I32(192 + 132, 1);
    b.Text(192 + 136, "layer");
    b.U32(index + 4, std::uint32_t(table));
    b.U32(index + 8, std::uint32_t(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        const std::size_t at = table + size * i;
        // A copy, because leader text gets its block sizes and offsets written into the slots
        // while the record is const.
        std::array<double, 5> slots = r.slots;
        std::int32_t count = 0, offset = 0;
        // Returns an offset, not a pointer: the next resize may move the buffer. The new bytes are
        // zero and serve as padding.
        const auto append = [&b](std::size_t n) {
            const std::size_t start = b.data.size();
            b.data.resize(start + n, 0);
            return start;
        };
        if (!r.values.empty()) {
            const std::size_t n = r.values.size();
            // Pads to a multiple of four, with four more bytes when the size already is one: 5
            // codes take 12 bytes, 18 codes take 40. The values follow directly; only the offset
            // of the codes is stored.
            const std::size_t codes = append(2 * n + 4 - (2 * n) % 4);
            for (std::size_t k = 0; k < n; ++k) b.I16(codes + 2 * k, r.codes[k]);
            const std::size_t values = append(8 * n);
            for (std::size_t k = 0; k < n; ++k) F64(b, values + 8 * k, r.values[k]);
            count = std::int32_t(n);
            offset = std::int32_t(codes);
            // Leader text has both values and a text, too much for the one count and offset of a
            // record, so the slots describe its blocks as well.
            if (r.kind == EK_LEADER_TEXT) {
                slots[0] = double(n);
                slots[1] = double(codes);
            }
        }
        if (!r.text.empty()) {
            // At least one zero byte ends the text: "ABC" takes 4 bytes, and four characters would
            // take 8.
            const std::size_t length = r.text.size() + 4 - r.text.size() % 4;
            const std::size_t text = append(length);
            b.Text(text, r.text);
            // The record holds no offset for the font, so this block must come right after the
            // padded text. Its length is the last two digits of the subkind: 305 gives the 5 bytes
            // of "FONTS", 300 gives none.
            b.Text(append(std::size_t(r.subkind % 100)), r.font);
            if (r.kind == EK_LEADER_TEXT) {
                slots[3] = double(length);
                slots[4] = double(text);
            } else {
                count = std::int32_t(length);
                offset = std::int32_t(text);
            }
        }
        b.I16(at, r.kind);
        b.I16(at + 2, r.subkind);
        // Against version 3, version 5 has the pen and layer 2 bytes further on, the colour 4, and
        // the slots, count and offset 8.
        b.I16(at + (five ? 6 : 4), r.pen);
        b.I16(at + (five ? 8 : 6), r.layer);
        b.U32(at + (five ? 12 : 8), 0x123456);
        for (std::size_t k = 0; k < 5; ++k) F64(b, at + (five ? 24 : 16) + 8 * k, slots[k]);
        b.I32(at + (five ? 72 : 64), count);
        b.I32(at + (five ? 76 : 68), offset);
    }
    return b.data;
}

// Each value equals its index, so the first value read back tells how many were dropped in front
// of it.
std::vector<double> Sequence(std::size_t n)
{
    std::vector<double> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back(double(i));
    return v;
}

TEST(TrlReaderTest, VersionsThreeAndFive)
{
    for (const std::uint8_t version : {3, 5}) {
        // As an int, since a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int(version));
        const std::vector<Record> records = {
            {EK_TEXT, 305, {100, 200, 250, 1.0, 15}, {}, {}, "ABC", "FONTS"},
            {EK_TEXT, 300, {100, 200, 250, 2.0, 0}, {}, {}, "D"},
            {EK_DIMENSION, 0, {}, std::vector<std::int16_t>(18, 10), Sequence(18)},
            {EK_SOLID_FILL, 1, {}, std::vector<std::int16_t>(12, 10), Sequence(12)},
            {EK_DIMENSION, 0, {}, {10, 10}, {1, 2}},  // under three values: passed over
            {EK_LEADER_TEXT, 100, {}, std::vector<std::int16_t>(256, 10), Sequence(256), "X"},  // over 255
            {EK_LEADER_TEXT, 100, {}, {10, 20, 30, 40, 50}, {1, 2, 200, 200, 0}, "L"},
            {EK_LINE, 0, {1, 2, 0, 3, 4}},
        };
        const std::vector<TrlElement> read = ReadElements(LaterVersion(version, records));
        // Eight records go in; the dimension of two values and the leader text of 256 are passed
        // over. ASSERT, because the lines below index the elements.
        ASSERT_EQ(read.size(), 6u);

        EXPECT_EQ(read[0].input.subkind, 3);
        EXPECT_EQ(read[0].text, "ABC");
        EXPECT_EQ(read[0].fontName, "FONTS");
        EXPECT_EQ(read[0].values, (std::vector<float>{100, 200, 250, 250, 15}));  // width from the height
        EXPECT_EQ(read[0].input.penCode, 2);
        EXPECT_EQ(read[0].input.layer, 3);
        EXPECT_EQ(read[0].colour, 0x123456u);
        EXPECT_EQ(read[1].fontName, "");
        // Only the 1.0 of the first text gave way to its height of 250; the 2.0 here is kept.
        EXPECT_EQ(read[1].values[3], 2.0f);

        // The dimension loses its first three values, 18 becoming 15, and the solid fill its first
        // two, 12 becoming 10.
        EXPECT_EQ(read[2].input.valueCount, 15);
        EXPECT_EQ(read[2].values.front(), 3.0f);
        EXPECT_EQ(read[3].input.valueCount, 10);
        EXPECT_EQ(read[3].values.front(), 2.0f);

        EXPECT_EQ(read[4].input.kind, EK_LEADER_TEXT);
        EXPECT_EQ(read[4].input.subkind, 1);
        EXPECT_EQ(read[4].text, "L");
        EXPECT_EQ(read[5].values, (std::vector<float>{1, 2, 3, 4}));
    }
}

TEST(TrlReaderTest, VersionTwoIsReadAsVersionOne)
{
    std::vector<std::uint8_t> file = OneLine();
    // Byte 158 holds the version; the rest of the file stays as written.
    file[158] = 2;
    const std::vector<TrlElement> read = ReadElements(file);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].values, (std::vector<float>{400, 400, 4400, 400}));
}

TEST(TrlReaderTest, RefusedFilesSayWhy)
{
    std::vector<std::uint8_t> version4 = OneLine();
    version4[158] = 4;
    std::vector<std::uint8_t> signature = OneLine();
    signature[1] = 'X';
    std::vector<std::uint8_t> tablePastEnd = OneLine();
    {
        ByteWriter w(tablePastEnd);
        w.Seek(516);
        // The table now starts 40 bytes before the end, and its one record needs 48.
        w.PutU32(std::uint32_t(tablePastEnd.size() - 40));
    }
    std::vector<std::uint8_t> millionLayers = LaterVersion(3, {{EK_LINE}});
    {
        ByteWriter w(millionLayers);
        w.Seek(192 + 132);
        // Overwrites the layer count, which was 1. At 40 bytes an entry a million would need
        // 40,000,000 bytes, in a file of 452.
        w.PutI32(1000000);
    }
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* message;
    } cases[] = {
        {"version byte 4", version4, kTrlUnknownVersion},
        {"a wrong signature", signature, kTrlNotTrl},
        {"a short header", std::vector<std::uint8_t>(100, 'T'), kTrlNotTrl},
        {"a record table past the end", tablePastEnd, kTrlDamaged},
        {"a million layer entries", millionLayers, kTrlDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTrlFile trl;
        const TrlReadResult read = trl.Read(true, c.file);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.message, c.message);
        // A refused file must leave no elements behind, whichever check stopped it.
        EXPECT_TRUE(trl.Elements().empty());
    }
}

// A written file cut anywhere is read whole or refused as damaged.
TEST(TrlReaderTest, CutFilesAreWholeOrDamaged)
{
    EntityList list;
    DrawingBuilder d(list);
    d.Line(0, 0, 1000, 0);
    d.Text(0, 0, 250, 250, 0, "ABCDE");
    d.Add(EK_SPLINE, 0, {0, 0, 500, 500, 1000, 0}, {10, 20, 10, 20, 10, 20});
    d.LeaderText(0, 0, 200, 200, 0, "L", {100, 100}, {200, 200});
    d.Image(0, 0, 100, 100);
    d.Points(EK_POLYGON, {{0, 0}, {100, 0}, {50, 50}});
    const std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {});
    // Stops short of the full size, which is checked after the loop. From 192 bytes on the header
    // is complete, so the cut counts as damage and no longer as a foreign file.
    for (std::size_t size = 0; size < file.size(); size += 16) {
        SCOPED_TRACE(size);
        const TrlReadResult read = ReadResult({file.begin(), file.begin() + std::ptrdiff_t(size)});
        if (size < 192) {
            EXPECT_EQ(read.message, kTrlNotTrl);
        } else {
            EXPECT_EQ(read.message, kTrlDamaged);
        }
    }
    EXPECT_TRUE(ReadResult(file).ok);
}

// Records one by one as the writer gives them, then edited.
TEST(TrlReaderTest, RecordsOutOfBoundsOrOfUnknownLayersAndPens)
{
    EntityList list;
    DrawingBuilder d(list);
    for (int i = 0; i < 6; ++i) d.Line(0, 0, 1000, 0);
    std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {});
    // Overwrites one field in place. Records are 48 bytes from 524; field 0 is the kind, 4 the
    // pen, 6 the layer, and the coordinates start at 16.
    const auto edit = [&file](std::size_t record, std::size_t field, auto put) {
        ByteWriter w(file);
        w.Seek(524 + 48 * record + field);
        put(w);
    };
    edit(0, 16, [](ByteWriter& w) { w.PutF32(2e11f); });   // above the bounds: passed over
    edit(1, 28, [](ByteWriter& w) { w.PutF32(-2e10f); });  // below: passed over
    // The bounds are not symmetrical: 9e10 passes here, while -2e10 above is already too low.
    edit(2, 16, [](ByteWriter& w) { w.PutF32(9e10f); });   // inside, but beyond what a drawing keeps
    edit(3, 20, [](ByteWriter& w) { w.PutF32(std::numeric_limits<float>::quiet_NaN()); });
    edit(4, 0, [](ByteWriter& w) { w.PutI16(23); });  // kind 23 as a line
    edit(5, 4, [](ByteWriter& w) {
        w.PutI16(19);  // line type 1, pen 9
        w.PutI16(25);  // layer 25
    });
    CTrlFile trl;
    ASSERT_TRUE(trl.Read(false, file).ok);
    // Records 0 and 1 are gone, so element 2 is record 4 and element 3 is record 5.
    ASSERT_EQ(trl.Elements().size(), 4u);
    EXPECT_EQ(trl.Elements()[2].input.kind, EK_LINE);
    // From 19 the line type 1 stays as the tens, and the unknown pen 9 becomes 0. The unknown
    // layer 25 becomes 0 too.
    EXPECT_EQ(trl.Elements()[3].input.penCode, 10);
    EXPECT_EQ(trl.Elements()[3].input.layer, 0);

    EntityList read;
    // The value beyond the drawing's bounds and the NaN are refused.
    EXPECT_EQ(trl.AppendTo(read), 2);
    // The two entities kept are records 4 and 5, in file order.
    ASSERT_NE(read.first(), nullptr);
    EXPECT_EQ(read.first()->kind, EK_LINE);
    EXPECT_EQ(read.first()->next->layer, 0);
}

TEST(TrlReaderTest, RecentringPutsTheMiddleOnTheUserOrigin)
{
    CTrlFile trl;
    ASSERT_TRUE(trl.Read(true, OneLine()).ok);
    ASSERT_EQ(trl.Elements().size(), 1u);
    // The line ran from 400 to 4400 at 400 in a box of (0, 0) - (4800, 800).
    EXPECT_EQ(trl.Elements()[0].values, (std::vector<float>{160160 - 2000, 68250, 160160 + 2000, 68250}));

    // Nothing measured: nothing moves.
    EntityList curves;
    DrawingBuilder(curves).Points(EK_FREE_CURVE, {{1000, 2000}, {3000, 4000}});
    // Read again on the same object: element 0 must now be the curve, so the line of the first
    // file may not remain.
    ASSERT_TRUE(trl.Read(true, CTrlFile::WriteFile(curves, {})).ok);
    EXPECT_EQ(trl.Elements()[0].values, (std::vector<float>{1000, 2000, 3000, 4000}));
}

}  // namespace
