// The label rule of every room, and the area texts it is built from.
#include "formats/room_label.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(RoomLabelTest, EveryAttributeGivesTheLabelOfItsDrawNameAndSizeDigits)
{
    const std::string name = Utf8ToCp932("洋室");
    struct Row {
        std::int16_t attr;
        const char* label;
    };
    const Row rows[] = {
        // The size modes of the presets, without and with the name.
        {0, ""},
        {1, "4.5"},
        {2, "4.5帖"},
        {10, "洋室"},
        {11, "洋室4.5"},
        {12, "洋室4.5帖"},
        // Size digits above 2, which only a stored room holds: the number and 帖.
        {3, "4.5帖"},
        {9, "4.5帖"},
        {13, "洋室4.5帖"},
        {19, "洋室4.5帖"},
        // Any draw-name digit but 0 shows the name; the fill pattern counts not.
        {20, "洋室"},
        {91, "洋室4.5"},
        {100, ""},
        {612, "洋室4.5帖"},
        // Negative attributes by the digits of their magnitude, the extremes too.
        {-1, "4.5"},
        {-11, "洋室4.5"},
        {-12, "洋室4.5帖"},
        {-32768, "洋室4.5帖"},
        {32767, "洋室4.5帖"},
        {-32760, "洋室"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cp932ToUtf8(RoomLabelText(row.attr, name, "4.5")), row.label) << row.attr;
}

TEST(RoomLabelTest, APresetGivesItsRoomsTheAttributeOfItsFields)
{
    RoomPreset preset;
    preset.fillPattern = 3;
    preset.drawName = 1;
    preset.sizeMode = 2;
    EXPECT_EQ(RoomAttr(preset), 312);
    preset.drawName = 0;
    preset.sizeMode = 0;
    EXPECT_EQ(RoomAttr(preset), 300);
}

TEST(RoomLabelTest, AreasAreWrittenInSquareMetresAndInMatsWithoutTrailingZeros)
{
    // 3640 x 2730: 9.9372 m², 6.0 mats written 6; 4550 x 2730 gives 7.5.
    EXPECT_EQ(RoomAreaTextsOf(3640.0 * 2730.0).tatami, "6");
    EXPECT_FLOAT_EQ(RoomAreaTextsOf(3640.0 * 2730.0).squareMetres, 9.9372f);
    EXPECT_EQ(RoomAreaTextsOf(4550.0 * 2730.0).tatami, "7.5");
    EXPECT_EQ(RoomAreaTextsOf(10 * kTatamiArea).tatami, "10");
    EXPECT_EQ(RoomAreaTextsOf(0.0).tatami, "0");
    // A long name and a large area are kept whole.
    const std::string longName(40, 'n');
    const std::string mats = RoomAreaTextsOf(1e12).tatami;
    EXPECT_EQ(mats, "603791.8");
    EXPECT_EQ(RoomLabelText(12, longName, mats), longName + mats + kTatamiUnit);
}

}  // namespace
