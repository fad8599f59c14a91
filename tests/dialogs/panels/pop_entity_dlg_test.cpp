// The general-tool picker in the main window: opened by "汎用機能" on the
// tool and mode chosen last, its buttons and list, its place on the screen,
// its pen combo after a drawing is read, its colour button, and its return
// after the close box and Esc.
#include "panel_fixture.h"

#include "dialogs/colour_button.h"
#include "dialogs/line_combo_box.h"
#include "dialogs/pen_combo_box.h"
#include "dialogs/settings/plan_info_dlg.h"
#include "support/dialog_script.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/tool_list.h"

#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using PopEntityDlgTest = PanelFixture;

// The list's texts from the top row down; an empty list gives an empty vector.
std::vector<QString> Rows(const QListWidget* list)
{
    std::vector<QString> rows;
    for (int row = 0; row < list->count(); ++row) rows.push_back(list->item(row)->text());
    return rows;
}

TEST_F(PopEntityDlgTest, TheCommandOpensThePickerOnTheToolAndModeChosenLast)
{
    const DrawingTools tools;
    // The globals stand for an earlier choice: tool kind 5 in its second mode. The tool id is 9
    // plus the kind, so 14 is expected below; the box kind is 14 too, but that number comes from
    // the mode and not from the tool id.
    g_generalToolIndex = 5;
    g_generalToolMode = 1;
    GeneralTools();
    CPopEntityDlg* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowTitle(), "汎用ツール");
    EXPECT_EQ(g_pickerKind, 8);
    EXPECT_EQ(g_currentToolId, 14);
    EXPECT_EQ(g_toolSubMode, 1);
    EXPECT_TRUE(picker->ToolButton(5)->isChecked());
    EXPECT_EQ(Rows(picker->ModeList()), (std::vector<QString>{"任意文字", "指示線付き"}));
    EXPECT_EQ(picker->ModeList()->currentRow(), 1);
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 14);
    // The command's own prompt comes last, and its menu item is marked.
    EXPECT_EQ(Prompt(), "汎用ツールによる作図処理を行います。");
    EXPECT_TRUE(frame_->CommandAction(kCmdToolGeneral)->isChecked());

    // A button: its tool in mode 0, row 0 selected, with its prompt and box.
    picker->ToolButton(1)->click();
    // Kind 1 gives tool 10. Its mode 0 has no box, so the bar that showed box 14 has to disappear.
    EXPECT_EQ(g_currentToolId, 10);
    EXPECT_EQ(g_toolSubMode, 0);
    EXPECT_EQ(picker->ModeList()->count(), 9);
    EXPECT_EQ(picker->ModeList()->currentRow(), 0);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Prompt(), "直線を作図します。始端を指示して下さい。");
    picker->ModeList()->setCurrentRow(3);
    EXPECT_EQ(g_toolSubMode, 3);
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 2);
    EXPECT_EQ(Prompt(), "平行基準線を指示して下さい。");
    picker->ModeList()->setCurrentRow(8);
    EXPECT_EQ(Prompt(), "接線を作図します。円または点を指示して下さい。");
    // The button of the current tool starts it again in mode 0.
    picker->ToolButton(1)->click();
    EXPECT_EQ(g_toolSubMode, 0);
    EXPECT_EQ(picker->ModeList()->currentRow(), 0);

    // Another tool's command closes the picker and its box; coming back
    // restores tool and mode.
    picker->ModeList()->setCurrentRow(4);
    ASSERT_TRUE(frame_->SendCommand(kCmdToolSelect));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_FALSE(BarShown());
    GeneralTools();
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(g_currentToolId, 10);
    EXPECT_EQ(g_toolSubMode, 4);
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 3);
}

