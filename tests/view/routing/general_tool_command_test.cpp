// The view's command "汎用機能" (32780) and SelectGeneralTool: the general
// tool and mode chosen last made current, the general-tool picker opened,
// and the command's prompt and radio mark.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/routing/general_tool_selection.h"
#include "view/window/view_tool.h"

#include <vector>

namespace {

// Runs the command with the view's neighbour callbacks replaced: picker calls are logged by kind,
// while the tool reset is passed on to DeactivateCurrentTool. The chosen index and mode go in
// through globals, and the current tool id, sub-mode and picker kind are read back from others. As
// globals outlive a test, they are reset both before and after it.
class GeneralToolCommandTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        g_pickerKind = 0;
        g_generalToolIndex = 0;
        g_generalToolMode = 0;
        View().Neighbours().resetCurrentTool = [this] { DeactivateCurrentTool(View()); };
        View().Neighbours().closePicker = [this](int kind) { closed.push_back(kind); };
        View().Neighbours().openPicker = [this](int kind) { opened.push_back(kind); };
    }
    void TearDown() override
    {
        ResetSharedToolState();
        g_pickerKind = 0;
        g_generalToolIndex = 0;
        g_generalToolMode = 0;
        ViewFixture::TearDown();
    }

    std::vector<int> opened;
    std::vector<int> closed;
};

TEST_F(GeneralToolCommandTest, MakesTheLastGeneralToolCurrentInItsMode)
{
    RecordingTool room(1);
    g_currentToolId = 1;
    g_pickerKind = 1;
    g_roomToolMode = 1;
    g_generalToolIndex = 5;
    g_generalToolMode = 1;
    prompts_.clear();
    Run(kCmdToolGeneral);
    EXPECT_EQ(room.Slots(), (std::vector<int>{0, 7}));
    EXPECT_EQ(closed, std::vector<int>{1});
    EXPECT_EQ(opened, std::vector<int>{8});
    EXPECT_EQ(g_pickerKind, 8);
    // Index 5 gives id 14, just as 11 gives 20 further down: the index plus 9.
    EXPECT_EQ(g_currentToolId, 14);
    EXPECT_EQ(g_toolSubMode, 1);
    EXPECT_EQ(g_roomToolMode, 0);
    ASSERT_FALSE(prompts_.empty());
    EXPECT_EQ(prompts_.back().text, "汎用ツールによる作図処理を行います。");
    EXPECT_TRUE(Update(kCmdToolGeneral).checked);

    // Again: the picker of the same kind is shown again, not exchanged.
    Run(kCmdToolGeneral);
    // The logs are not cleared between the two runs, so the first 8 is from the run above.
    EXPECT_EQ(opened, (std::vector<int>{8, 8}));
    EXPECT_EQ(closed, std::vector<int>{1});
}

TEST_F(GeneralToolCommandTest, AnIndexOutsideTheToolsLeavesTheToolId)
{
    g_currentToolId = 3;
    // Index 12 is one past the last, 11. The tool id stays, yet the mode is still taken over.
    g_generalToolIndex = 12;
    g_generalToolMode = 2;
    Run(kCmdToolGeneral);
    EXPECT_EQ(g_currentToolId, 3);
    EXPECT_EQ(g_toolSubMode, 2);
}

TEST(SelectGeneralTool, SetsTheToolAndModeAndClearsTheOperation)
{
    ResetSharedToolState();
    g_roomToolMode = 1;
    g_clickCount = 3;
    g_operationFinished = 1;
    SelectGeneralTool(11, 0);
    EXPECT_EQ(g_currentToolId, 20);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(g_operationFinished, 0);
    EXPECT_EQ(g_roomToolMode, 0);
    // One index too high and one too low: the id stays at the 20 set before, but mode 4 is taken.
    SelectGeneralTool(12, 4);
    SelectGeneralTool(-1, 4);
    EXPECT_EQ(g_currentToolId, 20);
    EXPECT_EQ(g_toolSubMode, 4);
    // Both ends of the range belong to it: 8 and 20 count as general tools, their neighbours 7 and
    // 21 do not.
    for (const std::int32_t id : {8, 9, 20}) EXPECT_TRUE(IsGeneralToolCurrent(id)) << id;
    for (const std::int32_t id : {0, 7, 21, 22}) EXPECT_FALSE(IsGeneralToolCurrent(id)) << id;
    ResetSharedToolState();
}

}  // namespace
