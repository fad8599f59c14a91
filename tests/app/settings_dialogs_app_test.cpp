// The settings dialogs in the running program, run by their commands as a
// user runs them: the pens saved to the settings file and in force at once,
// a failed save that changes nothing and says why, and the pillar and wall
// settings reaching the globals and the open pillar picker.
#include "started_app_fixture.h"

#include "dialogs/colour_button.h"
#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/pen_combo_box.h"
#include "dialogs/settings/environ_set_dlg.h"
#include "dialogs/settings/init_pen_dlg.h"
#include "dialogs/settings/init_room_pen_dlg.h"
#include "dialogs/settings/init_setubi_dlg.h"
#include "dialogs/settings/initial_set_dlg.h"
#include "dialogs/settings/set_room_dlg.h"
#include "formats/settings/room_presets_file.h"
#include "formats/settings/settings_file.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/file_error_text.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include <fstream>
#include <iterator>

namespace {

// The row counts from zero on the member pen page. Its combo box sets g_equipPen, which the
// settings record keeps in memberPens[kEquipPenSlot], so the row and the slot must stay in step.
constexpr int kEquipRow = 5;

// A file that cannot be opened gives an empty vector and no error, so two equal results do not by
// themselves prove that the file exists.
std::vector<char> FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SettingsDialogsAppTest : public StartedAppFixture {
protected:
    std::filesystem::path SettingsPath() const { return g_dataFolder / kSettingsFileName; }

    // Pen 2 0.8 mm wide, the equipment printed with pen No.4, then "設定保存".
    void EditPens()
    {
        // The script is handed over before the command is sent, because the dialog is answered
        // while SendCommand is still running. Indexes count from zero: WidthField(1) is pen 2 and
        // ends in g_penWidths[1], and combo index 3 is pen No.4 and is stored as 3.
        AnswerNextDialog<CInitialSetDlg>([](CInitialSetDlg& dialog) {
            dialog.PenPage()->WidthField(1)->setText("0.8");
            dialog.Tabs()->setCurrentIndex(1);
            dialog.MemberPenPage()->PenCombo(kEquipRow)->setCurrentIndex(3);
            Press(dialog, "設定保存");
        });
        // A failed ASSERT here leaves only this helper, and the calling test goes on. The command
        // counts as handled even when the save fails, which the failed-save test relies on.
        ASSERT_TRUE(Frame().SendCommand(kCmdPenSettings));
    }
};

TEST_F(SettingsDialogsAppTest, SavedPensAreInTheFileAndInForceAndCancelAfterFactorySettingsChangesNothing)
{
    const auto fileBefore = FileBytes(SettingsPath());
    const auto widthsBefore = g_penWidths;
    // Only the global is changed, not the file. If the factory settings or a reload of the file
    // reached the globals in spite of the cancel, they would overwrite this 0.4.
    g_penWidths[0] = 0.4f;
    AnswerNextDialog<CInitialSetDlg>([](CInitialSetDlg& dialog) {
        Press(dialog, "出荷時設定");
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdPenSettings));
    EXPECT_EQ(FileBytes(SettingsPath()), fileBefore);
    EXPECT_EQ(g_penWidths[0], 0.4f);
    // The widths are put back before the second dialog, so that the 0.4 plays no part in the save
    // that follows.
    g_penWidths = widthsBefore;

    EditPens();
    EXPECT_EQ(g_penWidths[1], 0.8f);
    EXPECT_EQ(g_equipPen, 3);
    // The record starts with first-run values and the load writes over them, so the 0.8 and the 3
    // expected below must have come from the file.
    SettingsRecord stored = FirstRunSettingsRecord();
    ASSERT_TRUE(LoadSettingsFile(SettingsPath(), stored));
    EXPECT_EQ(stored.penWidths[1], 0.8f);
    EXPECT_EQ(stored.memberPens[kEquipPenSlot].pen, 3);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(SettingsDialogsAppTest, AShortFileWithAPenOutOfRangeReachesTheDialogCorrectedAndCompleted)
{
    SettingsRecord record = Doc().m_settings;
    // Pen 12 lies outside the valid range. The dialog is expected to show index 0 in its place,
    // not to refuse the file.
    record.memberPens[kEquipPenSlot].pen = 12;
    record.penWidths[0] = 0.45f;
    std::vector<std::uint8_t> bytes = EncodeSettingsRecord(record);
    // The cut keeps the 0.45 of penWidths[0] and drops the widths after it, so penWidths[1] has to
    // be filled from the document's settings.
    bytes.resize(304);  // up to the first pen width
    // Truncating removes the old, longer contents. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, before the command reads the file.
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const float documentWidth = Doc().m_settings.penWidths[1];
    AnswerNextDialog<CInitialSetDlg>([documentWidth](CInitialSetDlg& dialog) {
        EXPECT_EQ(dialog.m_settings.penWidths[0], 0.45f);
        EXPECT_EQ(dialog.m_settings.penWidths[1], documentWidth);
        dialog.Tabs()->setCurrentIndex(1);
        EXPECT_EQ(dialog.MemberPenPage()->PenCombo(kEquipRow)->currentIndex(), 0);
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdPenSettings));
}

TEST_F(SettingsDialogsAppTest, APenSaveThatFailsSaysWhyAndChangesNoPen)
{
    // A folder where the settings file was: it cannot be replaced.
    std::filesystem::remove(SettingsPath());
    std::filesystem::create_directory(SettingsPath());
    const auto widthsBefore = g_penWidths;
    const int equipPenBefore = g_equipPen;
    // The dialog asks for 0.8 and pen index 3 as before. Since the globals must keep their old
    // values, they may be set only after the file has been written.
    EditPens();
    EXPECT_EQ(g_penWidths, widthsBefore);
    EXPECT_EQ(g_equipPen, equipPenBefore);
    // Comparing the whole list also proves that the failure is reported once and that nothing else
    // is shown.
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{WriteFailureMessage(SettingsPath().string(), EISDIR)});
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
}

TEST_F(SettingsDialogsAppTest, PillarAndWallSettingsReachTheGlobalsAndTheOpenPillarPicker)
{
    Frame().OpenPopup(2);
    // The cast gives null both when no picker is open and when popup 2 is of another type, so the
    // check below covers both.
    auto* picker = qobject_cast<PopHashiraDlg*>(Frame().Popup(2));
    ASSERT_NE(picker, nullptr);
    const QImage pictureBefore = picker->KindButton(1)->icon().pixmap(124, 22).toImage();
    const COLORREF colourBefore = g_wallColour;

    // The queued colour answers the colour choice that the button click opens. A COLORREF holds
    // red in its low byte, so 0x000000FF is pure red. The cancelled dialog uses this one up, and
    // the second run needs its own.
    services_.QueueColour(0x000000FF);
    AnswerNextDialog<CEnvironSetDlg>([](CEnvironSetDlg& dialog) {
        dialog.WallColourButton()->click();
        dialog.WallWidthField()->setText("120");
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdPillarWallAttributes));
    EXPECT_EQ(g_wallColour, colourBefore);
    EXPECT_NE(g_wallWidth, 120.0f);

    services_.QueueColour(0x000000FF);
    AnswerNextDialog<CEnvironSetDlg>([](CEnvironSetDlg& dialog) {
        dialog.NameField(1)->setText(QString::fromUtf8("新柱"));
        dialog.WallColourButton()->click();
        dialog.WallWidthField()->setText("120");
        dialog.PillarSizeField()->setText("105");
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdPillarWallAttributes));
    // The dialog works with Unicode text while the global holds CP932 bytes, so the expected name
    // is converted before comparing.
    EXPECT_EQ(g_pillarNames[1], Utf8ToCp932("新柱"));
    EXPECT_EQ(g_wallColour, 0x000000FFu);
    EXPECT_EQ(g_wallWidth, 120.0f);
    EXPECT_EQ(g_pillarSize, 105.0f);
    // The picker was opened before the change and is still the same window, so a different icon
    // means that it was redrawn in place. Both pictures are taken at 124 x 22 so that only their
    // contents can differ.
    EXPECT_NE(picker->KindButton(1)->icon().pixmap(124, 22).toImage(), pictureBefore);
}

// A click on colour swatch `slot` gives it to the preset shown; a middle
// double-click then edits the palette slot.
void ChooseAndEditSwatch(CSetRoomDlg& dialog, int slot)
{
    // The middle double-click takes a colour from the services, so the caller must queue one
    // before the dialog opens.
    const QPoint swatch = dialog.ColourSwatchRect(slot).center();
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonPress, Qt::LeftButton, swatch);
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonRelease, Qt::LeftButton, swatch);
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonDblClick, Qt::MiddleButton, swatch);
}