// Walks the whole mode table and compares the picker, the shared tool state, the bar and the
// prompt with each entry. The expected texts come from the same table, so this proves that the
// table is followed, not that its wording is right; the test above has some prompts written out.
TEST_F(PopEntityDlgTest, EveryToolAndModeShowsItsBoxAndPrompt)
{
    const DrawingTools tools;
    GeneralTools();
    CPopEntityDlg* picker = Picker();
    for (int kind = 0; kind < kGeneralToolKinds; ++kind) {
        picker->ToolButton(kind)->click();
        const auto modes = GeneralToolModes(kind);
        ASSERT_EQ(picker->ModeList()->count(), int(modes.size())) << kind;
        for (std::size_t row = 0; row < modes.size(); ++row) {
            SCOPED_TRACE(modes[row].name);
            // The click on the tool button has already selected row 0, and selecting the current
            // row again would signal nothing. Row 0 therefore checks what the click alone has set.
            if (row > 0) picker->ModeList()->setCurrentRow(int(row));
            EXPECT_EQ(picker->ModeList()->item(int(row))->text(), QString::fromUtf8(modes[row].name));
            EXPECT_EQ(g_currentToolId, 9 + kind);
            EXPECT_EQ(g_toolSubMode, int(row));
            EXPECT_EQ(frame_->CurrentOperationBoxKind(), modes[row].boxKind);
            EXPECT_EQ(BarShown(), modes[row].boxKind != 0);
            EXPECT_EQ(Prompt(), QString::fromUtf8(modes[row].prompt));
        }
    }
}

// The two ways of closing differ. The close box destroys the picker, and the command then makes a
// new one; Esc only hides it, and the command shows the same object again.
TEST_F(PopEntityDlgTest, ThePickerComesBackAfterItsCloseBoxAndEsc)
{
    const DrawingTools tools;
    GeneralTools();
    QPointer<CPopEntityDlg> first = Picker();
    first->ToolButton(3)->click();
    ASSERT_TRUE(BarShown());
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(frame_->Popup(8), nullptr);
    EXPECT_FALSE(BarShown());        // the box goes with the picker
    EXPECT_EQ(g_currentToolId, 12);  // the tool stays
    EXPECT_EQ(g_pickerKind, 8);
    // g_pickerKind is still 8 here, so the command must open a picker even though the kind does
    // not change. Tool 12 is kind 3, whose first mode brings box 5 back.
    GeneralTools();
    ASSERT_NE(Picker(), nullptr);
    EXPECT_TRUE(Picker()->isVisible());
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 5);

    QPointer<CPopEntityDlg> second = Picker();
    Activate(second);
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(second->isVisible());
    ASSERT_FALSE(second.isNull());
    GeneralTools();
    // The same pointer as before Esc: the hidden picker is used again, not replaced.
    EXPECT_EQ(Picker(), second.data());
    EXPECT_TRUE(second->isVisible());
    // Enter does nothing.
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(PopEntityDlgTest, ThePickerOpensAtTheRememberedPlaceAndRemembersMoves)
{
    // A remembered x beyond the screen width in the settings is not pulled back to the edge but
    // replaced: 1500 is more than 1024, so the picker opens at x 100, while y keeps its 120.
    g_screenWidth = 1024;
    g_pickerX = 1500;
    g_pickerY = 120;
    GeneralTools();
    EXPECT_EQ(Picker()->geometry().topLeft(), QPoint(100, 120));
    EXPECT_EQ(g_pickerX, 1500);  // the opening's own move is not remembered
    Picker()->move(300, 200);
    // move() places the window with its frame and geometry() leaves the frame out, so the
    // remembered values are compared with the geometry and not with 300 and 200.
    EXPECT_EQ(g_pickerX, Picker()->geometry().x());
    EXPECT_EQ(g_pickerY, Picker()->geometry().y());

    // A place on the screen's edge (the screen is narrower than the width
    // the settings name) is taken as it is, and the picker kept on the screen.
    ASSERT_TRUE(frame_->SendCommand(kCmdToolSelect));
    // Exactly 1024 is not beyond the width, so the fallback to 100 does not apply. The picker is
    // pushed back until its right edge meets the screen's, and the remembered x still stays 1024.
    g_pickerX = 1024;
    GeneralTools();
    const QRect screen = Picker()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(Picker()->geometry()));
    EXPECT_EQ(Picker()->geometry().right(), screen.right());
    EXPECT_EQ(g_pickerX, 1024);
}

