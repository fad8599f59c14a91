/*
 * Pins the values that ApplySettingStartValues gives the global settings, and the lengths to which
 * SetPillarName and SetFontName cut their texts. The settings are globals, so a change made by one
 * test would carry over into the next; the fixture therefore applies the start values again before
 * each test. Scalars are compared through one table of name, actual and expected value, while
 * colour tables, pen widths and texts have tests of their own. Texts are held as CP932 bytes, so
 * the tests convert between that and the UTF-8 of their literals.
 */
#include "model/global_settings.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The settings file stores these fields at their exact widths.
static_assert(std::is_same_v<decltype(g_moduleSize), float>);
// The value table further down compares everything as double and would not notice a changed type,
// so the widths are held here and a mismatch stops the build.
static_assert(std::is_same_v<decltype(g_gridDivisor), std::int32_t>);
static_assert(std::is_same_v<decltype(g_snapEnabled), std::int16_t>);
static_assert(std::is_same_v<decltype(g_wallColour), COLORREF>);
static_assert(std::is_same_v<decltype(g_pickerX), std::int32_t>);
static_assert(std::is_same_v<decltype(g_polyVertexCount), std::int16_t>);
static_assert(std::is_same_v<decltype(g_partRefPointKind), std::int32_t>);

// Brings the settings to their start values before each test. A test may overwrite them without
// restoring anything.
class GlobalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The module size has to be in place first, because the start values of stairs, boxes,
        // text and other sizes are taken from it. Set after the call, it would leave them at
        // whatever module was there before.
        g_moduleSize = 910.0f;
        ApplySettingStartValues();
    }
};

// One row of the comparison. Both values are doubles so that floats, 16-bit and 32-bit integers
// and colours fit one table; each of these converts to double without loss, so an exact comparison
// is sound.
struct StartValue {
    const char* name;
    double actual;
    double expected;
};

// Builds a row from a setting and its expected value. The # operator turns the setting's
// identifier into the text that a failure prints, so the name cannot drift from the variable
// compared.
#define START_VALUE(setting, value)              \
    StartValue                                   \
    {                                            \
#setting, double(setting), double(value) \
    }

