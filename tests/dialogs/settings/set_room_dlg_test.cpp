// The room presets dialog: swatch clicks and the room-type table editing the
// list at once, the palette's colour dialog, OK writing "roominfo" in list
// order or reporting why it could not, Cancel putting the list back, and an
// empty list.
#include "dialogs/settings/set_room_dlg.h"
#include "model/global_settings.h"
#include "platform/file_error_text.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes free of newline conversion. A file that cannot be opened gives an
// empty vector and no error.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SetRoomDlgTest : public ::testing::Test {
protected:
    // The folder must point to the temporary one before PresetsFile is called, since that path is
    // built from g_dataFolder at each call. Otherwise the defaults would be written into the real
    // data folder. The old list and folder are saved first so that TearDown can put them back.
    void SetUp() override
    {
        savedList_ = g_roomPresetList;
        savedFolder_ = g_dataFolder;
        g_dataFolder = temp_.Path();
        ASSERT_TRUE(WriteDefaultRoomPresetsFile(PresetsFile()));
        g_roomPresetList.FreeAll();
        ASSERT_TRUE(g_roomPresetList.Load(PresetsFile()));
        colours_.roomColours = kFirstRunRoomColours;
    }
    void TearDown() override
    {
        g_roomPresetList = savedList_;
        g_dataFolder = savedFolder_;
    }
    std::filesystem::path PresetsFile() const { return g_dataFolder / kRoomPresetsFileName; }

    // Press and release are separate points because a swatch is chosen only when both fall on it;
    // a test can pass two different ones to check that nothing happens.
    void Click(CSetRoomDlg& dialog, QPoint press, QPoint release)
    {
        SendMouse(*dialog.Swatches(), QEvent::MouseButtonPress, Qt::LeftButton, press);
        SendMouse(*dialog.Swatches(), QEvent::MouseButtonRelease, Qt::LeftButton, release);
    }

    TempFolder temp_;
    RoomPresetList savedList_;
    std::filesystem::path savedFolder_;
    RoomColourSettings colours_;
    ScriptedUserServices services_;
};

TEST_F(SetRoomDlgTest, SwatchPressAndReleaseOnTheSameSwatchSetTheShownPresetAtOnce)
{
    CSetRoomDlg dialog(colours_, services_);
    // A copy taken before the clicks, since they change the global list straight away.
    const std::vector<RoomPreset> before = g_roomPresetList.Presets();
    dialog.PresetList()->setCurrentRow(2);
    Click(dialog, dialog.ColourSwatchRect(5).center(), dialog.ColourSwatchRect(5).center());
    EXPECT_EQ(g_roomPresetList.At(2).colourIndex, 5);
    Click(dialog, dialog.PatternSwatchRect(3).center(), dialog.PatternSwatchRect(3).center());
    EXPECT_EQ(g_roomPresetList.At(2).fillPattern, 3);
    // Released on another swatch, or pressed on a swatch's frame line: nothing.
    Click(dialog, dialog.ColourSwatchRect(7).center(), dialog.ColourSwatchRect(8).center());
    Click(dialog, dialog.PatternSwatchRect(1).topLeft(), dialog.PatternSwatchRect(1).topLeft());
    EXPECT_EQ(g_roomPresetList.At(2).colourIndex, 5);
    EXPECT_EQ(g_roomPresetList.At(2).fillPattern, 3);
    // The whole preset is compared with its old value plus the two edits, which shows that the
    // clicks changed no other field. The check on preset 1 shows that its neighbour was left
    // alone.
    RoomPreset expected = before[2];
    expected.colourIndex = 5;
    expected.fillPattern = 3;
    EXPECT_EQ(g_roomPresetList.At(2), expected);
    EXPECT_EQ(g_roomPresetList.At(1), before[1]);
}