TEST_F(SettingsDialogsAppTest, RoomPresetsAreWrittenOnOkAndThePaletteReachesTheDocumentWhateverTheResult)
{
    services_.QueueColour(0x00010203);
    AnswerNextDialog<CSetRoomDlg>([](CSetRoomDlg& dialog) {
        dialog.PresetList()->setCurrentRow(1);
        ChooseAndEditSwatch(dialog, 6);
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdRoomAttributes));
    EXPECT_EQ(g_roomPresetList.At(1).colourIndex, 6);
    EXPECT_EQ(Doc().m_settings.roomColours[6], 0x00010203u);
    const std::vector<char> written = FileBytes(g_dataFolder / kRoomPresetsFileName);
    const std::vector<std::uint8_t> expected = EncodeRoomPresets(g_roomPresetList.Presets());
    // The file is read as char and the encoder gives unsigned bytes, so the contents are copied to
    // the same type before comparing.
    EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), expected);

    const std::vector<RoomPreset> beforeCancel = g_roomPresetList.Presets();
    services_.QueueColour(0x00040506);
    // One gesture makes two changes with different fates. Cancel drops the preset's new colour
    // index 2, while the edited palette entry 2 stays in the document and the presets file is left
    // as it was.
    AnswerNextDialog<CSetRoomDlg>([](CSetRoomDlg& dialog) {
        ChooseAndEditSwatch(dialog, 2);
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdRoomAttributes));
    EXPECT_EQ(g_roomPresetList.Presets(), beforeCancel);
    EXPECT_EQ(Doc().m_settings.roomColours[2], 0x00040506u);
    EXPECT_EQ(FileBytes(g_dataFolder / kRoomPresetsFileName), written);
}