TEST_F(PopEntityDlgTest, LineStylePenAndSnapAreTakenAtOnce)
{
    GeneralTools();
    CPopEntityDlg* picker = Picker();
    ASSERT_EQ(picker->LineCombo()->count(), 8);
    EXPECT_EQ(picker->LineCombo()->ItemCode(1), 2);
    EXPECT_EQ(picker->PenCombo()->count(), 8);
    EXPECT_EQ(picker->PenCombo()->currentIndex(), 0);
    picker->LineCombo()->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user. The
    // test sends it by hand, here and for the pen combo, so that the picker takes the new row.
    Q_EMIT picker->LineCombo()->activated(1);
    picker->PenCombo()->setCurrentIndex(2);
    Q_EMIT picker->PenCombo()->activated(2);
    // Row 2 of the pen combo gives pen code 12. The pen's colour must reach both the shared state
    // and the swatch.
    EXPECT_EQ(CurrentPenCode(), 12);
    EXPECT_EQ(g_penColour, g_penColours[2]);
    EXPECT_EQ(picker->Swatch()->Colour(), g_penColours[2]);
    EXPECT_TRUE(picker->SnapSwitch()->isChecked());
    picker->SnapSwitch()->click();
    EXPECT_EQ(g_snapEnabled, 0);
}

TEST_F(PopEntityDlgTest, TheColourButtonRecoloursTheCurrentPenOnly)
{
    g_penIndex = 3;
    GeneralTools();
    CPopEntityDlg* picker = Picker();
    const auto before = g_penColours;
    // One colour is queued for one click. The second click further down finds no answer waiting,
    // which counts as Cancel.
    services_.QueueColour(RGB(10, 20, 30));
    picker->Swatch()->click();
    EXPECT_EQ(g_penColour, RGB(10, 20, 30));
    EXPECT_EQ(picker->Swatch()->Colour(), RGB(10, 20, 30));
    // Pen 3 takes the new colour and the other pens keep theirs. The combo's rows follow the pen
    // numbers, so each row is compared with the pen of the same index.
    for (std::size_t pen = 0; pen < kPenCount; ++pen) {
        EXPECT_EQ(g_penColours[pen], pen == 3 ? RGB(10, 20, 30) : before[pen]) << pen;
        EXPECT_EQ(picker->PenCombo()->ItemColour(int(pen)), g_penColours[pen]) << pen;
    }
    EXPECT_EQ(picker->PenCombo()->currentIndex(), 3);
    // Cancel changes nothing.
    picker->Swatch()->click();
    EXPECT_EQ(g_penColour, RGB(10, 20, 30));
}

TEST_F(PopEntityDlgTest, AfterADrawingIsReadThePenComboShowsItsColours)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path file = folder.filePath("pens.qnd").toStdString();
    const std::int16_t codes[] = {10, 20, 11, 21};
    const float values[] = {0, 0, 1000, 0};
    document_->m_entities.AddEntity({EK_LINE, 0, 0, 2, 0, 0, 4}, codes, RGB(9, 9, 9), values);
    // Saving brings up the plan information dialog, so its answer has to be set up before the
    // call. Rejecting it does not stop the save, which still returns true.
    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });
    ASSERT_TRUE(document_->OnSaveDocument(file));

    g_penIndex = 2;
    GeneralTools();
    CPopEntityDlg* picker = Picker();
    // Gives pen 2 a colour that differs from the line's in the file, so that RGB(9, 9, 9) below
    // can only come from reading the drawing. A direct change of g_penColours needs
    // RefreshPenCombo before the picker shows it.
    g_penColours[2] = RGB(200, 0, 0);
    picker->RefreshPenCombo();
    ASSERT_EQ(picker->Swatch()->Colour(), RGB(200, 0, 0));
    ASSERT_TRUE(document_->OnOpenDocument(file));
    // The picker stays open while the drawing is read, and nobody calls RefreshPenCombo this time.
    // The row, the swatch and the current colour must all follow, with pen 2 still selected.
    EXPECT_EQ(picker->PenCombo()->ItemColour(2), RGB(9, 9, 9));
    EXPECT_EQ(picker->PenCombo()->currentIndex(), 2);
    EXPECT_EQ(picker->Swatch()->Colour(), RGB(9, 9, 9));
    EXPECT_EQ(g_penColour, RGB(9, 9, 9));

    // Without the picker, reading a drawing reaches no picker.
    ASSERT_TRUE(frame_->SendCommand(kCmdToolSelect));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The document's callback must be empty once the picker is destroyed, or the new drawing on
    // the next line would call into a deleted widget.
    EXPECT_FALSE(document_->Neighbours().penColoursChanged);
    EXPECT_TRUE(document_->OnNewDocument());
}

}  // namespace
