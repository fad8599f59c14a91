// The equipment tool driven by the mouse through the view: the symbol that
// follows the grid cursor, the turn in steps of 10 degrees that the mouse
// gives after the first click, the angle stored, and the preview that goes
// with the tool.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "symbols/symbol_path.h"
#include "tools/floorplan/equipment_tool.h"

#include <cmath>
#include <numbers>

namespace {

class EquipmentToolTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        g_equipCategory = 0;  // kitchens
        g_pickerItem = 0;
        g_equipRefPoint = SP_REF_TOP_LEFT;
        g_allowForWallThickness = 0;
        Run(kCmdToolSelect);
        before_ = View().BackBuffer().copy();
        Run(kCmdToolEquipment);
    }

    // Places a symbol at (0, 0) turned towards the cursor at `degrees`.
    float PlaceTowards(double degrees)
    {
        ClickAt(0, 0);
        const double a = degrees * std::numbers::pi / 180.0;
        ClickAt(float(3000.0 * std::cos(a)), float(3000.0 * std::sin(a)));
        return OfKind(EK_EQUIPMENT).back()->values[2];
    }

    QImage before_;
};

TEST_F(EquipmentToolTest, TheMouseTurnsTheSymbolInStepsOfTenDegreesAndTheAngleIsStoredAsPreviewed)
{
    // Directions off the step, as a hand gives them: the cursor's pixel lies
    // up to half a pixel (10 mm) off the point aimed at.
    const struct {
        std::int16_t referencePoint;
        double degrees;
        float stored;
    } rows[] = {
        {SP_REF_TOP_LEFT, 3, 0},        {SP_REF_TOP_LEFT, 93, 90},   {SP_REF_TOP_LEFT, -3, 0},
        {SP_REF_TOP_LEFT, -7, 350},     {SP_REF_TOP_RIGHT, 3, 180},  {SP_REF_TOP_RIGHT, 93, 270},
        {SP_REF_TOP_RIGHT, -3, 180},    {SP_REF_TOP_RIGHT, -7, 530}, {SP_REF_BOTTOM_RIGHT, -7, 530},
        {SP_REF_BOTTOM_LEFT, 137, 140}, {SP_REF_CENTRE, 183, 180},
    };
    for (const auto& row : rows) {
        g_equipRefPoint = row.referencePoint;
        EXPECT_EQ(PlaceTowards(row.degrees), row.stored) << row.referencePoint << " " << row.degrees;
    }
    EXPECT_EQ(OfKind(EK_EQUIPMENT).size(), std::size(rows));
    ExpectNoFeedbackLeft();
}

TEST_F(EquipmentToolTest, TheTurnIsTheNearestTenDegreesAndHalfATurnMoreForTheRightHandReferencePoints)
{
    const struct {
        double degrees;
        float left;   // reference points 0, 2 and 4
        float right;  // reference points 1 and 3
    } rows[] = {
        {0, 0, 180},     {4.9, 0, 180},     {5.0, 10, 190}, {94.99, 90, 270}, {95, 100, 280},
        {180, 180, 360}, {354.9, 350, 530}, {355, 0, 180},  {359.6, 0, 180},  {360, 0, 180},
    };
    for (const auto& row : rows) {
        for (const std::int16_t left : {SP_REF_TOP_LEFT, SP_REF_BOTTOM_LEFT, SP_REF_CENTRE})
            EXPECT_EQ(CSetubiTool::TurnTowards(row.degrees, left), row.left) << row.degrees << " " << left;
        for (const std::int16_t right : {SP_REF_TOP_RIGHT, SP_REF_BOTTOM_RIGHT})
            EXPECT_EQ(CSetubiTool::TurnTowards(row.degrees, right), row.right) << row.degrees << " " << right;
    }
    // The preview takes the direction from the position to the cursor.
    const WorldPoint at{1000, 1000};
    EXPECT_EQ(CSetubiTool::PreviewAngle(at, {1100, 1000}, SP_REF_TOP_LEFT), 0.0f);
    EXPECT_EQ(CSetubiTool::PreviewAngle(at, {1000, 1100}, SP_REF_TOP_LEFT), 90.0f);
    EXPECT_EQ(CSetubiTool::PreviewAngle(at, {1100, 999.3f}, SP_REF_TOP_LEFT), 0.0f);
    EXPECT_EQ(CSetubiTool::PreviewAngle(at, {1100, 999.3f}, SP_REF_BOTTOM_RIGHT), 180.0f);
    EXPECT_EQ(CSetubiTool::PreviewAngle(at, {1100, 985}, SP_REF_BOTTOM_RIGHT), 530.0f);
}

