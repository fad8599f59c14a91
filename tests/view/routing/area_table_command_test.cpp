// The area-table command: a table placed at the next click with a row per
// floor that has rooms, the one there is rebuilt, and the table taken away
// for good; and command 4, which deselects and hides the text box.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "document/area_table_switch.h"
#include "document/protection.h"
#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/state/tool_ids.h"
#include "view/window/in_place_text_box.h"

namespace {

// Drives the command through the view, then reads the outcome from the document's records, the
// view's band purpose, the back buffer and the global switch. A first placing takes two calls in
// order: the command turns the switch on and sets the band purpose to the area table, then
// PlaceAreaTable adds the record and puts the purpose back to zoom. Snapping is off unless a test
// turns it on, so a click keeps its own point. The tests of the text box share this fixture.
class AreaTableCommandTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        tool_ = std::make_unique<RecordingTool>(kToolSelect);
        g_snapEnabled = 0;
    }
    void TearDown() override
    {
        // Undoes SetUp backwards: the tool goes while the view and the shared tool state are still
        // there.
        tool_.reset();
        ResetSharedToolState();
        ViewFixture::TearDown();
    }

    // The rooms of the issue: 30.5 m² on floor 0, 12.0 m² on floor 2.
    void AddTwoFloors()
    {
        AddRectRoom(kDrawingOriginX, kDrawingOriginY, 5000, 6100, 0, 30.5f);
        AddRectRoom(kDrawingOriginX, kDrawingOriginY, 4000, 3000, 2, 12.0f);
    }
    // The logical point of a world point.
    IntPoint At(float wx, float wy) { return View().WorldToLogical(wx, wy); }

    std::unique_ptr<RecordingTool> tool_;
};

TEST_F(AreaTableCommandTest, TheNextClickPlacesATableWithARowPerFloorWithRooms)
{
    AddTwoFloors();
    // Pen, line style and layer are set before the command because the new record takes them:
    // style 1 with pen 3 shows up as penCode 13.
    g_penIndex = 3;
    g_lineStyle = 1;
    View().m_currentLayer = 4;
    Run(kCmdAreaTable);
    EXPECT_EQ(g_areaTableShown, 1);
    EXPECT_TRUE(Update(kCmdAreaTable).checked);
    EXPECT_EQ(View().m_bandPurpose, kBandAreaTable);
    EXPECT_EQ(FindAreaTable(Doc().m_entities), nullptr);

    const QImage before = View().BackBuffer().copy();
    const IntPoint click = At(kDrawingOriginX + 8000.0f, kDrawingOriginY);
    // The click is a whole logical point, so its world point may differ a little from the one
    // asked for. The expected corner is therefore converted back from the click.
    const WorldPoint world = View().LogicalToWorld(click.x, click.y);
    View().PlaceAreaTable(click);
    const EntityRecord* table = FindAreaTable(Doc().m_entities);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->attr, 4);
    EXPECT_EQ(table->penCode, 13);
    EXPECT_EQ(table->layer, 4);
    EXPECT_EQ(table->colour, 0u);
    // The height is 800 plus 400 for each floor with rooms: 800 + 2 * 400 = 1600. The last three
    // values are the areas by floor, so floor 1 holds 0.0 although it adds no row.
    EXPECT_EQ(table->values, (std::vector<float>{world.x, world.y, world.x + 3600.0f, world.y + 1600.0f,
                                                 400.0f, 1.0f, 30.5f, 0.0f, 12.0f}));
    EXPECT_FALSE(ChildrenOf(table).empty());
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    EXPECT_NE(View().BackBuffer(), before);  // drawn at once

    // Undo takes the new table back.
    Run(kCmdEditUndo);
    EXPECT_EQ(FindAreaTable(Doc().m_entities), nullptr);
    EXPECT_EQ(g_areaTableShown, 0);
}

TEST_F(AreaTableCommandTest, TheTableStartsOnTheFigureUnderTheClickWhileSnappingIsOn)
{
    AddLine(kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY, 0);
    g_snapEnabled = 1;
    const IntPoint onLine = At(kDrawingOriginX + 1500.0f, kDrawingOriginY);
    Run(kCmdAreaTable);
    // The click is 3 logical units off the line. Snapping has to pull it onto the line's y, which
    // is compared exactly below; x is left unchecked.
    View().PlaceAreaTable({onLine.x, onLine.y + 3});
    const EntityRecord* table = FindAreaTable(Doc().m_entities);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->values[1], kDrawingOriginY);
}

