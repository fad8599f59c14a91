// The TRL reader: versions 1 and 2 from the writer's files, versions 3 and 5
// from files put together byte by byte, and damaged files.
#include "formats/trl/trl_test_support.h"

#include "platform/cp932.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace trl_test;

namespace {

// The elements of a file, read without moving them; a refused file fails
// the test.
std::vector<TrlElement> ReadElements(const std::vector<std::uint8_t>& file)
{
    // The expectation on read.ok does not stop the helper: after a refusal it still returns
    // whatever elements there are, so callers assert the size before they index.
    CTrlFile trl;
    trl.Reset();
    const TrlReadResult read = trl.Read(false, file);
    EXPECT_TRUE(read.ok) << read.message;
    return trl.Elements();
}

// A version 1 file of 572 bytes, 524 up to the record table and one 48-byte record, with no data
// block behind it. The tests below damage it at fixed offsets. Its line is stored from (400, 400)
// to (4400, 400), because the file's origin is the corner of the drawing's box after widening by a
// margin.
std::vector<std::uint8_t> OneLine()
{
    EntityList list;
    DrawingBuilder(list).Line(1000, 2000, 5000, 2000);
    return CTrlFile::WriteFile(list, {}).bytes;
}

// Unlike ReadElements this expects nothing of the outcome, so a test can pass it a damaged file
// and look at the message itself.
TrlReadResult ReadResult(const std::vector<std::uint8_t>& file)
{
    CTrlFile trl;
    trl.Reset();
    return trl.Read(false, file);
}

// Each value equals its own index, so the first value left after reading tells how many were
// dropped from the front.
std::vector<double> Sequence(std::size_t n)
{
    std::vector<double> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back(double(i));
    return v;
}

TEST(TrlReaderTest, VersionsThreeAndFive)
{
    // Both versions are given the same records and must yield the same elements; LaterVersion
    // hides that their records differ in size (72 and 80 bytes) and in field offsets.
    for (const std::uint8_t version : {3, 5}) {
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
            {EK_LEADER_TEXT, 100, {}, {}, {}, "E"},  // no values to check
        };
        // Nine records go in and seven come out: the dimension of two values and the leader text
        // of 256 are passed over. From there on the indices shift, so read[4] is the seventh
        // record.
        const std::vector<TrlElement> read = ReadElements(LaterVersion(version, records));
        ASSERT_EQ(read.size(), 7u);

        // The file's subkind packs two things: 305 is subkind 3 and a font name of 305 % 100 = 5
        // bytes, just enough for "FONTS". The second text has 300, so its font name is empty.
        EXPECT_EQ(read[0].input.subkind, 3);
        EXPECT_EQ(read[0].text, "ABC");
        EXPECT_EQ(read[0].fontName, "FONTS");
        EXPECT_EQ(read[0].values, (std::vector<float>{100, 200, 250, 250, 15}));  // width from the height
        EXPECT_EQ(read[0].input.penCode, 2);
        EXPECT_EQ(read[0].input.layer, 3);
        EXPECT_EQ(read[0].colour, 0x123456u);
        EXPECT_EQ(read[1].fontName, "");
        // Only a stored width of exactly 1.0 was replaced by the height above; this text's 2.0
        // comes through as it is.
        EXPECT_EQ(read[1].values[3], 2.0f);

        // A dimension loses its first three values, 18 - 3 = 15, and a solid fill its first two,
        // 12 - 2 = 10. With values counting up from 0, the first one left is 3 and 2.
        EXPECT_EQ(read[2].input.valueCount, 15);
        EXPECT_EQ(read[2].values.front(), 3.0f);
        EXPECT_EQ(read[3].input.valueCount, 10);
        EXPECT_EQ(read[3].values.front(), 2.0f);

        EXPECT_EQ(read[4].input.kind, EK_LEADER_TEXT);
        EXPECT_EQ(read[4].input.subkind, 1);
        EXPECT_EQ(read[4].text, "L");
        // A line has four values but five slots: the third slot, 0 in the record, is skipped.
        EXPECT_EQ(read[5].values, (std::vector<float>{1, 2, 3, 4}));
        EXPECT_TRUE(read[6].values.empty());
        EXPECT_EQ(read[6].text, "E");
    }
}

TEST(TrlReaderTest, VersionTwoIsReadAsVersionOne)
{
    // Byte 158 is the low byte of the 16-bit version field, so this changes the version and
    // nothing else; the records must then be read with version 1's layout.
    std::vector<std::uint8_t> file = OneLine();
    file[158] = 2;
    const std::vector<TrlElement> read = ReadElements(file);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].values, (std::vector<float>{400, 400, 4400, 400}));
}

