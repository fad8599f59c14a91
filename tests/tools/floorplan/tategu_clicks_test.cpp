// The door and window tool's clicks through the view: the variants, the
// same-point rule, the direction click, the opening's polyline, the right
// button and the cancel on a tool switch.
#include "tools/floorplan/tategu_fixture.h"

#include "resources/command_ids.h"
#include "tools/floorplan/tategu_prompts.h"

namespace {

// Checks how a fitting grows click by click and how each step is taken back, by held points,
// prompts, stored elements and whole pictures of the view. g_fittingIndex chooses the variant and
// with it the path: start and end alone; start, end and a direction; or a polyline ended by
// repeating its last point and then given a side. A direction or side exists only once the mouse
// has moved, with m_orientation at -1 until then, so Click and MoveAndClick are not
// interchangeable here.
class TateguClicksTest : public TateguToolFixture {};

TEST_F(TateguClicksTest, GetFittingKindMapsThePickerIndexReadAsUnsigned)
{
    struct Case {
        std::int16_t index;
        std::int16_t kind;
        std::int16_t subkind;
    };
    // Indices 0 to 23 fall into six runs of kinds 120 to 125, the subkind counting from 0 within
    // each: 10 is the third of 122, so subkind 2. Past 23 the answer is kind 0. Read as signed, -1
    // would slip under an upper limit alone.
    const Case cases[] = {
        {0, 120, 0},  {1, 120, 1},  {2, 120, 2},  {3, 120, 3},  {4, 121, 0},   {5, 121, 1},  {6, 121, 2},
        {7, 121, 3},  {8, 122, 0},  {9, 122, 1},  {10, 122, 2}, {11, 122, 3},  {12, 122, 4}, {13, 123, 0},
        {14, 124, 0}, {15, 124, 1}, {16, 125, 0}, {17, 125, 1}, {18, 125, 2},  {19, 125, 3}, {20, 125, 4},
        {21, 125, 5}, {22, 125, 6}, {23, 125, 7}, {24, 0, 0},   {30000, 0, 0}, {-1, 0, 0},  // -1 is read as
                                                                                            // 65535
    };
    for (const Case& c : cases) {
        g_fittingIndex = c.index;
        // 9 is no row's kind or subkind, so an out value left unwritten shows up even where 0 is
        // expected.
        std::int16_t kind = 9;
        std::int16_t subkind = 9;
        EXPECT_EQ(Tool().GetFittingKind(kind, subkind), c.kind) << c.index;
        EXPECT_EQ(kind, c.kind) << c.index;
        EXPECT_EQ(subkind, c.subkind) << c.index;
    }
    // Kind 0 does nothing with a click.
    g_fittingIndex = 24;
    Click(0, 0);
    EXPECT_EQ(g_clickCount, 0);
}

TEST_F(TateguClicksTest, PointsAreTheSameWhenTheyAgreeInWholeMillimetres)
{
    // Off the grid: 100.2 and 100.9 are one point, 100.9 and 101.1 are not.
    Show(10.0f, 100.0f, 0.0f);
    Click(100.2f, 0.0f);
    ASSERT_EQ(g_clickCount, 1);
    EXPECT_NEAR(Held(0).x, 100.2, 0.02);
    // The fraction is dropped, not rounded: 100.2 and 100.9 both give 100 though 0.7 apart, while
    // 100.9 and 101.1 give 100 and 101 though only 0.2 apart.
    Click(100.9f, 0.0f);
    EXPECT_EQ(g_clickCount, 1);
    Click(101.1f, 0.0f);
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(LastPrompt(), kFittingDirectionPrompt);

    // On the grid of 910: two clicks that snap to one grid point are one point.
    RightClick(0, 0);
    RightClick(0, 0);
    ASSERT_EQ(g_clickCount, 0);
    Show(0.1f);
    View().m_gridOn = 1;
    Click(900.0f, 10.0f);
    EXPECT_EQ(Held(0), (Point2{910, 0}));
    // The snapped points are compared: x 900 and 920 both go to 910, y 10 and -10 to 0.
    Click(920.0f, -10.0f);
    EXPECT_EQ(g_clickCount, 1);
    Click(1800.0f, 0.0f);
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(Held(1), (Point2{1820, 0}));
}

TEST_F(TateguClicksTest, TheDirectionClickWaitsForTheMouseToChooseADirection)
{
    g_fittingIndex = 3;
    prompts_.clear();
    Click(0, 0);
    EXPECT_EQ(LastPrompt(), kFittingEndPrompt);
    MoveAndClick(1000, 0);
    EXPECT_EQ(LastPrompt(), kFittingDirectionPrompt);
    Click(500, 600);  // the mouse has not moved since the end point
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_TRUE(Fittings().empty());

    // x 100 is nearer the start than the end at 1000, and positive y lies left of a line drawn
    // towards positive x, which gives attr 0; (900, -700) further down is the opposite on both
    // counts and gives 2.
    MoveAndClick(100, 600);
    ASSERT_EQ(Fittings().size(), 1u);
    const EntityRecord& door = *Fittings()[0];
    EXPECT_EQ(door.kind, EK_FITTING_SWING);
    EXPECT_EQ(door.subkind, 3);
    EXPECT_EQ(door.attr, 0);  // the start and the left side
    EXPECT_EQ(door.penCode, g_allowForWallThickness);
    EXPECT_EQ(door.values, (std::vector<float>{WX(0), WY(0), WX(1000), WY(0)}));
    EXPECT_EQ(door.memberValue, g_memberDefaultValue);
    EXPECT_EQ(door.widthValue, g_wallWidth);
    EXPECT_FALSE(ChildrenOf(&door).empty());
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Tool().m_orientation, -1);
    EXPECT_EQ(LastPrompt(), kFittingStartPrompt);

