/*
 * Drives the room preset picker through its widgets and checks what each action leaves in
 * g_currentRoomPreset and g_roomPresetList. The current index selects one preset, whose drawName
 * and sizeMode appear in the check box and the three radio buttons, and a click on one of these
 * goes straight back into that preset. The tests that need a certain starting state set the
 * globals before Open, because the picker takes its first state from them.
 */
#include "picker_fixture.h"

#include "dialogs/panels/pop_room_dlg.h"
#include "platform/cp932.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

class RoomPickerTest : public PickerFixture {
protected:
    // Returns the first checked mode, or -1 when no radio button is checked, so a picker that
    // shows no size at all cannot match a preset whose sizeMode is 0, 1 or 2.
    static int CheckedSizeMode(const CPopRoomDlg& picker)
    {
        for (int mode = 0; mode < 3; ++mode)
            if (picker.SizeModeRadio(mode)->isChecked()) return mode;
        return -1;
    }
};

TEST_F(RoomPickerTest, ListsThePresetsAndShowsTheChosenOnesFlags)
{
    g_currentRoomPreset = 1;
    const CPopRoomDlg& picker = *Open<CPopRoomDlg>();
    ASSERT_EQ(picker.PresetList()->count(), int(g_roomPresetList.Count()));
    for (int row = 0; row < picker.PresetList()->count(); ++row)
        EXPECT_EQ(picker.PresetList()->item(row)->text().toStdString(),
                  Cp932ToUtf8(g_roomPresetList.At(std::size_t(row)).name));
    EXPECT_EQ(picker.PresetList()->currentRow(), 1);
    const RoomPreset& chosen = g_roomPresetList.At(1);
    EXPECT_EQ(picker.DrawNameCheck()->isChecked(), chosen.drawName != 0);
    EXPECT_EQ(CheckedSizeMode(picker), chosen.sizeMode);
    EXPECT_EQ(g_currentRoomPreset, 1);  // opening chose nothing
}

TEST_F(RoomPickerTest, EveryControlWritesAtOnce)
{
    CPopRoomDlg& picker = *Open<CPopRoomDlg>();
    // A copy, because the clicks below change the live list and the expected values must stay as
    // they were.
    const std::vector<RoomPreset> before = g_roomPresetList.Presets();

    picker.PresetList()->setCurrentRow(4);
    EXPECT_EQ(g_currentRoomPreset, 4);
    EXPECT_EQ(picker.DrawNameCheck()->isChecked(), before[4].drawName != 0);
    EXPECT_EQ(CheckedSizeMode(picker), before[4].sizeMode);

    picker.DrawNameCheck()->click();
    // One click toggles the box, so the stored flag is the opposite of the old one: any non-zero
    // value becomes 0, and 0 becomes 1.
    EXPECT_EQ(g_roomPresetList.At(4).drawName, before[4].drawName != 0 ? 0 : 1);
    // No mode follows itself, so from the second click on each one has to change the stored mode.
    for (int mode : {2, 0, 1}) {
        picker.SizeModeRadio(mode)->click();
        EXPECT_EQ(g_roomPresetList.At(4).sizeMode, mode);
    }
    // Only the chosen preset changed; choosing another shows its own flags.
    for (std::size_t n = 0; n < before.size(); ++n) {
        if (n != 4) {
            EXPECT_EQ(g_roomPresetList.At(n), before[n]) << n;
        }
    }
    picker.PresetList()->setCurrentRow(0);
    EXPECT_EQ(picker.DrawNameCheck()->isChecked(), before[0].drawName != 0);
    EXPECT_EQ(CheckedSizeMode(picker), before[0].sizeMode);
}

TEST_F(RoomPickerTest, SizeMode5ShowsNoSizeAndBecomes0)
{
    RoomPreset preset = g_roomPresetList.At(2);
    preset.sizeMode = 5;
    ASSERT_TRUE(SetRoomPreset(2, preset));
    g_currentRoomPreset = 2;
    const CPopRoomDlg& picker = *Open<CPopRoomDlg>();
    EXPECT_TRUE(picker.SizeModeRadio(0)->isChecked());
    EXPECT_EQ(picker.SizeModeRadio(0)->text(), QString("サイズ作図なし"));
    // Opening alone rewrites the stored 5 as 0; no control has been clicked.
    EXPECT_EQ(g_roomPresetList.At(2).sizeMode, 0);
}

// No presets (their file could not be written), or an index beyond them:
// an empty or unselected list, and no control changes anything.
TEST_F(RoomPickerTest, WithoutAChosenPresetNothingChanges)
{
    for (const bool emptyList : {true, false}) {
        if (emptyList) LoadRoomPresets({});
        g_currentRoomPreset = emptyList ? 0 : 40;
        const std::vector<RoomPreset> before = g_roomPresetList.Presets();
        CPopRoomDlg& picker = *Open<CPopRoomDlg>();
        EXPECT_EQ(picker.PresetList()->count(), int(before.size()));
        EXPECT_EQ(picker.PresetList()->currentRow(), -1);
        EXPECT_FALSE(picker.DrawNameCheck()->isEnabled());
        EXPECT_FALSE(picker.SizeModeRadio(2)->isEnabled());
        // click() does nothing on a disabled button, so RefreshPresetControls is also called
        // directly to exercise the case of no chosen preset.
        picker.DrawNameCheck()->click();
        picker.SizeModeRadio(2)->click();
        picker.RefreshPresetControls();
        EXPECT_EQ(g_roomPresetList.Presets(), before);
        EXPECT_EQ(g_currentRoomPreset, emptyList ? 0 : 40);
        delete &picker;
    }
}

}  // namespace
