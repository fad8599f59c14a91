/*
 * Checks the binary room preset file against the code that writes, loads, edits and saves it. A
 * record takes 48 bytes: six 16-bit fields, two 4-byte numbers and a name field of 28 bytes. The
 * tests put a file into a temporary folder, through the default writer or as raw bytes, load it
 * into a local list or into the global one that SetRoomPreset changes, and compare fields or file
 * sizes. The global list outlives a test, so the fixture empties it after each.
 */
#include "formats/settings/room_presets_file.h"

#include "platform/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class RoomPresetsFile : public ::testing::Test {
protected:
    void SetUp() override { file_ = temp_.Path() / "roominfo"; }
    void TearDown() override { g_roomPresetList.FreeAll(); }

    // Takes the records from the defaults and starts again at the first when count goes past their
    // number: with 22 presets, record 22 repeats preset 0.
    std::vector<std::uint8_t> Records(std::size_t count)
    {
        std::vector<std::uint8_t> bytes;
        const auto presets = DefaultRoomPresets();
        for (std::size_t i = 0; i < count; ++i) EncodeRoomPreset(presets[i % presets.size()], bytes);
        return bytes;
    }

    TempFolder temp_;
    std::filesystem::path file_;
};

// Writer and loader are both held to DefaultRoomPresets(), while the bytes written by hand catch
// an error that the two would share.
TEST_F(RoomPresetsFile, DefaultFileHoldsTheTwentyTwoPresets)
{
    ASSERT_TRUE(WriteDefaultRoomPresetsFile(file_));
    const auto bytes = ReadBytes(file_);
    ASSERT_EQ(bytes.size(), 22u * 48u);

    // Preset 15, "ｸﾛｰｾﾞｯﾄ" in half-width katakana, by hand.
    const std::vector<std::uint8_t> preset15 = {
        0x0F, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00,  // index..type
        0x00, 0x00, 0x16, 0x45,                                                  // 2400.0f
        0x00, 0x00, 0x00, 0x00,                                                  // value 0
        0xB8, 0xDB, 0xB0, 0xBE, 0xDE, 0xAF, 0xC4, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Record n starts at n * 48, so preset 15 covers the bytes 720 to 767.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 15 * 48, bytes.begin() + 16 * 48), preset15);
    // Preset 0 "和室", colour 3, tatami room.
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[10], 3);
    // The name field starts at byte 20: two double-byte characters and the NUL.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 20, bytes.begin() + 25),
              (std::vector<std::uint8_t>{0x98, 0x61, 0x8E, 0xBA, 0x00}));

    ASSERT_TRUE(g_roomPresetList.Load(file_));
    ASSERT_EQ(g_roomPresetList.Count(), 22u);
    EXPECT_EQ(g_roomPresetList.Presets(), DefaultRoomPresets());
    EXPECT_EQ(Cp932ToUtf8(g_roomPresetList.At(20).name), "テラス");
    EXPECT_EQ(g_roomPresetList.At(20).roomType, 0);
}

TEST_F(RoomPresetsFile, ExistingFileIsNotReplacedByTheDefaults)
{
    WriteBytes(file_, Records(3));
    // The writer also succeeds when the file is already there, so only the size, 3 records and not
    // 22, shows that it was left alone.
    ASSERT_TRUE(WriteDefaultRoomPresetsFile(file_));
    EXPECT_EQ(ReadBytes(file_).size(), 3u * 48u);
}

TEST_F(RoomPresetsFile, LoadReadsWholeRecordsUpToOneThousand)
{
    struct Case {
        std::size_t bytes;
        std::size_t expected;
    };
    // 1005 records are cut to 1000; 116 bytes hold two records and a tail of 20 bytes that is
    // dropped; 47 bytes are one short of a record, yet Load succeeds with an empty list.
    for (const Case c : {Case{1005 * 48, 1000}, Case{2 * 48 + 20, 2}, Case{47, 0}}) {
        auto bytes = Records(1005);
        bytes.resize(c.bytes);
        WriteBytes(file_, bytes);
        RoomPresetList list;
        ASSERT_TRUE(list.Load(file_));
        EXPECT_EQ(list.Count(), c.expected) << c.bytes << " bytes";
    }
}

