// What every floor-plan tool shares, driven by the mouse through the view:
// one undo takes back the element it added with all its parts, the next
// brings it back; a protected drawing says so once per element and gets
// nothing, and the tool is ready for the next one.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "document/protection.h"

#include <algorithm>
#include <functional>

namespace {

struct ToolCase {
    const char* name;
    int command;
    std::vector<std::pair<float, float>> clicks;
    std::int16_t kind;
};

const ToolCase kCases[] = {
    {"room by a rectangle", kCmdToolRoomRect, {{0, 0}, {3640, 2730}}, EK_ROOM_RECT},
    {"room by lines", kCmdToolRoomLines, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 0}}, EK_ROOM_POLYGON},
    {"wall", kCmdToolWall, {{0, 0}, {3640, 0}, {3640, 2730}, {3640, 2730}}, EK_WALL},
    {"pillar", kCmdToolPillar, {{910, 910}}, EK_PILLAR},
    {"stairs", kCmdToolStairs, {{0, 0}, {0, 2730}, {0, 2730}}, EK_STAIRS_A},
    {"equipment", kCmdToolEquipment, {{0, 0}, {3000, 200}}, EK_EQUIPMENT},
};

class FloorPlanUndoTest : public FloorPlanToolFixture {
protected:
    void Draw(const ToolCase& c)
    {
        Run(c.command);
        for (const auto& [x, y] : c.clicks) ClickAt(x, y);
        Run(kCmdToolSelect);
    }
};

TEST_F(FloorPlanUndoTest, OneUndoTakesBackTheElementWithItsPartsAndTheNextBringsItBack)
{
    g_stairsType = 0;
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<EntityRecord*> before = Elements();
        const QImage shown = View().BackBuffer().copy();
        Draw(c);
        const std::vector<EntityRecord*> added = OfKind(c.kind);
        ASSERT_EQ(added.size(), 1u);
        const std::vector<EntityRecord*> drawn = Elements();
        EXPECT_EQ(g_clickCount, 0);

        Run(kCmdEditUndo);
        EXPECT_EQ(Elements(), before);
        ExpectSameImage(View().BackBuffer(), shown);
        Run(kCmdEditUndo);
        EXPECT_EQ(Elements(), drawn);
        // Gone for good: the next drawing starts from the same list.
        Run(kCmdEditUndo);
        Doc().m_entities.CommitOperation(Doc().m_snapPoints);
        View().FullRedraw();
    }
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(FloorPlanUndoTest, AnElementUndoneWhileSelectedComesBackUnselected)
{
    // A kitchen placed and the whole drawing selected by a window.
    Draw(*std::find_if(std::begin(kCases), std::end(kCases),
                       [](const ToolCase& c) { return c.kind == EK_EQUIPMENT; }));
    const std::vector<EntityRecord*> placed = Elements();
    const QImage shown = View().BackBuffer().copy();
    Press(At(-3000, -3000));
    for (float x : {0.0f, 3000.0f, 6000.0f}) Move(At(x, x * 4 / 6), Qt::LeftButton);
    Release(At(6000, 4000));
    const EntityRecord* kitchen = OfKind(EK_EQUIPMENT).at(0);
    ASSERT_EQ(kitchen->state, ES_SELECTED);

    // Undo takes it out selected; the click on empty space deselects what
    // the drawing holds; Undo brings it back as it was placed.
    Run(kCmdEditUndo);
    ClickAt(-3000, 4000);
    Run(kCmdEditUndo);
    EXPECT_EQ(Elements(), placed);
    for (const EntityRecord* e : Elements()) EXPECT_EQ(e->state, ES_NORMAL);
    ExpectSameImage(View().BackBuffer(), shown);
    ExpectNoFeedbackLeft();
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(FloorPlanUndoTest, AProtectedDrawingIsToldSoOnceAndGetsNothing)
{
    Doc().m_protection = kWriteProhibited;
    const std::vector<EntityRecord*> before = Elements();
    const QImage shown = View().BackBuffer().copy();
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.name);
        services_ = ScriptedUserServices();
        Draw(c);
        EXPECT_EQ(services_.MessageTexts(),
                  std::vector<std::string>{"この図面は、書きこみ禁止状態になっています。"});
        EXPECT_EQ(Elements(), before);
        EXPECT_EQ(g_clickCount, 0);
        ExpectSameImage(View().BackBuffer(), shown);
    }
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