TEST(TrlReaderTest, RefusedFilesSayWhy)
{
    // Version 4 lies between versions that are read, so the reader cannot simply accept a range up
    // to 5.
    std::vector<std::uint8_t> version4 = OneLine();
    version4[158] = 4;
    std::vector<std::uint8_t> signature = OneLine();
    signature[1] = 'X';
    std::vector<std::uint8_t> tablePastEnd = OneLine();
    {
        // The index block keeps the table's offset at 516. Moved to 572 - 40 = 532 it still points
        // into the file, but the one record needs 48 bytes and only 40 are left, so checking the
        // start alone would not be enough.
        ByteWriter w(tablePastEnd);
        w.Seek(516);
        w.PutU32(std::uint32_t(tablePastEnd.size() - 40));
    }
    std::vector<std::uint8_t> millionLayers = LaterVersion(3, {{EK_LINE}});
    {
        // The layer count follows 132 bytes into the header block. At 40 bytes an entry, a million
        // layers would take 40 MB, while this file has 452 bytes; the count has to be checked
        // against the file's size.
        ByteWriter w(millionLayers);
        w.Seek(192 + 132);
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
    // Besides its message, a refused file must leave no elements behind for a caller to append.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTrlFile trl;
        const TrlReadResult read = trl.Read(true, c.file);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.message, c.message);
        EXPECT_TRUE(trl.Elements().empty());
    }
}

// A written file cut anywhere is read whole or refused as damaged.
TEST(TrlReaderTest, CutFilesAreWholeOrDamaged)
{
    // The kinds are chosen for their data: texts, codes and values lie behind the record table, so
    // the cuts fall in the header, in the table and in these blocks.
    EntityList list;
    DrawingBuilder d(list);
    d.Line(0, 0, 1000, 0);
    d.Text(0, 0, 250, 250, 0, "ABCDE");
    d.Add(EK_SPLINE, 0, {0, 0, 500, 500, 1000, 0}, {10, 20, 10, 20, 10, 20});
    d.LeaderText(0, 0, 200, 200, 0, "L", {100, 100}, {200, 200});
    d.Image(0, 0, 100, 100);
    d.Points(EK_POLYGON, {{0, 0}, {100, 0}, {50, 50}});
    const std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {}).bytes;
    // The loop stays below the full size, so each prefix really lacks bytes. Steps of 16 keep the
    // number of reads down.
    for (std::size_t size = 0; size < file.size(); size += 16) {
        SCOPED_TRACE(size);
        const TrlReadResult read = ReadResult({file.begin(), file.begin() + std::ptrdiff_t(size)});
        // The header is 192 bytes long. A shorter file is not recognised as TRL at all; from 192
        // on the signature can be read and the file counts as damaged.
        if (size < 192) {
            EXPECT_EQ(read.message, kTrlNotTrl);
        } else {
            EXPECT_EQ(read.message, kTrlDamaged);
        }
    }
    // The uncut file must pass, which shows that the refusals above come from the cut and not from
    // the drawing.
    EXPECT_TRUE(ReadResult(file).ok);
}

