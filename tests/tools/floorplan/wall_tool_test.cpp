// The wall tool driven by the mouse through the view: corners snapped to the
// grid, the click on the last corner that ends the wall, stepping back, the
// corner limit and the cancel by a tool command.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "formats/dxf/dxf_file.h"
#include "support/test_artefacts.h"
#include "tools/framework/tool_prompts.h"

namespace {

class WallToolTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        Run(kCmdToolWall);
    }
    void TearDown() override
    {
        g_cadDrawingMode = 0;
        FloorPlanToolFixture::TearDown();
    }
    // The lines a DXF export of the drawing holds, read back.
    std::size_t ExportedLines()
    {
        const ExchangeWriteResult written = Doc().Writers().dxf(Doc().m_entities, {});
        EXPECT_TRUE(written.failure.empty());
        CDxfFile dxf;
        EXPECT_TRUE(dxf.ReadBytes(false, written.bytes).ok);
        EntityList read;
        dxf.AppendTo(read);
        std::size_t lines = 0;
        for (const EntityRecord* e = read.first(); e; e = e->next) lines += e->kind == EK_LINE;
        return lines;
    }
    std::size_t LinesOf(const EntityRecord* wall) const
    {
        std::size_t lines = 0;
        for (const EntityRecord* e : ChildrenOf(wall)) lines += e->kind == EK_LINE;
        return lines;
    }
};

TEST_F(WallToolTest, ASecondClickOnTheFirstCornerIsIgnored)
{
    ClickAt(0, 0);
    ClickAt(0, 0);
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_TRUE(OfKind(EK_WALL).empty());
    EXPECT_EQ(LastPrompt(), "次点:クリック／終点:同一点クリック／キャンセル:右クリック");
    EXPECT_EQ(services_.BeepCount(), 0u);
}

TEST_F(WallToolTest, AClickOnTheLastCornerAgainEndsTheWallThroughTheCorners)
{
    g_wallWidth = 120.0f;
    g_wallColour = 0x00FF00;
    g_allowForWallThickness = 1;
    g_stairsSubtype = 1;
    g_pickerItem = 1;
    ClickAt(0, 0);
    MoveTo(2000, 300);
    ClickAt(3640, 0);
    ClickAt(3640, 0);
    EXPECT_EQ(LastPrompt(), "壁を作図します。開始位置をクリックしてください。");
    EXPECT_EQ(g_clickCount, 0);
    const std::vector<EntityRecord*> walls = OfKind(EK_WALL);
    ASSERT_EQ(walls.size(), 1u);
    const EntityRecord& wall = *walls[0];
    EXPECT_EQ(UserPoints(wall, 2), (std::vector<float>{0, 0, 3640, 0}));
    EXPECT_EQ(wall.valueCount, 4);
    EXPECT_TRUE(wall.codes.empty());
    // The switch and the side as the stairs and equipment pickers left them.
    EXPECT_EQ(wall.subkind, 11);
    EXPECT_EQ(wall.attr, 1);
    EXPECT_EQ(wall.penCode, 0);
    EXPECT_EQ(wall.colour, 0x00FF00u);
    EXPECT_EQ(wall.widthValue, 120.0f);
    EXPECT_EQ(wall.memberValue, g_memberDefaultValue);
    ExpectNoFeedbackLeft();

    // The next wall starts afresh.
    ClickAt(0, 910);
    ClickAt(0, 2730);
    ClickAt(1820, 2730);
    ClickAt(1820, 2730);
    ASSERT_EQ(OfKind(EK_WALL).size(), 2u);
    EXPECT_EQ(UserPoints(*OfKind(EK_WALL)[1], 3), (std::vector<float>{0, 910, 0, 2730, 1820, 2730}));
    ExpectNoFeedbackLeft();
}

TEST_F(WallToolTest, TheRightButtonAfterThreeCornersLeavesTwo)
{
    ClickAt(0, 0);
    ClickAt(3640, 0);
    ClickAt(3640, 2730);
    MoveTo(2000, 2000);
    RightClick();
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(LastPrompt(), "次点:クリック／終点:同一点クリック／キャンセル:右クリック");
    // The band runs from the second corner again.
    ClickAt(3640, 1820);
    ClickAt(3640, 1820);
    ASSERT_EQ(OfKind(EK_WALL).size(), 1u);
    EXPECT_EQ(UserPoints(*OfKind(EK_WALL)[0], 3), (std::vector<float>{0, 0, 3640, 0, 3640, 1820}));
    ExpectNoFeedbackLeft();

    ClickAt(0, 0);
    RightClick();
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), "壁を作図します。開始位置をクリックしてください。");
    RightClick();  // nothing left to take back
    EXPECT_EQ(g_clickCount, 0);
}

