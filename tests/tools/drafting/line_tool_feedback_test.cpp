// What the line tool shows while a line is being drawn, and how an operation
// ends: the rubber line that ends where the line will, the snap marker that
// follows the snap points under the cursor, the right click, a tool command
// and an Undo in the middle of an operation, and the Tab key.
#include "tools/framework/drafting_tool_fixture.h"

#include "tools/drafting/line_tool.h"
#include "tools/framework/drafting_steps.h"
#include "view/state/tool_ids.h"

#include <cstdlib>

namespace {

constexpr char kStraightPrompt[] = "直線を作図します。始端を指示して下さい。";
constexpr char kParallelPrompt[] = "平行基準線を指示して下さい。";
constexpr char kSidePrompt[] = "作図方向を指示して下さい。";

class LineToolTest : public DraftingToolFixture {
protected:
    CLineTool& Tool() { return Current<CLineTool>(); }
    QRgb Shown(float x, float y) { return View().BackBuffer().pixel(At(x, y)); }
    // Within one logical unit either way.
    static void ExpectNear(IntPoint got, IntPoint expected)
    {
        EXPECT_LE(std::abs(got.x - expected.x), 1) << got.x << " for " << expected.x;
        EXPECT_LE(std::abs(got.y - expected.y), 1) << got.y << " for " << expected.y;
    }
    // The ends of the line element in logical units.
    std::pair<IntPoint, IntPoint> LogicalEnds(const EntityRecord& line)
    {
        return {View().WorldToLogical(line.values[0], line.values[1]),
                View().WorldToLogical(line.values[2], line.values[3])};
    }
};

TEST_F(LineToolTest, TheLastRubberLineIsTheLineAdded)
{
    // Once into the open, once onto a snap point that the marker shows.
    AddElement(EK_LINE, {X(2000), Y(-1500), X(2000), Y(-500)});
    Choose(1, 0);
    for (const auto& [end, cursors] : std::vector<std::pair<Step, std::vector<Step>>>{
             {ClickStep(1230, 740), {MoveStep(300, 200), MoveStep(900, 610), MoveStep(1230, 740)}},
             {ClickStep(2000, -500), {MoveStep(1500, 0), MoveStep(1990, -490), MoveStep(2000, -500)}}}) {
        MarkDrawing();
        Play({ClickStep(-1000, -500)});
        Play(cursors);
        ASSERT_EQ(g_rubberBandShown, 1);
        const IntPoint anchor = Tool().m_anchor;
        const IntPoint current = Tool().m_current;
        // The band is on screen in the rubber colour, over white.
        const IntPoint mid{(anchor.x + current.x) / 2, (anchor.y + current.y) / 2};
        const IntPoint device = View().LogicalToDevice(mid);
        EXPECT_EQ(View().BackBuffer().pixel(device.x, device.y), Pixel(View().m_feedbackColour));
        Play({end});
        ASSERT_EQ(Added().size(), 1u);
        const auto [start, stop] = LogicalEnds(*Added()[0]);
        ExpectNear(start, anchor);
        ExpectNear(stop, current);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

TEST_F(LineToolTest, ARightClickWipesTheBandAndTheCrossAndEndsTheLine)
{
    Choose(1, 0);
    Play({ClickStep(0, 0), MoveStep(500, 300), MoveStep(600, 300)});
    ASSERT_EQ(g_clickCount, 1);
    Play({RightClickStep()});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(g_operationFinished, 1);
    EXPECT_EQ(LastPrompt(), kStraightPrompt);
    ExpectNoFeedbackLeft();
    // Nothing to end: nothing changes.
    const std::size_t prompts = prompts_.size();
    Play({RightClickStep()});
    EXPECT_EQ(prompts_.size(), prompts);
}

// The chains of modes 5 to 7 end by the right click too; their first point
// is set here as their click leaves it.
TEST_F(LineToolTest, ARightClickEndsAHorizontalVerticalChainAndWipesItsBand)
{
    Choose(1, 6);
    Play({MoveStep(0, 0)});  // the view gives the tool its colours
    CLineTool& tool = Tool();
    tool.m_anchor = tool.m_current = View().WorldToLogical(X(0), Y(0));
    g_clickCount = 1;
    ToggleCrossMarker(tool, View(), tool.m_anchor);
    Play({MoveStep(800, 300), MoveStep(900, 300)});
    EXPECT_EQ(tool.m_orthoDirection, 1);
    EXPECT_EQ(Shown(500, 0), Pixel(View().m_feedbackColour));
    Play({RightClickStep()});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), "水平垂直連続線を作図します。開始位置を指示して下さい。");
    ExpectNoFeedbackLeft();
}

TEST_F(LineToolTest, AToolCommandInTheMiddleOfALineWipesItsFeedback)
{
    Choose(1, 0);
    Play({ClickStep(0, 0), MoveStep(500, 300), MoveStep(600, 300)});
    Run(kCmdToolSelect);
    EXPECT_EQ(g_currentToolId, kToolSelect);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_TRUE(Elements().size() == 1u);  // the module record only
    ExpectNoFeedbackLeft();
}

TEST_F(LineToolTest, AnUndoInTheMiddleOfALineEndsItAndTakesBackTheLastLine)
{
    Choose(1, 0);
    Play({ClickStep(0, 0), ClickStep(1000, 0)});
    ASSERT_EQ(Elements().size(), 2u);
    Play({ClickStep(0, 500), MoveStep(500, 700), MoveStep(600, 700), UndoStep()});
    EXPECT_EQ(Elements().size(), 1u);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kStraightPrompt);
    ExpectNoFeedbackLeft();
}