TEST_F(AreaTableCommandTest, OffRightAfterPlacingFreesTheTableAndUndoBringsNothingBack)
{
    AddTwoFloors();
    // These are pointers, so the comparisons below hold only if the very same records remain in
    // the same order.
    const std::vector<EntityRecord*> rooms = Elements();
    Run(kCmdAreaTable);
    View().PlaceAreaTable(At(kDrawingOriginX + 8000.0f, kDrawingOriginY));
    ASSERT_NE(FindAreaTable(Doc().m_entities), nullptr);
    // Cleared after the placing, so that the flag checked below can only come from switching the
    // table off.
    Doc().SetModifiedFlag(false);

    Run(kCmdAreaTable);
    EXPECT_EQ(g_areaTableShown, 0);
    EXPECT_FALSE(Update(kCmdAreaTable).checked);
    EXPECT_EQ(Elements(), rooms);
    EXPECT_TRUE(Doc().IsModified());

    // Neither the table nor, in its place, the last room is taken back.
    Run(kCmdEditUndo);
    EXPECT_EQ(Elements(), rooms);
    EXPECT_EQ(g_areaTableShown, 0);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(AreaTableCommandTest, OffLeavesTheUndoOfAnEarlierStep)
{
    Run(kCmdAreaTable);
    View().PlaceAreaTable(At(kDrawingOriginX + 8000.0f, kDrawingOriginY));
    // Closes the placing as a step of its own, so that the undo further down concerns the line
    // alone.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    AddLine(kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 1000.0f, kDrawingOriginY, 0);
    const EntityRecord* line = Doc().m_entities.last();

    Run(kCmdAreaTable);
    EXPECT_EQ(FindAreaTable(Doc().m_entities), nullptr);
    Run(kCmdEditUndo);  // takes back the line
    const std::vector<EntityRecord*> left = Elements();
    EXPECT_EQ(std::count(left.begin(), left.end(), line), 0);
    EXPECT_EQ(left.size(), 1u);  // the module record
}

TEST_F(AreaTableCommandTest, OnAgainRebuildsTheTableThereIsForTheRoomsOfNow)
{
    // Made before the rooms, this table is only 800 high; the rebuild for two floors brings it to
    // 1600.
    AddAreaTable(kDrawingOriginX + 8000.0f, kDrawingOriginY);
    AddTwoFloors();
    Run(kCmdAreaTable);
    // No click is awaited here: the command itself rebuilds the table.
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    const EntityRecord* table = FindAreaTable(Doc().m_entities);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->values[3] - table->values[1], 1600.0f);
    // The rebuild is a step of its own: Undo brings the old table back.
    Run(kCmdEditUndo);
    table = FindAreaTable(Doc().m_entities);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->values[3] - table->values[1], 800.0f);
}

TEST_F(AreaTableCommandTest, AProtectedDrawingGetsNoTable)
{
    Doc().m_protection = kWriteProhibited;
    Run(kCmdAreaTable);
    // Placing is tried although the command was refused. The single text expected below covers
    // both calls, so a second message would fail the test.
    View().PlaceAreaTable(At(kDrawingOriginX, kDrawingOriginY));
    EXPECT_EQ(FindAreaTable(Doc().m_entities), nullptr);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"この図面は、書きこみ禁止状態になっています。"});
}

using HideTextBoxTest = AreaTableCommandTest;

TEST_F(HideTextBoxTest, SelectedAndHighlightedEntitiesGoBackToNormalAndTheBoxHides)
{
    EntityRecord* selected =
        AddLine(kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY, RGB(255, 0, 0));
    EntityRecord* highlighted = AddLine(kDrawingOriginX, kDrawingOriginY + 1000.0f, kDrawingOriginX + 3000.0f,
                                        kDrawingOriginY + 1000.0f, RGB(255, 0, 0));
    selected->state = ES_SELECTED;
    highlighted->state = ES_HIGHLIGHTED;
    // The states were set straight on the records, so the picture shows them only after this
    // redraw.
    View().FullRedraw();
    const QImage marked = View().BackBuffer().copy();
    g_editActive = 1;
    View().TextEdit()->setGeometry(10, 10, 200, 24);

    Run(kCmdHideTextBox);
    EXPECT_EQ(selected->state, ES_NORMAL);
    EXPECT_EQ(highlighted->state, ES_NORMAL);
    EXPECT_NE(View().BackBuffer(), marked);  // drawn again at once
    EXPECT_EQ(g_editActive, 0);
    EXPECT_EQ(View().TextEdit()->geometry(), QRect(0, 0, 0, 0));
    EXPECT_FALSE(View().TextEdit()->isEnabled());
}

TEST_F(HideTextBoxTest, TheTextToolKeepsItsBoxAndNothingSelectedChangesNothing)
{
    // With index 5, the text tool's, the command leaves the box and g_editActive alone. No entity
    // is selected either, so the picture must stay the same pixel for pixel.
    g_generalToolIndex = 5;
    g_editActive = 1;
    View().TextEdit()->setGeometry(10, 10, 200, 24);
    const QImage screen = View().BackBuffer().copy();
    Run(kCmdHideTextBox);
    EXPECT_EQ(g_editActive, 1);
    EXPECT_EQ(View().TextEdit()->geometry(), QRect(10, 10, 200, 24));
    EXPECT_EQ(View().BackBuffer(), screen);
}

}  // namespace