    // The end and the right side.
    MoveAndClick(0, 0);
    MoveAndClick(1000, 0);
    MoveAndClick(900, -700);
    ASSERT_EQ(Fittings().size(), 2u);
    EXPECT_EQ(Fittings()[1]->attr, 2);
}

TEST_F(TateguClicksTest, ATwoClickVariantIgnoresAClickOnItsStartAndStoresNoDirection)
{
    g_fittingIndex = 6;
    g_allowForWallThickness = 1;
    Click(0, 0);
    // The mouse moves first, so it is the position that gets this click refused, not the wait for
    // a move.
    MoveAndClick(0, 0);
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_TRUE(Fittings().empty());
    MoveAndClick(1800, 0);
    ASSERT_EQ(Fittings().size(), 1u);
    const EntityRecord& frame = *Fittings()[0];
    EXPECT_EQ(frame.kind, EK_FITTING_FRAME);
    EXPECT_EQ(frame.subkind, 2);
    EXPECT_EQ(frame.attr, 0);
    EXPECT_EQ(frame.penCode, 1);
    EXPECT_EQ(frame.values, (std::vector<float>{WX(0), WY(0), WX(1800), WY(0)}));
    EXPECT_EQ(g_clickCount, 0);
}

TEST_F(TateguClicksTest, AnOpeningEndsOnARepeatedPointAndCommitsOnceASideIsChosen)
{
    g_fittingIndex = 13;
    MoveAndClick(0, 0);
    MoveAndClick(0, 0);  // the second point on the first is refused
    EXPECT_EQ(g_clickCount, 1);
    MoveAndClick(1000, 0);
    EXPECT_EQ(LastPrompt(), kOpeningNextPointPrompt);
    Move(1000, 1000);
    // The double click's first click adds the third point, its release repeats it.
    DoubleClick(1000, 1000);
    EXPECT_EQ(g_clickCount, 3);
    EXPECT_EQ(Tool().m_openingComplete, 1);
    EXPECT_EQ(LastPrompt(), kOpeningSidePrompt);

    Click(1300, 200);  // no side chosen yet: refused without a word
    EXPECT_TRUE(Fittings().empty());
    EXPECT_TRUE(services_.Messages().empty());
    MoveAndClick(1300, 200);
    ASSERT_EQ(Fittings().size(), 1u);
    const EntityRecord& opening = *Fittings()[0];
    EXPECT_EQ(opening.kind, EK_FITTING_POLYLINE);
    // For the swing door above, 0 means the start and the left side instead. The last leg runs up
    // along x 1000, and the click at x 1300 lies to its right.
    EXPECT_EQ(opening.attr, 0);  // the right of the path
    EXPECT_EQ(opening.values, (std::vector<float>{WX(0), WY(0), WX(1000), WY(0), WX(1000), WY(1000)}));
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Tool().m_openingComplete, 0);
}

