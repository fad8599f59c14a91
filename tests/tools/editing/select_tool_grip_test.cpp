// The select tool's grip edit: a press on a grip of a selected entity, a
// drag and the release reshape it in one undo step.
#include "tools/editing/select_tool_fixture.h"

#include "tools/editing/grip_geometry.h"

#include <cmath>

namespace {

// Drives grip drags through mouse events and checks the records they leave behind. An accepted
// drag takes the old record off the list and adds a new one, so the tests find the result with
// LastOfKind, compare it with the pointer kept in plan_, and then check its values. The old record
// stays readable, and Undo puts that same record back, not a copy. Refused and ignored drags are
// checked the other way round: same records, same values, nothing selected.
class SelectToolGripTest : public SelectToolFixture {
protected:
    // Selects by a click at `pick`, then drags the grip at `grip` to `drop`.
    void DragGrip(QPoint pick, QPoint grip, QPoint drop)
    {
        Click(pick);
        // State 1 means the click has selected something, so the next press can take a grip. A
        // failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Tool().m_state, 1);
        Drag(grip, drop);
    }
    static std::vector<std::string> TextsOf(const std::vector<EntityRecord*>& records)
    {
        std::vector<std::string> texts;
        for (const EntityRecord* e : records)
            if (e->kind == EK_TEXT) texts.push_back(Cp932ToUtf8(e->text));
        return texts;
    }
    std::string LabelOf(const EntityRecord* room) const
    {
        for (EntityRecord* e : ChildrenOf(room))
            if (e->kind == EK_TEXT) return Cp932ToUtf8(e->text);
        return {};
    }
};

TEST_F(SelectToolGripTest, ALineEndGoesToTheDropAndItsOtherEndStays)
{
    DragGrip(At(7000, 0), At(8190, 0), At(8190, 910));
    EntityRecord* line = LastOfKind(EK_LINE);
    ASSERT_NE(line, plan_.line);
    // The plan holds two further lines added after plan_.line, so it is these values that show the
    // last line is the reshaped one.
    EXPECT_EQ(line->values, Plan({6370, 0, 8190, 910}));
    EXPECT_EQ(line->codes, plan_.line->codes);
    EXPECT_FALSE(InList(plan_.line));
    EXPECT_FALSE(SnapsAt(8190, 0));
    EXPECT_TRUE(SnapsAt(7280, 455));  // the new middle
    EXPECT_EQ(List().undoState(), UNDO_REPLACED);
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_TRUE(SnapsAt(8190, 0));
}

TEST_F(SelectToolGripTest, APolygonsFirstVertexMovesWithItsClosingOne)
{
    DragGrip(At(5000, 3640), At(4550, 3640), At(3640, 3640));
    EntityRecord* polygon = LastOfKind(EK_POLYGON);
    ASSERT_NE(polygon, plan_.polygon);
    // The first point is stored again as the fifth, so both pairs must change together or the
    // outline would open.
    EXPECT_EQ(polygon->values, Plan({3640, 3640, 5460, 3640, 5460, 4550, 4550, 4550, 3640, 3640}));
}

TEST_F(SelectToolGripTest, ACircleByAQuadrantKeepsTheOppositePoint)
{
    DragGrip(At(4550, 2275), At(5005, 1820), At(5460, 1820));
    EntityRecord* circle = LastOfKind(EK_CIRCLE);
    ASSERT_NE(circle, plan_.circle);
    // The left quadrant at 4550 - 455 = 4095 stays. The drop at 5460 makes the diameter 1365,
    // hence radius 682.5 and centre 4095 + 682.5 = 4777.5.
    EXPECT_EQ(circle->values, (std::vector<float>{kX + 4777.5f, kY + 1820, 682.5f}));
}

TEST_F(SelectToolGripTest, AnArcByItsStartKeepsItsEndAndItsShape)
{
    const auto before = ArcEndGripAt(*plan_.arc, {kX + 6825, kY + 1820});
    ASSERT_TRUE(before);
    // The pick lies at 45 degrees on the arc, 455 x 0.7071 = 322 from the centre on both axes,
    // well away from the end grips.
    DragGrip(At(6370 + 322, 1820 + 322), At(6825, 1820), At(7280, 1820));
    EntityRecord* arc = LastOfKind(EK_ARC);
    ASSERT_NE(arc, plan_.arc);
    const auto after = ArcEndGripAt(*arc, {kX + 7280, kY + 1820});
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->fixedEnd.x, kX + 6370, 0.05);
    EXPECT_NEAR(after->fixedEnd.y, kY + 2275, 0.05);
    // Shape here is sagitta over chord. The chord grows from about 643 to 1017, and the ratio
    // stays near 0.207, that of a quarter circle.
    EXPECT_NEAR(after->sagitta / after->chord, before->sagitta / before->chord, 1e-4);
}