TEST_F(RoomPresetsFile, MissingFileLeavesTheListAsItWas)
{
    WriteBytes(file_, Records(3));
    RoomPresetList list;
    ASSERT_TRUE(list.Load(file_));
    // A Load that emptied the list before it had opened the file would lose the three presets
    // here.
    EXPECT_FALSE(list.Load(temp_.Path() / "none"));
    EXPECT_EQ(list.Count(), 3u);
}

TEST_F(RoomPresetsFile, LoadTerminatesNamesAndClampsIndices)
{
    // index, colour, fill, name flag, size mode, room type; then a name of 28
    // bytes without a NUL.
    auto record = [](const std::array<std::int16_t, 6>& fields) {
        std::vector<std::uint8_t> bytes(48, 'R');
        for (int i = 0; i < 6; ++i) {
            // Low byte first: -2 becomes 0xFE 0xFF.
            bytes[2 * i] = std::uint8_t(fields[i]);
            bytes[2 * i + 1] = std::uint8_t(std::uint16_t(fields[i]) >> 8);
        }
        return bytes;
    };
    auto bytes = record({7, 40, 9, -2, 5, 7});
    const auto second = record({8, -3, -1, 0, -1, -1});
    bytes.insert(bytes.end(), second.begin(), second.end());
    WriteBytes(file_, bytes);

    RoomPresetList list;
    ASSERT_TRUE(list.Load(file_));
    ASSERT_EQ(list.Count(), 2u);
    const RoomPreset& p = list.At(0);
    EXPECT_EQ(p.index, 7);
    EXPECT_EQ(p.colourIndex, 31);
    // A fill pattern of 9 falls back to 0, whereas colour 40 goes to its upper limit 31.
    EXPECT_EQ(p.fillPattern, 0);
    EXPECT_EQ(p.drawName, 1);
    EXPECT_EQ(p.sizeMode, 2);
    EXPECT_EQ(p.roomType, 3);
    EXPECT_EQ(p.name, std::string(27, 'R'));
    const RoomPreset& q = list.At(1);
    EXPECT_EQ(q.colourIndex, 0);
    EXPECT_EQ(q.fillPattern, 0);
    EXPECT_EQ(q.drawName, 0);
    EXPECT_EQ(q.sizeMode, 0);
    EXPECT_EQ(q.roomType, 0);
}

TEST_F(RoomPresetsFile, SetRoomPresetOverwritesOnlyExistingPresets)
{
    WriteBytes(file_, Records(22));
    ASSERT_TRUE(g_roomPresetList.Load(file_));
    RoomPreset changed = g_roomPresetList.At(4);
    changed.colourIndex = 9;

    EXPECT_FALSE(SetRoomPreset(22, changed));
    EXPECT_FALSE(SetRoomPreset(-1, changed));
    EXPECT_EQ(g_roomPresetList.Presets(), DefaultRoomPresets());
    EXPECT_TRUE(SetRoomPreset(4, changed));
    EXPECT_EQ(g_roomPresetList.At(4).colourIndex, 9);

    // With the list empty, index 0 is out of range too.
    g_roomPresetList.FreeAll();
    EXPECT_FALSE(SetRoomPreset(0, changed));
}

TEST_F(RoomPresetsFile, SaveRewritesTheFileAndAnEmptyListLeavesIt)
{
    WriteBytes(file_, Records(22));
    RoomPresetList list;
    ASSERT_TRUE(list.Load(file_));
    RoomPreset changed = list.At(1);
    changed.sizeMode = 2;
    list.Set(1, changed);
    // The result is an error value, false on success.
    ASSERT_FALSE(list.Save(file_));

    RoomPresetList reread;
    ASSERT_TRUE(reread.Load(file_));
    EXPECT_EQ(reread.Presets(), list.Presets());

    RoomPresetList().Save(file_);
    EXPECT_EQ(ReadBytes(file_).size(), 22u * 48u);
}

}  // namespace