TEST_F(EquipmentToolTest, DraggedDueEastWithTheCursorAHairBelowTheGridLineItSitsAtZero)
{
    ClickAt(0, 0);
    // A pixel below the line through the position.
    IntPoint logical = View().WorldToLogical(kDrawingOriginX + 3000, kDrawingOriginY);
    ++logical.y;
    ASSERT_LT(View().LogicalToWorld(logical.x, logical.y).y, kDrawingOriginY);
    const IntPoint device = View().LogicalToDevice(logical);
    const QPoint east(device.x, device.y);
    Move(east);
    Click(east);
    ASSERT_EQ(OfKind(EK_EQUIPMENT).size(), 1u);
    EXPECT_EQ(OfKind(EK_EQUIPMENT)[0]->values[2], 0.0f);
}

TEST_F(EquipmentToolTest, TheElementTakesThePickersCategoryItemReferencePointAndPen)
{
    g_equipCategory = 3;
    g_pickerItem = 1;
    g_equipRefPoint = SP_REF_CENTRE;
    g_equipPen = 4;
    g_stairsWidth = 800.0f;
    ClickAt(910, 910);
    EXPECT_EQ(LastPrompt(), "配置方向をクリック／キャンセル:右クリック");
    ClickAt(910, 910);  // on the position itself: ignored
    EXPECT_TRUE(OfKind(EK_EQUIPMENT).empty());
    EXPECT_EQ(g_clickCount, 1);
    ClickAt(3000, 910);
    EXPECT_EQ(LastPrompt(), "設備を作図します。配置位置をクリックしてください。");
    const std::vector<EntityRecord*> placed = OfKind(EK_EQUIPMENT);
    ASSERT_EQ(placed.size(), 1u);
    const EntityRecord& toilet = *placed[0];
    EXPECT_EQ(toilet.subkind, 301);
    EXPECT_EQ(toilet.attr, SP_REF_CENTRE);
    EXPECT_EQ(toilet.penCode, 4);
    EXPECT_EQ(toilet.colour, 0u);
    EXPECT_EQ(toilet.valueCount, 5);
    EXPECT_EQ(UserPoints(toilet, 1), (std::vector<float>{910, 910}));
    EXPECT_EQ(toilet.memberValue, g_equipDefaultValue);
    EXPECT_EQ(toilet.widthValue, 800.0f);
    EXPECT_FALSE(ChildrenOf(&toilet).empty());
    ExpectNoFeedbackLeft();
}

TEST_F(EquipmentToolTest, WithoutAMoveBetweenTheClicksTheAngleIsZero)
{
    ClickAt(0, 0);
    Click(At(0, 3000));
    ASSERT_EQ(OfKind(EK_EQUIPMENT).size(), 1u);
    EXPECT_EQ(OfKind(EK_EQUIPMENT)[0]->values[2], 0.0f);
}

TEST_F(EquipmentToolTest, ThePreviewFollowsTheGridCursorAndGoesWithTheTool)
{
    MoveTo(910, 910);
    MoveTo(910, 910);
    EXPECT_NE(View().BackBuffer(), before_);
    EXPECT_EQ(g_previewShown, 1);
    // A change in the picker shows at the next move.
    g_pickerItem = 2;
    MoveTo(1820, 910);
    MoveTo(1820, 910);
    EXPECT_EQ(g_previewShown, 1);
    Run(kCmdToolSelect);
    EXPECT_EQ(g_previewShown, 0);
    EXPECT_EQ(g_snapMarkerKind, 0);
    ExpectSameImage(View().BackBuffer(), before_);

    // Also once the position is fixed.
    Run(kCmdToolEquipment);
    ClickAt(0, 0);
    MoveTo(2000, 2000);
    g_equipRefPoint = SP_REF_BOTTOM_LEFT;
    MoveTo(2000, 1000);
    Run(kCmdToolWall);
    Run(kCmdToolSelect);
    ExpectSameImage(View().BackBuffer(), before_);
    EXPECT_TRUE(OfKind(EK_EQUIPMENT).empty());
}

TEST_F(EquipmentToolTest, WithTheGridOffOnlyTheTurnedSymbolShowsAndAPickerChangeLeavesNoneBehind)
{
    View().m_gridOn = 0;
    Run(kCmdToolSelect);
    View().FullRedraw();
    const QImage before = View().BackBuffer().copy();
    Run(kCmdToolEquipment);
    MoveTo(910, 910);
    MoveTo(1000, 1000);
    ExpectSameImage(View().BackBuffer(), before);
    ClickAt(0, 0);
    MoveTo(2000, 2000);
    EXPECT_EQ(g_previewShown, 1);
    g_pickerItem = 1;
    MoveTo(2000, 1000);
    Run(kCmdToolSelect);
    ExpectSameImage(View().BackBuffer(), before);
    View().m_gridOn = 1;
}

TEST_F(EquipmentToolTest, TheRightButtonGivesUpThePositionOnly)
{
    ClickAt(0, 0);
    MoveTo(2000, 2000);
    RightClick();
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(g_previewShown, 0);
    EXPECT_EQ(LastPrompt(), "設備を作図します。配置位置をクリックしてください。");
    RightClick();  // waiting for the position: nothing to give up
    EXPECT_EQ(g_clickCount, 0);
    Run(kCmdToolSelect);
    ExpectSameImage(View().BackBuffer(), before_);
}

}  // namespace
