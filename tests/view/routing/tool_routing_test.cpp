// The view's routing of mouse messages, keys and tool commands to the
// current drawing tool, the exchange of the floating pickers, the view's own
// band and its cursors, and the context menus.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "support/temp_folder.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "tools/tool_list.h"
#include "view/routing/band_cursors.h"
#include "view/state/tool_ids.h"
#include "view/window/tool_commands.h"
#include "view/window/view_tool.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>

#include <functional>
#include <map>

namespace {

// Drives the view with synthetic mouse events and commands and checks which slots of a recording
// tool are called, in what order and with what arguments. The tool is found through the global
// g_currentToolId, so a test registers a tool with Tool(), sets the id if needed, then acts and
// reads the tool's calls. The tool state lives in globals shared between tests, which is why it is
// reset both before and after a test. Derived fixtures add fake pickers and a drawn line for the
// band; the remaining tests call the cursor and menu lookups directly, without a view.
class ToolRoutingTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        g_pickerKind = 0;
        g_roomToolMode = 0;
        // Wires the view's request for a reset to the real deactivation, so a reset appears as
        // slot 0 in the recording tool's calls.
        View().Neighbours().resetCurrentTool = [this] { DeactivateCurrentTool(View()); };
    }
    void TearDown() override
    {
        // The tools go before the base fixture is torn down; left in the member they would live
        // until the fixture object itself is destroyed.
        tools_.clear();
        ResetSharedToolState();
        g_pickerKind = 0;
        g_roomToolMode = 0;
        ViewFixture::TearDown();
    }

    // Constructing the tool is enough for the view to find it by its id. The vector holds
    // pointers, so a returned reference stays valid when later tools make the vector grow.
    RecordingTool& Tool(std::int32_t id)
    {
        tools_.push_back(std::make_unique<RecordingTool>(id));
        return *tools_.back();
    }

    // Adds the scroll position of this moment: at scroll (6800, 3100) the window point (120, 45)
    // becomes (6920, 3145). A result kept across a scroll or zoom no longer matches its window
    // point.
    IntPoint LogicalOf(QPoint at)
    {
        const IntPoint scroll = View().GetScrollPosition();
        return {at.x() + scroll.x, at.y() + scroll.y};
    }

    std::vector<std::unique_ptr<RecordingTool>> tools_;
};