TEST_F(TateguClicksTest, AnOpeningOf39PointsStillCompletesButTakesNoFortieth)
{
    g_fittingIndex = 13;
    for (int i = 0; i < 39; ++i) MoveAndClick(float(i * 100), float(i % 2 * 100));
    ASSERT_EQ(g_clickCount, 39);
    MoveAndClick(4500, -500);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kTooManyCorners});
    EXPECT_EQ(g_clickCount, 39);
    EXPECT_EQ(Tool().m_openingComplete, 0);
    // At the limit a repeat still ends the path, as it adds no point; the stairs tool answers the
    // same click with its message.
    MoveAndClick(3800, 0);  // the last point again
    EXPECT_EQ(Tool().m_openingComplete, 1);
    MoveAndClick(3800, -900);
    ASSERT_EQ(Fittings().size(), 1u);
    EXPECT_EQ(Fittings()[0]->values.size(), 78u);
    EXPECT_EQ(services_.Messages().size(), 1u);
}

TEST_F(TateguClicksTest, TheRightButtonStepsBackOneClickAndLeavesNothingOnTheScreen)
{
    const QImage idle = Snapshot();
    // 13, the polyline, gives back its side before its points and has its own test below.
    for (const std::int16_t index : {0, 2, 8, 10, 12, 14, 15, 18, 19, 4, 16, 20}) {
        SCOPED_TRACE(::testing::Message() << "index " << index);
        g_fittingIndex = index;
        MoveAndClick(0, 0);
        Move(600, 300);
        RightClick(600, 300);
        EXPECT_EQ(g_clickCount, 0);
        EXPECT_EQ(LastPrompt(), kFittingStartPrompt);
        EXPECT_EQ(Snapshot(), idle);
        if (PlacementOf(FittingVariantOf(std::uint16_t(index))) != FittingPlacement::ThreeClicks) continue;

        MoveAndClick(0, 0);
        MoveAndClick(1800, 0);
        RightClick(1800, 0);  // no preview shown yet: nothing to erase
        EXPECT_EQ(g_clickCount, 1);
        EXPECT_EQ(LastPrompt(), kFittingEndPrompt);
        EXPECT_EQ(Snapshot(), idle);
        MoveAndClick(1800, 0);
        Move(300, -900);
        // Without a direction chosen there would be no preview, and the right click below would
        // have nothing to erase.
        ASSERT_GE(Tool().m_orientation, 0);
        RightClick(300, -900);
        EXPECT_EQ(g_clickCount, 1);
        EXPECT_EQ(Tool().m_orientation, -1);
        EXPECT_EQ(LastPrompt(), kFittingEndPrompt);
        EXPECT_EQ(Snapshot(), idle);
        // The rubber line starts again at the start point.
        EXPECT_EQ(Tool().m_anchor, View().WorldToLogical(WX(0), WY(0)));
        RightClick(0, 0);
        EXPECT_EQ(g_clickCount, 0);
        EXPECT_EQ(Snapshot(), idle);
    }
}

