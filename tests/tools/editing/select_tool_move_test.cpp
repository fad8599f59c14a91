// The select tool's move: a press on a selected entity, a drag and the
// release move the selection in one undo step.
#include "tools/editing/select_tool_fixture.h"

#include "document/outline_builder.h"
#include "model/snap/snap_crossings.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

class SelectToolMoveTest : public SelectToolFixture {
protected:
    // Drags from the plan's point by (dx, dy), with moves on the way.
    void MoveFrom(float x, float y, float dx, float dy) { Drag(At(x, y), At(x + dx, y + dy)); }
    std::vector<float> Shifted(const EntityRecord* e, float dx, float dy) const
    {
        std::vector<float> values = e->values;
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            values[i] += dx;
            values[i + 1] += dy;
        }
        return values;
    }
    std::vector<EntityRecord*> Family(const EntityRecord* owner) const
    {
        std::vector<EntityRecord*> family = ChildrenOf(owner);
        family.insert(family.begin(), const_cast<EntityRecord*>(owner));
        return family;
    }
    // The new door stands at `moved` with parts of its own, and every one
    // of the old door's family `old` is out of the list.
    void ExpectDoorMoved(const EntityRecord* door, const std::vector<EntityRecord*>& old,
                         const std::vector<float>& moved) const
    {
        EXPECT_EQ(door->values, moved);
        EXPECT_EQ(ChildrenOf(door).size(), old.size() - 1);
        for (EntityRecord* e : old) EXPECT_FALSE(InList(e));
    }
};

TEST_F(SelectToolMoveTest, ADoorMovesWithFreshPartsAndUndoBringsTheOldOneBack)
{
    const std::vector<EntityRecord*> old = Family(plan_.door);
    const std::vector<float> moved = Shifted(plan_.door, 910, 0);
    Click(At(5005, 0));
    MoveFrom(5005, 0, 910, 0);

    EntityRecord* door = LastOfKind(EK_FITTING_FRAME);
    ASSERT_NE(door, plan_.door);
    ExpectDoorMoved(door, old, moved);
    EXPECT_EQ(List().undoState(), UNDO_REPLACED);
    EXPECT_EQ(List().operationStart(), door);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Tool().m_state, 0);
    EXPECT_TRUE(Doc().IsModified());
    // The snap points follow.
    EXPECT_TRUE(SnapsAt(6370, 0));
    EXPECT_FALSE(SnapsAt(4550, 0));

    Run(kCmdEditUndo);
    for (EntityRecord* e : old) EXPECT_TRUE(InList(e));
    EXPECT_FALSE(InList(door));
    EXPECT_TRUE(SnapsAt(4550, 0));
}

TEST_F(SelectToolMoveTest, ADoorSelectedByAWindowMovesWithItsWholeFamilyAndNothingElse)
{
    const std::vector<EntityRecord*> old = Family(plan_.door);
    const std::size_t count = Elements().size();
    const std::vector<float> moved = Shifted(plan_.door, 910, 0);
    // Over the door's lines only: its owner and its other parts join.
    Drag(At(4400, -300), At(5600, 300));
    ASSERT_EQ(Selected().size(), old.size());
    MoveFrom(5005, 0, 910, 0);

    EntityRecord* door = LastOfKind(EK_FITTING_FRAME);
    ASSERT_NE(door, plan_.door);
    ExpectDoorMoved(door, old, moved);
    EXPECT_EQ(Elements().size(), count);
    EXPECT_TRUE(Selected().empty());
    Run(kCmdEditUndo);
    for (EntityRecord* e : old) EXPECT_TRUE(InList(e));
    EXPECT_EQ(Elements().size(), count);
}

