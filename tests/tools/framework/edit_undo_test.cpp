// Edit > Undo through the tools' shared slot 11 and the view's command: what
// is wiped and drawn for each state the toggle leaves, the module record of a
// new drawing, the cancel of a running operation, snapping and the
// area-table flag.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "resources/command_ids.h"
#include "tools/framework/undo_repaint.h"
#include "view/state/tool_ids.h"

#include <utility>

namespace {

using Painted = std::vector<std::pair<EntityRecord*, int>>;

class EditUndoTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        n_ = 0;
    }
    void TearDown() override
    {
        ResetSharedToolState();
        ViewFixture::TearDown();
    }

    EntityList& List() { return Doc().m_entities; }
    // A line added as a tool adds it: the previous step closed, snap points registered.
    EntityRecord* NewLine()
    {
        List().CommitOperation(Doc().m_snapPoints);
        return AddRegisteredLine();
    }
    EntityRecord* AddRegisteredLine()
    {
        const float y = 1000.0f + 300.0f * float(n_++);
        EntityRecord* line = AddLine(1000.0f, y, 3000.0f, y, 0);
        Doc().m_snapPoints.RegisterEntity(*line);
        return line;
    }
    Painted Undo()
    {
        Painted painted;
        UndoAndRepaint(List(), services_, [&](EntityRecord& e, int mode) { painted.push_back({&e, mode}); });
        return painted;
    }
    // Whether the view's snap search finds a point at the world point.
    bool Snappable(float x, float y)
    {
        const IntPoint at = View().WorldToLogical(x, y);
        float wx = 0.0f;
        float wy = 0.0f;
        return View().FindNearestSnapPoint(at.x, at.y, wx, wy) > 0;
    }

    int n_ = 0;
};

TEST_F(EditUndoTest, EachStateTheToggleLeavesWipesWhatLeftAndDrawsWhatCameBack)
{
    // An addition of two lines in one step, undone and redone.
    NewLine();
    EntityRecord* first = AddRegisteredLine();
    EntityRecord* second = AddRegisteredLine();
    List().MarkOperationStart(first, services_);
    // A replacement of `first` by `third`, as an edit makes it.
    const auto replace = [&] {
        List().CommitOperation(Doc().m_snapPoints);
        second->state = ES_MARKED_FOR_REMOVAL;
        List().CollectMarked();
        EntityRecord* third = AddRegisteredLine();
        List().MarkReplacement(third);
        return third;
    };

    EXPECT_EQ(Undo(), (Painted{{first, -1}, {second, -1}}));
    EXPECT_EQ(List().undoState(), UNDO_DETACHED);
    EXPECT_EQ(Undo(), (Painted{{first, 0}, {second, 0}}));
    EXPECT_EQ(List().undoState(), UNDO_REATTACHED);
    EXPECT_EQ(Undo(), (Painted{{first, -1}, {second, -1}}));
    EXPECT_EQ(Undo(), (Painted{{first, 0}, {second, 0}}));

    EntityRecord* third = replace();
    ASSERT_EQ(List().undoState(), UNDO_REPLACED);
    second->state = ES_SELECTED;  // what the old element was left in, out of the list
    EXPECT_EQ(Undo(), (Painted{{third, -1}, {second, 0}}));
    EXPECT_EQ(List().undoState(), UNDO_REPLACE_UNDONE);
    EXPECT_EQ(second->state, ES_NORMAL);
    EXPECT_EQ(Undo(), (Painted{{second, -1}, {third, 0}}));
    EXPECT_EQ(List().undoState(), UNDO_REPLACED);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(EditUndoTest, ANewDrawingsModuleRecordIsNeverTakenBack)
{
    ASSERT_EQ(List().first(), List().last());
    ASSERT_EQ(List().first()->kind, EK_MODULE);
    EXPECT_FALSE(HasUndoStep(List()));
    EXPECT_TRUE(Undo().empty());

    RecordingTool tool(kToolLine);
    g_currentToolId = kToolLine;
    g_snapMarkerKind = 5;
    Run(kCmdEditUndo);
    EXPECT_EQ(tool.Slots(), std::vector<int>{11});  // no cancel: nothing to undo
    EXPECT_EQ(List().first(), List().last());
    EXPECT_EQ(g_snapMarkerKind, 5);
    EntityList empty;
    EXPECT_FALSE(HasUndoStep(empty));
}

TEST_F(EditUndoTest, UndoEndsTheRunningOperationFirstAndSnapsFollowTheToggle)
{
    RecordingTool tool(kToolLine);
    g_currentToolId = kToolLine;
    NewLine();
    const float y = 1000.0f;
    ASSERT_TRUE(Snappable(3000.0f, y));
    g_snapMarkerKind = 2;

    Run(kCmdEditUndo);
    ASSERT_EQ(tool.Slots(), (std::vector<int>{11, 7}));
    EXPECT_EQ(tool.calls[1].operationFinished, 1);
    EXPECT_EQ(tool.calls[1].point, (IntPoint{0, 0}));
    EXPECT_EQ(g_operationFinished, 0);
    EXPECT_EQ(g_snapMarkerKind, 0);
    EXPECT_EQ(List().last()->kind, EK_MODULE);
    EXPECT_FALSE(Snappable(3000.0f, y));  // an undone line is not snapped to

    Run(kCmdEditUndo);
    EXPECT_EQ(List().last()->kind, EK_LINE);
    EXPECT_TRUE(Snappable(3000.0f, y));  // and is again once it is back
}

TEST_F(EditUndoTest, TheAreaTableFlagFollowsTheTableInTheDrawing)
{
    RecordingTool tool(kToolSelect);
    List().CommitOperation(Doc().m_snapPoints);
    EntityRecord* table = AddAreaTable(5000.0f, 5000.0f);
    ASSERT_EQ(table->kind, EK_AREA_TABLE);
    g_areaTableShown = 1;
    Run(kCmdEditUndo);
    EXPECT_EQ(g_areaTableShown, 0);
    Run(kCmdEditUndo);
    EXPECT_EQ(g_areaTableShown, 1);
    // Without a current tool the command reaches nothing.
    g_currentToolId = 21;
    Run(kCmdEditUndo);
    EXPECT_EQ(LastOwner(), table);
}

}  // namespace