TEST_F(ToolRoutingTest, MouseMessagesReachTheCurrentToolInLogicalUnitsAfterScrolling)
{
    // A bystander under another id, there to show that routing goes by the current id. The
    // variable line below is the tool of kToolCircle, the one made current.
    RecordingTool& other = Tool(kToolLine);
    RecordingTool& line = Tool(kToolCircle);
    g_currentToolId = kToolCircle;
    View().ScrollToPosition({6800, 3100});
    const QPoint at(120, 45);
    const IntPoint logical = LogicalOf(at);
    ASSERT_EQ(logical, (IntPoint{6920, 3145}));

    Press(at);
    Send(QEvent::MouseMove, at + QPoint(3, 2), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    // No button is held any more at the release, so slot 5 is expected with flags 0, at the moved
    // point (6923, 3147).
    Release(at + QPoint(3, 2));
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Release(at);  // no slot 5: the double click did not take the mouse
    Press(at, Qt::RightButton);

    using K = SlotCall;
    const IntPoint moved{logical.x + 3, logical.y + 2};
    EXPECT_EQ(line.calls, (std::vector<SlotCall>{
                              K{3, MouseKeys::kLeftButton, logical},
                              K{6, MouseKeys::kLeftButton | MouseKeys::kShift, moved},
                              K{5, 0, moved},
                              K{4, MouseKeys::kLeftButton | MouseKeys::kControl, logical},
                              // The right button's point as the window gives it.
                              K{7, MouseKeys::kRightButton, {120, 45}},
                          }));
    EXPECT_TRUE(other.calls.empty());
    // The view's three colours reach the tool before its mouse-move slot.
    EXPECT_EQ(line.calls[1].rubberColour, 0xFF0000u);
    EXPECT_EQ(line.calls[1].markerColour, 0x0000FFu);
    EXPECT_EQ(line.calls[1].spareColour, 0xFFFFFFu);
    // The press came before the first move, so the colours it recorded are still 0.
    EXPECT_EQ(line.calls[0].rubberColour, 0u);
    // The status bar follows the cursor.
    EXPECT_FALSE(cursor_.first.empty());
}

TEST_F(ToolRoutingTest, ReleasingWithoutPressingInTheViewReachesNoTool)
{
    RecordingTool& tool = Tool(kToolSelect);
    // The release slot depends on a press having taken the mouse first. Without one the event must
    // stop at the view, even though a tool is registered.
    Release({40, 40});
    EXPECT_TRUE(tool.calls.empty());
}

TEST_F(ToolRoutingTest, IdsWithoutAToolReachNothing)
{
    std::vector<RecordingTool*> all;
    // Tools on both sides of the empty ids 8 and 21, and at 0, would record a call if a missing id
    // were rounded to a neighbour or replaced by the select tool.
    for (const std::int32_t id : {0, 7, 9, 20, 22}) all.push_back(&Tool(id));
    for (const std::int32_t id : {8, 21}) {
        g_currentToolId = id;
        Click({50, 60});
        Move({70, 80});
        Press({70, 80}, Qt::RightButton);
        Send(QEvent::MouseButtonDblClick, {70, 80}, Qt::LeftButton, Qt::LeftButton);
        for (const int command : {kCmdReturnKey, kCmdTabKey, kCmdDeleteKey, kCmdSelectAllKey, kCmdEditUndo,
                                  kCmdNumericCancel, kCmdRegisterCancel})
            Run(command);
        // A current id without a tool is left standing; the messages must not quietly switch to
        // another tool.
        EXPECT_EQ(g_currentToolId, id);
    }
    for (const RecordingTool* tool : all) EXPECT_TRUE(tool->calls.empty()) << tool->m_toolId;
}

TEST_F(ToolRoutingTest, KeysAndTheCancelItemsGoToTheirSlots)
{
    RecordingTool& tool = Tool(kToolMove);
    g_currentToolId = kToolMove;
    for (const int command : {kCmdReturnKey, kCmdTabKey, kCmdDeleteKey, kCmdSelectAll, kCmdSelectAllKey,
                              kCmdNumericCancel, kCmdRegisterCancel})
        Run(command);
    // Seven commands end in five slots: the two select-alls share 13 and the two cancels share 10.
    EXPECT_EQ(tool.Slots(), (std::vector<int>{1, 2, 12, 13, 13, 10, 10}));

    // The menu's select-all works for the select and move tools only; its key always.
    for (const std::int32_t id : {0, 18, 1, 10}) {
        // No tool is registered for 0, 1 and 10, so the enabled state has to come from the id
        // alone.
        g_currentToolId = id;
        EXPECT_EQ(Update(kCmdSelectAll).enabled, id == 0 || id == 18) << id;
        EXPECT_TRUE(Update(kCmdSelectAllKey).enabled) << id;
    }
}

TEST_F(ToolRoutingTest, AToolCommandResetsAndCancelsTheOldToolAndPromptsForTheNewOne)
{
    RecordingTool& room = Tool(kToolRoom);
    RecordingTool& pillar = Tool(kToolPillar);
    g_currentToolId = kToolRoom;
    // The sub mode and room mode start away from 0, so that the zeros checked after the command
    // prove a reset.
    g_toolSubMode = 3;
    g_roomToolMode = 1;
    prompts_.clear();

    Run(kCmdToolPillar);
    // The old tool first gets its reset, then a right-button call made up by the view: point (0,
    // 0), no flags, and g_operationFinished at 1. That global is 1 just for the call and back at 0
    // afterwards, so a tool can tell this cancel from a real right click.
    ASSERT_EQ(room.Slots(), (std::vector<int>{0, 7}));
    EXPECT_EQ(room.calls[1].operationFinished, 1);
    EXPECT_EQ(room.calls[1].point, (IntPoint{0, 0}));
    EXPECT_EQ(room.calls[1].flags, 0u);
    EXPECT_EQ(g_operationFinished, 0);
    // Becoming current calls no slot of the new tool; the prompt below is written without its
    // help.
    EXPECT_TRUE(pillar.calls.empty());
    EXPECT_EQ(g_currentToolId, kToolPillar);
    EXPECT_EQ(g_toolSubMode, 0);
    EXPECT_EQ(g_roomToolMode, 0);
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, "柱を作図します。任意位置をクリックしてください。");
    EXPECT_FALSE(prompts_[0].alert);

    // The select command also lets go of the picked element.
    g_editActive = 1;
    Run(kCmdToolSelect);
    EXPECT_EQ(g_currentToolId, kToolSelect);
    EXPECT_EQ(g_editActive, 0);
}

