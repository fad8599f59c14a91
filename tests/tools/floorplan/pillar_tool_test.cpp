// The pillar tool driven by the mouse through the view: one pillar per
// click, of the picker's kind and the settings' size, on the figure under
// the cursor while snapping is on.
#include "tools/floorplan/floor_plan_tool_fixture.h"

namespace {

class PillarToolTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        Run(kCmdToolPillar);
    }
};

TEST_F(PillarToolTest, EachKindGivesAPillarOfThatKindAndTheCurrentSize)
{
    g_pillarSize = 120.0f;
    g_lineStyle = 1;
    g_pillarPen = 3;
    g_stairsWidth = 700.0f;
    for (std::int16_t kind = 0; kind < 5; ++kind) {
        g_pillarKind = kind;
        ClickAt(910.0f * kind, 0);
        const std::vector<EntityRecord*> pillars = OfKind(EK_PILLAR);
        ASSERT_EQ(pillars.size(), std::size_t(kind + 1));
        const EntityRecord& pillar = *pillars.back();
        EXPECT_EQ(pillar.subkind, kind);
        EXPECT_EQ(pillar.attr, 0);
        EXPECT_EQ(pillar.penCode, 13);
        EXPECT_EQ(pillar.colour, 0u);
        ASSERT_EQ(pillar.values.size(), 4u);
        EXPECT_EQ(pillar.values[2], 120.0f);
        EXPECT_EQ(pillar.values[3], 0.0f);
        EXPECT_EQ(pillar.widthValue, 700.0f);
        EXPECT_EQ(pillar.memberValue, g_memberDefaultValue);
        EXPECT_FALSE(ChildrenOf(&pillar).empty()) << kind;
    }
    EXPECT_EQ(g_clickCount, 0);
}

TEST_F(PillarToolTest, WithSnappingOnThePillarGoesOnTheLineUnderTheCursorElseWhereClicked)
{
    AddLine(kDrawingOriginX, kDrawingOriginY + 1000, kDrawingOriginX + 5000, kDrawingOriginY + 1000, 0);
    View().FullRedraw();
    // A pixel off the line, within the pick's reach, away from the grid
    // points (which the pick would take).
    const QPoint near = At(2275, 1000) + QPoint(0, 3);
    const WorldPoint clicked = View().LogicalToWorld(View().GetScrollPosition().x + near.x(),
                                                     View().GetScrollPosition().y + near.y());
    ASSERT_NE(clicked.y, kDrawingOriginY + 1000);

    g_snapEnabled = 1;
    Click(near);
    g_snapEnabled = 0;
    Click(near);
    const std::vector<EntityRecord*> pillars = OfKind(EK_PILLAR);
    ASSERT_EQ(pillars.size(), 2u);
    EXPECT_EQ(pillars[0]->values[1], kDrawingOriginY + 1000);
    EXPECT_NEAR(pillars[0]->values[0], clicked.x, 0.5f);
    EXPECT_EQ(pillars[1]->values[0], clicked.x);
    EXPECT_EQ(pillars[1]->values[1], clicked.y);
}

}  // namespace