TEST_F(SelectToolMoveTest, ARoomKeepsItsLabelWhereTheUserLeftIt)
{
    // The label was placed off the room tool's place by hand.
    plan_.roomLabel->values[0] = kX + 300;
    plan_.roomLabel->values[1] = kY + 2000;
    Click(At(1000, 1000));
    MoveFrom(1000, 1000, 910, 910);

    EntityRecord* room = LastOfKind(EK_ROOM_RECT);
    ASSERT_NE(room, plan_.room);
    EXPECT_EQ(room->values, Shifted(plan_.room, 910, 910));
    EntityRecord* label = nullptr;
    for (EntityRecord* e : ChildrenOf(room))
        if (e->kind == EK_TEXT) label = e;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->values[0], kX + 1210);
    EXPECT_EQ(label->values[1], kY + 2910);
    EXPECT_EQ(Cp932ToUtf8(label->text), "洋室6");
    EXPECT_FLOAT_EQ(room->areaValue, 9.9372f);
    EXPECT_FALSE(InList(plan_.roomLabel));
    EXPECT_FALSE(InList(plan_.roomBand));
}

TEST_F(SelectToolMoveTest, ANameTextMovedAloneStaysItsRoomsLabel)
{
    const float x = plan_.roomLabel->values[0] - kX, y = plan_.roomLabel->values[1] - kY;
    Click(At(x + 100, y + 100));
    MoveFrom(x + 100, y + 100, 600, 0);
    EntityRecord* label = LastOfKind(EK_TEXT);
    ASSERT_NE(label, plan_.roomLabel);
    EXPECT_EQ(label->parent, plan_.room);
    EXPECT_EQ(label->category, CATEGORY_ROOM);
    EXPECT_EQ(label->sequence, plan_.room->sequence);
    EXPECT_NEAR(label->values[0] - plan_.roomLabel->values[0], 600, 15);
    EXPECT_TRUE(InList(plan_.room));
    EXPECT_FALSE(InList(plan_.roomLabel));
}

TEST_F(SelectToolMoveTest, InCadDrawingModeRoomsStayWhileTheRestMovesAndTheOutlinesFollowTheWalls)
{
    Doc().ToggleCadDrawing();
    View().InvalidateView();
    const auto lines = [&](const EntityRecord* parent) {
        std::size_t count = 0;
        for (const EntityRecord* e : Elements()) count += e->kind == EK_LINE && e->parent == parent;
        return count;
    };
    const std::size_t freeLines = lines(nullptr);
    ASSERT_GT(lines(plan_.room), 0u);
    ASSERT_GT(lines(plan_.wall), 0u);
    Run(kCmdSelectAllKey);
    MoveFrom(7000, 0, 0, -910);
    EXPECT_TRUE(InList(plan_.room));
    EXPECT_EQ(plan_.room->state, ES_NORMAL);
    EXPECT_FALSE(InList(plan_.line));
    EXPECT_TRUE(Selected().empty());
    // The outlines are built again once, for the room where it stays and the
    // wall where it now stands: none is turned into a line of its own.
    EXPECT_EQ(lines(nullptr), freeLines);
    EXPECT_GT(lines(plan_.room), 0u);
    EntityRecord* wall = LastOfKind(EK_WALL);
    ASSERT_NE(wall, plan_.wall);
    EXPECT_GT(lines(wall), 0u);
    for (const EntityRecord* e : Elements()) {
        if (e->kind != EK_LINE || !e->parent || !IsGeneratedOutline(*e)) continue;
        EXPECT_EQ(e->state, ES_NORMAL);
        if (e->parent != wall) continue;
        EXPECT_NEAR(e->values[1], kY - 3640, wall->widthValue);
        EXPECT_NEAR(e->values[3], kY - 3640, wall->widthValue);
    }
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(plan_.wall));
    EXPECT_EQ(lines(nullptr), freeLines);
}

