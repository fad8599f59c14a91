// The select tool: picking by click and by window, Select All, End Command,
// the double click, and the Delete key.
#include "tools/editing/select_tool_fixture.h"

#include "document/area_table_switch.h"

#include <algorithm>

namespace {

class SelectToolTest : public SelectToolFixture {
protected:
    std::vector<EntityRecord*> Family(EntityRecord* owner) const
    {
        std::vector<EntityRecord*> family{owner};
        for (EntityRecord* e : ChildrenOf(owner)) family.push_back(e);
        std::sort(family.begin(), family.end());
        return family;
    }
    std::vector<EntityRecord*> SortedSelected() const
    {
        std::vector<EntityRecord*> selected = Selected();
        std::sort(selected.begin(), selected.end());
        return selected;
    }
    // Drops the selection as the context menu's "キャンセル" does.
    void Cancel() { Run(kCmdNumericCancel); }
};

TEST_F(SelectToolTest, AReleaseWithin9UnitsPicksAndFrom10SelectsByWindow)
{
    // Along the line, so that the release point is on it too.
    const QPoint on = At(7000, 0);
    Press(on);
    MoveHeld(on + QPoint(9, 0));
    MoveHeld(on + QPoint(9, 0));
    Release(on + QPoint(9, 0));
    EXPECT_EQ(Selected(), std::vector<EntityRecord*>{plan_.line});
    EXPECT_EQ(Tool().m_state, 1);
    EXPECT_EQ(g_editActive, 1);
    Cancel();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Tool().m_state, 0);
    EXPECT_EQ(g_editActive, 0);

    // Ten units: a window from the press to the release, which holds nothing.
    Press(on);
    MoveHeld(on + QPoint(10, 0));
    MoveHeld(on + QPoint(10, 0));
    Release(on + QPoint(10, 0));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Tool().m_state, 1);
    EXPECT_EQ(g_editActive, 1);
    // The next press elsewhere drops back to state 0.
    Press(At(12000, 5000));
    EXPECT_EQ(Tool().m_state, 0);
    Release(At(12000, 5000));
}

TEST_F(SelectToolTest, AClickAndItsReleaseLeaveNoRectangleBehind)
{
    const QImage before = View().BackBuffer().copy();
    const QPoint empty = At(12000, 5000);
    Press(empty);
    for (int step = 1; step <= 5; ++step) MoveHeld(empty + QPoint(8 * step, 6 * step));
    Release(empty + QPoint(40, 30));
    EXPECT_TRUE(View().BackBuffer() == before);
}

TEST_F(SelectToolTest, WithSnappingOffOnlyAContainingRoomIsPicked)
{
    g_snapEnabled = 0;
    Click(At(7000, 0));
    EXPECT_TRUE(Selected().empty());
    Click(At(1000, 1000));
    EXPECT_EQ(SortedSelected(), Family(plan_.room));
}

TEST_F(SelectToolTest, AMemberPicksItsOwnerButANameTextItself)
{
    // A line of the door.
    Click(At(4700, 0));
    EXPECT_EQ(SortedSelected(), Family(plan_.door));
    EXPECT_EQ(Tool().m_picked.Find(List()), plan_.door);
    Cancel();
    // The room's outline band.
    Click(At(3640, 1000));
    EXPECT_EQ(SortedSelected(), Family(plan_.room));
    Cancel();
    // A line of a placed part.
    Click(At(5000, -1820));
    EXPECT_EQ(SortedSelected(), Family(plan_.part));
    Cancel();
    // The room's name text alone.
    const float labelX = plan_.roomLabel->values[0] - kX, labelY = plan_.roomLabel->values[1] - kY;
    Click(At(labelX + 100, labelY + 100));
    EXPECT_EQ(Selected(), std::vector<EntityRecord*>{plan_.roomLabel});
    EXPECT_EQ(plan_.room->state, ES_NORMAL);
}

