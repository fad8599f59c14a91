// The drawing's own dialogs in the running program, answered as a user
// answers them: the layer display reaching the view, the document and the
// saved file; the module changing the drawing and the grid; the drawing
// information asked once at the first save; and a password protection that
// refuses edits until it is lifted with the password.
#include "started_app_fixture.h"

#include "app/grig_bar_dlg.h"
#include "dialogs/settings/init_set_dlg.h"
#include "dialogs/settings/layer_dlg.h"
#include "dialogs/settings/pass_cancel_dlg.h"
#include "dialogs/settings/plan_info_dlg.h"
#include "document/protection.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>

namespace {

// Each test arms the answer to a dialog before it triggers the command that opens it, because the
// command hands back control once the dialog is answered. The helpers below save, reopen and
// change the module the same way; the checks then read the view, the document and the scripted
// messages.
class DrawingDialogsAppTest : public StartedAppFixture {
protected:
    // Save As to `name` in the home folder, the information dialog cancelled
    // if it asks.
    std::string SaveAs(const char* name)
    {
        const std::string path = (Home() / name).string();
        // The path waits in the queue until the command opens the file dialog, so it has to be
        // there before the trigger.
        services_.QueueFileToSave(path);
        // The last two arguments mean that no counter is kept and that the dialog need not appear.
        // A drawing that has already been asked for its information is saved without it.
        AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); }, nullptr,
                                       false);
        Frame().CommandAction(kCmdFileSaveAs)->trigger();
        QCoreApplication::processEvents();
        return path;
    }
    // File New comes first, so that what the checks find afterwards was read from the file and is
    // not left over from the drawing just saved. Callers save right before, and no answer to a
    // save question is queued here.
    void Reopen(const std::string& path)
    {
        Frame().CommandAction(kCmdFileNew)->trigger();
        services_.QueueFileToOpen(path);
        Frame().CommandAction(kCmdFileOpen)->trigger();
    }
    void SetModule(const char* typed)
    {
        AnswerNextDialog<CInitSetDlg>([typed](CInitSetDlg& dialog) {
            dialog.ModuleField()->setText(typed);
            Press(dialog, "設　定");
        });
        // An ASSERT needs a function returning void, and its failure leaves this helper alone: the
        // calling test goes on.
        ASSERT_TRUE(Frame().SendCommand(kCmdModuleValue));
    }
    // A wall, added through the service every drawing tool's wall goes through.
    const EntityRecord* AddWall()
    {
        // The 4 that ends the header below is the count of these values and has to match them.
        const float values[] = {0, 0, 3640, 0};
        return Doc().AddEntity({EK_WALL, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, values, 150.0f);
    }
};

