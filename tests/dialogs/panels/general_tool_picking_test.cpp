// The general-tool picker's choices without its window: the mode table,
// what a tool button and a mode row make current and show, and the line
// style, pen and snap settings.
#include "dialogs/panels/general_tool_picking.h"
#include "tools/framework/general_tool_modes.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/state/shared_tool_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the picking code asks of its host, while its other effects are read from the global
// tool state.
class PickingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        g_currentToolId = 0;
        g_toolSubMode = 0;
        g_clickCount = 0;
        g_operationFinished = 0;
    }
    // The state is global to the process, so it is reset after each test as well, and later tests
    // do not inherit it.
    void TearDown() override { SetUp(); }

    // Each of the three callbacks appends to its own vector, which gives the tests the order of
    // the calls. The lambdas hold this, so the host must not outlive the fixture.
    GeneralToolPickerHost Host()
    {
        return {[this](int command) { commands.push_back(command); },
                [this](int box) { boxes.push_back(box); },
                [this](const std::string& prompt) { prompts.push_back(prompt); },
                {},
                {}};
    }

    std::vector<int> commands;
    std::vector<int> boxes;
    std::vector<std::string> prompts;
};

TEST_F(PickingTest, TheModeTableHasTheModesAndBoxesOfEachTool)
{
    // The row is the tool kind, the position in it the mode, and the value the box kind of that
    // mode. Kind 1 in mode 3, for example, has box 2.
    const std::vector<std::vector<int>> boxesByKind = {
        {0, 1, 0, 2, 0},
        {0, 0, 0, 2, 3, 0, 0, 4, 0},
        {0, 0, 0},
        {5, 0, 0, 6, 0, 0},
        {7, 0, 8},
        {13, 14},
        {12, 12, 12, 12, 12, 12, 12, 12},
        {0, 0, 0, 0, 0},
        {9},
        {10, 10, 0, 0, 0, 0},
        {11, 0},
        {0},
    };
    // The expected table is indexed by kind without a bounds check, so a new tool kind needs a row
    // of its own there.
    for (int kind = 0; kind < kGeneralToolKinds; ++kind) {
        std::vector<int> boxKinds;
        for (const GeneralToolMode& mode : GeneralToolModes(kind)) {
            boxKinds.push_back(mode.boxKind);
            EXPECT_EQ(mode.toolKind, kind);
            EXPECT_STRNE(mode.name, "");
            EXPECT_STRNE(mode.prompt, "") << mode.name;
        }
        EXPECT_EQ(boxKinds, boxesByKind[std::size_t(kind)]) << kind;
    }
    // Kinds run from 0 to 11; a number on either side gives an empty table.
    EXPECT_TRUE(GeneralToolModes(-1).empty());
    EXPECT_TRUE(GeneralToolModes(12).empty());
    EXPECT_STREQ(GeneralToolModes(1)[8].name, "接線");
    EXPECT_STREQ(GeneralToolModes(1)[8].prompt, "接線を作図します。円または点を指示して下さい。");
}