TEST_F(ToolRoutingTest, EachToolCommandMakesItsToolCurrentWithItsPromptAndRadioMark)
{
    struct Case {
        int command;
        std::int32_t id;
        std::int16_t roomMode;  // after the command, from 1 before it
        const char* prompt;
    };
    // Room mode is 1 before a command runs. A 0 in the third column therefore means the command
    // cleared it, while the 1 of fitting, stairs and equipment means they left it alone. The two
    // room commands share id 1 and differ in this mode.
    const Case cases[] = {
        {kCmdToolSelect, 0, 0, "図形を選んで移動・変形を行います。(Ｗクリックで属性変更)"},
        {kCmdToolRoomRect, 1, 0, "矩形の部屋を作図します。開始位置をクリックしてください。"},
        {kCmdToolRoomLines, 1, 1, "直線で部屋を作図します。開始位置をクリックしてください。"},
        {kCmdToolPillar, 2, 0, "柱を作図します。任意位置をクリックしてください。"},
        {kCmdToolWall, 22, 0, "壁を作図します。任意位置をクリックしてください。"},
        {kCmdToolFitting, 3, 1, "建具を作図します。開始位置をクリックしてください。"},
        {kCmdToolStairs, 4, 1, "階段を作図します。開始位置をクリックしてください。"},
        {kCmdToolEquipment, 5, 1, "設備を作図します。配置位置をクリックしてください。"},
        {kCmdToolParts, 6, 0, "部品データを作図します。データを選択してください。"},
        {kCmdToolDelete, 7, 0, "削除対象の図形を選択してください。"},
    };
    // The real tools take the place of recording ones here and have to stay alive for the whole
    // loop, since the commands call into the old tool as they switch.
    const DrawingTools tools;
    for (const Case& c : cases) {
        g_roomToolMode = 1;
        g_toolSubMode = 2;
        prompts_.clear();
        Run(c.command);
        EXPECT_EQ(g_currentToolId, c.id) << c.command;
        EXPECT_EQ(g_roomToolMode, c.roomMode) << c.command;
        EXPECT_EQ(g_toolSubMode, 0) << c.command;
        // The old tool may write its own prompt as it cancels (the
        // equipment tool does): the new tool's comes last.
        ASSERT_FALSE(prompts_.empty()) << c.command;
        EXPECT_EQ(prompts_.back().text, c.prompt) << c.command;
        for (const Case& other : cases) {
            // The id settles the mark except for the room, whose two commands share it. After the
            // lines command the mode is 1, so the rectangle command with mode 0 stays unmarked;
            // after fitting the mode is also 1, but the id differs and neither room command is
            // marked.
            const bool marked = other.id == c.id && (c.id != kToolRoom || other.roomMode == g_roomToolMode);
            EXPECT_EQ(Update(other.command).checked, marked) << c.command << " marks " << other.command;
        }
    }
}

// Fake pickers by kind: a new one gets the next number, and each is open or
// closed and shown or hidden.
struct FakePickers {
    // The number identifies the window: an unchanged number means the same picker was kept, a
    // higher one that it was closed and made anew.
    struct Picker {
        int number = 0;
        bool shown = true;
    };
    // Keyed by kind. An entry means open, even when hidden; closing removes the entry.
    std::map<int, Picker> open;
    int made = 0;
};

class PickerRoutingTest : public ToolRoutingTest {
protected:
    void SetUp() override
    {
        ToolRoutingTest::SetUp();
        ViewNeighbours& n = View().Neighbours();
        // Kind 0 closes the picker that was opened as kind 1; other kinds stand for themselves.
        n.closePicker = [this](int kind) { pickers_.open.erase(kind == 0 ? 1 : kind); };
        n.openPicker = [this](int kind) {
            // try_emplace leaves an open picker as it is, so opening the same kind twice shows the
            // first one again with its old number. A fresh entry alone takes the next number.
            auto [picker, made] = pickers_.open.try_emplace(kind);
            if (made) picker->second.number = ++pickers_.made;
            picker->second.shown = true;
        };
        for (const ToolCommand& c : ToolCommands()) Tool(c.toolId);
    }
    // The number of the picker of a kind on the screen, 0 when none is.
    int Shown(int kind) const
    {
        const auto found = pickers_.open.find(kind);
        return found != pickers_.open.end() && found->second.shown ? found->second.number : 0;
    }

    FakePickers pickers_;
};

TEST_F(PickerRoutingTest, BothRoomCommandsKeepTheOpenRoomPicker)
{
    Run(kCmdToolRoomRect);
    const int room = Shown(1);
    ASSERT_NE(room, 0);
    EXPECT_EQ(g_pickerKind, 1);
    Run(kCmdToolRoomLines);
    // The same number and a count of one picker made show that it was neither closed nor replaced
    // when the room mode changed.
    EXPECT_EQ(Shown(1), room);
    EXPECT_EQ(g_roomToolMode, 1);
    EXPECT_EQ(pickers_.made, 1);
}

TEST_F(PickerRoutingTest, StairsAfterEquipmentSwapsThePicker)
{
    Run(kCmdToolEquipment);
    ASSERT_NE(Shown(5), 0);
    Run(kCmdToolStairs);
    EXPECT_EQ(Shown(5), 0);
    EXPECT_NE(Shown(4), 0);
    EXPECT_EQ(g_pickerKind, 4);
    // The old picker must be closed, not merely hidden: a hidden one would still have an entry and
    // the size would be 2.
    EXPECT_EQ(pickers_.open.size(), 1u);
}

