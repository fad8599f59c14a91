/*
 * Checks how drawing tools enter and leave the global g_toolList, how FindCurrentTool picks one
 * from it, and which shared values their constructors reset. A tool joins the list when it is
 * constructed and leaves it when it is destroyed, so the tests control the list's contents through
 * object scope alone. Lookup compares g_currentToolId with the tools' m_toolId. The list, the
 * current id and the feedback flags are globals that outlive a test, so they have to be clean
 * before and after it.
 */
#include "tools/framework/recording_tool.h"

#include "tools/annotation/dimension_tool.h"
#include "tools/annotation/hatch_tool.h"
#include "tools/annotation/image_tool.h"
#include "tools/drafting/circle_tool.h"
#include "tools/drafting/curve_tool.h"
#include "tools/drafting/line_tool.h"
#include "tools/drafting/point_tool.h"
#include "tools/drafting/poly_tool.h"
#include "tools/drafting/text_tool.h"
#include "tools/editing/corner_tool.h"
#include "tools/editing/delete_tool.h"
#include "tools/editing/expansion_tool.h"
#include "tools/editing/move_tool.h"
#include "tools/editing/select_tool.h"
#include "tools/floorplan/equipment_tool.h"
#include "tools/floorplan/pillar_tool.h"
#include "tools/floorplan/room_tool.h"
#include "tools/floorplan/stairs_tool.h"
#include "tools/floorplan/tategu_tool.h"
#include "tools/floorplan/wall_tool.h"
#include "tools/parts/inport_tool.h"
#include "tools/tool_list.h"
#include "view/state/tool_ids.h"
#include "view/window/view_tool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class ToolListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A tool left over from elsewhere would shift the positions and ids compared below; as a
        // fatal assertion in SetUp, this also keeps the test body from running.
        ASSERT_TRUE(g_toolList.empty());
        ResetSharedToolState();
    }
    void TearDown() override { ResetSharedToolState(); }
};

// Returns the ids in list order, so one vector comparison checks membership, order and duplicates
// together.
std::vector<std::int32_t> ListedIds()
{
    std::vector<std::int32_t> ids;
    for (const ViewTool* tool : g_toolList) ids.push_back(tool->m_toolId);
    return ids;
}

TEST_F(ToolListTest, TheProgramsToolsAreListedInTheirFixedOrderAndLeaveWithTheirOwner)
{
    {
        // The inner block bounds the owner's lifetime: its end destroys the tools, which the
        // empty-list check after it depends on.
        const DrawingTools tools;
        // Position and id differ: id 22 stands fourth, between 2 and 3, and ids 8 and 21 do not
        // occur.
        EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{0,  1,  2,  22, 3,  4,  5,  6,  7,  9, 10,
                                                          11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        for (const ViewTool* listed : g_toolList) {
            const auto* tool = dynamic_cast<const CDrawTool*>(listed);
            // Fatal because the lines after it dereference the cast's result.
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->m_vertexCount, 3) << tool->m_toolId;
            EXPECT_EQ(tool->m_symbol.count, 0) << tool->m_toolId;
            EXPECT_EQ(tool->m_rubberColour, 0u) << tool->m_toolId;
        }
        // The wall tool is found after the first three.
        g_currentToolId = kToolWall;
        EXPECT_EQ(FindCurrentTool(), g_toolList[3]);
        EXPECT_NE(dynamic_cast<CWallTool*>(FindCurrentTool()), nullptr);
        // 8 and 21 are the gaps in the listed ids; -1 and 23 lie just outside their range of 0 to
        // 22.
        for (const std::int32_t unused : {8, 21, -1, 23}) {
            g_currentToolId = unused;
            EXPECT_EQ(FindCurrentTool(), nullptr) << unused;
        }
    }
    EXPECT_TRUE(g_toolList.empty());
}

TEST_F(ToolListTest, TheFirstToolOfAnIdIsTheCurrentOne)
{
    RecordingTool first(kToolLine);
    RecordingTool second(kToolLine);
    g_currentToolId = kToolLine;
    EXPECT_EQ(FindCurrentTool(), &first);
}

TEST_F(ToolListTest, EachToolClearsTheSharedValuesItReliesOnWhenItIsMade)
{
    // The base clears the feedback flags for every tool; the click count is
    // cleared by all but the select, line, circle and text tools, and the
    // text tool clears the in-place box's flag again.
    struct Case {
        // A factory rather than a finished tool, so that the constructor runs inside the loop,
        // after the shared values have been dirtied.
        std::function<std::unique_ptr<CDrawTool>()> make;
        bool clearsClicks;
    };
    const Case cases[] = {
        {[] { return std::make_unique<CSelectTool>(); }, false},
        {[] { return std::make_unique<CRoomTool>(); }, true},
        {[] { return std::make_unique<CHashiraTool>(); }, true},
        {[] { return std::make_unique<CWallTool>(); }, true},
        {[] { return std::make_unique<CTateguTool>(); }, true},
        {[] { return std::make_unique<CStairsTool>(); }, true},
        {[] { return std::make_unique<CSetubiTool>(); }, true},
        {[] { return std::make_unique<CInportTool>(); }, true},
        {[] { return std::make_unique<CDeleteTool>(); }, true},
        {[] { return std::make_unique<CPointTool>(); }, true},
        {[] { return std::make_unique<CLineTool>(); }, false},
        {[] { return std::make_unique<CCurveTool>(); }, true},
        {[] { return std::make_unique<CCircleTool>(); }, false},
        {[] { return std::make_unique<CPolyTool>(); }, true},
        {[] { return std::make_unique<CTextTool>(); }, false},
        {[] { return std::make_unique<CDimensionTool>(); }, true},
        {[] { return std::make_unique<CExpansionTool>(); }, true},
        {[] { return std::make_unique<CCornerTool>(); }, true},
        {[] { return std::make_unique<CMoveTool>(); }, true},
        {[] { return std::make_unique<CHatchiTool>(); }, true},
        {[] { return std::make_unique<CImageTool>(); }, true},
    };
    for (const Case& c : cases) {
        // A nonzero start tells a cleared count (0) from an untouched one (still 4).
        g_clickCount = 4;
        g_rubberBandShown = g_editActive = g_previewShown = g_snapMarkerKind = 1;
        // Set apart from the flags above because the constructors must leave it alone: it is still
        // expected to be 1 afterwards.
        g_operationFinished = 1;
        // Destroyed at the end of each pass, so tools of different cases never share the list.
        const std::unique_ptr<CDrawTool> tool = c.make();
        EXPECT_EQ(g_clickCount, c.clearsClicks ? 0 : 4) << tool->m_toolId;
        // The four flags start at 1, so a single one left uncleared makes the sum 1 and fails the
        // check.
        EXPECT_EQ(g_rubberBandShown + g_editActive + g_previewShown + g_snapMarkerKind, 0) << tool->m_toolId;
        EXPECT_EQ(g_operationFinished, 1) << tool->m_toolId;
    }
}

TEST_F(ToolListTest, TheBaseSlotsThatNothingOverridesOnlyChangeTheCurrentTool)
{
    RecordingTool tool(kToolCorner);
    g_currentToolId = kToolCorner;
    tool.OnCancel();
    EXPECT_EQ(g_currentToolId, kToolSelect);
    // OnCancel has just switched the id to kToolSelect; it is put back so that the next check
    // shows OnReserved leaving it unchanged.
    g_currentToolId = kToolCorner;
    tool.OnReserved(nullptr);
    EXPECT_EQ(g_currentToolId, kToolCorner);
}

}  // namespace