TEST_F(TateguClicksTest, ARefusedClickLeavesTheRubberLineForTheNextMoveToWipe)
{
    View().m_gridOn = 1;
    Show(0.1f);
    const QImage fresh = Snapshot();
    for (const std::int16_t index : {0, 4, 13}) {
        g_fittingIndex = index;
        Run(kCmdToolFitting);
        MoveAndClick(0, 0);
        // Still on the start's grid point, but the band reaches the cursor.
        Move(200, 100);
        // On the grid of 910, (200, 100) and (300, 200) both snap to (0, 0), so this click repeats
        // the start and is refused while the line on screen ends at the cursor.
        MoveAndClick(300, 200);
        EXPECT_EQ(g_clickCount, 1) << index;
        // The first move has to wipe the line that outlived the refused click; wiping it to a
        // wrong end point would leave pixels for the comparison after the tool switch to find.
        Move(1500, 300);
        Move(1600, 400);
        Run(kCmdToolSelect);
        EXPECT_EQ(Snapshot(), fresh) << index;
    }
}

TEST_F(TateguClicksTest, TheRightButtonTakesBackTheOpeningsSideThenItsPoints)
{
    const QImage idle = Snapshot();
    g_fittingIndex = 13;
    MoveAndClick(0, 0);
    MoveAndClick(1000, 0);
    MoveAndClick(1000, 1000);
    // Taken with three points held and the path still open, the state the first right click must
    // return to.
    const QImage path = Snapshot();
    MoveAndClick(1000, 1000);
    Move(1300, 200);
    ASSERT_EQ(Tool().m_orientation, 0);
    RightClick(1300, 200);
    EXPECT_EQ(Tool().m_openingComplete, 0);
    // Only the completion is undone: the repeating click added no point, so there is none to
    // remove.
    EXPECT_EQ(g_clickCount, 3);
    EXPECT_EQ(LastPrompt(), kOpeningStepBackPrompt);
    EXPECT_EQ(Snapshot(), path);
    // The next click adds a point.
    MoveAndClick(0, 1000);
    EXPECT_EQ(g_clickCount, 4);
    // Four points are held and each click takes one off: 3, 2, 1, 0. The start prompt returns only
    // at 0.
    for (int left = 3; left >= 0; --left) {
        RightClick(0, 0);
        EXPECT_EQ(g_clickCount, left);
        EXPECT_EQ(LastPrompt(), left > 0 ? kOpeningStepBackPrompt : kFittingStartPrompt);
    }
    EXPECT_EQ(Snapshot(), idle);
}

TEST_F(TateguClicksTest, ASwitchOfToolMidOperationLeavesTheViewAsAFreshPaint)
{
    View().m_gridOn = 1;
    Show(0.1f);
    const QImage fresh = Snapshot();
    // Brings the tool to a half-done state: places the given number of points, repeats the last if
    // the path is to be complete, then moves twice so that feedback is drawn, replaced and left on
    // screen.
    const auto midway = [&](std::int16_t index, int clicks, bool complete) {
        g_fittingIndex = index;
        Run(kCmdToolFitting);
        const Point2 points[] = {{0, 0}, {1820, 0}, {1820, 910}};
        for (int i = 0; i < clicks; ++i) MoveAndClick(float(points[i].x), float(points[i].y));
        if (complete) MoveAndClick(float(points[clicks - 1].x), float(points[clicks - 1].y));
        Move(700, 500);
        Move(2300, 600);
    };
    struct Case {
        const char* name;
        std::int16_t index;
        int clicks;
        bool complete;
    };
    const Case cases[] = {
        {"start held", 0, 1, false},     {"preview shown", 0, 2, false},
        {"strip preview", 19, 2, false}, {"two-click rubber line", 5, 1, false},
        {"polyline open", 13, 3, false}, {"polyline with its side", 13, 3, true},
    };
    for (const Case& c : cases) {
        midway(c.index, c.clicks, c.complete);
        // Guards the test itself: with nothing drawn midway, the match after the switch would
        // prove nothing.
        EXPECT_NE(Snapshot(), fresh) << c.name;
        Run(kCmdToolSelect);
        EXPECT_EQ(g_clickCount, 0) << c.name;
        EXPECT_EQ(Snapshot(), fresh) << c.name;
        g_currentToolId = kToolFitting;
    }
}

}  // namespace