TEST_F(DrawingDialogsAppTest, LayerStatesReachTheViewTheDocumentAndTheFileAndCancelChangesNothing)
{
    const LayerDisplayStates before{View().m_layerStates, View().m_otherFloorMode};
    AnswerNextDialog<CLayerDlg>([](CLayerDlg& dialog) {
        // The boxes are numbered from 1 and the states from 0: ShowBox(2) belongs to
        // m_layerStates[1], NormalColourBox(15) to m_layerStates[14].
        dialog.ShowBox(2)->click();
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdLayerSettings));
    // The click was made in the dialog, so equality here shows that nothing is passed on before
    // the dialog is confirmed.
    EXPECT_EQ(LayerDisplayStates({View().m_layerStates, View().m_otherFloorMode}), before);
    EXPECT_FALSE(Doc().IsModified());

    // A new drawing shows every layer dimmed (1): layer ② is hidden, layer
    // ⑮ and the floor below take their own colours.
    AnswerNextDialog<CLayerDlg>([](CLayerDlg& dialog) {
        dialog.ShowBox(2)->click();
        dialog.NormalColourBox(15)->click();
        dialog.LowerFloorNormalColourBox()->click();
        Press(dialog, "設　定");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdLayerSettings));
    EXPECT_EQ(View().m_layerStates[1], 0);
    EXPECT_EQ(View().m_layerStates[14], 2);
    // Layer 3 was not touched and keeps the dimmed state.
    EXPECT_EQ(View().m_layerStates[2], 1);
    EXPECT_EQ(View().m_otherFloorMode, 2);
    // The length compared is that of the view's states; the document's flags must hold at least as
    // many.
    EXPECT_TRUE(
        std::equal(View().m_layerStates.begin(), View().m_layerStates.end(), Doc().m_layerFlags.begin()));
    EXPECT_EQ(Doc().m_otherFloorMode, 2);
    EXPECT_TRUE(Doc().IsModified());
    const LayerDisplayStates set{View().m_layerStates, View().m_otherFloorMode};

    Reopen(SaveAs("layers.qnd"));
    EXPECT_EQ(LayerDisplayStates({View().m_layerStates, View().m_otherFloorMode}), set);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(DrawingDialogsAppTest, AModuleChangeMarksTheDrawingRewritesItsRecordAndRefillsTheGrid)
{
    AnswerNextDialog<CInitSetDlg>([](CInitSetDlg& dialog) {
        EXPECT_EQ(dialog.ModuleField()->text(), "910");
        EXPECT_EQ(dialog.CurrentModuleField()->text(), "910");
        dialog.ModuleField()->setText("1000");
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdModuleValue));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(g_moduleSize, 910.0f);

    SetModule("1000");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(g_moduleSize, 1000.0f);
    // The module is kept in a record of its own at the head of the list, with the size in
    // values[2].
    ASSERT_EQ(Doc().m_entities.first()->kind, EK_MODULE);
    EXPECT_EQ(Doc().m_entities.first()->values[2], 1000.0f);
    EXPECT_EQ(Doc().m_settings.module, 1000.0f);
    QComboBox* grid = Frame().GridPitchBox()->Combo();
    // The pitches are fractions of the module, so the first entry shows the whole of the new one.
    EXPECT_EQ(grid->itemText(0), " 1000 / 1");
    EXPECT_EQ(grid->currentIndex(), 0);

    // One value below the default 910 and one above it. The second pass changes the drawing the
    // first one reopened and writes over the same file.
    for (const auto& [typed, module] : {std::pair{"500", 500.0f}, std::pair{"3000", 3000.0f}}) {
        SetModule(typed);
        Reopen(SaveAs("module.qnd"));
        EXPECT_EQ(g_moduleSize, module) << typed;
        EXPECT_EQ(Doc().m_entities.first()->values[2], module) << typed;
    }
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(DrawingDialogsAppTest, TheFirstSaveOfANewDrawingAsksForItsInformationOnce)
{
    // Both answers share this counter, so a dialog at either save is counted.
    auto asked = std::make_shared<int>(0);
    AnswerNextDialog<CPlanInfoDlg>(
        [](CPlanInfoDlg& dialog) {
            EXPECT_EQ(dialog.Field(&PlanInfoFields::drawingName)->text(), QString::fromUtf8("無　題"));
            EXPECT_EQ(dialog.Field(&PlanInfoFields::authorName)->text(), "");
            dialog.Field(&PlanInfoFields::drawingName)->setText(QString::fromUtf8("山田邸"));
            dialog.Field(&PlanInfoFields::authorName)->setText(QString::fromUtf8("設計室"));
            Press(dialog, "設　定");
        },
        asked);
    const std::string path = (Home() / "first.qnd").string();
    services_.QueueFileToSave(path);
    Frame().CommandAction(kCmdFileSaveAs)->trigger();
    // This answer is not required to be used. Were the second save to ask again, the dialog would
    // be rejected and the count would become 2.
    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& dialog) { dialog.reject(); }, asked, false);
    Frame().CommandAction(kCmdFileSave)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(*asked, 1);
    // The fields hold Unicode and the header CP932, so the expected text is converted before
    // comparing.
    EXPECT_EQ(Doc().m_header.drawingName, Utf8ToCp932("山田邸"));
    EXPECT_EQ(Doc().m_header.authorName, Utf8ToCp932("設計室"));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DrawingDialogsAppTest, APasswordProtectedDrawingRefusesEditsUntilThePasswordIsGiven)
{
    // The command is on in the menu and on the "レイヤー" toolbar.
    Frame().UpdateCommandUi();
    QAction* planInfo = Frame().CommandAction(kCmdPlanInfo);
    EXPECT_TRUE(planInfo->isEnabled());
    QWidget* button = nullptr;
    // widgetForAction gives null for a bar that does not hold the action, which the assertion
    // below turns into a failure.
    for (QToolBar* bar : Frame().findChildren<QToolBar*>())
        if (bar->windowTitle() == QString::fromUtf8("レイヤー")) button = bar->widgetForAction(planInfo);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());

    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& dialog) {
        dialog.ProtectionButton(kPasswordProtected)->click();
        dialog.Field(&PlanInfoFields::password)->setText("pw");
        Press(dialog, "設　定");
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Doc().m_protection, kPasswordProtected);
    Reopen(SaveAs("protected.qnd"));
    EXPECT_EQ(Doc().m_protection, kPasswordProtected);

    // Taken after the reopening, since the records are compared by address.
    const EntityRecord* last = Doc().m_entities.last();
    EXPECT_EQ(AddWall(), nullptr);
    EXPECT_EQ(Doc().m_entities.last(), last);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"この図面は、パスワードによって保護されています。"});

    auto passwordDialogs = std::make_shared<int>(0);
    AnswerNextDialog<CPlanInfoDlg>([passwordDialogs](CPlanInfoDlg& dialog) {
        dialog.ProtectionButton(kNotProtected)->click();
        // The password dialog opens while the button of the outer dialog is being pressed, so its
        // answer is armed in here, before that press.
        AnswerNextDialog<CPassCancelDlg>(
            [](CPassCancelDlg& password) {
                // The wrong try differs in case alone. The dialog stays open after it, and the
                // second try goes into the same one, which is why the count below is 1.
                password.PasswordField()->setText("PW");
                Press(password, "実　行");
                password.PasswordField()->setText("pw");
                Press(password, "実　行");
            },
            passwordDialogs);
        Press(dialog, "設　定");
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(*passwordDialogs, 1);
    EXPECT_EQ(Doc().m_protection, kNotProtected);
    // The messages add up over the test: the first is from the refused wall, the second from the
    // wrong password.
    EXPECT_EQ(services_.MessageTexts(),
              (std::vector<std::string>{"この図面は、パスワードによって保護されています。",
                                        kWrongPasswordMessage}));
    EXPECT_NE(AddWall(), nullptr);
}

}  // namespace