// The rows copy the settings when the table is built, which is after SetUp has applied the start
// values. A new scalar setting needs a row here to be covered.
TEST_F(GlobalSettingsTest, EveryScalarSettingTakesItsStartValue)
{
    const StartValue table[] = {
        START_VALUE(g_moduleSize, 910.0f),
        START_VALUE(g_gridDivisor, 1),
        // Pens and colours.
        START_VALUE(g_penIndex, 0),
        START_VALUE(g_lineStyle, 0),
        START_VALUE(g_penColour, 0),
        START_VALUE(g_snapEnabled, 1),
        START_VALUE(g_wallPen, 0),
        START_VALUE(g_tatamiPen, 0),
        START_VALUE(g_pillarPen, 0),
        START_VALUE(g_fittingPen, 0),
        START_VALUE(g_stairsPen, 0),
        START_VALUE(g_equipPen, 0),
        // Floor-plan members.
        START_VALUE(g_wallWidth, 150.0f),
        START_VALUE(g_wallColour, 0),
        START_VALUE(g_pillarSize, 150.0f),
        START_VALUE(g_pillarKind, 0),
        START_VALUE(g_stairsWidth, 910.0f),
        START_VALUE(g_stairsType, 0),
        START_VALUE(g_stairsSubtype, 0),
        START_VALUE(g_pickerItem, 0),
        START_VALUE(g_allowForWallThickness, 1),
        START_VALUE(g_fittingIndex, 0),
        START_VALUE(g_equipCategory, 0),
        START_VALUE(g_equipRefPoint, 0),
        START_VALUE(g_memberDefaultValue, 2400.0f),
        START_VALUE(g_equipDefaultValue, 500.0f),
        START_VALUE(g_currentRoomPreset, 0),
        START_VALUE(g_roomToolMode, 0),
        // Numeric-entry boxes.
        START_VALUE(g_pointX, 910.0f),
        START_VALUE(g_pointY, 910.0f),
        START_VALUE(g_distance, 910.0f),
        START_VALUE(g_lineAngle, 0.0f),
        START_VALUE(g_lineLength, 910.0f),
        START_VALUE(g_wideLineMode, 0),
        START_VALUE(g_wideLineCentre, 0),
        START_VALUE(g_wideLineLeftGap, 100.0f),
        START_VALUE(g_wideLineRightGap, 100.0f),
        START_VALUE(g_radius, 500.0f),
        START_VALUE(g_radiusByMouse, 1),
        START_VALUE(g_arcStartAngle, 0.0f),
        START_VALUE(g_arcEndAngle, 90.0f),
        START_VALUE(g_arcDirection, 0),
        START_VALUE(g_boxWidth, 910.0f),
        START_VALUE(g_boxHeight, 910.0f),
        START_VALUE(g_boxRefPoint, 0),
        START_VALUE(g_shapeAngle, 0.0f),
        START_VALUE(g_shapeByMouse, 1),
        START_VALUE(g_polyVertexCount, 3),
        START_VALUE(g_polyRadius, 910.0f),
        START_VALUE(g_cornerMode, 0),
        START_VALUE(g_cornerTrimLine1, 1),
        START_VALUE(g_cornerTrimLine2, 1),
        START_VALUE(g_cornerDistance, 100.0f),
        START_VALUE(g_moveScale, 1.0f),
        START_VALUE(g_moveAngle, 0.0f),
        START_VALUE(g_hatchPattern, 1),
        START_VALUE(g_hatchSpacingX, 100.0f),
        START_VALUE(g_hatchSpacingY, 100.0f),
        START_VALUE(g_hatchAngle, 0.0f),
        START_VALUE(g_endMarkKind, 0),
        START_VALUE(g_dimDecimals, 0),
        START_VALUE(g_dimTextSize, 200.0f),
        START_VALUE(g_dimLeaderAbove, 300.0f),
        START_VALUE(g_dimLeaderBelow, 100.0f),
        START_VALUE(g_textHeight, 910.0f),
        START_VALUE(g_textWidth, 910.0f),
        START_VALUE(g_textAngle, 0.0f),
        START_VALUE(g_textStyle, 0),
        START_VALUE(g_leaderTextStyle, 0),
        // Parts placement.
        START_VALUE(g_partScale, 1.0f),
        START_VALUE(g_partAngle, 0.0f),
        START_VALUE(g_partRefX, 0.0f),
        START_VALUE(g_partRefY, 0.0f),
        START_VALUE(g_partRefPointKind, 0),
        // Pickers, screen and modes.
        START_VALUE(g_pickerX, 40),
        START_VALUE(g_pickerY, 80),
        START_VALUE(g_pickerKind, 0),
        START_VALUE(g_generalToolIndex, 0),
        START_VALUE(g_generalToolMode, 0),
        START_VALUE(g_screenWidth, 1024),
        START_VALUE(g_displayWidth, 1024),
        START_VALUE(g_cadDrawingMode, 0),
        START_VALUE(g_areaTableShown, 0),
    };
    // EXPECT and not ASSERT, so one run reports every row that differs, each by its name.
    for (const StartValue& row : table) EXPECT_EQ(row.actual, row.expected) << row.name;
}