// Records one by one as the writer gives them, then edited.
TEST(TrlReaderTest, RecordsFarOutOrOfUnknownLayersAndPens)
{
    EntityList list;
    DrawingBuilder d(list);
    for (int i = 0; i < 6; ++i) d.Line(0, 0, 1000, 0);
    std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {}).bytes;
    // Overwrites one field of one record in place: field is the byte offset inside the 48-byte
    // record, with the kind at 0, the pen at 4, the layer at 6 and the five floats from 16 on. The
    // put callback may write several neighbouring fields in a row.
    const auto edit = [&file](std::size_t record, std::size_t field, auto put) {
        ByteWriter w(file);
        w.Seek(524 + 48 * record + field);
        put(w);
    };
    // Beyond what a drawing keeps, each of its own size: too large, as every
    // import tells it.
    edit(0, 16, [](ByteWriter& w) { w.PutF32(2e11f); });
    // Offset 28 is the fourth float, the line's end x, so an end point too far out costs the line
    // as much as a start point does.
    edit(1, 28, [](ByteWriter& w) { w.PutF32(-2e10f); });
    edit(2, 16, [](ByteWriter& w) { w.PutF32(9e10f); });
    edit(3, 20, [](ByteWriter& w) { w.PutF32(std::numeric_limits<float>::quiet_NaN()); });
    edit(4, 0, [](ByteWriter& w) { w.PutI16(23); });  // kind 23 as a line
    edit(5, 4, [](ByteWriter& w) {
        w.PutI16(19);  // line type 1, pen 9
        w.PutI16(25);  // layer 25
    });
    CTrlFile trl;
    ASSERT_TRUE(trl.Read(true, file).ok);
    // Four of the six records are gone after Read, so element 0 is the record of kind 23 and
    // element 1 the one with pen 19 and layer 25. The unknown pen falls back to 0 with the line
    // type kept, 10 + 0, and the unknown layer to 0.
    ASSERT_EQ(trl.Elements().size(), 2u);
    EXPECT_EQ(trl.Elements()[0].input.kind, EK_LINE);
    EXPECT_EQ(trl.Elements()[1].input.penCode, 10);
    EXPECT_EQ(trl.Elements()[1].input.layer, 0);

    // The losses were met during Read, but AppendTo is what reports them, together with its own.
    EntityList read;
    const ExchangeLosses losses = trl.AppendTo(read);
    EXPECT_EQ(losses.refused, 1);  // the NaN
    EXPECT_EQ(losses.tooLarge, 3);
    ASSERT_NE(read.first(), nullptr);
    EXPECT_EQ(read.first()->kind, EK_LINE);
    EXPECT_EQ(read.first()->next->layer, 0);
}

TEST(TrlReaderTest, AFirstElementThatIsNoNumberLeavesTheOthersCentred)
{
    EntityList list;
    DrawingBuilder d(list);
    d.Line(0, 0, 1000, 0);
    d.Line(0, 0, 1000, 0);
    std::vector<std::uint8_t> file = CTrlFile::WriteFile(list, {}).bytes;
    ByteWriter w(file);
    // Offset 16 of the first record is its start x. If this NaN entered the measured box, the
    // middle would be NaN too, and with it every coordinate moved by that middle; the second
    // line's finite x shows that it is left out.
    w.Seek(524 + 16);
    w.PutF32(std::numeric_limits<float>::quiet_NaN());
    CTrlFile trl;
    ASSERT_TRUE(trl.Read(true, file).ok);
    EntityList read;
    EXPECT_EQ(trl.AppendTo(read).refused, 1);
    ASSERT_NE(read.first(), nullptr);
    EXPECT_TRUE(std::isfinite(read.first()->values[0]));
}

TEST(TrlReaderTest, RecentringPutsTheMiddleOnTheUserOrigin)
{
    // The box's middle is (2400, 400). The line's start becomes 400 - 2400 = -2000 from the user
    // origin's x of 160160, and its y of 400 lands exactly on 68250.
    CTrlFile trl;
    ASSERT_TRUE(trl.Read(true, OneLine()).ok);
    ASSERT_EQ(trl.Elements().size(), 1u);
    // The line ran from 400 to 4400 at 400 in a box of (0, 0) - (4800, 800).
    EXPECT_EQ(trl.Elements()[0].values, (std::vector<float>{160160 - 2000, 68250, 160160 + 2000, 68250}));

    // A free curve is measured by its points as any other figure.
    EntityList curves;
    // Widened by 200 on each side the curve's box is 2400 square, its middle at 1200, so the
    // points stored at 200 and 2200 come to 1000 before and after the origin. The same reader
    // object is used again: a new Read replaces the old elements.
    DrawingBuilder(curves).Points(EK_FREE_CURVE, {{1000, 2000}, {3000, 4000}});
    ASSERT_TRUE(trl.Read(true, CTrlFile::WriteFile(curves, {}).bytes).ok);
    EXPECT_EQ(trl.Elements()[0].values,
              (std::vector<float>{160160 - 1000, 68250 - 1000, 160160 + 1000, 68250 + 1000}));
}