// An Undo between the two clicks of a parallel line ends it, as a tool
// switch does: the base it takes out of the drawing is not held.
TEST_F(LineToolTest, AnUndoThatTakesTheBaseLineAwayBetweenTheClicksStartsTheParallelLineOver)
{
    Choose(1, 0);
    Play({ClickStep(0, 0), ClickStep(1000, 0)});
    const std::uint64_t base = Doc().m_entities.last()->serial;
    g_distance = 455.0f;
    Choose(1, 3);
    Play({ClickStep(300, 0)});
    EXPECT_EQ(LastPrompt(), kSidePrompt);
    EXPECT_EQ(Shown(500, 0), Pixel(View().m_highlightColour));
    Play({UndoStep()});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kParallelPrompt);
    EXPECT_NE(Doc().m_entities.last()->serial, base);
    // Nothing under the click: no base picked.
    Play({ClickStep(300, 500)});
    EXPECT_EQ(Beeps(), 1u);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kParallelPrompt);
    EXPECT_EQ(Elements().size(), 1u);
    // The next lines close the undo step, which frees the base line.
    Choose(1, 0);
    Play({ClickStep(0, 200), ClickStep(900, 200)});
    Choose(1, 3);
    MarkDrawing();
    Play({ClickStep(300, 200), ClickStep(300, 700)});
    ExpectElements(
        Added(),
        {{EK_LINE, {X(0), Y(655), X(900), Y(655)}, {10, 20, 11, 22}, CurrentPenCode(), g_penColour}});
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(LineToolTest, ARightClickBetweenTheParallelClicksLeavesTheBaseHighlighted)
{
    AddElement(EK_LINE, {X(0), Y(0), X(1000), Y(0)});
    Choose(1, 3);
    Play({ClickStep(300, 0), RightClickStep()});
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_EQ(LastPrompt(), kSidePrompt);
    EXPECT_EQ(Shown(700, 0), Pixel(View().m_highlightColour));
}

TEST_F(LineToolTest, TabFocusesTheBoxOfTheModesThatHaveOne)
{
    for (const auto& [mode, focused] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {3, 1}, {4, 2}, {2, 2}}) {
        Choose(1, mode);
        Play({TabStep(), EnterStep()});
        EXPECT_EQ(boxFocuses_, focused) << "mode " << mode;
    }
    EXPECT_EQ(Elements().size(), 1u);
}

TEST_F(LineToolTest, TheMarkerMovesFromPointToPointOneMoveAtATime)
{
    // Two first ends 150 mm apart (15 pixels), and a crossing.
    AddElement(EK_LINE, {X(0), Y(0), X(0), Y(-1000)});
    AddElement(EK_LINE, {X(150), Y(0), X(150), Y(-1000)});
    AddElement(EK_LINE, {X(-1200), Y(0), X(-400), Y(0)});
    AddElement(EK_LINE, {X(-1000), Y(-500), X(-1000), Y(300)});
    Choose(1, 0);
    CLineTool& tool = Tool();

    MoveTo(10, 10);
    ASSERT_EQ(g_snapMarkerKind, SK_FIRST_END);
    EXPECT_EQ(tool.m_snapPoint, (WorldPoint{X(0), Y(0)}));
    EXPECT_EQ(tool.m_markerShape, MarkerShape::SnapSquare);
    EXPECT_EQ(Shown(0, 40), Pixel(View().m_highlightColour));  // the square's edge, 4 pixels up
    MoveTo(5, 5);                                              // the same point: the marker stays
    EXPECT_EQ(g_snapMarkerKind, SK_FIRST_END);
    // Onto the other end, of the same kind: one move wipes, the next draws.
    MoveTo(150, 10);
    EXPECT_EQ(g_snapMarkerKind, 0);
    MoveTo(150, 10);
    EXPECT_EQ(g_snapMarkerKind, SK_FIRST_END);
    EXPECT_EQ(tool.m_snapPoint, (WorldPoint{X(150), Y(0)}));
    MoveAway();
    ExpectNoFeedbackLeft();

    MoveTo(-1000, 10);
    EXPECT_EQ(g_snapMarkerKind, SK_INTERSECTION);
    EXPECT_EQ(tool.m_markerShape, MarkerShape::IntersectionCircle);
    // Snapping switched off: the next move wipes the marker.
    SetSnap(false);
    MoveTo(-1000, 10);
    EXPECT_EQ(g_snapMarkerKind, 0);
    ExpectNoFeedbackLeft();
}

// A pick that reports a point left of x 100 mm has found no point of the
// element's own: the straight line beeps and takes the click's own point.
TEST_F(LineToolTest, APickWithoutAPointOfItsOwnTakesTheClicksPoint)
{
    const float nearZero = 50.0f - kDrawingOriginX;  // world x 50, in user millimetres
    AddElement(EK_LINE, {50.0f, Y(-2000), 50.0f, Y(2000)});
    Show(0.1f, nearZero, 0.0f);
    Choose(1, 0);
    MarkDrawing();
    Play({ClickStep(nearZero + 30, 700)});
    EXPECT_EQ(Beeps(), 1u);
    EXPECT_EQ(Tool().m_x[0], 80.0f);
    Play({ClickStep(nearZero + 300, 700)});
    ExpectElements(
        Added(),
        {{EK_LINE, {80.0f, Y(700), 350.0f, Y(700)}, {10, 20, 11, 22}, CurrentPenCode(), g_penColour}});
}

}  // namespace