TEST_F(WallToolTest, TheFortiethCornerOnlyShowsTheMessageUntilTheRightButtonMakesRoom)
{
    g_gridDivisor = 4;  // every 227.5 mm
    View().FullRedraw();
    for (int i = 0; i < kMostCorners; ++i) ClickAt(227.5f * float(i), i % 2 == 0 ? 0.0f : 227.5f);
    EXPECT_EQ(g_clickCount, 39);
    // Also the click on the last corner.
    ClickAt(227.5f * 38.0f, 0.0f);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kCornerLimitMessage});
    EXPECT_TRUE(OfKind(EK_WALL).empty());
    RightClick();
    ClickAt(227.5f * 37.0f, 227.5f);
    ASSERT_EQ(OfKind(EK_WALL).size(), 1u);
    EXPECT_EQ(OfKind(EK_WALL)[0]->valueCount, 76);
    ExpectNoFeedbackLeft();
}

TEST_F(WallToolTest, AToolCommandDropsTheCornersAndLeavesNothingOnScreen)
{
    Run(kCmdToolSelect);
    const QImage before = View().BackBuffer().copy();
    Run(kCmdToolWall);
    ClickAt(0, 0);
    ClickAt(3640, 0);
    ClickAt(3640, 2730);
    MoveTo(1000, 1500);
    Run(kCmdToolStairs);
    EXPECT_EQ(g_clickCount, 0);
    Run(kCmdToolSelect);
    EXPECT_TRUE(OfKind(EK_WALL).empty());
    ExpectSameImage(View().BackBuffer(), before);
}

// In CAD-drawing mode a wall shows as its outline lines: the wall tool's
// wall gets them as it is added, with those of the room it meets, so that
// the window shows it at once as a repaint does and an export holds it.
TEST_F(WallToolTest, InCadDrawingModeTheWallShowsAtOnceAndAnExportRightAfterHoldsIt)
{
    AddRectRoom(kDrawingOriginX, kDrawingOriginY, 3640, 2730);
    Doc().ToggleCadDrawing();
    View().FullRedraw();
    const QImage before = View().BackBuffer().copy();
    const std::size_t exported = ExportedLines();
    ASSERT_EQ(exported, 8u);

    // A free wall beside the room, and one from the room's edge.
    ClickAt(5460, 0);
    ClickAt(5460, 2730);
    ClickAt(5460, 2730);
    ASSERT_EQ(OfKind(EK_WALL).size(), 1u);
    EXPECT_EQ(LinesOf(OfKind(EK_WALL)[0]), 4u);
    EXPECT_EQ(ExportedLines(), exported + 4);
    const QImage shown = View().BackBuffer().copy();
    EXPECT_NE(DifferingPixels(shown, before), "");
    ExpectSameImage(shown, View().BackBuffer());
    ExpectNoFeedbackLeft();

    ClickAt(3640, 1820);
    ClickAt(4550, 1820);
    ClickAt(4550, 1820);
    ASSERT_EQ(OfKind(EK_WALL).size(), 2u);
    const EntityRecord* branch = OfKind(EK_WALL)[1];
    EXPECT_EQ(LinesOf(branch), 3u);  // two sides and the cap at its free end
    // The room's edge is split where the wall meets it, on both sides.
    EXPECT_EQ(ExportedLines(), exported + 4 + 3 + 2);
    ExpectNoFeedbackLeft();
    View().BackBuffer().save(TestArtefactPath("cad_drawing_walls_drawn.png"));

    // One Undo takes the wall back with its lines and the room's edge whole.
    Run(kCmdEditUndo);
    EXPECT_EQ(OfKind(EK_WALL).size(), 1u);
    EXPECT_EQ(ExportedLines(), exported + 4);
    ExpectNoFeedbackLeft();
}

}  // namespace