// In CAD-drawing mode a wall on the edge two rooms share shows only as the
// outline lines of that edge: a click on one picks the wall, and its move
// leaves the outline that switching the mode off and on would build.
TEST_F(SelectToolMoveTest, InCadDrawingModeAWallOnTheEdgeOfTwoRoomsMovesWithItsOutline)
{
    AddRectRoom(kX + 0, kY + 6370, 1820, 1820);
    AddRectRoom(kX + 1820, kY + 6370, 1820, 1820);
    EntityRecord* wall = AddWall(Plan({1820, 6370, 1820, 8190}));
    Doc().ToggleCadDrawing();
    Show(-500, 5900, 4200, 8700);
    // Each outline line with its owner, in no particular order.
    const auto outlines = [&] {
        std::vector<std::pair<const EntityRecord*, std::vector<float>>> lines;
        for (const EntityRecord* e : Elements()) {
            if (IsGeneratedOutline(*e)) lines.emplace_back(e->parent, e->values);
        }
        std::ranges::sort(lines);
        return lines;
    };

    Click(At(1745, 7280));
    EXPECT_EQ(Tool().m_picked.Find(List()), wall);
    MoveFrom(1745, 7280, 455, 0);
    EntityRecord* moved = LastOfKind(EK_WALL);
    ASSERT_NE(moved, wall);
    // Where the window's pixels let the drag end.
    const float x = moved->values[0];
    EXPECT_NEAR(x, kX + 2275, 5);
    const auto afterMove = outlines();
    EXPECT_TRUE(std::ranges::any_of(afterMove, [&](const auto& line) {
        return line.first == moved && std::fabs(line.second[0] - (x - 75)) < 0.01f &&
               std::fabs(line.second[2] - (x - 75)) < 0.01f;
    }));
    Doc().ToggleCadDrawing();
    Doc().ToggleCadDrawing();
    EXPECT_EQ(outlines(), afterMove);
}

// Wherever its header keeps the reference point (in the part file's own
// coordinates: next to the members, 20 km off, or in survey coordinates),
// the part moves whole.
TEST_F(SelectToolMoveTest, APlacedPartMovesWholeAndItsMembersFollowTheNewHeader)
{
    const struct {
        const char* what;
        float x, y;  // the header's reference point
    } references[] = {
        {"at its members", kX + 4550, kY - 1820},
        // On the grid, where the drag's offset is taken from.
        {"20 km off", kX + 910 * 22000, kY + 910 * 22000},
        {"in survey coordinates", -3.5e7f, 5e9f},
    };
    for (const auto& r : references) {
        SCOPED_TRACE(r.what);
        EntityRecord* part = plan_.part;
        part->values[0] = r.x;
        part->values[1] = r.y;
        List().NoteRewritten(*part);
        services_ = ScriptedUserServices();
        Click(At(5000, -1820));
        MoveFrom(5000, -1820, 910, 910);
        EXPECT_TRUE(services_.MessageTexts().empty());
        EntityRecord* header = LastOfKind(EK_PART_GROUP);
        ASSERT_NE(header, part);
        EXPECT_EQ(header->parent, nullptr);
        EXPECT_EQ(header->values,
                  (std::vector<float>{r.x + 910, r.y + 910, part->values[2], part->values[3]}));
        EXPECT_EQ(header->category, CATEGORY_PART);
        EXPECT_EQ(header->sequence, part->sequence);
        const std::vector<EntityRecord*> members = ChildrenOf(header);
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[0]->values, Plan({5460, -910, 6370, -910}));
        EXPECT_EQ(members[1]->values, Plan({6370, -910, 6370, 0}));
        // The part as it was, for the next reference point.
        Run(kCmdEditUndo);
        ASSERT_EQ(LastOfKind(EK_PART_GROUP), part);
    }
}

TEST_F(SelectToolMoveTest, AnAreaDimensionShiftsOnlyItsTextPosition)
{
    Click(At(2800, -850));  // its text
    ASSERT_EQ(plan_.areaDimension->state, ES_SELECTED);
    MoveFrom(2800, -850, 910, 0);
    EntityRecord* dimension = LastOfKind(EK_DIMENSION);
    ASSERT_NE(dimension, plan_.areaDimension);
    std::vector<float> expected = plan_.areaDimension->values;
    expected[4] += 910;
    EXPECT_EQ(dimension->values, expected);
    EXPECT_EQ(dimension->codes, (std::vector<std::int16_t>{10, 11, 12, 13, 40, 41}));
    ASSERT_FALSE(ChildrenOf(dimension).empty());
}