TEST_F(PickerRoutingTest, WallAndBackReopensThePicker)
{
    Run(kCmdToolFitting);
    ASSERT_NE(Shown(3), 0);
    Run(kCmdToolWall);
    EXPECT_TRUE(pickers_.open.empty());
    // The wall has no picker, yet its kind is recorded. Going back to the fitting tool is then a
    // change of kind and opens picker number 2 instead of being taken for the same tool again.
    EXPECT_EQ(g_pickerKind, kPickerWall);
    Run(kCmdToolFitting);
    EXPECT_EQ(Shown(3), 2);  // a new one
    // Delete and select have no picker either.
    Run(kCmdToolDelete);
    EXPECT_TRUE(pickers_.open.empty());
    EXPECT_EQ(g_pickerKind, kPickerDelete);
    Run(kCmdToolSelect);
    EXPECT_EQ(g_pickerKind, kPickerNone);
    EXPECT_TRUE(pickers_.open.empty());
}

TEST_F(PickerRoutingTest, TheToolsCommandBringsBackAPickerTheUserClosedOrHid)
{
    Run(kCmdToolPillar);
    // Removed behind the view's back, so g_pickerKind still says 2. Choosing the tool again must
    // ask for the picker although the kind has not changed.
    pickers_.open.erase(2);  // its close box
    Run(kCmdToolPillar);
    EXPECT_EQ(Shown(2), 2);
    pickers_.open[2].shown = false;  // Esc
    Run(kCmdToolPillar);
    // Still number 2: the hidden picker was shown again, not made anew, unlike the closed one
    // before it.
    EXPECT_EQ(Shown(2), 2);
}

TEST_F(PickerRoutingTest, WithoutAMainWindowThePickersStayAsTheyAre)
{
    // With neither callback set, the recorded kind must stay 5 as well, or it would name a picker
    // that was not opened. The tool change itself does not depend on the callbacks.
    View().Neighbours().closePicker = nullptr;
    View().Neighbours().openPicker = nullptr;
    g_pickerKind = 5;
    Run(kCmdToolRoomRect);
    EXPECT_EQ(g_pickerKind, 5);
    EXPECT_EQ(g_currentToolId, kToolRoom);
}

// Gives the band tests a slanted line to draw over and snap to. It passes 500 above the user
// origin at its middle. The full redraw puts it on the back buffer before a test takes its
// reference picture.
class BandTest : public ToolRoutingTest {
protected:
    void SetUp() override
    {
        ToolRoutingTest::SetUp();
        AddLine(kDrawingOriginX - 3000.0f, kDrawingOriginY, kDrawingOriginX + 3000.0f,
                kDrawingOriginY + 1000.0f, 0);
        View().FullRedraw();
    }
};

TEST_F(BandTest, ABandNineUnitsWideIsWipedAndZoomsNothing)
{
    RecordingTool& tool = Tool(kToolSelect);
    const ViewTransform before = View().Transform();
    // A copy with its own pixels, because the back buffer goes on being painted during the drag.
    const QImage screen = View().BackBuffer().copy();
    Run(kCmdViewRangeZoom);
    // Mode 1 is armed and waiting for the first corner, 2 is dragging and 0 is no band.
    ASSERT_EQ(View().m_mouseMode, 1);
    Click({300, 100});
    EXPECT_EQ(View().m_mouseMode, 2);
    Move({305, 200});
    // From x 300 to 309 the band is 9 wide and 200 high. The narrow side alone is enough to refuse
    // the zoom.
    Move({309, 300});
    EXPECT_NE(View().BackBuffer(), screen);  // the band follows the cursor
    EXPECT_EQ(View().m_bandRect, (BandRect{LogicalOf({300, 100}).x, LogicalOf({300, 100}).y,
                                           LogicalOf({309, 300}).x, LogicalOf({309, 300}).y}));
    Move({309, 300});  // at the corner: nothing changes
    Click({309, 300});
    EXPECT_EQ(View().m_mouseMode, 0);
    EXPECT_EQ(View().Transform(), before);
    EXPECT_EQ(View().BackBuffer(), screen);
    // The tool got none of the band's clicks and moves, only the reset of
    // the range-zoom command.
    EXPECT_EQ(tool.Slots(), std::vector<int>{0});
}

TEST_F(BandTest, ARangeZoomFollowsTheMouse)
{
    const IntPoint a = LogicalOf({200, 100});
    const IntPoint b = LogicalOf({400, 300});
    // Kept in world units, because logical ones change with the zoom. In the window the middle of
    // (200, 100) and (400, 300) is (300, 200), the point checked at the end.
    const WorldPoint middle = View().LogicalToWorld((a.x + b.x) / 2, (a.y + b.y) / 2);
    const int pixelsPerModule = View().PixelsPerModule();
    Run(kCmdViewRangeZoom);
    Click({200, 100});
    Move({300, 200});
    Move({400, 300});
    Click({400, 300});
    EXPECT_EQ(View().m_mouseMode, 0);
    EXPECT_GT(View().PixelsPerModule(), 2 * pixelsPerModule);
    // The band's middle stays where it was in the window.
    const IntPoint back = View().WorldToLogical(middle.x, middle.y);
    const IntPoint device = View().LogicalToDevice(back);
    EXPECT_NEAR(device.x, 300, 30);
    EXPECT_NEAR(device.y, 200, 30);
}