TEST_F(SelectToolTest, InCadDrawingModeARoomIsNotPickedThroughItsOutlineLines)
{
    Doc().ToggleCadDrawing();
    View().InvalidateView();
    ASSERT_EQ(g_cadDrawingMode, 1);
    Click(At(3640, 1000));  // an outline line of the room's right wall
    EXPECT_TRUE(Selected().empty());
    Click(At(1000, 1000));  // inside
    EXPECT_EQ(plan_.room->state, ES_SELECTED);
    Cancel();
    const float labelX = plan_.roomLabel->values[0] - kX, labelY = plan_.roomLabel->values[1] - kY;
    Click(At(labelX + 100, labelY + 100));
    EXPECT_EQ(Selected(), std::vector<EntityRecord*>{plan_.roomLabel});
}

TEST_F(SelectToolTest, EntitiesOfOtherFloorsAndLayersAreNotPicked)
{
    Click(At(7000, 910));
    EXPECT_TRUE(Selected().empty());
    Click(At(7000, 1365));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Tool().m_state, 0);
}

TEST_F(SelectToolTest, AWindowSelectsByKindAndBringsOwnersWithTheirFamilies)
{
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        std::vector<EntityRecord*> selected;
    };
    std::vector<EntityRecord*> door = Family(plan_.door);
    std::vector<EntityRecord*> dimension = Family(plan_.dimension);
    EntityRecord* dimensionText = nullptr;
    for (EntityRecord* e : ChildrenOf(plan_.dimension))
        if (e->kind == EK_TEXT) dimensionText = e;
    ASSERT_NE(dimensionText, nullptr);
    const float tx = dimensionText->values[0] - kX, ty = dimensionText->values[1] - kY;
    const Case cases[] = {
        {"a door's lines", 4400, -300, 5600, 300, door},
        {"a dimension's text", tx - 100, ty - 100, tx + 700, ty + 400, dimension},
        {"an endless line", -200, 5300, 1200, 5600, {}},
        // Eight columns of 125: 1000 wide; half of it is outside.
        {"a Japanese text half outside", 9000, 1700, 9600, 2200, {}},
        {"the Japanese text whole", 9000, 1700, 10200, 2200, {plan_.japaneseText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(At(c.x0, c.y0), At(c.x1, c.y1));
        std::vector<EntityRecord*> expected = c.selected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedSelected(), expected);
        EXPECT_EQ(Tool().m_state, 1);
        EXPECT_TRUE(Tool().m_picked.Empty());
        Cancel();
    }
}

TEST_F(SelectToolTest, SelectAllTakesTheCurrentFloorAndLayerButTheModuleRecord)
{
    g_editActive = 0;
    Run(kCmdSelectAllKey);
    for (EntityRecord* e : Elements()) {
        const bool expected = e->kind != EK_MODULE && e->floor == 0 && e->layer == 0;
        EXPECT_EQ(e->state == ES_SELECTED, expected) << e->kind;
    }
    EXPECT_EQ(Tool().m_state, 1);
    EXPECT_EQ(g_editActive, 0);
    // Nothing is picked: Delete removes nothing.
    const std::size_t count = Elements().size();
    Run(kCmdDeleteKey);
    EXPECT_EQ(Elements().size(), count);
}

TEST_F(SelectToolTest, TheDoubleClickOpensTheDialogOfThePickedEntity)
{
    std::vector<EntityRecord*> asked;
    int answer = 0;
    SetAttributeDialogDispatch([&](CQuendolView&, EntityRecord& e) {
        asked.push_back(&e);
        return answer;
    });
    // On nothing: no dialog, and not even a repaint.
    {
        const std::unique_ptr<QtDeviceContext> dc = View().ClientDc();
        dc->FillRect({0, 0, 20, 20}, {BrushStyle::Solid, RGB(1, 2, 3)});
    }
    const QImage marked = View().BackBuffer().copy();
    DoubleClick(At(12000, 5000));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(View().BackBuffer() == marked);

    // The dispatch answers 0 (as every kind does until the dialogs exist):
    // the selection stays.
    DoubleClick(At(7000, 0));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], plan_.line);
    EXPECT_EQ(plan_.line->state, ES_SELECTED);
    EXPECT_EQ(Tool().m_state, 1);

    // A cancelled dialog drops it. The first click of this double click, on
    // the selected line, moves nothing: the dialog is asked for the line
    // itself.
    answer = 1;
    DoubleClick(At(7000, 0));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], plan_.line);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Tool().m_state, 0);
    EXPECT_EQ(g_editActive, 0);

    // After a window selection nothing is picked: no dialog.
    Drag(At(6000, -300), At(8500, 300));
    DoubleClick(At(12000, 5000));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(SelectToolTest, DeleteRemovesADoorWithItsPartsInOneStep)
{
    const std::vector<EntityRecord*> before = Elements();
    const std::vector<EntityRecord*> door = Family(plan_.door);
    ASSERT_GT(door.size(), 1u);
    ASSERT_TRUE(SnapsAt(4550, 0));
    Click(At(4700, 0));
    Run(kCmdDeleteKey);
    for (EntityRecord* e : door) EXPECT_FALSE(InList(e));
    EXPECT_EQ(Elements().size(), before.size() - door.size());
    EXPECT_FALSE(SnapsAt(4550, 0));
    EXPECT_TRUE(Tool().m_picked.Empty());
    EXPECT_EQ(Tool().m_state, 1);

    Run(kCmdEditUndo);
    for (EntityRecord* e : door) EXPECT_TRUE(InList(e));
    EXPECT_EQ(Elements().size(), before.size());
    EXPECT_TRUE(SnapsAt(4550, 0));
}