TEST_F(SetRoomDlgTest, TheRoomTypeComboFollowsItsTableAndTheLabelOptionsEditThePreset)
{
    CSetRoomDlg dialog(colours_, services_);
    // The stored room type is not the combo index: entries 0, 1, 2 and 3 stand for types 2, 3, 1
    // and 0.
    const std::int16_t types[] = {2, 3, 1, 0};
    for (int entry = 3; entry >= 0; --entry) {
        dialog.RoomTypeCombo()->setCurrentIndex(entry);
        // Qt sends activated for a choice by the user and not for setCurrentIndex, so the test has
        // to emit it.
        Q_EMIT dialog.RoomTypeCombo()->activated(entry);
        EXPECT_EQ(g_roomPresetList.At(0).roomType, types[entry]) << entry;
    }
    EXPECT_EQ(dialog.RoomTypeCombo()->itemText(2), QString::fromUtf8(" バルコニー タイプ"));
    dialog.SizeRadio(2)->click();
    EXPECT_EQ(g_roomPresetList.At(0).sizeMode, 2);
    const bool named = dialog.DrawNameCheck()->isChecked();
    dialog.DrawNameCheck()->click();
    EXPECT_EQ(g_roomPresetList.At(0).drawName, named ? 0 : 1);

    // Another preset shows its own values, its size mode the one radio marked.
    dialog.PresetList()->setCurrentRow(1);
    const RoomPreset& shown = g_roomPresetList.At(1);
    EXPECT_EQ(dialog.m_sample, shown);
    // Preset 0 was just set to size mode 2. Preset 1 must have another mode, or a radio left over
    // from preset 0 would look correct.
    ASSERT_NE(shown.sizeMode, 2);
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_EQ(dialog.SizeRadio(mode)->isChecked(), mode == shown.sizeMode);
    EXPECT_EQ(dialog.DrawNameCheck()->isChecked(), shown.drawName != 0);
}

TEST_F(SetRoomDlgTest, AChosenFontIsTheRoomNameFontAtOnceWhateverTheResult)
{
    const std::string before = g_fontName;
    // The families are set before the dialog is built, so that its combo lists them and can select
    // the current one.
    services_.SetFontFamilies({"Alpha Sans", "Beta Serif"});
    g_fontName = "Alpha Sans";
    CSetRoomDlg dialog(colours_, services_);
    EXPECT_EQ(dialog.FontCombo()->currentText(), "Alpha Sans");
    const int beta = dialog.FontCombo()->findText("Beta Serif");
    ASSERT_GE(beta, 0);
    dialog.FontCombo()->setCurrentIndex(beta);
    Q_EMIT dialog.FontCombo()->activated(beta);
    EXPECT_EQ(g_fontName, "Beta Serif");
    // Cancel puts the preset list back but not the font, which counts from the moment it is
    // chosen. The fixture does not save g_fontName, so the test restores it itself.
    dialog.reject();
    EXPECT_EQ(g_fontName, "Beta Serif");
    g_fontName = before;
}

TEST_F(SetRoomDlgTest, AMiddleDoubleClickEditsTheColourSwatchUnderItAndNothingElse)
{
    CSetRoomDlg dialog(colours_, services_);
    services_.QueueColour(0x00123456);
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonDblClick, Qt::MiddleButton,
              dialog.ColourSwatchRect(3).center());
    EXPECT_EQ(dialog.m_colours.roomColours[3], 0x00123456u);

    // This colour is a probe: had either of the next two double-clicks opened a colour dialog, it
    // would have been used up and the last check would fail.
    services_.QueueColour(0x00654321);
    const RoomColourSettings before = dialog.m_colours;
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonDblClick, Qt::MiddleButton,
              dialog.PatternSwatchRect(2).center());
    // Three pixels beyond the corner of swatch 27 lies outside that swatch, so there is no colour
    // to edit.
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonDblClick, Qt::MiddleButton,
              dialog.ColourSwatchRect(27).bottomRight() + QPoint(3, 3));
    EXPECT_EQ(dialog.m_colours.roomColours, before.roomColours);
    // The colour queued was not asked for: it goes to the next colour dialog.
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonDblClick, Qt::MiddleButton,
              dialog.ColourSwatchRect(0).center());
    EXPECT_EQ(dialog.m_colours.roomColours[0], 0x00654321u);
}