TEST_F(BandTest, GivingUpADraggedBandLeavesNoTrace)
{
    const QImage screen = View().BackBuffer().copy();
    Run(kCmdViewRangeZoom);
    Click({100, 100});
    Move({160, 150});
    // The range-zoom command works as a switch: given while a band is up, it drops the band
    // instead of starting another.
    Run(kCmdViewRangeZoom);
    EXPECT_EQ(View().m_mouseMode, 0);
    EXPECT_EQ(View().BackBuffer(), screen);
}

TEST_F(BandTest, ABandScrolledAndZoomedWhileDraggedLeavesNoTrace)
{
    Run(kCmdViewRangeZoom);
    Click({100, 100});
    Move({160, 150});
    const IntPoint scroll = View().GetScrollPosition();
    // Scrolling moves the drawing under a band already drawn, and the zoom below changes its scale
    // too. Neither ends the drag, so the old band has to be wiped correctly at the new position
    // and scale.
    View().ScrollToPosition({scroll.x + 30, scroll.y + 20});
    Move({170, 160});
    Run(kCmdViewZoomIn);
    Move({180, 170});
    // LogicalOf is evaluated after the scroll and zoom, so the corner must follow the view as it
    // is now, not as it was at the first click.
    EXPECT_EQ(View().m_bandRect.cornerX, LogicalOf({180, 170}).x);
    Run(kCmdViewRangeZoom);
    EXPECT_EQ(View().m_mouseMode, 0);
    // The view has moved since the start, so no earlier picture can serve as reference. A fresh
    // full redraw does: a leftover piece of band would make the two differ.
    const QImage shown = View().BackBuffer().copy();
    View().FullRedraw();
    EXPECT_EQ(shown, View().BackBuffer());
}

TEST_F(BandTest, AnImageBandTakesItsPromptsCursorsAndTheRightButton)
{
    RecordingTool& tool = Tool(kToolSelect);
    const QImage screen = View().BackBuffer().copy();
    prompts_.clear();
    Run(kCmdSaveImage);
    EXPECT_EQ(View().m_mouseMode, 1);
    EXPECT_EQ(View().m_bandPurpose, kBandImageSave);
    EXPECT_EQ(View().viewport()->cursor().shape(), Qt::BitmapCursor);
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, "画像保存する開始位置をクリックしてください。");
    Move({50, 50});
    prompts_.clear();
    Click({100, 100});
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, "画像保存する図形を囲んで終了位置をクリックしてください。");
    Move({150, 180});
    // The right button gives the band up, not the tool.
    Press({150, 180}, Qt::RightButton);
    EXPECT_EQ(View().m_mouseMode, 0);
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    EXPECT_EQ(View().BackBuffer(), screen);
    // Not even slot 0 was called: unlike the range zoom, the image command does not reset the
    // tool, and the right click that ended the band was kept from it.
    EXPECT_TRUE(tool.calls.empty());
    // The cursor is checked after a further move over the view, once the band is gone.
    Move({60, 60});
    EXPECT_EQ(View().viewport()->cursor().shape(), Qt::ArrowCursor);

    // Completed, the band goes to the image output (whose save dialog is
    // cancelled) and the purpose back to zoom.
    EXPECT_TRUE(services_.FileRequests().empty());
    Run(kCmdSaveImage);
    Click({100, 100});
    Move({150, 180});
    Click({150, 180});
    EXPECT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    EXPECT_EQ(View().BackBuffer(), screen);
}

TEST_F(BandTest, AnImageBandStartsOnTheFigureUnderTheClickWhileSnappingIsOn)
{
    // The fixture's line runs from the user origin 3000 left and 3000 right
    // of it, rising 1000; a click 3 pixels below its middle.
    const IntPoint onLine = View().WorldToLogical(kDrawingOriginX, kDrawingOriginY + 500.0f);
    const IntPoint scroll = View().GetScrollPosition();
    // Taking the scroll off turns the logical point into a window point; the 3 is then added in
    // pixels, downwards.
    const QPoint click(onLine.x - scroll.x, onLine.y - scroll.y + 3);
    for (const std::int16_t snapping : {1, 0}) {
        g_snapEnabled = snapping;
        // Arms the band by hand, without the command, so that just the first click's snapping is
        // under test.
        View().m_bandPurpose = kBandImageSave;
        View().m_mouseMode = 1;
        Press(click);
        const IntPoint anchor{View().m_bandRect.anchorX, View().m_bandRect.anchorY};
        if (snapping) {
            // One unit of slack is enough: the line rises 1 in 6, so its point nearest to a click
            // 3 below the middle lies only about half a unit sideways from that middle.
            EXPECT_LE(std::abs(anchor.x - onLine.x), 1);
            EXPECT_LE(std::abs(anchor.y - onLine.y), 1);
        } else {
            EXPECT_EQ(anchor, LogicalOf(click));
        }
        Release(click);
        Press(click, Qt::RightButton);  // gives the band up
    }
    g_snapEnabled = 1;
}