TEST_F(GlobalSettingsTest, TableSettingsTakeTheirStartValues)
{
    // A COLORREF keeps red in its low byte, so 0xFF0000 is blue and 0x0000FF is red. The last
    // entry, 0x4080C0, has red C0, green 80 and blue 40.
    EXPECT_EQ(g_penColours, (std::array<COLORREF, 8>{0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                                     0xFF00FF, 0x00FFFF, 0x4080C0}));
    // The f suffix matters: the elements are compared exactly, and 0.13 as a double is not the
    // same number as 0.13f.
    EXPECT_EQ(g_penWidths, (std::array<float, 8>{0.13f, 0.25f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f}));
    EXPECT_EQ(g_thickLineWidths, (std::array<float, 3>{0.4f, 0.9f, 1.2f}));
    EXPECT_EQ(g_customColours[0], 0x000000u);
    EXPECT_EQ(g_customColours[1], 0x101010u);
    // Greys rising by 0x10 in each channel per index: 15 * 0x10 = 0xF0. Only the first two entries
    // and this one are checked.
    EXPECT_EQ(g_customColours[15], 0xF0F0F0u);
    EXPECT_EQ(g_equipPaintColour1,
              (std::array<COLORREF, 12>{0xCCCCCC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x99CC66, 0xFFFFFF,
                                        0xFFFFFF, 0x00E100, 0x0000FF, 0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(g_equipPaintColour2,
              (std::array<COLORREF, 12>{0x666666, 0xFFFF00, 0x99CC66, 0xFFFFFF, 0xFFFF00, 0x99CC66, 0xFFFFFF,
                                        0xFFFFFF, 0x009900, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

TEST_F(GlobalSettingsTest, TextsStartAsCp932AndFoldersStartEmpty)
{
    // The position in this list is the pillar kind, so reordering the names would change which
    // kind each one belongs to.
    const std::array<std::string, 5> pillarNames = {"四角柱", "管柱", "円柱", "階段柱", "通し柱"};
    for (std::size_t kind = 0; kind < pillarNames.size(); ++kind)
        EXPECT_EQ(g_pillarNames[kind], Utf8ToCp932(pillarNames[kind])) << kind;
    // Spelled out as bytes, unlike the pillar names, so this check does not depend on Utf8ToCp932.
    // Six double-byte characters make 12 bytes.
    EXPECT_EQ(g_fontName, "\x82\x6c\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4e");  // ＭＳゴシック
    EXPECT_TRUE(g_dataFolder.empty());
    EXPECT_TRUE(g_partsFolder.empty());
}

// Dirties one setting of each sort, a folder, a name in a table, a colour in a table and a scalar,
// then applies the start values a second time. Folders must become empty again, not just keep what
// they had.
TEST_F(GlobalSettingsTest, StartValuesClearWhatARunLeftBehind)
{
    g_dataFolder = "/home/u/.local/share/PELLAR KOVA/Quendol2";
    g_pillarNames[2] = "x";
    g_penColours[3] = 0x123456;
    g_cadDrawingMode = 1;
    ApplySettingStartValues();
    EXPECT_TRUE(g_dataFolder.empty());
    EXPECT_EQ(g_pillarNames[2], Utf8ToCp932("円柱"));
    EXPECT_EQ(g_penColours[3], 0xFFFF00u);
    EXPECT_EQ(g_cadDrawingMode, 0);
}

TEST_F(GlobalSettingsTest, ModuleDerivedValuesKeepTheModuleOfStartUp)
{
    // The settings file changes the module after the start values are taken.
    g_moduleSize = 1000.0f;
    // These ten took a copy of the module size in SetUp, so they stay at 910 when it becomes 1000.
    // Reading the module afresh on use would break this.
    for (float value : {g_stairsWidth, g_pointX, g_pointY, g_distance, g_lineLength, g_boxWidth, g_boxHeight,
                        g_polyRadius, g_textHeight, g_textWidth})
        EXPECT_EQ(value, 910.0f);
}

TEST_F(GlobalSettingsTest, TextSettersCutOnACharacterBoundary)
{
    // A text and what is left of it after the setter, both in UTF-8 for readable failures. The
    // limit itself counts CP932 bytes: "a" and seven double-byte characters are 15 bytes, and a
    // plain cut at 14 would split the seventh, so only "a" and six remain, 13 bytes.
    struct Case {
        std::string utf8;
        std::string expectedUtf8;
    };
    // 14 bytes hold seven double-byte characters; an eighth one, or half of
    // it, must not get in.
    const Case pillarCases[] = {
        {"四角柱", "四角柱"},
        {"一二三四五六七", "一二三四五六七"},
        {"一二三四五六七八", "一二三四五六七"},
        {"a一二三四五六七", "a一二三四五六"},
        {"abcdefghijklmnop", "abcdefghijklmn"},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ"},  // single-byte katakana
    };
    for (const Case& c : pillarCases) {
        // Kind 4 is the last of the five. Each case overwrites the name left by the one before.
        SetPillarName(4, Utf8ToCp932(c.utf8));
        EXPECT_EQ(Cp932ToUtf8(g_pillarNames[4]), c.expectedUtf8) << c.utf8;
    }

    // The single-byte "a" puts each double-byte character at an odd offset. With all 24 the name
    // is 1 + 24 * 2 = 49 bytes long; dropping the last whole character gives 47.
    std::string longFace = "a";
    for (int i = 0; i < 24; ++i) longFace += "明";
    SetFontName(Utf8ToCp932(longFace));
    EXPECT_EQ(g_fontName.size(), 47u);  // "a" and 23 double-byte characters
    // The same character takes three bytes in UTF-8, so the expected text is the first 1 + 23 * 3
    // = 70 bytes.
    EXPECT_EQ(Cp932ToUtf8(g_fontName), longFace.substr(0, 1 + 23 * 3));
}

TEST_F(GlobalSettingsTest, PillarNameOfAnUnknownKindChangesNothing)
{
    const auto before = g_pillarNames;
    // The count is one past the last valid kind. The whole table is compared afterwards, so a name
    // written to some other kind would show as well.
    SetPillarName(kPillarKindCount, "x");
    EXPECT_EQ(g_pillarNames, before);
}

}  // namespace
