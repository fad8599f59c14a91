/*
 * Checks how the main window ties commands, tool bars, status panes, keys and pickers together.
 * Most tests here get a new window and document from the fixture, and bind the commands or install
 * the factories they need before sending anything. A command then goes from an action, a key or
 * SendCommand to its bound handler, while its update function decides whether it is enabled and
 * checked. The tool, picker and grid settings are globals that outlive the window, so several
 * tests set them first and put values back at the end.
 */
#include "frame_fixture.h"
#include "placed_commands.h"

#include "app/frame_status_bar.h"
#include "app/grig_bar_dlg.h"
#include "app/msg_operate_dlg.h"
#include "app/operation_bar.h"
#include "app/qt_translations.h"
#include "dialogs/panels/pop_entity_dlg.h"
#include "model/global_settings.h"
#include "resources/accelerators.h"
#include "resources/command_texts.h"
#include "resources/main_menu.h"
#include "resources/toolbars.h"
#include "support/test_artefacts.h"
#include "tools/tool_list.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include <set>

namespace {

// Searches the whole widget tree, not just direct children, and returns the first bar with exactly
// this title. The result is null when no bar matches.
QToolBar* ToolBarTitled(QMainWindow& window, const QString& title)
{
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        if (bar->windowTitle() == title) return bar;
    return nullptr;
}

using MainFrameTest = FrameFixture;

TEST_F(MainFrameTest, FourToolBarsDockedAsTheWindowStartsAndSevenStatusPanes)
{
    // A firstCommand of 0 marks a bar whose first action is not compared, as for the message bar,
    // which is checked by the widget it contains instead.
    struct Bar {
        const char* title;
        Qt::ToolBarArea area;
        int firstCommand;
    };
    const Bar bars[] = {
        {"標準", Qt::TopToolBarArea, kCmdFileNew},
        {"グリッド", Qt::TopToolBarArea, kCmdGrid},
        {"メッセージ", Qt::BottomToolBarArea, 0},
        {"レイヤー", Qt::BottomToolBarArea, kCmdPlanInfo},
    };
    for (const Bar& bar : bars) {
        QToolBar* toolBar = ToolBarTitled(*frame_, bar.title);
        // Ends the test on a missing bar, because the lines below dereference the pointer, and so
        // do the two lookups by title after the loop.
        ASSERT_NE(toolBar, nullptr) << bar.title;
        EXPECT_EQ(frame_->toolBarArea(toolBar), bar.area) << bar.title;
        EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas) << bar.title;
        if (bar.firstCommand) {
            EXPECT_EQ(toolBar->actions().front(), frame_->CommandAction(bar.firstCommand));
        }
    }
    // Unlike the four bars above, the operation bar may not be docked at the left or right side.
    EXPECT_EQ(frame_->GetOperationBar()->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_TRUE(ToolBarTitled(*frame_, "メッセージ")->isAncestorOf(frame_->MessageWindow()));
    EXPECT_TRUE(ToolBarTitled(*frame_, "グリッド")->isAncestorOf(frame_->GridPitchBox()));

    // The message pane and six indicators.
    EXPECT_EQ(frame_->StatusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 6);
    // Pane 1 holds the X text and pane 2 the Y text. Before any cursor position is shown, pane 1
    // already reads zero; ShowCursorPosition then replaces both texts exactly as given.
    EXPECT_EQ(frame_->StatusBar()->PaneText(1), QString("X:          0"));
    frame_->StatusBar()->ShowCursorPosition("X :   1820", "Y :   -910");
    EXPECT_EQ(frame_->StatusBar()->PaneText(1), QString("X :   1820"));
    EXPECT_EQ(frame_->StatusBar()->PaneText(2), QString("Y :   -910"));
}

TEST_F(MainFrameTest, EveryCommandOfTheMenusToolBarsAndKeysHasItsAction)
{
    const std::set<int> placed = PlacedCommandIds();

    const std::vector<int>& all = AllCommandIds();
    // The binary search relies on AllCommandIds being in ascending order. An id put in out of
    // order could be reported here as absent although it is in the list.
    for (int id : placed) EXPECT_TRUE(std::binary_search(all.begin(), all.end(), id)) << id;
    for (int id : all) {
        QAction* action = frame_->CommandAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_FALSE(action->statusTip().isEmpty()) << id;
    }
    // Spans let two arrays, whatever their lengths, go through the same loop.
    for (std::span<const int> buttons :
         {std::span<const int>(kMainToolBarButtons), std::span<const int>(kLayerToolBarButtons)}) {
        for (int id : buttons) {
            // Entries of zero or less are not command ids and have no action to look up, so they
            // are passed over.
            if (id <= 0) continue;
            EXPECT_FALSE(frame_->CommandAction(id)->icon().isNull()) << id;
        }
    }

    // Layers and floors count from zero in the command and from one in the text: LayerCommand(19)
    // is layer 20 and FloorCommand(1) is the second floor.
    EXPECT_EQ(frame_->CommandAction(LayerCommand(19))->toolTip(), QString("レイヤー20"));
    EXPECT_EQ(frame_->CommandAction(FloorCommand(1))->toolTip(), QString("２階"));
    EXPECT_EQ(frame_->CommandAction(kCmdViewRangeZoom)->text(), QString("範囲拡大(&Z)"));
    EXPECT_EQ(frame_->CommandAction(kCmdModuleValue)->text(), QString("モジュール値設定..."));
    // The order matters as well as the content, since Qt treats the first shortcut in the list as
    // the primary one.
    EXPECT_EQ(frame_->CommandAction(kCmdEditUndo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
}

TEST_F(MainFrameTest, ACommandIsDisabledUntilBoundAndFollowsItsUpdate)
{
    QAction* zoom = frame_->CommandAction(kCmdViewRangeZoom);
    EXPECT_FALSE(zoom->isEnabled());
    // SendCommand reports by its result whether a handler ran; an unbound command gives false.
    EXPECT_FALSE(frame_->SendCommand(kCmdViewRangeZoom));

    int runs = 0;
    bool enabled = true;
    bool armed = false;
    // Both functions capture the locals by reference, so the test can change the state behind the
    // command later without binding it again.
    frame_->BindCommand(
        kCmdViewRangeZoom,
        [&] {
            ++runs;
            armed = !armed;
        },
        [&](CommandUi& ui) {
            ui.enabled = enabled;
            ui.checked = armed;
        });
    // No update pass was asked for, so binding alone must already have run the update function.
    EXPECT_TRUE(zoom->isEnabled());
    EXPECT_FALSE(zoom->isChecked());

    // A click runs the command and shows its new state at once.
    zoom->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(zoom->isChecked());

    // A menu shows the state of the moment it opens.
    armed = false;
    // The menu is found by position, so its title is checked before it is used. Emitting
    // aboutToShow by hand triggers the refresh without opening a popup, which would need closing
    // again.
    QMenu* viewMenu = frame_->menuBar()->actions()[2]->menu();
    ASSERT_EQ(viewMenu->title(), QString("表示(&V)"));
    Q_EMIT viewMenu->aboutToShow();
    EXPECT_FALSE(zoom->isChecked());

    // A command disabled since the last pass does not run.
    enabled = false;
    // The action has not been refreshed yet, so SendCommand has to ask the update function itself.
    // The handler count stays at 1, and only the next pass greys the action.
    EXPECT_FALSE(frame_->SendCommand(kCmdViewRangeZoom));
    EXPECT_EQ(runs, 1);
    frame_->UpdateCommandUi();
    EXPECT_FALSE(zoom->isEnabled());

    // Bound as a whole binding, with no update: enabled, unchecked.
    frame_->BindCommand(CommandBinding{kCmdGrid, [] {}, {}});
    EXPECT_TRUE(frame_->CommandAction(kCmdGrid)->isEnabled());
    EXPECT_FALSE(frame_->CommandAction(kCmdGrid)->isChecked());
}

TEST_F(MainFrameTest, EnterTabAndDeleteReachTheViewOnlyWhileItHasTheFocus)
{
    std::map<int, int> runs;
    for (int id : {kCmdReturnKey, kCmdTabKey, kCmdDeleteKey, kCmdZoomInKey, kCmdEditUndo})
        frame_->BindCommand(id, [&runs, id] { ++runs[id]; });
    // Must be set before ShowOperationBox, which gets its box from this factory. The box passes
    // its focus to a line edit, so focusProxy() below yields the field a user would type in.
    frame_->SetOperationBoxFactory([](const OperationBoxKind&, std::vector<BoxValue>, QWidget* parent) {
        struct Box : OperationBox {
            using OperationBox::OperationBox;
            void ValuesToControls() override {}
            void ValuesFromControls() override {}
        };
        auto* box = new Box(parent);
        box->setFocusProxy(new QLineEdit(box));
        return box;
    });
    frame_->ShowOperationBox(2);
    QWidget* boxField = frame_->GetOperationBar()->CurrentBox()->focusProxy();
    auto* inPlaceBox = new QLineEdit(frame_->GetView());
    frame_->show();
    frame_->activateWindow();
    // A widget reports focus only while its window is the active one, so the hasFocus check below
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));

    struct Case {
        const char* name;
        QWidget* focus;
        std::map<int, int> expected;
    };
    // Page Up zooms from all three places. The box inside the view still lets Enter and Tab
    // through as commands but keeps Delete for editing its text, while the operation box keeps all
    // three.
    const Case cases[] = {
        {"view",
         frame_->GetView(),
         {{kCmdReturnKey, 1}, {kCmdTabKey, 1}, {kCmdDeleteKey, 1}, {kCmdZoomInKey, 1}}},
        {"in-place box", inPlaceBox, {{kCmdReturnKey, 1}, {kCmdTabKey, 1}, {kCmdZoomInKey, 1}}},
        {"operation box", boxField, {{kCmdZoomInKey, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runs.clear();
        c.focus->setFocus();
        ASSERT_TRUE(c.focus->hasFocus());
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Delete, Qt::Key_PageUp}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            c.focus->setFocus();  // Tab may have moved it
        }
        std::erase_if(runs, [](const auto& run) { return run.second == 0; });
        EXPECT_EQ(runs, c.expected);
    }

    // Ctrl+Z and Alt+Backspace anywhere in the window, outside line edits.
    runs.clear();
    frame_->GetView()->setFocus();
    QTest::keyClick(frame_->GetView(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(frame_->GetView(), Qt::Key_Backspace, Qt::AltModifier);
    // Each of the two shortcuts counts once, hence 2.
    EXPECT_EQ(runs[kCmdEditUndo], 2);
}

TEST_F(MainFrameTest, TheGridComboListsTheModuleCutToWholeMillimetres)
{
    EXPECT_EQ(GridComboEntries(910.5f).front(), " 910 / 1");
    EXPECT_EQ(GridComboEntries(910.5f).back(), " 910 / 10");
    // A module too large for an int is held at the largest int, 2147483647, before the divisor is
    // applied to the text.
    EXPECT_EQ(GridComboEntries(1e20f).front(), " 2147483647 / 1");

    int sent = 0;
    frame_->BindCommand(kCmdGridPitch, [&] { ++sent; });
    g_moduleSize = 910.5f;
    g_gridDivisor = 4;
    frame_->FillGridCombo();
    QComboBox* combo = frame_->GridPitchBox()->Combo();
    ASSERT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->itemText(0), QString(" 910 / 1"));
    // The divisor was 4 before filling; filling selects the first entry and sets the divisor back
    // to 1 to match it.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(g_gridDivisor, 1);

    // Entry index 3 is the fourth line, so the divisor becomes 3 + 1 = 4.
    Q_EMIT combo->activated(3);
    EXPECT_EQ(g_gridDivisor, 4);
    EXPECT_EQ(sent, 1);
    // The entry that is already current sends nothing.
    Q_EMIT combo->activated(3);
    EXPECT_EQ(sent, 1);
    g_moduleSize = 910.0f;
}

TEST_F(MainFrameTest, ClosePopupDestroysThePickerOfItsKind)
{
    // A QPointer turns null when its widget is destroyed. No events run between ClosePopup and the
    // check, so the picker must be deleted at once and not by deleteLater.
    QPointer<QWidget> room = new QWidget(frame_.get());
    QPointer<QWidget> general = new QWidget(frame_.get());
    frame_->SetPopup(1, room);
    frame_->SetPopup(8, general);

    // Kinds 7 and 5 hold no picker here, so closing them must leave the one stored as 1 alone.
    frame_->ClosePopup(7);
    frame_->ClosePopup(5);
    EXPECT_FALSE(room.isNull());

    // Closing kind 0 destroys the picker stored as 1, while the one stored as 8 survives.
    frame_->ClosePopup(0);
    EXPECT_TRUE(room.isNull());
    EXPECT_EQ(frame_->Popup(1), nullptr);

    // A picker that closes itself leaves no dangling pointer behind.
    EXPECT_EQ(frame_->Popup(8), general.data());
    delete general.data();
    EXPECT_EQ(frame_->Popup(8), nullptr);
}

TEST_F(MainFrameTest, OpenPopupShowsThePickerOfItsKindMadeOnceAndAgainWhenItWent)
{
    frame_->SetPickerFactory({});
    frame_->OpenPopup(2);  // no factory: nothing to show
    EXPECT_EQ(frame_->Popup(2), nullptr);
    std::vector<int> made;
    frame_->SetPickerFactory([&made](int kind, QWidget* parent) {
        made.push_back(kind);
        auto* picker = new QWidget(parent, Qt::Tool);
        // Makes the picker count as visible to Qt without putting a window on the screen.
        picker->setAttribute(Qt::WA_DontShowOnScreen);
        return picker;
    });
    frame_->OpenPopup(2);
    QPointer<QWidget> pillar = frame_->Popup(2);
    ASSERT_NE(pillar, nullptr);
    EXPECT_TRUE(pillar->isVisible());
    EXPECT_EQ(pillar->parentWidget(), frame_.get());
    pillar->hide();  // Esc
    frame_->OpenPopup(2);
    EXPECT_EQ(frame_->Popup(2), pillar.data());
    EXPECT_TRUE(pillar->isVisible());
    delete pillar.data();  // its close box
    frame_->OpenPopup(2);
    EXPECT_NE(frame_->Popup(2), nullptr);
    frame_->OpenPopup(7);  // delete has no picker
    // The first opening makes a picker, the one after hiding reuses it, the one after deletion
    // makes a second, and kind 7 never reaches the factory: two entries, both 2.
    EXPECT_EQ(made, (std::vector<int>{2, 2}));
}

TEST_F(MainFrameTest, TheViewsToolCommandsExchangeTheFramesPickersAndPrompt)
{
    const DrawingTools tools;
    g_currentToolId = 0;
    g_pickerKind = 0;
    // The window does not have the view's tool commands bound yet, so the test connects them.
    for (const CommandBinding& binding : frame_->GetView()->CommandBindings()) frame_->BindCommand(binding);
    frame_->SetPickerFactory([](int, QWidget* parent) {
        auto* picker = new QWidget(parent, Qt::Tool);
        picker->setAttribute(Qt::WA_DontShowOnScreen);
        return picker;
    });
    ASSERT_TRUE(frame_->SendCommand(kCmdToolEquipment));
    EXPECT_NE(frame_->Popup(5), nullptr);
    EXPECT_EQ(frame_->MessageWindow()->Text(), QString("設備を作図します。配置位置をクリックしてください。"));
    EXPECT_TRUE(frame_->CommandAction(kCmdToolEquipment)->isChecked());
    ASSERT_TRUE(frame_->SendCommand(kCmdToolStairs));
    // Choosing another tool closes the previous picker before the test looks, and both check marks
    // are refreshed without a separate update pass.
    EXPECT_EQ(frame_->Popup(5), nullptr);
    EXPECT_NE(frame_->Popup(4), nullptr);
    EXPECT_FALSE(frame_->CommandAction(kCmdToolEquipment)->isChecked());
    EXPECT_TRUE(frame_->CommandAction(kCmdToolStairs)->isChecked());
    ASSERT_TRUE(frame_->SendCommand(kCmdToolSelect));
    EXPECT_EQ(frame_->Popup(4), nullptr);
    EXPECT_EQ(g_currentToolId, 0);
    g_pickerKind = 0;
}

TEST_F(MainFrameTest, TheGeneralPickerLeavesTheOperationBarInSightAndTheDrawingStaysPut)
{
    const DrawingTools tools;
    for (const CommandBinding& binding : frame_->GetView()->CommandBindings()) frame_->BindCommand(binding);
    frame_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
    frame_->GetView()->OnInitialUpdate();
    QWidget& drawing = *frame_->GetView()->viewport();
    // The remembered place covers the strip where the bar appears.
    const QPoint viewTop = frame_->GetView()->mapToGlobal(QPoint(0, 0));
    g_pickerX = viewTop.x() + 20;
    g_pickerY = viewTop.y() + 4;
    g_generalToolIndex = 1;
    g_generalToolMode = 3;  // parallel lines, with the distance box
    const QPoint watched = drawing.mapToGlobal(QPoint(300, 200));
    // Gives the drawing position under one fixed screen point. If a bar 30 pixels high pushes the
    // view down, the point's y in the viewport falls from 200 to 170, so the scroll position must
    // grow by 30 to keep the sum the same.
    const auto logicalAtWatched = [&] {
        const QPoint scroll(frame_->GetView()->GetScrollPosition().x,
                            frame_->GetView()->GetScrollPosition().y);
        return drawing.mapFromGlobal(watched) + scroll;
    };
    const QPoint before = logicalAtWatched();

    ASSERT_TRUE(frame_->SendCommand(kCmdToolGeneral));
    // Lets the layout settle after the bar appears, so the geometry compared below is the final
    // one.
    QCoreApplication::processEvents();
    auto* picker = qobject_cast<CPopEntityDlg*>(frame_->Popup(kPickerGeneralTools));
    ASSERT_NE(picker, nullptr);
    const OperationBar& bar = *frame_->GetOperationBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(picker->frameGeometry().intersects(QRect(bar.mapToGlobal(QPoint(0, 0)), bar.size())));
    EXPECT_FALSE(picker->frameGeometry().contains(drawing.mapToGlobal(drawing.rect().center())));
    EXPECT_EQ(logicalAtWatched(), before) << "the bar appeared";
    EXPECT_EQ(g_pickerY, viewTop.y() + 4) << "a place the picker chose is not remembered";
    // The window with the picker over it, as the user sees them.
    QImage shot = frame_->grab().toImage();
    // The picker is a window of its own and is missing from the frame's grab, so it is painted on
    // at its offset from the frame. The temporary painter ends with this statement, before the
    // image is saved.
    QPainter(&shot).drawPixmap(frame_->mapFromGlobal(picker->mapToGlobal(QPoint(0, 0))), picker->grab());
    shot.save(TestArtefactPath("general_picker_over_the_window.png"));

    picker->ModeList()->setCurrentRow(0);  // straight lines, without a box
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(logicalAtWatched(), before) << "the bar went";

    ASSERT_TRUE(frame_->SendCommand(kCmdToolSelect));
    // Put back so that later tests do not start with the general tool in mode 3 or a picker place
    // taken from this window.
    g_pickerKind = 0;
    g_pickerX = 40;
    g_pickerY = 80;
    g_generalToolIndex = 0;
    g_generalToolMode = 0;
}

TEST(QtTranslationsTest, QtsOwnButtonsSpeakJapanese)
{
    // Installed before the button box is made, because the button takes its text when it is
    // created.
    QTranslator* translator = InstallQtJapaneseTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
    // The translator acts on the whole application, so it is taken out again before the test
    // deletes it; later tests then see Qt's texts without it.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
