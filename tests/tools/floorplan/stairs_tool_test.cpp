// The stairs tool driven by the mouse through the view: the points of the
// flight, the click that repeats the last point and adds the stairs, the
// point limit, and the picker's shape, side and switch in the element.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "tools/framework/tool_prompts.h"

namespace {

// Drives the stairs command with mouse clicks and reads the result back from the document. SetUp
// starts the command, so a test can click points straight away; they add up until one repeats the
// last, which stores the flight and brings back the start prompt. The picker's globals are set
// before the clicks, and g_clickCount tells how many points are held.
class StairsToolTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        Run(kCmdToolStairs);
    }
};

TEST_F(StairsToolTest, ThreePointsAndTheThirdAgainAddStairsOfSixValues)
{
    // For stairs this switch ends up in attr: 0 here, 1 in the next test.
    g_allowForWallThickness = 0;
    ClickAt(0, 0);
    ClickAt(0, 0);  // the first point again: ignored without a sound
    EXPECT_EQ(g_clickCount, 1);
    ClickAt(0, 2730);
    ClickAt(1820, 2730);
    EXPECT_EQ(LastPrompt(), "次点:クリック／終点:同一点クリック／キャンセル:右クリック");
    // The cursor leaves the last point and comes back: a repeat is judged by position.
    MoveTo(1000, 1000);
    ClickAt(1820, 2730);
    EXPECT_EQ(LastPrompt(), "階段を作図します。開始位置をクリックしてください。");
    EXPECT_EQ(g_clickCount, 0);
    const std::vector<EntityRecord*> stairs = OfKind(EK_STAIRS_A);
    ASSERT_EQ(stairs.size(), 1u);
    // Three points of x and y; the click that ends the flight stores no fourth.
    EXPECT_EQ(stairs[0]->valueCount, 6);
    EXPECT_EQ(UserPoints(*stairs[0], 3), (std::vector<float>{0, 0, 0, 2730, 1820, 2730}));
    EXPECT_EQ(stairs[0]->subkind, 0);
    EXPECT_EQ(stairs[0]->attr, 0);
    EXPECT_EQ(stairs[0]->widthValue, g_stairsWidth);
    EXPECT_FALSE(ChildrenOf(stairs[0]).empty());
    EXPECT_EQ(services_.BeepCount(), 0u);
    EXPECT_TRUE(services_.Messages().empty());
    ExpectNoFeedbackLeft();
}

TEST_F(StairsToolTest, ThePickersShapeSideAndSwitchGoIntoTheElement)
{
    g_stairsType = 1;
    g_stairsSubtype = 1;
    g_allowForWallThickness = 1;
    g_pickerItem = 1;
    g_stairsWidth = 750.0f;
    ClickAt(0, 0);
    ClickAt(3640, 0);
    ClickAt(3640, 0);
    const std::vector<EntityRecord*> stairs = OfKind(EK_STAIRS_B);
    ASSERT_EQ(stairs.size(), 1u);
    EXPECT_EQ(stairs[0]->subkind, 11);
    EXPECT_EQ(stairs[0]->attr, 1);
    EXPECT_EQ(stairs[0]->penCode, 0);
    EXPECT_EQ(stairs[0]->widthValue, 750.0f);
    EXPECT_EQ(stairs[0]->memberValue, g_memberDefaultValue);
}

TEST_F(StairsToolTest, ThirtyNinePointsTakeOnlyTheMessageUntilTheRightButtonTakesOneBack)
{
    g_gridDivisor = 4;  // every 227.5 mm
    View().FullRedraw();
    // Neighbouring points lie one grid step (910 / 4) apart in x and y, so none repeats the one
    // before: 0 is (0, 0), 1 is (227.5, 227.5), 2 is (455, 0).
    const auto point = [](int i) { return std::pair{227.5f * float(i), i % 2 == 0 ? 0.0f : 227.5f}; };
    for (int i = 0; i < kMostCorners; ++i) ClickAt(point(i).first, point(i).second);
    EXPECT_EQ(g_clickCount, 39);
    ClickAt(point(39).first, point(39).second);
    // Point 38 is the last one held, yet at the limit its repeat brings the message instead of the
    // stairs.
    ClickAt(point(38).first, point(38).second);
    EXPECT_EQ(services_.MessageTexts(), (std::vector<std::string>{kCornerLimitMessage, kCornerLimitMessage}));
    EXPECT_TRUE(OfKind(EK_STAIRS_A).empty());
    RightClick();
    EXPECT_EQ(g_clickCount, 38);
    ClickAt(point(37).first, point(37).second);
    const std::vector<EntityRecord*> stairs = OfKind(EK_STAIRS_A);
    ASSERT_EQ(stairs.size(), 1u);
    // Points 0 to 37 remain after the step back: 38 x 2 values.
    EXPECT_EQ(stairs[0]->valueCount, 76);
    ExpectNoFeedbackLeft();
}

TEST_F(StairsToolTest, TheRightButtonStepsBackAndACommandDropsThePoints)
{
    // SetUp has already started the stairs tool; the picture to compare with is taken without it,
    // as at the end.
    Run(kCmdToolSelect);
    const QImage before = View().BackBuffer().copy();
    Run(kCmdToolStairs);
    ClickAt(0, 0);
    RightClick();
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), "階段を作図します。開始位置をクリックしてください。");
    ClickAt(0, 0);
    ClickAt(0, 2730);
    ClickAt(1820, 2730);
    RightClick();
    EXPECT_EQ(g_clickCount, 2);
    MoveTo(900, 900);
    Run(kCmdToolSelect);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_TRUE(OfKind(EK_STAIRS_A).empty());
    ExpectSameImage(View().BackBuffer(), before);
}

}  // namespace
