// The move tool over a plan of every kind: Select All, then a move, a copy
// and each mirror; what comes back of each kind, and one Undo that gives the
// old drawing back record by record with its snap points, a second that
// redoes it. Also in CAD-drawing mode and with the area table shown.
#include "tools/editing/select_tool_fixture.h"

#include "support/list_snapshot.h"
#include "tools/editing/move_tool.h"

#include <algorithm>
#include <map>

namespace {

class MoveToolPlanTest : public SelectToolFixture {
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        g_moveScale = 1.0f;
        g_moveAngle = 0.0f;
        moveTool_ = std::make_unique<CMoveTool>();
        AddFurtherKinds();
        g_currentToolId = kToolMove;
    }
    void TearDown() override
    {
        g_moveScale = 1.0f;
        g_moveAngle = 0.0f;
        g_currentToolId = kToolSelect;
        g_toolSubMode = 0;
        moveTool_.reset();
        SelectToolFixture::TearDown();
    }

    std::vector<RecordSnapshot> Snapshot() { return SnapshotOf(List(), Doc().m_snapPoints); }
    // Top-level entities of the current floor and layer by kind.
    std::map<int, int> KindCounts() const
    {
        std::map<int, int> counts;
        for (EntityRecord* e : Elements())
            if (!e->parent && e->floor == 0 && e->layer == 0) ++counts[e->kind];
        return counts;
    }
    // Select All, then the base point and, to move or copy, the destination.
    void Operate(int mode, float baseX, float baseY, float destX, float destY)
    {
        g_toolSubMode = mode;
        Run(kCmdSelectAllKey);
        Click(At(baseX, baseY));
        if (mode <= CMoveTool::kCopy) Click(At(destX, destY));
    }
    // One Undo gives back `before`, a second the drawing as it is now.
    void ExpectUndoAndRedo(const std::vector<RecordSnapshot>& before)
    {
        const std::vector<RecordSnapshot> after = Snapshot();
        Run(kCmdEditUndo);
        {
            SCOPED_TRACE("after one undo");
            ExpectSameRecords(Snapshot(), before);
        }
        Run(kCmdEditUndo);
        SCOPED_TRACE("after the second undo");
        ExpectSameRecords(Snapshot(), after);
    }

    std::unique_ptr<CMoveTool> moveTool_;

private:
    // The kinds the plan holds beyond the select tool's: fills and
    // hatchings with a counter-clockwise arc part, leader texts of shapes 1
    // and 2, a free curve of 3000 points, and the dimensions 1 to 7.
    void AddFurtherKinds()
    {
        DrawingBuilder draw(List());
        const auto arcBoundary = [](float x, float y) {
            return std::vector<BoundaryFigureSpec>{VertexFigure(x, y), VertexFigure(x + 910, y),
                                                   ArcFigure(0, x + 910, y + 455, 455, x + 910, y + 910),
                                                   VertexFigure(x, y + 910)};
        };
        draw.Fill(arcBoundary(kX + 11830, kY - 1820));
        draw.Hatch(arcBoundary(kX + 11830, kY - 3640), kX + 11830, kY - 3640, kX + 13195, kY - 2730);
        for (const std::int16_t shape : {1, 2}) {
            const float y = kY + 910.0f * float(shape);
            draw.Add(
                EK_LEADER_TEXT, std::int16_t(shape * 10),
                {kX + 11830, y, 200, 200, 0, kX + 11830, y - 300, kX + 12300, y - 300, kX + 12700, y - 300},
                {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81}, "AB");
        }
        std::vector<float> curve;
        for (int i = 0; i < 3000; ++i) {
            curve.push_back(kX + 2000.0f + float(i) * 0.5f);
            curve.push_back(kY + 5000.0f + float(i % 7));
        }
        draw.Add(EK_FREE_CURVE, 0, curve);
        const auto dimension = [&](std::int16_t subkind, std::vector<float> values) {
            for (std::size_t i = 5; i + 1 < values.size(); i += 2) {
                if (values[i] == 0 && values[i + 1] == 0) continue;
                values[i] += kX;
                values[i + 1] += kY;
            }
            draw.Add(EK_DIMENSION, subkind, values);
        };
        dimension(1, {0, 150, 0, 1100, 0, 0, 0, 0, 0, 0, 0, 300, -4200, 0, -4000, 910, -4000, 1820, -4000});
        dimension(2, {0, 150, 90, 1100, 0, 0, 0, 0, 0, 0, 0, -300, -4000, 0, -4000, 0, -3090});
        dimension(3, {1820, 150, 0, 1100, 0, 2000, -4000, 2500, -4000, 3000, -4000, 2500, -4200});
        dimension(4, {455, 150, 0, 1120, 0, 0, 0, 0, 0, 4550, 1900, 4550, 1820, 5005, 1820});
        dimension(5, {910, 150, 0, 1100, 0, 0, 0, 0, 0, 4000, 1000, 4095, 1820, 5005, 1820});
        dimension(6, {90, 150, 0, 1100, 0, 0, 0, 0, 0, 6370, 1820, 300, 0, 90, 6600, 2000});
        dimension(7, {90, 150, 0, 1100, 0, 0, 0, 0, 0, 6370, 1820, 455, 0, 90, 6700, 2100});
        Doc().RebuildSnapPoints();
        List().CommitOperation(Doc().m_snapPoints);
    }
};