TEST_F(BandTest, AnImageBandIsSavedUnderItsSnappedCornerWithoutItsDottedRectangle)
{
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "band.png";
    // The queued name answers the save dialog; with nothing queued the dialog counts as cancelled.
    services_.QueueFileToSave(file.string());
    const QImage screen = View().BackBuffer().copy();
    // The corner is clicked 3 pixels below the middle of the fixture's line.
    const IntPoint onLine = View().WorldToLogical(kDrawingOriginX, kDrawingOriginY + 500.0f);
    const IntPoint scroll = View().GetScrollPosition();
    const QPoint corner(onLine.x - scroll.x, onLine.y - scroll.y + 3);
    const QPoint anchor = corner - QPoint(80, 60);
    Run(kCmdSaveImage);
    Click(anchor);
    Move(corner);
    Click(corner);

    // The rectangle keeps its last values after the band has ended, so the snapped corner can
    // still be read here.
    const BandRect band = View().m_bandRect;
    EXPECT_LE(std::abs(band.cornerX - onLine.x), 1);
    EXPECT_LE(std::abs(band.cornerY - onLine.y), 1);
    const QImage read(QString::fromStdString(file.string()));
    // The expected area comes from the band's own corners, not from the clicks, since snapping
    // moved the corner. The size is the plain difference of the corners.
    const QRect pixels(QPoint(band.anchorX - scroll.x, band.anchorY - scroll.y),
                       QSize(band.cornerX - band.anchorX, band.cornerY - band.anchorY));
    ASSERT_EQ(read.size(), pixels.size());
    // The reference was taken before the band appeared, so equal pixels mean that its dotted
    // rectangle did not get into the file.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), screen.copy(pixels));
}

TEST_F(BandTest, ABandOfTenUnitsIsCapturedNineIsNotAndTheRangeZoomWorksAfter)
{
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "band.bmp";
    services_.QueueFileToSave(file.string());
    // Snapping is off so that the corners stay where they are clicked and the widths of 10 and 9
    // are exact.
    g_snapEnabled = 0;
    Run(kCmdSaveImage);
    Click({20, 20});
    Move({30, 30});
    Click({30, 30});
    // From 20 to 30 is 10 each way, the smallest size shown to be accepted, and the file has
    // exactly 10 by 10 pixels.
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(10, 10));

    Run(kCmdSaveImage);
    Click({20, 20});
    Move({29, 70});
    Click({29, 70});
    // The second band is 29 - 20 = 9 wide and 50 high. It is dropped before a file name is asked
    // for, so the count stays at the one request of the first band.
    EXPECT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    g_snapEnabled = 1;

    const int pixelsPerModule = View().PixelsPerModule();
    Run(kCmdViewRangeZoom);
    Click({200, 100});
    Move({400, 300});
    Click({400, 300});
    EXPECT_GT(View().PixelsPerModule(), 2 * pixelsPerModule);
}

TEST_F(BandTest, TheAreaTableClickPlacesTheTableAndOnlyTheSelectToolSeesTheRelease)
{
    g_snapEnabled = 0;
    for (const std::int32_t id : {kToolSelect, kToolRoom}) {
        RecordingTool& tool = Tool(id);
        g_currentToolId = id;
        // Waiting for the table's click is expressed by the purpose alone; the mouse mode stays 0,
        // unlike with an image or zoom band.
        View().m_bandPurpose = kBandAreaTable;
        Move({30, 40});  // neither the tool nor the status bar hear of it
        Click({30, 40});
        EXPECT_EQ(View().m_bandPurpose, kBandZoom);
        // The press reaches both tools as slot 3. The release reaches the select tool as slot 5
        // and is withheld from the room tool. Slot 6 is missing for both, as the move was
        // swallowed.
        EXPECT_EQ(tool.Slots(), (id == kToolSelect ? std::vector<int>{3, 5} : std::vector<int>{3})) << id;
        // The table's lower-left corner is the click.
        const EntityRecord* table = Doc().m_entities.last()->parent;
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->kind, EK_AREA_TABLE);
        const IntPoint click = LogicalOf({30, 40});
        const WorldPoint world = View().LogicalToWorld(click.x, click.y);
        EXPECT_EQ(table->values[0], world.x);
        EXPECT_EQ(table->values[1], world.y);
    }
    g_snapEnabled = 1;
}