TEST_F(SelectToolTest, DeleteOfARoomRebuildsAShownAreaTableInTheSameStep)
{
    g_areaTableShown = 1;
    Click(At(plan_.roomLabel->values[0] - kX + 100, plan_.roomLabel->values[1] - kY + 100));
    Run(kCmdDeleteKey);
    EXPECT_FALSE(InList(plan_.room));
    EXPECT_FALSE(InList(plan_.areaTable));
    ASSERT_NE(FindAreaTable(List()), nullptr);

    // One Undo: the room and the old table.
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(plan_.room));
    EXPECT_EQ(FindAreaTable(List()), plan_.areaTable);
}

TEST_F(SelectToolTest, DeleteRemovesAPlainLineAloneAndUndoPutsItAtTheEnd)
{
    const std::size_t count = Elements().size();
    Click(At(7000, 0));
    Run(kCmdDeleteKey);
    EXPECT_FALSE(InList(plan_.line));
    EXPECT_EQ(Elements().size(), count - 1);
    EXPECT_EQ(List().undoState(), UNDO_DETACHED);
    EXPECT_FALSE(SnapsAt(6370, 0));
    Run(kCmdEditUndo);
    EXPECT_EQ(List().last(), plan_.line);
    EXPECT_EQ(plan_.line->state, ES_NORMAL);
    EXPECT_TRUE(SnapsAt(6370, 0));
}

TEST_F(SelectToolTest, DeletingANameTextTakesItsRoom)
{
    const std::vector<EntityRecord*> room = Family(plan_.room);
    const float labelX = plan_.roomLabel->values[0] - kX, labelY = plan_.roomLabel->values[1] - kY;
    Click(At(labelX + 100, labelY + 100));
    Run(kCmdDeleteKey);
    for (EntityRecord* e : room) EXPECT_FALSE(InList(e));
    Run(kCmdEditUndo);
    for (EntityRecord* e : room) EXPECT_TRUE(InList(e));
}

TEST_F(SelectToolTest, APickThatLeftTheDrawingIsNoPickEvenWhereANewEntityWasMade)
{
    // A line drawn last, picked, and taken back by Undo.
    List().CommitOperation(Doc().m_snapPoints);
    EntityRecord* drawn = AddLine(kX + 910, kY + 5000, kX + 2730, kY + 5000, 0);
    Doc().m_snapPoints.RegisterEntity(*drawn);
    Click(At(1500, 5000));
    ASSERT_EQ(Tool().m_picked.Find(List()), drawn);
    Run(kCmdEditUndo);
    ASSERT_FALSE(InList(drawn));
    // Another tool draws a line: the undone one is freed, and the new one may
    // take its memory.
    List().CommitOperation(Doc().m_snapPoints);
    EntityRecord* next = AddLine(kX + 910, kY + 5000, kX + 2730, kY + 5000, 0);
    // Back to the select tool: Delete finds no picked entity.
    const std::size_t count = Elements().size();
    Run(kCmdDeleteKey);
    EXPECT_EQ(Elements().size(), count);
    EXPECT_TRUE(InList(next));
}

}  // namespace