// What each mode makes of every kind: those the tool moves come back as
// many times as they were (twice after a copy); endless lines and the area
// table stay; a placed part's members come back as plain lines of their own.
TEST_F(MoveToolPlanTest, EveryKindInEveryModeAndOneUndoGivesItBack)
{
    g_moveAngle = 30.0f;
    for (int mode = CMoveTool::kMove; mode <= CMoveTool::kMirrorTopBottomCopy; ++mode) {
        SCOPED_TRACE(mode);
        g_moveScale = mode == CMoveTool::kCopy ? 2.0f : 1.0f;
        const std::map<int, int> before = KindCounts();
        const std::vector<RecordSnapshot> records = Snapshot();
        Operate(mode, 12000, 5500, 12910, 5500);

        const bool copy = mode % 2 == 1;
        std::map<int, int> expected;
        for (const auto& [kind, count] : before) {
            const bool stays = kind == EK_MODULE || kind == EK_HORIZONTAL_LINE || kind == EK_AREA_TABLE ||
                               kind == EK_PART_GROUP;
            expected[kind] = stays ? count : copy ? 2 * count : count;
        }
        // The part's two members come back as lines; its header leaves a move.
        expected[EK_LINE] += 2;
        if (!copy) expected[EK_PART_GROUP] = 0;
        std::map<int, int> got = KindCounts();
        std::erase_if(got, [](const auto& kindCount) { return kindCount.second == 0; });
        std::erase_if(expected, [](const auto& kindCount) { return kindCount.second == 0; });
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(Selected().empty());
        for (EntityRecord* e : Elements()) EXPECT_EQ(e->state, ES_NORMAL);
        ExpectUndoAndRedo(records);
        Run(kCmdEditUndo);
    }
}

TEST_F(MoveToolPlanTest, ARoomCopiedAtTwiceTheScaleHasFourTimesItsArea)
{
    g_moveScale = 2.0f;
    g_toolSubMode = CMoveTool::kCopy;
    // The room alone, boxed by a drag.
    Drag(At(-300, -300), At(3900, 3000));
    Click(At(0, 0));
    Click(At(0, 9100));
    EntityRecord* room = LastOfKind(EK_ROOM_RECT);
    ASSERT_NE(room, plan_.room);
    EXPECT_NEAR(room->areaValue, 4.0f * 9.9372f, 1e-3f);
    const auto [left, right] =
        std::minmax({room->values[0], room->values[2], room->values[4], room->values[6]});
    EXPECT_FLOAT_EQ(right - left, 7280.0f);
    // Its label and band came with it, and the original kept its own.
    int children = 0;
    for (EntityRecord* e : ChildrenOf(room)) children += e->kind == EK_TEXT || e->kind == EK_WIDE_LINE;
    EXPECT_EQ(children, 2);
    EXPECT_EQ(ChildrenOf(plan_.room).size(), 2u);
}

// In CAD-drawing mode the outline lines are built once after the rooms and
// walls are made again: none turns free, and one Undo brings back the old
// rooms, walls and lines together.
TEST_F(MoveToolPlanTest, InCadDrawingModeTheOutlinesFollowInTheSameStep)
{
    // The only room on the layer is last in the list: the rest is made
    // again before it.
    for (EntityRecord* e : ChildrenOf(plan_.room)) e->layer = 1;
    plan_.room->layer = 1;
    AddRectRoom(kX + 11830, kY + 4550, 1820, 910);
    List().CommitOperation(Doc().m_snapPoints);
    Doc().ToggleCadDrawing();
    for (const int mode :
         {CMoveTool::kMove, CMoveTool::kMirrorLeftRightCopy, CMoveTool::kMirrorTopBottomMove}) {
        SCOPED_TRACE(mode);
        const std::vector<RecordSnapshot> before = Snapshot();
        const int freeLines = KindCounts()[EK_LINE];
        Operate(mode, 12000, 5800, 12910, 6710);
        // The line and the part's two members; no outline line turned free.
        EXPECT_EQ(KindCounts()[EK_LINE], freeLines + 2 + (mode % 2 == 1 ? 1 : 0));
        // The step holds every re-creation, from the first.
        EXPECT_EQ(List().operationStart()->kind, EK_FITTING_FRAME);
        int roomOutlines = 0;
        for (EntityRecord* e : Elements())
            roomOutlines += e->kind == EK_LINE && e->parent && IsRoomKind(e->parent->kind);
        EXPECT_GT(roomOutlines, 0);
        ExpectUndoAndRedo(before);
        Run(kCmdEditUndo);
    }
}

// With the area table shown, a move, copy or mirror of a room rebuilds it in
// the same step: the table follows the rooms' areas, and one Undo brings the
// old one back.
TEST_F(MoveToolPlanTest, TheAreaTableShownIsRebuiltInTheSameStep)
{
    g_areaTableShown = 1;
    for (const bool cadDrawing : {false, true}) {
        SCOPED_TRACE(cadDrawing);
        if (cadDrawing) Doc().ToggleCadDrawing();
        const std::vector<RecordSnapshot> before = Snapshot();
        EntityRecord* table = LastOfKind(EK_AREA_TABLE);
        g_moveScale = 2.0f;
        Operate(CMoveTool::kCopy, 12000, 5500, 12910, 6410);
        EntityRecord* rebuilt = LastOfKind(EK_AREA_TABLE);
        EXPECT_NE(rebuilt, table);
        EXPECT_FALSE(InList(table));
        // Still where the user put it, and alone.
        EXPECT_EQ(rebuilt->values[0], kX + 10010);
        EXPECT_EQ(KindCounts()[EK_AREA_TABLE], 1);
        ExpectUndoAndRedo(before);
        Run(kCmdEditUndo);
    }
}

}  // namespace
