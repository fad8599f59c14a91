/*
 * Checks that the picker factory makes the right picker class for each kind number, and that the
 * main window opens, replaces and closes these pickers as tool commands arrive. The first fixture
 * binds the view's commands to a bare main window and installs the factory by hand, so a command
 * runs from the frame through the view to the factory. The second starts the whole program, which
 * has to install the factory itself.
 */
#include "dialogs/panels/picker_factory.h"

#include "app/app_fixture.h"
#include "app/frame_fixture.h"
#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/panels/pop_room_dlg.h"
#include "dialogs/panels/pop_setubi_dlg.h"
#include "dialogs/panels/pop_tategu_dlg.h"
#include "dialogs/panels/strairs_dlg.h"
#include "resources/command_ids.h"
#include "tools/tool_list.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <QPointer>

namespace {

class PickerFactoryTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Both are globals that outlast a test, so they are zeroed before the commands are bound
        // and again in TearDown; a kind left by one test would otherwise be there when the next
        // one starts.
        g_currentToolId = 0;
        g_pickerKind = 0;
        for (const CommandBinding& binding : frame_->GetView()->CommandBindings())
            frame_->BindCommand(binding);
        frame_->SetPickerFactory(MakePickerFactory(services_));
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        g_pickerKind = 0;
        g_currentToolId = 0;
    }
    const DrawingTools tools_;
};

TEST_F(PickerFactoryTest, EachToolCommandOpensItsPickerAndClosesTheLast)
{
    struct Case {
        int command;
        int kind;
        bool (*isItsPicker)(QWidget*);
    };
    const Case cases[] = {
        {kCmdToolRoomRect, 1, [](QWidget* w) { return qobject_cast<CPopRoomDlg*>(w) != nullptr; }},
        {kCmdToolPillar, 2, [](QWidget* w) { return qobject_cast<PopHashiraDlg*>(w) != nullptr; }},
        {kCmdToolFitting, 3, [](QWidget* w) { return qobject_cast<CPopTateguDlg*>(w) != nullptr; }},
        {kCmdToolStairs, 4, [](QWidget* w) { return qobject_cast<CStrairsDlg*>(w) != nullptr; }},
        {kCmdToolEquipment, 5, [](QWidget* w) { return qobject_cast<CPopSetubiDlg*>(w) != nullptr; }},
    };
    int lastKind = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(frame_->SendCommand(c.command));
        QWidget* picker = frame_->Popup(c.kind);
        ASSERT_NE(picker, nullptr) << c.kind;
        EXPECT_TRUE(c.isItsPicker(picker)) << c.kind;
        EXPECT_TRUE(picker->isVisible());
        // From the second case on, the picker before must be gone from its slot as soon as the
        // command returns, with no events processed in between.
        if (lastKind != 0) {
            EXPECT_EQ(frame_->Popup(lastKind), nullptr) << lastKind;
        }
        lastKind = c.kind;
    }
    ASSERT_TRUE(frame_->SendCommand(kCmdToolSelect));
    EXPECT_EQ(frame_->Popup(5), nullptr);
    // Kind 7 is none of the five kinds above, and the factory answers it with null.
    EXPECT_EQ(MakePickerFactory(services_)(7, frame_.get()), nullptr);
}

// The stairs picker's close box destroys it like any other's; the stairs
// command then opens a new one.
TEST_F(PickerFactoryTest, TheStairsPickerClosedByItsCloseBoxComesBackNew)
{
    ASSERT_TRUE(frame_->SendCommand(kCmdToolStairs));
    // The QPointer turns null only when the widget is destroyed, which tells a destroyed picker
    // from a hidden one.
    QPointer<QWidget> stairs = frame_->Popup(4);
    ASSERT_TRUE(stairs);
    stairs->close();
    // Deferred deletes wait for an event loop, so the test delivers them itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stairs.isNull());
    EXPECT_EQ(frame_->Popup(4), nullptr);
    ASSERT_TRUE(frame_->SendCommand(kCmdToolStairs));
    EXPECT_NE(frame_->Popup(4), nullptr);
}

using ProgramPickersTest = AppFixture;

TEST_F(ProgramPickersTest, TheProgramsMainWindowMakesThePickers)
{
    ASSERT_TRUE(Start());
    CMainFrame& frame = *app_->GetMainFrame();
    // This command leads to kind 1, as kCmdToolRoomRect does above.
    ASSERT_TRUE(frame.SendCommand(kCmdToolRoomLines));
    EXPECT_NE(qobject_cast<CPopRoomDlg*>(frame.Popup(1)), nullptr);
    ASSERT_TRUE(frame.SendCommand(kCmdToolSelect));
}

}  // namespace
