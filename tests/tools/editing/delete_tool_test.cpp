// The delete tool over the select tool's plan: a click removes the picked
// element with its group, a drag from 10 units removes what lies inside the
// window, each with its group; one Undo brings it all back (with its snap
// points) and a second removes it again. The dotted rectangle leaves nothing
// behind.
#include "tools/editing/select_tool_fixture.h"

#include "document/area_table_switch.h"
#include "document/protection.h"
#include "tools/editing/delete_tool.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class DeleteToolTest : public SelectToolFixture {
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        tool_ = std::make_unique<CDeleteTool>();
        g_currentToolId = kToolDelete;
    }
    void TearDown() override
    {
        tool_.reset();
        SelectToolFixture::TearDown();
    }

    // The owner with its members, down to the last generation, sorted.
    std::vector<EntityRecord*> Family(EntityRecord* owner) const
    {
        std::vector<EntityRecord*> family{owner};
        for (std::size_t i = 0; i < family.size(); ++i)
            for (EntityRecord* e : ChildrenOf(family[i])) family.push_back(e);
        std::sort(family.begin(), family.end());
        return family;
    }
    std::vector<EntityRecord*> SortedElements() const
    {
        std::vector<EntityRecord*> elements = Elements();
        std::sort(elements.begin(), elements.end());
        return elements;
    }
    // A drag by the mouse from `from` to `to`, with two moves on the way
    // (the first draws the rectangle, the second takes the corner).
    void DragTo(QPoint from, QPoint to)
    {
        Press(from);
        MoveHeld(to);
        MoveHeld(to);
        Release(to);
    }
    void ExpectNothingOnScreenButTheDrawing()
    {
        const QImage shown = View().BackBuffer().copy();
        View().FullRedraw();
        EXPECT_TRUE(shown == View().BackBuffer()) << "feedback left on screen";
    }
    QPoint LabelPoint()
    {
        return At(plan_.roomLabel->values[0] - kX + 100, plan_.roomLabel->values[1] - kY + 100);
    }

    std::unique_ptr<CDeleteTool> tool_;
};

struct DeleteCase {
    std::string name;
    std::function<void()> gesture;
    std::vector<EntityRecord*> owners;  // each goes with its family
    std::size_t beeps = 0;
    // A plan point where a snap point of what goes lies: not found until
    // Undo.
    std::optional<std::pair<float, float>> snap{};
};

TEST_F(DeleteToolTest, RemovesTheGroupsAndUndoBringsThemBack)
{
    // A dimension that is a member of the placed part: it goes with the part,
    // its own lines and texts too.
    EntityRecord* dimension = plan_.dimension;
    dimension->parent = plan_.part;
    dimension->category = CATEGORY_PART;
    dimension->sequence = plan_.part->sequence;
    ASSERT_FALSE(ChildrenOf(dimension).empty());
    // No bar to deleting; the area table, shown, stays as it is.
    Doc().m_protection = kWriteProhibited;
    g_areaTableShown = 1;

    const QPoint onLine = At(7000, 0);
    const std::vector<DeleteCase> cases = {
        {"APlainLineGoesAlone", [&] { Click(onLine); }, {plan_.line}, 0, std::pair{6370.0f, 0.0f}},
        {"ADoorsLineTakesTheDoor", [&] { Click(At(4700, 0)); }, {plan_.door}, 0, std::pair{4550.0f, 0.0f}},
        {"ARoomsLabelTakesTheRoomAndItsBand",
         [&] { Click(LabelPoint()); },
         {plan_.room},
         0,
         std::pair{0.0f, 0.0f}},
        {"APartHoldingADimensionGoesWhole", [&] { Click(At(5000, -1820)); }, {plan_.part}},
        {"ANineUnitDragIsAClickAtTheRelease", [&] { DragTo(onLine, onLine + QPoint(9, -9)); }, {plan_.line}},
        {"AWindowWithTheDoorsLinesTakesTheDoor",
         [&] { DragTo(At(4400, -300), At(5600, 300)); },
         {plan_.door}},
        {"ATenUnitWindowHoldingNothingTakesNothing", [&] { DragTo(onLine, onLine + QPoint(10, 0)); }, {}},
        {"AClickOnNothingBeeps", [&] { Click(At(12500, -3000)); }, {}, 1},
        {"ALineOfAnotherLayerBeeps", [&] { Click(At(7000, 1365)); }, {}, 1},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<EntityRecord*> before = SortedElements();
        std::vector<EntityRecord*> gone;
        for (EntityRecord* owner : c.owners)
            for (EntityRecord* e : Family(owner)) gone.push_back(e);
        std::sort(gone.begin(), gone.end());
        std::vector<EntityRecord*> kept;
        std::set_difference(before.begin(), before.end(), gone.begin(), gone.end(), std::back_inserter(kept));
        const std::size_t beeps = services_.BeepCount();

        c.gesture();
        EXPECT_EQ(SortedElements(), kept);
        EXPECT_EQ(services_.BeepCount() - beeps, c.beeps);
        EXPECT_TRUE(services_.MessageTexts().empty());
        for (const EntityRecord* e : Elements()) EXPECT_EQ(e->state, ES_NORMAL);
        ExpectNothingOnScreenButTheDrawing();
        if (c.snap) {
            EXPECT_FALSE(SnapsAt(c.snap->first, c.snap->second));
        }
        if (gone.empty()) continue;

        Run(kCmdEditUndo);
        EXPECT_EQ(SortedElements(), before);
        if (c.snap) {
            EXPECT_TRUE(SnapsAt(c.snap->first, c.snap->second));
        }
        Run(kCmdEditUndo);
        EXPECT_EQ(SortedElements(), kept);
        Run(kCmdEditUndo);
        EXPECT_EQ(SortedElements(), before);
    }
}

TEST_F(DeleteToolTest, AWindowOverEverythingLeavesTheModuleRecord)
{
    Show(-3000, -6000, 16000, 9000);
    EntityRecord* module = List().first();
    ASSERT_EQ(module->kind, EK_MODULE);
    DragTo(At(-2000, -5000), At(15000, 8000));
    EXPECT_EQ(List().first(), module);
    // What the window has no test for, and what lies on other floors and
    // layers, stays too.
    for (const EntityRecord* e : Elements())
        if (e != module && !e->parent) {
            EXPECT_TRUE(e == plan_.endlessLine || e->floor != 0 || e->layer != 0) << e->kind;
        }
    ExpectNothingOnScreenButTheDrawing();
}

TEST_F(DeleteToolTest, AShownAreaTableIsRebuiltInTheSameStep)
{
    g_areaTableShown = 1;
    const std::vector<EntityRecord*> before = SortedElements();
    Click(LabelPoint());
    EXPECT_FALSE(InList(plan_.room));
    EXPECT_FALSE(InList(plan_.areaTable));
    EntityRecord* table = FindAreaTable(List());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(g_areaTableShown, 1);

    // One Undo: the room and the old table.
    Run(kCmdEditUndo);
    EXPECT_EQ(SortedElements(), before);
    EXPECT_EQ(FindAreaTable(List()), plan_.areaTable);
}

TEST_F(DeleteToolTest, DeletingTheAreaTableTurnsItsSwitchOff)
{
    g_areaTableShown = 1;
    Click(At(11000, 4000));
    EXPECT_FALSE(InList(plan_.areaTable));
    EXPECT_EQ(g_areaTableShown, 0);
}

}  // namespace