TEST_F(SettingsDialogsAppTest, EquipmentColoursChangeOnlyTheirBytesOfTheFileAndAFailedSaveKeepsThem)
{
    const std::vector<char> before = FileBytes(SettingsPath());
    // Both sizes are asserted so that the loop below can index the two buffers with the same
    // offset.
    ASSERT_EQ(before.size(), kSettingsRecordSize);
    services_.QueueColour(0x00345678);
    AnswerNextDialog<CInitSetubiDlg>([](CInitSetubiDlg& dialog) {
        dialog.ColourButton(11)->click();
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdEquipmentColours));
    const std::vector<char> after = FileBytes(SettingsPath());
    ASSERT_EQ(after.size(), kSettingsRecordSize);
    // Offsets 616 to 711 are exempt: 96 bytes, room for 24 four-byte colours. A difference
    // elsewhere means that the save rewrote settings that this dialog does not own.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < 616 || i >= 712) {
            ASSERT_EQ(after[i], before[i]) << "offset " << i;
        }
    SettingsRecord stored = FirstRunSettingsRecord();
    ASSERT_TRUE(LoadSettingsFile(SettingsPath(), stored));
    // Button 11 of the dialog corresponds to entry 5 of the second colour table.
    EXPECT_EQ(stored.equipColours2[5], 0x00345678u);

    std::filesystem::remove(SettingsPath());
    std::filesystem::create_directory(SettingsPath());
    AnswerNextDialog<CInitSetubiDlg>([](CInitSetubiDlg& dialog) {
        dialog.OnFactorySettings();
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdEquipmentColours));
    // Unlike the pens, the equipment colours take effect even though the save fails. The factory
    // colour replaces the 0x00345678 set above.
    EXPECT_EQ(g_equipPaintColour2[5], kFirstRunEquipColours2[5]);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{WriteFailureMessage(SettingsPath().string(), EISDIR)});
}

TEST_F(SettingsDialogsAppTest, PresetsPensAndEquipmentColoursOutlastARestartAndPillarNamesDoNot)
{
    AnswerNextDialog<CEnvironSetDlg>([](CEnvironSetDlg& dialog) {
        dialog.NameField(1)->setText(QString::fromUtf8("新柱"));
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdPillarWallAttributes));
    AnswerNextDialog<CSetRoomDlg>([](CSetRoomDlg& dialog) {
        const QPoint swatch = dialog.PatternSwatchRect(4).center();
        SendMouse(*dialog.Swatches(), QEvent::MouseButtonPress, Qt::LeftButton, swatch);
        SendMouse(*dialog.Swatches(), QEvent::MouseButtonRelease, Qt::LeftButton, swatch);
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdRoomAttributes));
    EditPens();
    services_.QueueColour(0x00345678);
    AnswerNextDialog<CInitSetubiDlg>([](CInitSetubiDlg& dialog) {
        dialog.ColourButton(11)->click();
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdEquipmentColours));

    // The globals outlive the application object. Without wiping them here, the checks after the
    // restart could pass on values left from the first run instead of values read from the files.
    app_.reset();
    g_penWidths.fill(0.0f);
    g_equipPen = 0;
    g_equipPaintColour2.fill(0);
    g_roomPresetList.FreeAll();
    ASSERT_TRUE(Start());
    EXPECT_EQ(g_penWidths[1], 0.8f);
    EXPECT_EQ(g_equipPen, 3);
    EXPECT_EQ(g_equipPaintColour2[5], 0x00345678u);
    ASSERT_FALSE(g_roomPresetList.Empty());
    EXPECT_EQ(g_roomPresetList.At(0).fillPattern, 4);
    // The pillar names are not wiped above, so finding the built-in name again shows that the
    // program itself put it back in place of the edited one.
    EXPECT_EQ(g_pillarNames[1], Utf8ToCp932("管柱"));
}

}  // namespace
