// Damaged and hostile files: each gives a message and changes nothing, and
// elements the list refuses leave no trace.
#include "formats/native/native_drawing_file.h"
#include "formats/native/native_fixture_file.h"
#include "formats/native/native_sample_drawing.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace native_fixture;

// One way to spoil the fixture. The name goes into the trace of a failing case; apply edits the
// bytes in place, by overwriting fields or by changing the length. Each case works on a newly
// built file, so it can rely on the intact layout.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

// Overwrites the half-open range [from, to). A string block has to be filled to its very end: a
// single zero byte left in it would still end the string, and the case would no longer be one of a
// missing NUL.
void Fill(Bytes& b, std::size_t from, std::size_t to, char c)
{
    for (std::size_t i = from; i < to; ++i) b.U8(i, static_cast<std::uint8_t>(c));
}

// Ordered comparisons with NaN are false, so a check written as "below 0 or above the limit" lets
// it through. It stands in a leader's value count here and in coordinates further down.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The cuts sit at the edges of the layout: 335 is one byte short of the header, 351 one short of
// the index's end at 352. Some numbers matter for their sums: a table at 0xFFFFFF00 with seven
// records of 48 bytes would end at 80 if added in 32 bits, seemingly inside the file, and
// 0x7FFFFFF0 plus the 16 bytes of four values just passes the largest signed 32-bit number. A
// count of 30000 fits 16 bits, so it must fail on the file's size instead.
const Damage kDamages[] = {
    {"empty file", [](Bytes& b) { b.data.clear(); }},
    {"header cut short", [](Bytes& b) { b.data.resize(335); }},
    {"wrong signature", [](Bytes& b) { b.U8(2, 'M'); }},
    {"no index", [](Bytes& b) { b.data.resize(336); }},
    {"index cut short", [](Bytes& b) { b.data.resize(351); }},
    {"record table cut short", [](Bytes& b) { b.data.resize(R3 + 10); }},
    {"last block cut short", [](Bytes& b) { b.data.resize(kFileSize - 4); }},
    {"record count beyond the file", [](Bytes& b) { b.U32(348, 0xFFFFFFFF); }},
    {"table offset beyond the file", [](Bytes& b) { b.U32(340, 0xFFFFFF00); }},
    {"record table within the index", [](Bytes& b) { b.U32(340, 344); }},
    {"block within the record table", [](Bytes& b) { b.U32(R5 + 24, R6); }},
    {"block within the header", [](Bytes& b) { b.U32(R0 + 24, 4); }},
    {"negative value count", [](Bytes& b) { b.I32(R2 + 20, -1); }},
    {"value count beyond 16 bits", [](Bytes& b) { b.I32(R2 + 20, 40000); }},
    {"value count beyond the file", [](Bytes& b) { b.I32(R5 + 20, 30000); }},
    {"negative count of an unknown kind",
     [](Bytes& b) {
         // Both edits are needed: kind 999 alone is accepted, with its count kept and no values
         // read, as the clamping test below shows. The count is still checked for its sign.
         b.I16(R6, 999);
         b.I32(R6 + 20, -5);
     }},
    {"data offset beyond the file", [](Bytes& b) { b.U32(R5 + 24, 0x7FFFFFF0); }},
    {"text without NUL", [](Bytes& b) { Fill(b, kTextBlock, kTextBlock + 8, 'A'); }},
    {"font name without NUL", [](Bytes& b) { Fill(b, kTextBlock + 8, kTextBlock + 12, 'F'); }},
    {"negative text length", [](Bytes& b) { b.I32(R0 + 20, -8); }},
    {"negative font length", [](Bytes& b) { b.I16(R0 + 4, -4); }},
    {"font block beyond the file", [](Bytes& b) { b.I16(R0 + 4, 30000); }},
    {"leader value count not a number", [](Bytes& b) { b.F32(R1 + 28, kNaN); }},
    {"negative leader value count", [](Bytes& b) { b.F32(R1 + 28, -1); }},
    {"negative leader text length", [](Bytes& b) { b.F32(R1 + 36, -4); }},
    {"leader text without NUL", [](Bytes& b) { Fill(b, kLeaderText, kLeaderText + 4, 'a'); }},
    {"image path without NUL", [](Bytes& b) { Fill(b, kImageBlock, kImageBlock + 8, 'p'); }},
    {"image path beyond the file", [](Bytes& b) { b.I32(R4 + 20, 100000); }},
};

