// The select tool's press on the selection released as a click, and the
// double click that starts with one: nothing moves or is made again, and the
// undo step stays as it was, also in CAD-drawing mode, where the outline
// lines put snap points half a wall beside the centre lines that walls,
// doors and windows stand on.
#include "tools/editing/select_tool_fixture.h"

#include "support/image_pixels.h"

#include <functional>
#include <ostream>

namespace {

// Every element as it stands: which, where, and in what state.
struct ElementState {
    const EntityRecord* record;
    std::uint64_t serial;
    std::vector<float> values;
    std::int16_t state;

    bool operator==(const ElementState&) const = default;
};
void PrintTo(const ElementState& e, std::ostream* os)
{
    *os << "#" << e.serial << " kind " << e.record->kind << " state " << e.state << " (";
    for (std::size_t i = 0; i < e.values.size(); ++i) *os << (i ? " " : "") << e.values[i];
    *os << ")";
}

// What an edit would change besides the elements.
struct UndoState {
    int state;
    const EntityRecord* chain;
    const EntityRecord* start;
    bool modified;

    bool operator==(const UndoState&) const = default;
};
void PrintTo(const UndoState& u, std::ostream* os)
{
    *os << "undo state " << u.state << (u.chain ? ", a chain" : "") << (u.start ? ", a start" : "")
        << (u.modified ? ", modified" : "");
}

// The elements the clicks go to.
struct RoomElements {
    EntityRecord* sharedWall = nullptr;
    EntityRecord* door = nullptr;
    EntityRecord* window = nullptr;
    EntityRecord* freeWall = nullptr;
};

class SelectToolClickTest : public SelectToolFixture {
protected:
    // Two rooms side by side with a wall on the edge they share, a door on
    // the left room's outer edge, a window on the right room's upper edge,
    // and a wall on its own beside them.
    void BuildRooms()
    {
        AddRectRoom(kX + 0, kY + 6370, 1820, 1820);
        AddRectRoom(kX + 1820, kY + 6370, 1820, 1820);
        rooms_.sharedWall = AddWall(Plan({1820, 6370, 1820, 8190}));
        rooms_.door = AddFitting(EK_FITTING_SWING, 0, {0, 6825, 0, 7735});
        rooms_.window = AddFitting(EK_FITTING_FRAME, 2, {2275, 8190, 3185, 8190});
        rooms_.freeWall = AddWall(Plan({5005, 6370, 5005, 8190}));
        Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    }
    // At 0.1 pixels a millimetre: half a wall, 75 mm, lies within the 10
    // pixels the drags' snap pass reaches.
    void ShowRooms() { Show(-3000, 3000, 11000, 12000); }
    EntityRecord* AddFitting(std::int16_t kind, std::int16_t subkind, std::vector<float> values)
    {
        return Doc().AddEntity({kind, subkind, 0, 0, 0, 0, 4}, 0, 2400.0f, Plan(std::move(values)), 150.0f);
    }
    std::vector<ElementState> Drawing() const
    {
        std::vector<ElementState> states;
        for (const EntityRecord* e : Elements()) states.push_back({e, e->serial, e->values, e->state});
        return states;
    }
    UndoState Undo()
    {
        return {List().undoState(), List().undoChain(), List().operationStart(), Doc().IsModified()};
    }

    RoomElements rooms_;
};

TEST_F(SelectToolClickTest, AClickOnTheSelectionMovesNothingAndLeavesTheUndoStepAlone)
{
    struct Row {
        const char* name;
        EntityRecord* RoomElements::*entity;
        QPointF pick;   // the click that selects it
        QPointF click;  // where the gesture goes
    };
    const Row rows[] = {
        {"a wall on the edge two rooms share", &RoomElements::sharedWall, {1745, 7500}, {1745, 7500}},
        {"a door on a room's edge", &RoomElements::door, {0, 7100}, {0, 7100}},
        {"a window on a room's edge", &RoomElements::window, {2500, 8190}, {2500, 8190}},
        {"a wall on its own", &RoomElements::freeWall, {5005, 7500}, {5005, 7500}},
        {"a wall on its own, at its end's grip", &RoomElements::freeWall, {5005, 7500}, {5005, 8190}},
    };
    const struct Gesture {
        const char* name;
        bool doubleClick;
    } gestures[] = {{"a second click", false}, {"a double click, its dialog cancelled", true}};
    for (const bool cadDrawing : {true, false}) {
        for (const Row& row : rows) {
            for (const Gesture& gesture : gestures) {
                // A double click picks afresh what lies under it, which at
                // the end of a wall is nothing: the grip takes the click only.
                if (gesture.doubleClick && row.pick != row.click) continue;
                SCOPED_TRACE(std::string(row.name) + ", " + gesture.name +
                             (cadDrawing ? ", CAD-drawing mode" : ", plan mode"));
                SetUp();
                BuildRooms();
                if (cadDrawing) Doc().ToggleCadDrawing();
                ShowRooms();
                EntityRecord* entity = rooms_.*row.entity;
                std::vector<EntityRecord*> asked;
                SetAttributeDialogDispatch([&](CQuendolView&, EntityRecord& e) {
                    asked.push_back(&e);
                    return 1;
                });

                const QPoint click = At(float(row.click.x()), float(row.click.y()));
                Click(At(float(row.pick.x()), float(row.pick.y())));
                ASSERT_EQ(Tool().m_picked.Find(List()), entity);
                const std::vector<ElementState> before = Drawing();
                const UndoState undo = Undo();
                if (gesture.doubleClick) {
                    DoubleClick(click);
                    EXPECT_EQ(asked, std::vector<EntityRecord*>{entity});
                } else {
                    Click(click);
                    EXPECT_TRUE(asked.empty());
                }

                std::vector<ElementState> expected = before;
                for (ElementState& e : expected) e.state = ES_NORMAL;
                EXPECT_EQ(Drawing(), expected);
                EXPECT_EQ(Undo(), undo);
                EXPECT_EQ(Tool().m_state, 0);
                EXPECT_EQ(g_editActive, 0);
                // The window shows the drawing as a repaint does, nothing
                // selected.
                const QImage shown = View().BackBuffer().copy();
                View().InvalidateView();
                EXPECT_EQ(DifferingPixels(shown, View().BackBuffer()), "");
                TearDown();
            }
        }
    }
}

// A press on the selection is a drag from where a release would pick by
// window: 10 units on either axis.
TEST_F(SelectToolClickTest, AReleaseWithin9UnitsOfThePressMovesNothingAndFrom10MovesTheSelection)
{
    BuildRooms();
    Doc().ToggleCadDrawing();
    ShowRooms();
    const std::vector<float> at = Plan({5005, 6370, 5005, 8190});
    const QPoint on = At(5005, 7500);
    Click(on);
    Drag(on, on + QPoint(9, 0));
    EXPECT_EQ(Tool().m_state, 0);
    EXPECT_EQ(LastOfKind(EK_WALL), rooms_.freeWall);
    EXPECT_EQ(rooms_.freeWall->values, at);

    Click(on);
    Drag(on, on + QPoint(10, 0));
    const EntityRecord* moved = LastOfKind(EK_WALL);
    ASSERT_NE(moved, rooms_.freeWall);
    EXPECT_GT(moved->values[0], at[0]);
    EXPECT_EQ(List().undoState(), UNDO_REPLACED);
}

}  // namespace
