// The numeric-entry boxes' behaviour over fake controls: the table against
// the frame's seeding, the exchange of the whole box, the ranges, what each
// control writes and when, the switches, and the font lists.
#include "dialogs/panels/operation_box_controller.h"

#include "model/global_settings.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Stands in for the window's controls with one map per property, keyed by control id. The tests
// write into the maps as the user would and read from them what the controller has set.
class FakeControls : public BoxControls {
public:
    std::string Text(int id) const override { return Get(texts, id); }
    void SetText(int id, const std::string& text) override { texts[id] = text; }
    bool Checked(int id) const override { return Get(checks, id); }
    void SetChecked(int id, bool checked) override { checks[id] = checked; }
    // An id never set answers -1, no selection. The default of an int would be 0 and would mean
    // the first entry.
    int Selection(int id) const override { return selections.count(id) ? selections.at(id) : -1; }
    void SetSelection(int id, int index) override { selections[id] = index; }
    void SetItems(int id, const std::vector<std::string>& list) override { items[id] = list; }
    void SetEnabled(int id, bool enabled) override { this->enabled[id] = enabled; }
    // Only records the refusal and does not put the text in force back into the field. A bad text
    // therefore stays in place until a test replaces it, which several tests below build on.
    void Refuse(int id, const std::string& message, const std::string& inForce) override
    {
        refusals.push_back({id, message, inForce});
    }

    std::map<int, std::string> texts;
    std::map<int, bool> checks;
    std::map<int, int> selections;
    std::map<int, std::vector<std::string>> items;
    std::map<int, bool> enabled;
    struct Refusal {
        int id;
        std::string message;
        std::string inForce;  // the text the field shows again
        bool operator==(const Refusal&) const = default;
    };
    std::vector<Refusal> refusals;

private:
    // Reads without inserting, so asking for an unknown control gives a default value and leaves
    // the maps that the tests compare whole unchanged.
    template <typename T>
    static T Get(const std::map<int, T>& map, int id)
    {
        const auto found = map.find(id);
        return found == map.end() ? T{} : found->second;
    }
};

class BoxControllerTest : public ::testing::Test {
protected:
    // The controller writes global settings, so they are put back to their start values before and
    // after each test.
    void SetUp() override { ApplySettingStartValues(); }
    void TearDown() override { ApplySettingStartValues(); }

    // A box of a kind as the frame makes it: seeded, opened, filled.
    OperationBoxController& Open(int kind, std::vector<std::string> fontFamilies = {})
    {
        // The kind's row supplies the member values taken from the current settings, so a test has
        // to change a setting before it opens the box. Opening a second box replaces the
        // controller, but controls_ keeps whatever the earlier boxes left in it.
        const OperationBoxKind* row = FindOperationBoxKind(kind);
        controller_ = std::make_unique<OperationBoxController>(*FindBoxLayout(kind), row->seed(), controls_);
        controller_->Open(fontFamilies);
        controller_->ValuesToControls();
        return *controller_;
    }
    // Types into a field and leaves it.
    void Type(int id, const std::string& text)
    {
        // The text alone triggers nothing; it is leaving the field that makes the controller read
        // the controls.
        controls_.texts[id] = text;
        controller_->OnLeave(id);
    }

    // Declared before the controller, which works on these controls, so that they are destroyed
    // after it.
    FakeControls controls_;
    std::unique_ptr<OperationBoxController> controller_;
};

TEST_F(BoxControllerTest, EveryBoxExchangesTheMembersTheFrameSeedsItWith)
{
    // Compares two tables that must agree for every box: the layout's fields and the list of
    // values the frame seeds the box with.
    for (int kind = 1; kind <= kOperationBoxKinds; ++kind) {
        SCOPED_TRACE(kind);
        const BoxLayout* layout = FindBoxLayout(kind);
        ASSERT_NE(layout, nullptr);
        const std::vector<BoxValue> members = FindOperationBoxKind(kind)->seed();
        std::set<int> used;
        for (const BoxField& field : layout->fields) {
            // A negative member number marks a field without a value in the box.
            if (field.member < 0) continue;
            ASSERT_LT(std::size_t(field.member), members.size()) << field.id;
            // insert() reports false for a number already present, so this catches two fields
            // sharing one member.
            EXPECT_TRUE(used.insert(field.member).second) << field.id;
            // A float member belongs to a float edit and to no other control. A mismatch would
            // make the controller read the wrong alternative of the variant.
            const bool isFloat = std::holds_alternative<float>(members[std::size_t(field.member)]);
            EXPECT_EQ(isFloat, field.control == BoxControl::FloatEdit) << field.id;
        }
        // As no member was used twice, equal counts mean that each seeded value has its field.
        EXPECT_EQ(used.size(), members.size());
        // Every field with a member is exchanged, and only fields of the box.
        for (const int id : layout->exchangeOrder) {
            const auto found = std::find_if(layout->fields.begin(), layout->fields.end(),
                                            [id](const BoxField& f) { return f.id == id; });
            ASSERT_NE(found, layout->fields.end()) << id;
            // Radios stay out of the exchange, which is why they can write even while another
            // field is bad.
            EXPECT_NE(found->control, BoxControl::Radio) << id;
        }
        // The other direction: a field with a member but no place in the exchange order would
        // never be read.
        for (const BoxField& field : layout->fields) {
            if (field.member < 0) continue;
            EXPECT_NE(std::find(layout->exchangeOrder.begin(), layout->exchangeOrder.end(), field.id),
                      layout->exchangeOrder.end())
                << field.id;
        }
    }
    // Box kinds run from 1 to 14, and the numbers on both sides have no layout.
    EXPECT_EQ(FindBoxLayout(0), nullptr);
    EXPECT_EQ(FindBoxLayout(15), nullptr);
}