TEST_F(PickingTest, AToolButtonStartsItsToolInModeZeroAlsoTheCurrentOne)
{
    GeneralToolPicking picking(Host());
    // The start is a tool in the middle of an operation: kind 3, mode 4, two clicks made and the
    // finished flag set.
    g_generalToolIndex = 3;
    g_generalToolMode = 4;
    g_clickCount = 2;
    g_operationFinished = 1;
    g_roomToolMode = 1;
    // Opening keeps the tool and its mode, here 4, but restarts the operation. The tool id is 9
    // plus the kind, so kind 3 gives 12.
    EXPECT_EQ(picking.Open(), 4);
    EXPECT_EQ(g_currentToolId, 12);
    EXPECT_EQ(g_toolSubMode, 4);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(g_operationFinished, 0);
    EXPECT_EQ(g_roomToolMode, 0);

    // Kind 3 is already current, so its button has to bring the mode from 4 back to 0. Kind 1 then
    // covers a real change of tool, with id 10.
    for (const int kind : {3, 1}) {
        g_clickCount = 3;
        picking.ChooseTool(kind);
        EXPECT_EQ(g_generalToolIndex, kind);
        EXPECT_EQ(g_generalToolMode, 0);
        EXPECT_EQ(g_currentToolId, 9 + kind);
        EXPECT_EQ(g_toolSubMode, 0);
        EXPECT_EQ(g_clickCount, 0);
        EXPECT_EQ(picking.ToolKind(), kind);
    }
    // Each button clears the selection; the boxes and prompts of each step.
    EXPECT_EQ(commands, (std::vector<int>{kCmdHideTextBox, kCmdHideTextBox}));
    // Opening shows box 0 for kind 3 in mode 4, the first button box 5 for kind 3 in mode 0, and
    // the second box 0 for kind 1 in mode 0. The two commands above belong to the buttons; opening
    // sends none.
    EXPECT_EQ(boxes, (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(prompts, (std::vector<std::string>{"円弧を作図します。直径開始位置を指示して下さい。",
                                                 "円を作図します。中心位置指示して下さい。",
                                                 "直線を作図します。始端を指示して下さい。"}));
}

TEST_F(PickingTest, OnlyTheMoveToolsModesClearTheSelection)
{
    GeneralToolPicking picking(Host());
    picking.ChooseTool(6);
    // Choosing the tool has sent its own command. It is dropped here so that the check sees only
    // what the mode row sends.
    commands.clear();
    picking.ChooseMode(3);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(g_generalToolMode, 3);
    EXPECT_EQ(g_toolSubMode, 3);
    EXPECT_EQ(g_currentToolId, 15);
    // Kind 9 is the move tool. Its mode 2 has no box of its own, hence the 0 expected below.
    picking.ChooseTool(9);
    commands.clear();
    picking.ChooseMode(2);
    EXPECT_EQ(commands, (std::vector<int>{kCmdHideTextBox}));
    EXPECT_EQ(boxes.back(), 0);
    EXPECT_EQ(prompts.back(), "水平反転 移動する図形要素をボックスで囲んでください。");
    // No row: nothing.
    picking.ChooseMode(-1);
    EXPECT_EQ(g_generalToolMode, 2);
}

TEST_F(PickingTest, WithoutAMainWindowOnlyTheSettingsChange)
{
    // All callbacks are empty here, and calling an empty std::function throws, so the picking code
    // has to test each one before using it.
    GeneralToolPicking picking({});
    picking.ChooseTool(10);
    picking.ChooseMode(1);
    EXPECT_EQ(g_currentToolId, 19);
    EXPECT_EQ(g_toolSubMode, 1);
}

TEST_F(PickingTest, LineStyleAndPenMakeThePenCode)
{
    GeneralToolPicking::ChooseLineStyle(1);  // the dotted entry
    EXPECT_EQ(GeneralToolPicking::ChoosePen(2), g_penColours[2]);
    EXPECT_EQ(g_penIndex, 2);
    EXPECT_EQ(g_penColour, g_penColours[2]);
    // Style 1 with pen index 2 gives code 12.
    EXPECT_EQ(CurrentPenCode(), 12);
    // An index of -1, a list without a selection, leaves the style at 1. For the pen it also
    // returns no colour and keeps index 2.
    GeneralToolPicking::ChooseLineStyle(-1);
    EXPECT_EQ(g_lineStyle, 1);
    EXPECT_EQ(GeneralToolPicking::ChoosePen(-1), std::nullopt);
    EXPECT_EQ(g_penIndex, 2);
    EXPECT_EQ(GeneralToolPicking::ChoosePen(9), g_penColours[0]);  // no such pen: pen 1
    EXPECT_EQ(g_penIndex, 0);
    GeneralToolPicking::SetSnap(false);
    EXPECT_EQ(g_snapEnabled, 0);
    GeneralToolPicking::SetSnap(true);
    EXPECT_EQ(g_snapEnabled, 1);
}

TEST_F(PickingTest, AChosenColourChangesTheCurrentPenOnly)
{
    const auto before = g_penColours;
    // Pen 4 is current, so the new colour must reach both g_penColour and entry 4 of the table,
    // while the other entries keep what they held before.
    g_penIndex = 4;
    GeneralToolPicking::TakePenColour(RGB(1, 2, 3));
    EXPECT_EQ(g_penColour, RGB(1, 2, 3));
    for (std::size_t pen = 0; pen < kPenCount; ++pen)
        EXPECT_EQ(g_penColours[pen], pen == 4 ? RGB(1, 2, 3) : before[pen]) << pen;
}

}  // namespace