TEST(NativeDrawingBadFile, EachDamageGivesAMessageAndChangesNothing)
{
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        Bytes file(0);
        file.data = SevenRecordFile();
        damage.apply(file);

        DrawingHeaderBlock header;
        // A marker: a reader that filled the header before it had checked the whole file would
        // overwrite the 7.
        header.otherFloorMode = 7;
        EntityList list;
        SnapPointList snapPoints;
        // The list and the snap points start with one element, so that a failed read which cleared
        // them would show as well as one which added to them.
        native_sample::AddTop(list, {EK_POINT, 0, 0, 1, 0, 0, {10, 20}, {1, 2}}, 0);
        snapPoints.RegisterEntity(*list.last());
        // The address is kept, not a copy: first and last both still equal to it mean the same
        // single record is there, not an equal one put in its place.
        const EntityRecord* before = list.first();
        const std::size_t pointsBefore = snapPoints.size();

        const NativeReadResult result = ReadNativeDrawing(file.data, header, list, snapPoints);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(list.first(), before);
        EXPECT_EQ(list.last(), before);
        EXPECT_EQ(snapPoints.size(), pointsBefore);
        EXPECT_EQ(header.otherFloorMode, 7);
    }
}

// The control for the damages above: if the fixture itself were refused, each of those cases would
// pass without its damage being noticed.
TEST(NativeDrawingBadFile, UndamagedFixtureReads)
{
    DrawingHeaderBlock header;
    EntityList list;
    SnapPointList snapPoints;
    EXPECT_TRUE(ReadNativeDrawing(SevenRecordFile(), header, list, snapPoints).ok);
}

// Records that all name one large block would otherwise be decoded into many
// copies of it: the blocks of a file may not add up to more than its size.
TEST(NativeDrawingBadFile, RecordsSharingOneBlockCannotMultiplyIt)
{
    constexpr std::size_t kRecords = 100, kValues = 32767;
    // Index end plus record table: 352 + 48 * 100 = 5152, where the one block of 4 * 32767 =
    // 131068 bytes starts. The file is 136220 bytes long, while its records together ask for
    // 13106800.
    const std::size_t data = 352 + 48 * kRecords;
    Bytes b(data + 4 * kValues);
    DefaultHeader(b, kRecords);
    for (std::size_t i = 0; i < kRecords; ++i)
        Record(b, 352 + 48 * i, EK_FREE_CURVE, 0, 0, 0, 0, 0, 0, 0, 0, kValues, data, {});
    const NativeDecodeResult decoded = DecodeNativeDrawing(b.data);
    EXPECT_FALSE(decoded.ok);
    EXPECT_TRUE(decoded.drawing.elements.empty());

    // The other 99 records become unused bytes between table and block, and 131068 is within the
    // file's size. So the refusal came from the sum, not from the block itself or its place.
    b.U32(348, 1);  // one record may use it
    EXPECT_TRUE(DecodeNativeDrawing(b.data).ok);
}