TEST_F(SetRoomDlgTest, OkWritesTheListInOrderAndCancelPutsItBackReadableFileOrNot)
{
    {
        CSetRoomDlg dialog(colours_, services_);
        // No row is selected here, and the click still edits preset 0, so the dialog opens with
        // the first preset current.
        Click(dialog, dialog.ColourSwatchRect(9).center(), dialog.ColourSwatchRect(9).center());
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(g_roomPresetList.At(0).colourIndex, 9);
    EXPECT_EQ(FileBytes(PresetsFile()), EncodeRoomPresets(g_roomPresetList.Presets()));

    // The second pass removes the file before the dialog opens. The list must still come back, so
    // Cancel has to rely on the presets as they were at opening and not on reading "roominfo"
    // again.
    for (bool fileReadable : {true, false}) {
        if (!fileReadable) std::filesystem::remove(PresetsFile());
        const std::vector<RoomPreset> opening = g_roomPresetList.Presets();
        CSetRoomDlg dialog(colours_, services_);
        Click(dialog, dialog.ColourSwatchRect(11).center(), dialog.ColourSwatchRect(11).center());
        dialog.SizeRadio(0)->click();
        dialog.reject();
        EXPECT_EQ(g_roomPresetList.Presets(), opening) << fileReadable;
    }
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(SetRoomDlgTest, AFailedWriteSaysWhyAndKeepsTheDialogOpen)
{
    // A directory in place of the file makes the write fail with EISDIR, the error code the
    // expected message is built from.
    std::filesystem::remove(PresetsFile());
    std::filesystem::create_directory(PresetsFile());
    bool keptOpen = false;
    AnswerNextDialog<CSetRoomDlg>([&keptOpen](CSetRoomDlg& dialog) {
        Press(dialog, "設　定");
        keptOpen = dialog.isVisible();
        // The dialog stayed open after the failed write, so it has to be cancelled for
        // RunSetRoomDlg to return.
        Press(dialog, "キャンセル");
    });
    RunSetRoomDlg(colours_, services_, nullptr);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{WriteFailureMessage(PresetsFile().string(), EISDIR)});
}

TEST_F(SetRoomDlgTest, OkKeepsAReadOnlyFileAndWritesThroughALink)
{
    namespace fs = std::filesystem;
    const std::vector<std::uint8_t> old = FileBytes(PresetsFile());
    // Nobody may write the file now, so OK must fail with EACCES and leave the old bytes in place,
    // not swap in a new file.
    fs::permissions(PresetsFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        // This dialog is destroyed without a cancel, so the colour index 9 stays in the global
        // list. The last check of the test relies on it, after the second dialog has written that
        // list out.
        CSetRoomDlg dialog(colours_, services_);
        Click(dialog, dialog.ColourSwatchRect(9).center(), dialog.ColourSwatchRect(9).center());
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(FileBytes(PresetsFile()), old);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{WriteFailureMessage(PresetsFile().string(), EACCES)});

    // "roominfo" a link to a file elsewhere: the link stays, its file is rewritten.
    const fs::path target = temp_.Path() / "elsewhere";
    // Owner write access is given back before the rename, because the file keeps its permissions
    // under its new name and is the one the link leads to.
    fs::permissions(PresetsFile(), fs::perms::owner_read | fs::perms::owner_write);
    fs::rename(PresetsFile(), target);
    fs::create_symlink(target, PresetsFile());
    CSetRoomDlg dialog(colours_, services_);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Writing a new file and renaming it over the path would replace the link. The test requires
    // that the link remains and that the target holds the new bytes.
    EXPECT_TRUE(fs::is_symlink(PresetsFile()));
    EXPECT_EQ(FileBytes(target), EncodeRoomPresets(g_roomPresetList.Presets()));
    EXPECT_EQ(g_roomPresetList.At(0).colourIndex, 9);
}

TEST_F(SetRoomDlgTest, AnEmptyListDisablesThePresetControlsAndThePaletteStillEdits)
{
    g_roomPresetList.FreeAll();
    CSetRoomDlg dialog(colours_, services_);
    EXPECT_FALSE(dialog.PresetList()->isEnabled());
    EXPECT_FALSE(dialog.RoomTypeCombo()->isEnabled());
    EXPECT_FALSE(dialog.SizeRadio(0)->isEnabled());
    // With no preset to edit, a click on a swatch must be harmless. The palette does not depend on
    // the list, so the double-click that follows still changes colour 4.
    Click(dialog, dialog.ColourSwatchRect(4).center(), dialog.ColourSwatchRect(4).center());
    services_.QueueColour(0x00ABCDEF);
    SendMouse(*dialog.Swatches(), QEvent::MouseButtonDblClick, Qt::MiddleButton,
              dialog.ColourSwatchRect(4).center());
    EXPECT_EQ(dialog.m_colours.roomColours[4], 0x00ABCDEFu);
    // An empty list is valid for OK: the dialog is accepted and the list stays empty, with no
    // default presets added.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(g_roomPresetList.Empty());
}

}  // namespace