TEST_F(SelectToolGripTest, ARoomVertexReshapesTheRoomWithANewLabelAndAreaTable)
{
    g_areaTableShown = 1;
    // Taken before the drag, because the edit replaces the table and its texts are still compared
    // afterwards.
    const std::vector<EntityRecord*> oldTable = ChildrenOf(plan_.areaTable);
    DragGrip(At(1000, 1000), At(3640, 0), At(4550, 0));

    EntityRecord* room = LastOfKind(EK_ROOM_RECT);
    ASSERT_NE(room, plan_.room);
    EXPECT_EQ(room->values, Plan({0, 0, 4550, 0, 3640, 2730, 0, 2730, 0, 0}));
    // 3640 x 2730 and half of 910 x 2730: 11.17935 m², 6.75 mats.
    EXPECT_FLOAT_EQ(room->areaValue, 11.17935f);
    // The label is made from the new area: 6.75 mats, shown to one decimal as 6.8.
    EXPECT_EQ(LabelOf(room), "洋室6.8");
    EXPECT_FALSE(InList(plan_.room));
    EXPECT_FALSE(InList(plan_.areaTable));
    EntityRecord* table = LastOfKind(EK_AREA_TABLE);
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table, plan_.areaTable);
    // Its sums: the room's floor now has an area.
    EXPECT_EQ(TextsOf(oldTable), (std::vector<std::string>{"延床面積", "0.00", "階", "面積　㎡"}));
    EXPECT_EQ(TextsOf(ChildrenOf(table)),
              (std::vector<std::string>{"延床面積", "11.18", "１", "11.18", "階", "面積　㎡"}));

    // One Undo brings back the old room and the old table together.
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(plan_.room));
    EXPECT_TRUE(InList(plan_.areaTable));
    for (EntityRecord* e : oldTable) EXPECT_TRUE(InList(e));
    EXPECT_FALSE(InList(room));
    EXPECT_FALSE(InList(table));
    EXPECT_EQ(LabelOf(plan_.room), "洋室");
}

TEST_F(SelectToolGripTest, ARoomsEdgeMidpointDragsTheEdgeAndItsNeighboursFollow)
{
    DragGrip(At(1000, 1000), At(3640, 1365), At(4095, 1365));
    EntityRecord* room = LastOfKind(EK_ROOM_RECT);
    ASSERT_NE(room, plan_.room);
    const std::vector<float>& v = room->values;
    ASSERT_EQ(v.size(), 10u);
    // The right edge moved by the drag's offset; the left edge stayed.
    EXPECT_NEAR(v[2] - kX, 4095, 15);
    EXPECT_EQ(v[4], v[2]);
    EXPECT_NEAR(v[3] - kY, 0, 15);
    EXPECT_EQ(v[5] - v[3], 2730);
    EXPECT_EQ(v[0], kX);
    EXPECT_EQ(v[6], kX);
}

TEST_F(SelectToolGripTest, AWallIsMadeAgainOnceForOneUndo)
{
    DragGrip(At(1820, -2730), At(3640, -2730), At(4550, -2730));
    EntityRecord* wall = LastOfKind(EK_WALL);
    ASSERT_NE(wall, plan_.wall);
    // The new wall ends the list, so nothing was added after it, and the single Undo below must be
    // enough to swap the walls back.
    EXPECT_EQ(List().last(), wall);
    EXPECT_EQ(wall->values, Plan({0, -2730, 4550, -2730}));
    EXPECT_EQ(wall->widthValue, plan_.wall->widthValue);
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(plan_.wall));
    EXPECT_FALSE(InList(wall));
}

TEST_F(SelectToolGripTest, WhatNoRuleReshapesStaysAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QPoint pick, grip, drop;
        EntityRecord* kept;
    };
    // The cases share one document, and CAD-drawing mode stays on once toggled, so that case comes
    // last. The window points are worked out here, before any setUp runs, so a setUp must not move
    // the view.
    const Case cases[] = {
        {"a free curve's end", [] {}, At(8645, 4000), At(9100, 3640), At(10010, 3640), plan_.freeCurve},
        {"a room in CAD-drawing mode",
         [this] {
             Doc().ToggleCadDrawing();
             View().InvalidateView();
         },
         At(1000, 1000), At(3640, 0), At(4550, 0), plan_.room},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const std::vector<float> values = c.kept->values;
        DragGrip(c.pick, c.grip, c.drop);
        EXPECT_TRUE(InList(c.kept));
        EXPECT_EQ(c.kept->values, values);
        EXPECT_EQ(c.kept->state, ES_NORMAL);
        EXPECT_TRUE(Selected().empty());
    }
}

TEST_F(SelectToolGripTest, APasswordProtectedDrawingRefusesWithOneMessage)
{
    Doc().m_protection = 2;
    const std::vector<EntityRecord*> before = Elements();
    DragGrip(At(7000, 0), At(8190, 0), At(8190, 910));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"この図面は、パスワードによって保護されています。"});
    EXPECT_EQ(Elements(), before);
    // Equal pointers alone would not show a record changed in place.
    EXPECT_EQ(plan_.line->values, Plan({6370, 0, 8190, 0}));
    EXPECT_TRUE(Selected().empty());
}

// A grip dragged past the drawing area, for every kind whose grips reshape
// it: refused with the one message, the drawing and its snap points as they
// were, nothing selected. The line is the kind the drawing always refused.
TEST_F(SelectToolGripTest, AGripDraggedPastTheDrawingAreaIsRefusedWithOneMessage)
{
    const struct {
        const char* what;
        float pickX, pickY;  // on the element
        float gripX, gripY;
    } grips[] = {
        {"a spline's end", 6370, 3640, 7280, 3640},
        {"a polygon's vertex", 5000, 3640, 4550, 3640},
        {"a circle's quadrant", 4550, 2275, 5005, 1820},
        {"an arc's start", 6370 + 322, 1820 + 322, 6825, 1820},
        {"a line's end", 7000, 0, 8190, 0},
    };
    for (const auto& g : grips) {
        SCOPED_TRACE(g.what);
        // Clears the messages of the round before, since the check expects exactly one in the
        // whole list.
        services_ = ScriptedUserServices();
        const std::vector<RecordSnapshot> before = Before();
        // The drop is 120,000,000 mm to the right, some 12 million pixels, which still fits an int
        // when Drag multiplies it by its step number.
        DragGrip(At(g.pickX, g.pickY), At(g.gripX, g.gripY), At(g.gripX + 1.2e8f, g.gripY));
        ExpectRefusedAsOutsideTheArea(before);
    }
}

}  // namespace