// A refused line is left out, and the element before it is not registered
// a second time in its place.
TEST(NativeDrawingBadFile, RefusedElementsAreLeftOutAndNotRegistered)
{
    EntityList original;
    native_sample::AddTop(original, {EK_POINT, 0, 0, 1, 0, 0, {10, 20}, {1, 2}}, 0);
    // The NaN coordinate gets this line refused on reading, and likewise the curve after it. The
    // writer has to let both through, or nothing would be left to refuse.
    native_sample::AddAsIs(original, {EK_LINE, 0, 0, 1, 0, 0, {10, 20, 11, 22}, {0, 0, kNaN, 0}}, 0);
    native_sample::AddAsIs(original, {EK_FREE_CURVE, 0, 0, 1, 0, 0, {}, {0, 0, kNaN, 5}}, 0);
    native_sample::AddTop(original, {EK_POINT, 0, 0, 1, 0, 0, {10, 20}, {3, 4}}, 0);
    const auto bytes = WriteNativeDrawing({}, original.first()).value();

    DrawingHeaderBlock header;
    EntityList list;
    SnapPointList snapPoints;
    const NativeReadResult result = ReadNativeDrawing(bytes, header, list, snapPoints);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.refusedElements, 2u);
    ASSERT_NE(list.first(), nullptr);
    // First linked straight to last means exactly two elements; the values then show that the
    // second is the point written after the refused ones.
    ASSERT_EQ(list.first()->next, list.last());
    EXPECT_EQ(list.last()->values, (std::vector<float>{3, 4}));

    // The same point registered once on its own gives the expected number of snap points. A reader
    // that registered the list's last element after each refusal would give the first point more
    // than that.
    EntityList single;
    SnapPointList singlePoints;
    native_sample::AddTop(single, {EK_POINT, 0, 0, 1, 0, 0, {10, 20}, {1, 2}}, 0);
    singlePoints.RegisterEntity(*single.first());
    EXPECT_EQ(snapPoints.PointsOf(list.first()).size(), singlePoints.PointsOf(single.first()).size());
}

// Opening a checked file hands every record added to the caller as it is
// added, a dimension's rebuilt parts too, and none of a refused element.
TEST(NativeDrawingBadFile, EveryRecordAddedIsHandedOnOnceInListOrder)
{
    EntityList original;
    native_sample::AddTop(original, {EK_POINT, 0, 0, 1, 0, 0, {10, 20}, {1, 2}}, 0);
    native_sample::AddAsIs(original, {EK_LINE, 0, 0, 1, 0, 0, {10, 20, 11, 22}, {0, 0, kNaN, 0}}, 0);
    native_sample::AddTop(original, native_sample::Dimension(), 0);
    native_sample::AddTop(original, {EK_POINT, 0, 0, 1, 0, 0, {10, 20}, {3, 4}}, 0);
    const auto bytes = WriteNativeDrawing({}, original.first()).value();

    EntityList list;
    SnapPointList snapPoints;
    std::vector<const EntityRecord*> handed;
    // The check runs on the bytes alone; the list is touched only in the append, which calls back
    // with each record. The addresses kept stay usable as long as the list holds the records.
    const std::size_t refused = AppendNativeDrawing(CheckNativeDrawing(bytes), list, snapPoints,
                                                    [&](EntityRecord& e) { handed.push_back(&e); });
    EXPECT_EQ(refused, 1u);
    std::vector<const EntityRecord*> inList;
    for (const EntityRecord* e = list.first(); e; e = e->next) inList.push_back(e);
    EXPECT_GT(inList.size(), 3u);  // the dimension brings its parts
    // Comparing addresses in order catches a record left out, handed on twice or handed on out of
    // turn.
    EXPECT_EQ(handed, inList);
}

// Floor and layer index the view's arrays: values out of range are brought
// into it. A kind the program does not know keeps its count, without values.
TEST(NativeDrawingBadFile, FieldsThatIndexArraysAreClamped)
{
    Bytes file(0);
    file.data = SevenRecordFile();
    // Each index is tried past both ends: floor 9 becomes 2 and -1 becomes 0, layer 300 becomes 19
    // and -3 becomes 0. The ranges kept are thus 0 to 2 and 0 to 19.
    file.I16(R6 + 8, 9);
    file.I16(R6 + 10, -3);
    file.I16(R5 + 8, -1);
    file.I16(R5 + 10, 300);
    file.I16(R4, 999);
    file.I32(R4 + 20, 7);
    const NativeDecodeResult decoded = DecodeNativeDrawing(file.data);
    ASSERT_TRUE(decoded.ok);
    const auto& e = decoded.drawing.elements;
    EXPECT_EQ(e[6].header.floor, 2);
    EXPECT_EQ(e[6].header.layer, 0);
    EXPECT_EQ(e[5].header.floor, 0);
    EXPECT_EQ(e[5].header.layer, 19);
    EXPECT_EQ(e[4].header.kind, 999);
    // For such an element valueCount is not the size of values: the count stays 7 over an empty
    // vector, so it must not be used as a bound for indexing.
    EXPECT_EQ(e[4].header.valueCount, 7);
    EXPECT_TRUE(e[4].values.empty());
}

}  // namespace