// Every way the range zoom, the image band and the wait for the area-table
// click end, also given up by a command on the whole drawing, gives the
// message window back to the tool: the prompt it wrote last, alert and all,
// even when it wrote it while the band was armed.
TEST_F(BandTest, TheToolsPromptComesBackWhenTheViewsOwnCommandEnds)
{
    Tool(kToolRoom);
    Run(kCmdToolRoomRect);
    const std::string toolPrompt = "矩形の部屋を作図します。開始位置をクリックしてください。";
    g_snapEnabled = 0;
    // The rows run in order on one drawing, so a later row may find what an earlier one left, such
    // as the placed table. start takes over the message window and end is the way out being
    // tested.
    const struct {
        const char* how;
        std::function<void()> start;
        std::function<void()> end;
    } cases[] = {
        {"image band saved (dialog cancelled)", [this] { Run(kCmdSaveImage); },
         [this] {
             Click({20, 20});
             Move({80, 90});
             Click({80, 90});
         }},
        {"image band of 9 units", [this] { Run(kCmdSaveImage); },
         [this] {
             Click({20, 20});
             Move({29, 90});
             Click({29, 90});
         }},
        {"image band given up with the right button", [this] { Run(kCmdSaveImage); },
         [this] {
             Click({20, 20});
             Move({80, 90});
             Press({80, 90}, Qt::RightButton);
         }},
        {"armed image band given up by the range zoom", [this] { Run(kCmdSaveImage); },
         [this] { Run(kCmdViewRangeZoom); }},
        {"dragged image band given up by the range zoom", [this] { Run(kCmdSaveImage); },
         [this] {
             Click({20, 20});
             Move({80, 90});
             Run(kCmdViewRangeZoom);
         }},
        {"range zoom done", [this] { Run(kCmdViewRangeZoom); },
         [this] {
             Click({200, 100});
             Move({400, 300});
             Click({400, 300});
         }},
        {"range zoom given up", [this] { Run(kCmdViewRangeZoom); }, [this] { Run(kCmdViewRangeZoom); }},
        {"area table placed", [this] { Run(kCmdAreaTable); },
         [this] {
             Click({30, 40});
         }},
        {"area table given up by CAD図面化",
         [this] {
             Doc().RemoveAreaTable();  // the one placed above
             Run(kCmdAreaTable);
         },
         [this] {
             // The first run ends the wait for the click, the second switches the drawing mode
             // back so that the following rows start from the plan.
             Run(kCmdCadDrawing);
             Run(kCmdCadDrawing);
         }},
        {"image band given up by the metafile save", [this] { Run(kCmdSaveImage); },
         [this] {
             Click({20, 20});
             Move({80, 90});
             Run(kCmdSaveEmf);
         }},
        {"area table switched off before its click",
         [this] {
             Doc().RemoveAreaTable();  // the one placed above
             Run(kCmdAreaTable);
         },
         [this] { Run(kCmdAreaTable); }},
    };
    for (const auto& c : cases) {
        // The area-table command is a switch. Setting it to off makes the command in a row's start
        // turn the table on, whatever the row before did.
        g_areaTableShown = 0;
        c.start();
        ASSERT_FALSE(prompts_.empty());
        // Checks that the command really replaced the tool's prompt; without this the comparison
        // after end could pass although nothing had changed.
        EXPECT_NE(prompts_.back().text, toolPrompt) << c.how;
        c.end();
        ASSERT_FALSE(prompts_.empty());
        EXPECT_EQ(prompts_.back().text, toolPrompt) << c.how;
        EXPECT_EQ(View().m_bandPurpose, kBandZoom) << c.how;
        EXPECT_EQ(View().m_mouseMode, 0) << c.how;
    }
    // A tool's later prompt, written while the band is armed, is the one that
    // comes back, also when a range zoom ended the band.
    Run(kCmdSaveImage);
    View().ShowPrompt("最大コーナー数をオーバーしました。", true);
    // An image band is armed, so this run gives it up and does not begin a zoom; the next run is
    // the one that arms a zoom band.
    Run(kCmdViewRangeZoom);
    EXPECT_EQ(prompts_.back().text, "最大コーナー数をオーバーしました。");
    EXPECT_TRUE(prompts_.back().alert);
    // The range zoom that ended an image band arms a zoom band next time.
    Run(kCmdViewRangeZoom);
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    EXPECT_TRUE(services_.Messages().empty());
    g_snapEnabled = 1;
}