// A drawing of every kind with coordinates that versions 3 and 5 keep, from
// (x, y) on: a frame of lines 9,100 by 7,280 holds the others, so that the
// lines' whole millimetres make its middle.
std::vector<Record> EveryKindFrom(double x, double y)
{
    // Moves a list of alternating x and y values: even indices by x, odd ones by y.
    const auto at = [x, y](std::vector<double> points) {
        for (std::size_t i = 0; i < points.size(); ++i) points[i] += i % 2 == 0 ? x : y;
        return points;
    };
    // Joins lengths, angles and other values that must not move with coordinates already moved by
    // at.
    const auto values = [](std::vector<double> head, const std::vector<double>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Four corners that serve as the outline of both the solid fill and the hatch.
    const std::vector<double> square = at({1000, 5000, 2000, 5000, 2000, 6000, 1000, 6000});
    return {
        {EK_LINE, 0, {x, y, 0, x + 9100, y}},
        {EK_LINE, 0, {x + 9100, y + 7280, 0, x, y + 7280}},
        {EK_POINT, 0, {x + 4550, y + 3640}},
        {EK_CIRCLE, 0, {x + 2000, y + 2000, 500}},
        {EK_ARC, 1, {x + 6000, y + 2000, 1000, 10, 80}},
        {EK_TEXT, 300, {x + 1000, y + 1000, 250, 1.0, 0}, {}, {}, "T"},
        {EK_LEADER_TEXT,
         100,
         {},
         {10, 20, 30, 40, 50, 60, 61, 70, 71},
         values(at({3000, 3000}), values({200, 200, 0}, at({2500, 2500, 2800, 3000}))),
         "L"},
        {EK_SPLINE, 0, {}, {10, 20, 10, 20, 10, 20}, at({5000, 5000, 6000, 6000, 7000, 5000})},
        {EK_DIMENSION,
         0,
         {},
         {0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51},
         values({0, 0, 0, 3640, 200, 0, 1120, 0, 300, 300, 100, 100},
                at({1000, 4000, 1000, 4000, 4640, 4000}))},
        {EK_SOLID_FILL, 4, {}, {0, 0, 10, 20, 10, 20, 10, 20, 10, 20}, values({0, 0}, square)},
        {EK_HATCH,
         0,
         {},
         {4, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20, 10, 20},
         values(values({100, 100, 0}, at({1000, 5000, 2000, 6000})), square)},
        {EK_IMAGE, 0, {x + 7000, y + 6000, 0, x + 8000, y + 7000}, {}, {}, "a.png"},
    };
}

// Far out, the doubles of versions 3 and 5 are narrowed from the middle of
// the drawing: every kind comes in to the millimetre, exactly as it does
// from near the origin.
TEST(TrlReaderTest, LaterVersionsFarOutComeInAsNearTheOrigin)
{
    for (const std::uint8_t version : {3, 5}) {
        CTrlFile trl;
        ASSERT_TRUE(trl.Read(true, LaterVersion(version, EveryKindFrom(0, 0))).ok);
        // A copy, since each further Read on the same object replaces its elements.
        const std::vector<TrlElement> near = trl.Elements();
        // No record of the reference may be passed over, or the comparison would silently cover
        // fewer kinds.
        ASSERT_EQ(near.size(), EveryKindFrom(0, 0).size());
        for (const auto& [x, y] :
             {std::pair(90'000'000.0, 0.0), std::pair(-35'000'000.0, -8'000'000.0), std::pair(1e9, 1e9)}) {
            SCOPED_TRACE(testing::Message() << "version " << int(version) << " from " << x << ", " << y);
            // A float steps by 8 around 90,000,000, by 4 around 35,000,000 and by 64 around 1e9,
            // so narrowing before the move would shift points by whole millimetres. The doubles
            // hold these coordinates exactly, which is why the values can be compared for
            // equality.
            ASSERT_TRUE(trl.Read(true, LaterVersion(version, EveryKindFrom(x, y))).ok);
            ASSERT_EQ(trl.Elements().size(), near.size());
            for (std::size_t i = 0; i < near.size(); ++i)
                EXPECT_EQ(trl.Elements()[i].values, near[i].values) << "kind " << near[i].input.kind;
        }
    }
}

// A file far out is read twice, the second time narrowed from its middle:
// what the reader passed over is counted once, as it is near the origin.
TEST(TrlReaderTest, APassedOverRecordIsCountedOnceWhereverTheFileLies)
{
    for (const double x : {0.0, 90'000'000.0}) {
        SCOPED_TRACE(x);
        std::vector<Record> records = EveryKindFrom(x, 0);
        records.push_back({EK_DIMENSION, 0, {}, {10, 10}, {1, 2}});  // under three values
        CTrlFile trl;
        ASSERT_TRUE(trl.Read(true, LaterVersion(5, records)).ok);
        EntityList list;
        const ExchangeLosses losses = trl.AppendTo(list);
        // A second reading that added to the count of the first would give 2 here for the far
        // file.
        EXPECT_EQ(losses.refused, 1);
        EXPECT_EQ(losses.tooFar + losses.tooLarge, 0);
    }
}

}  // namespace