TEST_F(SelectToolMoveTest, EquipmentGetsItsFiguresAndFillsAnew)
{
    const std::vector<EntityRecord*> old = Family(plan_.equipment);
    std::size_t fills = 0;
    for (EntityRecord* e : old) fills += e->kind == EK_SOLID_FILL ? 1 : 0;
    // On the middle of one of its lines.
    const EntityRecord* line = nullptr;
    for (const EntityRecord* e : old)
        if (e->kind == EK_LINE && !line) line = e;
    ASSERT_NE(line, nullptr);
    const float x = (line->values[0] + line->values[2]) / 2 - kX,
                y = (line->values[1] + line->values[3]) / 2 - kY;
    Click(At(x, y));
    ASSERT_EQ(plan_.equipment->state, ES_SELECTED);
    MoveFrom(x, y, 910, 0);
    EntityRecord* equipment = LastOfKind(EK_EQUIPMENT);
    ASSERT_NE(equipment, plan_.equipment);
    EXPECT_EQ(equipment->values, (std::vector<float>{kX + 10010, kY - 2730, 0, 0, 0}));
    EXPECT_EQ(ChildrenOf(equipment).size(), old.size() - 1);
    std::size_t newFills = 0;
    for (EntityRecord* e : ChildrenOf(equipment)) newFills += e->kind == EK_SOLID_FILL ? 1 : 0;
    EXPECT_EQ(newFills, fills);

    for (EntityRecord* e : old) EXPECT_FALSE(InList(e));
}

TEST_F(SelectToolMoveTest, AProtectedDrawingRefusesTheMoveWithOneMessage)
{
    // The step before: a line drawn last.
    List().CommitOperation(Doc().m_snapPoints);
    EntityRecord* drawn = AddLine(kX + 910, kY + 5000, kX + 2730, kY + 5000, 0);
    Doc().m_protection = 1;
    Drag(At(4400, -300), At(9300, 300));
    const std::vector<EntityRecord*> before = Elements();
    ASSERT_GE(Selected().size(), 3u);
    MoveFrom(7000, 0, 910, 0);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"この図面は、書きこみ禁止状態になっています。"});
    EXPECT_EQ(Elements(), before);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(plan_.line->values, Plan({6370, 0, 8190, 0}));
    Run(kCmdEditUndo);
    EXPECT_FALSE(InList(drawn));
}

TEST_F(SelectToolMoveTest, APressAndReleaseOnASelectedEntityLeavesItAsItIs)
{
    const std::vector<float> values = plan_.line->values;
    Click(At(7000, 0));
    Click(At(7000, 0));
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_EQ(plan_.line->values, values);
    EXPECT_EQ(plan_.line->state, ES_NORMAL);
    EXPECT_EQ(List().undoState(), UNDO_ADDED);
    EXPECT_EQ(List().undoChain(), nullptr);
}

TEST_F(SelectToolMoveTest, ALongTextIsCopiedWhole)
{
    const std::string text(300, 'W');
    DrawingBuilder(List()).Text(kX + 910, kY + 5000, 100, 100, 0, text);
    Doc().m_snapPoints.RegisterEntity(*List().last());
    Click(At(1000, 5050));
    MoveFrom(1000, 5050, 910, 0);
    EntityRecord* copy = LastOfKind(EK_TEXT);
    EXPECT_EQ(copy->text, text);
    EXPECT_NEAR(copy->values[0], kX + 1820, 15);
}