TEST_F(BoxControllerTest, FieldsShowTheirSettingsInTheGeneralForm)
{
    // Both values are exact in binary and must appear without padding zeros, as 2.5 and 0.25.
    // Whole floats such as 910 below appear without a decimal point.
    g_moveScale = 2.5f;
    g_moveAngle = 0.25f;
    Open(10);
    EXPECT_EQ(controls_.texts[1170], "2.5");
    EXPECT_EQ(controls_.texts[1171], "0.25");
    g_polyVertexCount = 6;
    g_polyRadius = 910.0f;
    Open(8);
    EXPECT_EQ(controls_.texts[1157], "6");
    EXPECT_EQ(controls_.texts[1158], "910");
    g_dimDecimals = 2;
    g_endMarkKind = 3;
    Open(12);
    EXPECT_EQ(controls_.texts[1191], "2");
    // The list's index is the setting's value itself, so end mark 3 selects the last of the four
    // entries.
    EXPECT_EQ(controls_.selections[1433], 3);
    EXPECT_EQ(controls_.items[1433].size(), 4u);
    EXPECT_EQ(controls_.items[1433][1], " 黒　 丸");
}

TEST_F(BoxControllerTest, LeavingAFieldWritesItsSetting)
{
    // Each row names the box, the field, the text and the global it must reach. Several rows sit
    // on a limit that is still allowed, such as -360 and 360 for the arc and 10000 for the hatch
    // spacing. The hatch angle takes 720 and the dimension text size -1, so the limits of other
    // fields do not apply to them.
    const struct {
        int kind;
        int id;
        const char* text;
        float* setting;
        float value;
    } cases[] = {
        {1, 1126, "-455", &g_pointX, -455.0f},
        {1, 1127, "1820", &g_pointY, 1820.0f},
        {2, 1128, "0", &g_distance, 0.0f},
        {3, 1129, "45", &g_lineAngle, 45.0f},
        {3, 1130, "-910", &g_lineLength, -910.0f},
        {4, 1131, "75", &g_wideLineLeftGap, 75.0f},
        {4, 1132, "80", &g_wideLineRightGap, 80.0f},
        {5, 1138, "455", &g_radius, 455.0f},
        {6, 1142, "-360", &g_arcStartAngle, -360.0f},
        {6, 1143, "360", &g_arcEndAngle, 360.0f},
        {7, 1150, "1820", &g_boxWidth, 1820.0f},
        {7, 1152, "30", &g_shapeAngle, 30.0f},
        {8, 1158, "600", &g_polyRadius, 600.0f},
        {9, 1166, "50", &g_cornerDistance, 50.0f},
        {10, 1170, "0", &g_moveScale, 0.0f},
        {10, 1171, "45", &g_moveAngle, 45.0f},
        {11, 1173, "50", &g_hatchSpacingX, 50.0f},
        {11, 1174, "10000", &g_hatchSpacingY, 10000.0f},
        {11, 1175, "720", &g_hatchAngle, 720.0f},
        {12, 1190, "-1", &g_dimTextSize, -1.0f},
        {12, 1434, "250", &g_dimLeaderAbove, 250.0f},
        {12, 1435, "0", &g_dimLeaderBelow, 0.0f},
        {13, 1214, "15", &g_textAngle, 15.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The box is opened anew for each row, so its members start from the settings as the
        // earlier rows left them.
        Open(c.kind);
        Type(c.id, c.text);
        EXPECT_EQ(*c.setting, c.value);
        EXPECT_TRUE(controls_.refusals.empty());
    }
    // A text size sets height and width, from either text box.
    Open(14);
    Type(1219, "350");
    EXPECT_EQ(g_textHeight, 350.0f);
    EXPECT_EQ(g_textWidth, 350.0f);
    // Whole numbers.
    Open(8);
    // 24 vertices and, below, 4 decimals are the largest values these two fields accept.
    Type(1157, "24");
    EXPECT_EQ(g_polyVertexCount, 24);
    Open(12);
    Type(1191, "4");
    EXPECT_EQ(g_dimDecimals, 4);
}

TEST_F(BoxControllerTest, RangesRefuseTheFieldAndWriteNothing)
{
    // Most rows lie just outside a limit, such as 2 and 25 for the range 3 to 24, or 49.9 for a
    // minimum of 50. The last row is no number at all and gets the message without a range.
    const struct {
        int kind;
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {6, 1143, "400", "-360 から 360 までの数値を入力してください。"},
        {7, 1152, "400", "-360 から 360 までの数値を入力してください。"},
        {8, 1159, "-360.5", "-360 から 360 までの数値を入力してください。"},
        {8, 1157, "2", "3 から 24 までの整数を入力してください。"},
        {8, 1157, "25", "3 から 24 までの整数を入力してください。"},
        {10, 1171, "361", "-360 から 360 までの数値を入力してください。"},
        {11, 1173, "49.9", "50 から 10000 までの数値を入力してください。"},
        {11, 1174, "10000.5", "50 から 10000 までの数値を入力してください。"},
        {12, 1191, "5", "0 から 4 までの整数を入力してください。"},
        {12, 1191, "-1", "0 から 4 までの整数を入力してください。"},
        {13, 1213, "0", "0.001 から 999999 までの数値を入力してください。"},
        {14, 1219, "-5", "0.001 から 999999 までの数値を入力してください。"},
        {2, 1128, "12mm", "数値を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        ApplySettingStartValues();
        const float angle = g_arcEndAngle;
        const std::int16_t vertices = g_polyVertexCount;
        const std::int16_t decimals = g_dimDecimals;
        const float spacing = g_hatchSpacingX;
        const float textHeight = g_textHeight;
        Open(c.kind);
        // The fake controls live through all rows, so the earlier refusals are dropped before
        // exactly one is expected.
        controls_.refusals.clear();
        // Read before typing, because the refusal must hand back the value in force and not the
        // text just entered.
        const std::string shown = controls_.texts[c.id];  // the setting's value
        Type(c.id, c.text);
        ASSERT_EQ(controls_.refusals.size(), 1u);
        EXPECT_EQ(controls_.refusals[0], (FakeControls::Refusal{c.id, c.message, shown}));
        // All five settings are compared in every row, so a write to the wrong one of them would
        // show as well.
        EXPECT_EQ(g_arcEndAngle, angle);
        EXPECT_EQ(g_polyVertexCount, vertices);
        EXPECT_EQ(g_dimDecimals, decimals);
        EXPECT_EQ(g_hatchSpacingX, spacing);
        EXPECT_EQ(g_textHeight, textHeight);
    }
}

TEST_F(BoxControllerTest, OneBadFieldStopsTheWholeBoxUntilItIsMended)
{
    Open(6);
    Type(1143, "400");
    Type(1141, "700");  // the radius is left after the bad end angle
    // 700 is a valid radius, but leaving any field reads the whole box. The 400 still standing in
    // 1143 is therefore refused a second time, and the radius is not written.
    ASSERT_EQ(controls_.refusals.size(), 2u);
    // The first bad field in exchange order, with the value in force.
    EXPECT_EQ(controls_.refusals[1],
              (FakeControls::Refusal{1143, "-360 から 360 までの数値を入力してください。", "90"}));
    EXPECT_EQ(g_radius, 500.0f);
    EXPECT_EQ(g_arcEndAngle, 90.0f);
    // The check box writes nothing either; the radios write all the same.
    controls_.checks[1140] = false;
    // This press goes through the exchange and brings the third refusal, so g_radiusByMouse keeps
    // its 1.
    controller_->OnPress(1140);
    EXPECT_EQ(g_radiusByMouse, 1);
    controller_->OnPress(1148);
    EXPECT_EQ(g_arcDirection, 1);
    // Mended, the next field left writes its own value only.
    Type(1143, "270");
    EXPECT_EQ(g_arcEndAngle, 270.0f);
    // The radius field has shown 700 all along, but leaving the end angle writes the end angle
    // only. The 700 arrives when its own field is left.
    EXPECT_EQ(g_radius, 500.0f);
    Type(1141, "700");
    EXPECT_EQ(g_radius, 700.0f);
    // The three refusals are the two leaves and the check box. The radio and the two leaves after
    // the mending added none.
    EXPECT_EQ(controls_.refusals.size(), 3u);
}

TEST_F(BoxControllerTest, RadiosWriteAtOnceAndTickTheSettingWhenTheBoxOpens)
{
    // The radios stand for the values 0 to 3 in the order of their ids, so pattern 2 ticks 1178.
    // The whole map can be compared because this is the first box the test opens.
    g_hatchPattern = 2;
    Open(11);
    EXPECT_EQ(controls_.checks,
              (std::map<int, bool>{{1176, false}, {1177, false}, {1178, true}, {1179, false}}));
    controls_.texts[1173] = "1";  // a bad field does not stop a radio
    controller_->OnPress(1179);
    EXPECT_EQ(g_hatchPattern, 3);

    g_endMarkKind = 7;  // outside the radios: none ticked
    Open(14);
    EXPECT_EQ(
        controls_.checks[1215] || controls_.checks[1216] || controls_.checks[1217] || controls_.checks[1218],
        false);
    // The third radio of the group writes 2, which replaces the 7 that no radio stood for.
    controller_->OnPress(1217);
    EXPECT_EQ(g_endMarkKind, 2);

    g_wideLineMode = 1;
    Open(4);
    EXPECT_TRUE(controls_.checks[1135]);
    controller_->OnPress(1134);
    EXPECT_EQ(g_wideLineMode, 0);
}

TEST_F(BoxControllerTest, MouseChecksDisableTheFieldsTheMouseReplaces)
{
    // The vertex count 1157 is missing from the map compared below: the mouse does not replace it,
    // so the controller leaves its enabled state alone.
    g_shapeByMouse = 1;
    Open(8);
    EXPECT_EQ(controls_.enabled,
              (std::map<int, bool>{{1158, false}, {1159, false}, {1161, false}, {1162, false}}));
    // The fake does not toggle itself. The new state is set first, as a real check box has already
    // changed when its press is reported, and OnPress then reads it.
    controls_.checks[1156] = false;
    controller_->OnPress(1156);
    EXPECT_EQ(g_shapeByMouse, 0);
    EXPECT_TRUE(controls_.enabled[1158] && controls_.enabled[1159] && controls_.enabled[1161]);

    // Boxes 7 and 8 share g_shapeByMouse. The press above set it to 0, so this box opens with its
    // fields enabled.
    Open(7);  // the box box: everything but the check follows it
    for (const int id : {1150, 1151, 1152, 1153, 1154, 1155, 1455, 1459})
        EXPECT_TRUE(controls_.enabled[id]) << id;
    controls_.checks[1149] = true;
    controller_->OnPress(1149);
    EXPECT_EQ(g_shapeByMouse, 1);
    for (const int id : {1150, 1151, 1152, 1153, 1154, 1155, 1455, 1459})
        EXPECT_FALSE(controls_.enabled[id]) << id;

    // The circle and arc boxes share the switch.
    Open(6);
    EXPECT_FALSE(controls_.enabled[1147]);
    controls_.checks[1140] = false;
    controller_->OnPress(1140);
    EXPECT_EQ(g_radiusByMouse, 0);
    for (const int id : {1141, 1142, 1143, 1144, 1145, 1146, 1147, 1148})
        EXPECT_TRUE(controls_.enabled[id]) << id;
    // The press in the arc box cleared g_radiusByMouse, so the circle box opens unticked and with
    // its fields enabled.
    Open(5);
    EXPECT_FALSE(controls_.checks[1137]);
    EXPECT_TRUE(controls_.enabled[1138]);
    EXPECT_TRUE(controls_.enabled[1139]);
}

TEST_F(BoxControllerTest, CornerModesEnableTheDistanceAndWriteEvenBesideABadField)
{
    // Mode 0 needs no distance, so its field 1166 starts disabled; mode 1 enables it, and going
    // back to 0 disables it again.
    g_cornerMode = 0;
    Open(9);
    EXPECT_TRUE(controls_.checks[1163]);
    EXPECT_FALSE(controls_.enabled[1166]);
    EXPECT_FALSE(controls_.enabled[1169]);
    // Put in without leaving the field, so nothing has been refused when the radios are pressed.
    controls_.texts[1166] = "abc";
    controller_->OnPress(1164);
    EXPECT_EQ(g_cornerMode, 1);
    EXPECT_TRUE(controls_.enabled[1166]);
    controller_->OnPress(1165);
    EXPECT_EQ(g_cornerMode, 2);
    controller_->OnPress(1163);
    EXPECT_EQ(g_cornerMode, 0);
    EXPECT_FALSE(controls_.enabled[1166]);
    // The trim switches are exchanged: the bad distance stops them.
    controls_.checks[1167] = false;
    controller_->OnPress(1167);
    EXPECT_EQ(g_cornerTrimLine1, 1);
    controls_.texts[1166] = "25";
    // The same press with the same unticked box now writes, because the mended 25 lets the
    // exchange run to its end.
    controller_->OnPress(1167);
    EXPECT_EQ(g_cornerTrimLine1, 0);
}

TEST_F(BoxControllerTest, ListsWriteTheirEntry)
{
    g_boxRefPoint = 1;
    Open(7);
    // The list shows the reference point in force.
    EXPECT_EQ(controls_.selections[1455], 1);
    EXPECT_EQ(controls_.items[1455], (std::vector<std::string>{" 中心基準", " 左下基準"}));
    // The selection is set before OnSelect, which reads the index from the control and stores it
    // as the setting.
    controls_.selections[1455] = 0;
    controller_->OnSelect(1455);
    EXPECT_EQ(g_boxRefPoint, 0);

    Open(12);
    controls_.selections[1433] = 2;
    controller_->OnSelect(1433);
    EXPECT_EQ(g_endMarkKind, 2);
}

TEST_F(BoxControllerTest, TheFontListSelectsTheStoredFaceAndWritesTheChosenOne)
{
    // The stored name is in CP932 while the list holds UTF-8, so the face has to be converted to
    // be found. It is not among the two families passed to Open, yet the list must contain it and
    // select it.
    SetFontName(Utf8ToCp932("ＭＳゴシック"));
    Open(13, {"IPAGothic", "IPAMincho"});
    const std::vector<std::string>& names = controls_.items[1212];
    ASSERT_EQ(names.size(), g_textBoxFonts.size());
    ASSERT_GE(controls_.selections[1212], 0);
    EXPECT_EQ(names[std::size_t(controls_.selections[1212])], "ＭＳゴシック");

    // The families passed in come first in the list, so index 1 is IPAMincho.
    controls_.selections[1212] = 1;
    controller_->OnSelect(1212);
    EXPECT_EQ(g_fontName, "IPAMincho");
    // The leader-text box has its own table.
    Open(14, {"DejaVu Sans"});
    // Opening the leader-text box fills its own table and leaves the first one as it was, so both
    // fronts are checked.
    EXPECT_EQ(g_leaderTextBoxFonts.front(), "DejaVu Sans");
    EXPECT_EQ(g_textBoxFonts.front(), "IPAGothic");
    // A bad size stops the font too.
    controls_.texts[1219] = "x";
    controls_.selections[1220] = 0;
    controller_->OnSelect(1220);
    EXPECT_EQ(g_fontName, "IPAMincho");
    // A list without a selection changes nothing.
    controls_.texts[1219] = "300";
    controls_.selections[1220] = -1;
    controller_->OnSelect(1220);
    EXPECT_EQ(g_fontName, "IPAMincho");
}

TEST_F(BoxControllerTest, AFaceNameTakenFromTheListIsCutOnACharacterBoundary)
{
    // 46 single bytes and four kana of two bytes each make 54 bytes in CP932. The first kana would
    // end at byte 48 and no longer fits, so it is dropped whole and no lone lead byte stays at the
    // end.
    const std::string longName = std::string(46, 'a') + Utf8ToCp932("ゴシック");
    Open(13, {Cp932ToUtf8(longName)});
    controls_.selections[1212] = 0;
    controller_->OnSelect(1212);
    EXPECT_EQ(g_fontName, std::string(46, 'a'));
}

TEST_F(BoxControllerTest, GoingTakesTheControlsIntoTheMembersAndWritesNothing)
{
    Open(10);
    controls_.texts[1171] = "30";
    controls_.texts[1170] = "abc";
    // Takes over what can be read and passes over the rest without a refusal: 30 reaches its
    // member although the scale holds abc. The setting g_moveAngle keeps its 0, since only leaving
    // a field or pressing a control writes.
    controller_->ValuesFromControls();
    EXPECT_TRUE(controls_.refusals.empty());
    EXPECT_EQ(g_moveAngle, 0.0f);
    // The angle is member 0 although its id, 1171, follows that of the scale, so the member order
    // is not the order of the ids.
    EXPECT_EQ(std::get<float>(controller_->Members()[0]), 30.0f);
}

}  // namespace