TEST_F(BandTest, WhileTheAreaTableWaitsForItsClickItsPromptShows)
{
    Tool(kToolSelect);
    prompts_.clear();
    Run(kCmdAreaTable);
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, "各階の床面積の表を配置します。");
    EXPECT_FALSE(prompts_[0].alert);
    Run(kCmdAreaTable);  // off before the click

    // Rebuilding the table there is waits for no click and prompts nothing.
    AddAreaTable(kDrawingOriginX, kDrawingOriginY);
    prompts_.clear();
    Run(kCmdAreaTable);
    EXPECT_TRUE(prompts_.empty());
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
}

TEST(BandCursorTest, EachBandStateHasItsCursor)
{
    // The area table has its cursor at mode 0, because it waits without arming the mouse mode. The
    // image band has 265 while armed and 264 while dragging. A result of 0 means no cursor of the
    // band's own, as with the zoom band in both modes.
    EXPECT_EQ(BandCursorResource(kBandAreaTable, 0), 263);
    EXPECT_EQ(BandCursorResource(kBandImageSave, 2), 264);
    EXPECT_EQ(BandCursorResource(kBandImageSave, 1), 265);
    EXPECT_EQ(BandCursorResource(kBandImageSave, 0), 0);
    EXPECT_EQ(BandCursorResource(kBandZoom, 1), 0);
    EXPECT_EQ(BandCursorResource(kBandZoom, 2), 0);
    for (const int resource : {263, 264, 265}) {
        const QCursor cursor = BandCursor(resource);
        EXPECT_FALSE(cursor.pixmap().isNull()) << resource;
        EXPECT_EQ(cursor.hotSpot(), QPoint(10, 10));
    }
}

TEST(ToolContextMenuTest, TheRightButtonsMenuFollowsTheToolItsModeAndItsClicks)
{
    struct Case {
        std::int32_t tool, mode, clicks;
        std::int16_t editActive;
        const MenuPopup* menu;
    };
    // Tool 0 gets its menu from the edit flag, not from the click count. Tool 12 needs enough
    // clicks for its mode: one in mode 0, but in mode 4 one gives nothing and two give the menu;
    // modes 1 and 2 give none after one click. The last row shows that the edit flag does not help
    // tool 10.
    const Case cases[] = {
        {0, 0, 0, 1, &kPartsRegistrationMenu}, {0, 0, 3, 0, nullptr},  {12, 0, 0, 0, nullptr},
        {12, 0, 1, 0, &kNumericMenu},          {12, 1, 1, 0, nullptr}, {12, 2, 1, 0, nullptr},
        {12, 3, 2, 0, &kNumericMenu},          {12, 4, 1, 0, nullptr}, {12, 4, 2, 0, &kNumericMenu},
        {13, 2, 1, 0, &kNumericMenu},          {13, 1, 1, 0, nullptr}, {10, 0, 2, 1, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolContextMenu(c.tool, c.mode, c.clicks, c.editActive), c.menu)
            << c.tool << " mode " << c.mode << " clicks " << c.clicks;
}

TEST_F(ToolRoutingTest, TheContextMenuOpensAtTheClickAfterTheRightButtonsSlot)
{
    RecordingTool& circle = Tool(kToolCircle);
    g_currentToolId = kToolCircle;
    g_clickCount = 1;
    std::vector<std::pair<const MenuPopup*, IntPoint>> shown;
    View().Neighbours().showContextMenu = [&](const MenuPopup& menu, IntPoint at) {
        shown.push_back({&menu, at});
    };
    Press({80, 90}, Qt::RightButton);
    // The press above does not produce this event by itself, so it is sent by hand. Its two
    // positions differ on purpose: the menu has to open at the global one, (580, 390).
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(80, 90), QPoint(580, 390));
    QCoreApplication::sendEvent(View().viewport(), &event);
    EXPECT_EQ(circle.Slots(), std::vector<int>{7});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, &kNumericMenu);
    EXPECT_EQ(shown[0].second, (IntPoint{580, 390}));

    // The same event with no click made yet opens nothing, so the count of shown menus stays at 1.
    g_clickCount = 0;
    QCoreApplication::sendEvent(View().viewport(), &event);
    EXPECT_EQ(shown.size(), 1u);
}

// A tool that keeps every slot of the base.
class BaseSlotsTool : public CDrawTool {
public:
    BaseSlotsTool() : CDrawTool(kToolParts) {}
};

TEST_F(ToolRoutingTest, TheBaseButtonUpAtTheOriginMakesTheSelectToolCurrent)
{
    BaseSlotsTool parts;
    g_currentToolId = kToolParts;
    // Called directly, so the point arrives exactly as given, with no scroll added. One unit away
    // from (0, 0) already leaves the tool current.
    parts.OnLButtonUp(View(), 0, {1, 0});
    EXPECT_EQ(g_currentToolId, kToolParts);
    parts.OnLButtonUp(View(), 0, {0, 0});
    EXPECT_EQ(g_currentToolId, kToolSelect);
}

}  // namespace