// An endless line moves across itself only, whichever way it is dragged:
// its far ends stay where the drawing keeps them, and no drag is refused.
TEST_F(SelectToolMoveTest, AnEndlessLineMovesAcrossItselfWhicheverWayItIsDragged)
{
    DrawingBuilder draw(List());
    constexpr float far = 9999999.0f;
    const struct {
        const char* what;
        std::int16_t kind;
        float x, y;    // where it is picked
        float dx, dy;  // the drag
    } drags[] = {
        {"horizontal, to the left", EK_HORIZONTAL_LINE, 2730, 5005, -910, 0},
        {"horizontal, left and up", EK_HORIZONTAL_LINE, 2730, 5005, -910, 910},
        {"horizontal, right and down", EK_HORIZONTAL_LINE, 2730, 5005, 1820, -910},
        {"vertical, down", EK_VERTICAL_LINE, 12740, -2275, 0, -910},
        {"vertical, left and down", EK_VERTICAL_LINE, 12740, -2275, -910, -910},
        {"vertical, right and up", EK_VERTICAL_LINE, 12740, -2275, 910, 1820},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.what);
        const bool horizontal = d.kind == EK_HORIZONTAL_LINE;
        EntityRecord* line = horizontal ? draw.Line(-far, kY + d.y, far, kY + d.y, d.kind)
                                        : draw.Line(kX + d.x, -far, kX + d.x, far, d.kind);
        Doc().m_snapPoints.RegisterEntity(*line);
        services_ = ScriptedUserServices();
        Click(At(d.x, d.y));
        ASSERT_EQ(Selected(), std::vector<EntityRecord*>{line});
        MoveFrom(d.x, d.y, d.dx, d.dy);
        EXPECT_TRUE(services_.MessageTexts().empty());
        EXPECT_FALSE(InList(line));
        EntityRecord* moved = LastOfKind(d.kind);
        ASSERT_NE(moved, nullptr);
        // Its far ends as they were; its place where the drag took it (to
        // the snap point there).
        ASSERT_EQ(moved->values.size(), 4u);
        const std::size_t end = horizontal ? 0 : 1, place = 1 - end;
        EXPECT_EQ(moved->values[end], -far);
        EXPECT_EQ(moved->values[end + 2], far);
        EXPECT_EQ(moved->values[place], moved->values[place + 2]);
        EXPECT_NEAR(moved->values[place], horizontal ? kY + d.y + d.dy : kX + d.x + d.dx, 20);
        moved->state = ES_MARKED_FOR_REMOVAL;
        List().PurgeMarked(Doc().m_snapPoints);
    }
}

// A drag that would take the picked element past the drawing area, kind by
// kind: refused with the one message; the drawing, its snap points and the
// step before stay as they were, and nothing stays selected. The line is
// the kind the drawing always refused.
TEST_F(SelectToolMoveTest, ADragPastTheDrawingAreaIsRefusedWithOneMessageForEveryKind)
{
    const float diagonal = 455.0f / std::sqrt(2.0f);
    // On the spline between its grips, which a press would drag instead.
    const std::vector<Point2> curve = SplinePolyline(*plan_.spline);
    const Point2 onSpline = curve[curve.size() / 4];
    const struct {
        const char* what;
        float x, y;  // on the element
    } kinds[] = {
        {"point", 9100, 0},
        {"spline", float(onSpline.x - kX), float(onSpline.y - kY)},
        {"circle", 4550 + 455, 1820},
        {"arc", 6370 + diagonal, 1820 + diagonal},
        {"text", 7380, 1920},
        {"leader text", 60, 3740},
        {"solid fill", 6825, -1820},
        {"hatching", 8645, -1365},
        {"polygon", 5005, 3640},
        {"free curve", 8645, 3900},
        {"line", 7000, 0},
    };
    // The step before: a line drawn last.
    List().CommitOperation(Doc().m_snapPoints);
    EntityRecord* drawn = AddLine(kX + 910, kY + 5000, kX + 2730, kY + 5000, 0);
    Doc().m_snapPoints.RegisterEntity(*drawn);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        services_ = ScriptedUserServices();
        const std::vector<RecordSnapshot> before = Before();
        Click(At(k.x, k.y));
        ASSERT_EQ(Selected().size(), 1u);
        MoveFrom(k.x, k.y, 1.2e8f, 0);
        ExpectRefusedAsOutsideTheArea(before);
    }
    Run(kCmdEditUndo);
    EXPECT_FALSE(InList(drawn));
}

}  // namespace
