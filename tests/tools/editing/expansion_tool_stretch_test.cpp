// The stretch, cut and join tool's modes 0 and 1 as the user works them:
// a line, circle or arc stretched or trimmed to a figure or a position, and
// lines to one reference line.
#include "tools/editing/expansion_tool_fixture.h"

namespace {

// Mode 0 shows this before its first pick and again once an operation ends, whether it changed
// something, was refused or was dropped by a right click. A row that expects it therefore also
// checks that the tool has started over.
constexpr char kStretchPrompt[] = "伸縮する、図形要素を指示して下さい。";
// Shown between the two clicks of mode 0, so a row expects it only when its steps stop after the
// first pick.
constexpr char kTargetPrompt[] = "伸縮する位置・要素を選んで下さい。";
// Mode 1 returns to this prompt on the right click, not after each stretched line, so a row that
// expects it has to end its steps with RightClickStep().
constexpr char kReferencePrompt[] = "伸縮の基準線を指示して下さい。";
// Stays up while the reference is held, even after a line has been stretched to it.
constexpr char kLinesPrompt[] = "伸縮する直線を指示して下さい。[マウス右/終了]";

using Mode = CExpansionTool::Mode;

// Joins the drawing helpers of the fixture to a table row. Googletest builds a fresh object for
// each row, so no drawing or pick carries over from one row to the next.
class ExpansionStretch : public ExpansionToolFixture, public testing::WithParamInterface<ExpansionRow> {};

TEST_P(ExpansionStretch, Row)
{
    // Has to run before ExpectRow, which compares against the serials of the drawing and the
    // snapshots taken before each click that are recorded here.
    PlayRow(GetParam());
    ExpectRow(GetParam());
}

// Picked at x = 30 or 90 in the rows. The side of the pick matters when the boundary crosses the
// line, since that is the part that is kept.
const Figure kLine = DrawnLine(0, 0, 100, 0);
// Lies 50 mm past the end of kLine, so reaching it lengthens the line. The rows click it at y =
// 30, out of the 10 mm pick reach of kLine, so that the second click cannot take the line itself.
const Figure kBoundaryAt150 = DrawnLine(150, -50, 150, 50);
// Crosses kLine inside its length, so the same two clicks trim instead: picked at 30 the line
// becomes (0, 0)-(80, 0), picked at 90 it becomes (80, 0)-(100, 0).
const Figure kBoundaryAt80 = DrawnLine(80, -50, 80, 50);
// A boundary at y = 50 crosses this where the sine is 0.5, at 30 and 150 degrees, and direction 1
// between them passes the picked top at 90. Given a position instead of a boundary, the rows
// expect three quarters of a circle: a click at (50, 50) gives 90 to 360, with no end at 45.
const Figure kCircle = DrawnCircle(0, 0, 100);
// Runs from 0 over the top to 180. The circle of radius 100 about (0, -150) meets the full circle
// at y = -75, where the sine is -0.75: at 228.59 and 311.41 degrees. Both lie outside the arc, yet
// the row expects it lengthened to them, with direction -1 from 228.59 down through 90 to 311.41.
// A straight boundary at y = -50 also crosses outside the arc, but there the row expects no
// change.
const Figure kUpperArc = DrawnArc(0, 0, 100, 0, 180, 1);

// A boundary that rises 0.5 mm over 500 m: it meets the x axis ten
// kilometres to the left, beyond the drawing area.
Figure NearlyParallelBoundary()
{
    // The slope is 0.5 / 500000, or one millionth, so falling the 10 mm to the axis takes
    // 10,000,000 mm more to the left, to about x = -10,250,000. Near x = 30 the line is at about y
    // = 10.25, where the row's second click at (30, 10) finds it.
    return DrawnLine(-250000, 10, 250000, 10.5f);
}

Figure EndlessHorizontal(float y)
{
    // The x values are stored as they are, without X(), while y goes through Y(). The row that
    // uses this expects the same -9999999 back as the far end of the new line, so the two have to
    // be changed together.
    return {EK_HORIZONTAL_LINE, {-9999999.0f, Y(y), 9999999.0f, Y(y)}, {10, 20, 11, 22}};
}

// The pen code of a new line has a different source in each mode: in mode 0 it comes from the
// stretched line (7 in the layer row), in mode 1 from the reference (5, although kLine has 1). On
// a protected drawing the picks themselves give no message, only the click that would change a
// figure: one in mode 0, two in mode 1 for two lines. Rows that end in true stop with a figure
// held, so ExpectRow skips its undo and feedback checks for them.
INSTANTIATE_TEST_SUITE_P(
    Modes, ExpansionStretch,
    testing::Values(
        // --- Mode 0, lines.
        ExpansionRow{"LineExtendedToABoundaryBeyondIt",
                     Mode::kStretch,
                     {kLine, kBoundaryAt150},
                     {ClickStep(30, 0), ClickStep(150, 30)},
                     {NewLineAt(0, 0, 150, 0)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"LineTrimmedKeepsThePickedSide",
                     Mode::kStretch,
                     {kLine, kBoundaryAt80},
                     {ClickStep(30, 0), ClickStep(80, 30)},
                     {NewLineAt(0, 0, 80, 0)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"LinePickedBeyondTheBoundaryKeepsThatSide",
                     Mode::kStretch,
                     {kLine, kBoundaryAt80},
                     {ClickStep(90, 0), ClickStep(80, 30)},
                     {NewLineAt(80, 0, 100, 0)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"EmptySpaceTrimsToTheFoot",
                     Mode::kStretch,
                     {kLine},
                     {ClickStep(30, 0), ClickStep(60, 70)},
                     {NewLineAt(0, 0, 60, 0)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"EndlessLineBecomesALineKeepingItsFarEnd",
                     Mode::kStretch,
                     {EndlessHorizontal(0), DrawnLine(500, -50, 500, 50)},
                     {ClickStep(100, 0), ClickStep(500, 30)},
                     {{EK_LINE, {-9999999.0f, Y(0), X(500), Y(0)}, {10, 20, 11, 22}, 1, kPickerColour}},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"ParallelBoundaryChangesNothing",
                     Mode::kStretch,
                     {kLine, DrawnLine(0, 50, 100, 50)},
                     {ClickStep(30, 0), ClickStep(50, 50)},
                     {},
                     {},
                     kStretchPrompt},
        ExpansionRow{"TheNewLineTakesTheCurrentLayerAndPenColour",
                     Mode::kStretch,
                     {WithPen(On(DrawnLine(0, 0, 100, 0), 0, 3), 7, 0x123456), kBoundaryAt150},
                     {ClickStep(30, 0), ClickStep(150, 30)},
                     {NewLineAt(0, 0, 150, 0, 7)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"ResultBeyondTheDrawingAreaChangesNothing",
                     Mode::kStretch,
                     {kLine, NearlyParallelBoundary()},
                     {ClickStep(30, 0), ClickStep(30, 10)},
                     {},
                     {},
                     kStretchPrompt,
                     0,
                     {kOutsideAreaMessage}},
        ExpansionRow{"ProtectedDrawingShowsOneMessage",
                     Mode::kStretch,
                     {kLine, kBoundaryAt150},
                     {ClickStep(30, 0), ClickStep(150, 30)},
                     {},
                     {},
                     kStretchPrompt,
                     0,
                     {kWriteProhibitedMessage},
                     kWriteProhibited},
        ExpansionRow{
            "NothingPickedBeeps", Mode::kStretch, {kLine}, {ClickStep(30, 50)}, {}, {}, kStretchPrompt, 1},
        ExpansionRow{"RightClickRestoresThePickedFigure",
                     Mode::kStretch,
                     {kLine, kBoundaryAt150},
                     {ClickStep(30, 0), RightClickStep()},
                     {},
                     {},
                     kStretchPrompt},
        ExpansionRow{"AfterTheFirstPick",
                     Mode::kStretch,
                     {kLine},
                     {ClickStep(30, 0)},
                     {},
                     {},
                     kTargetPrompt,
                     0,
                     {},
                     kNotProtected,
                     true},
        // --- Mode 0, circles and arcs.
        ExpansionRow{"CircleKeepsTheArcThroughThePickedTop",
                     Mode::kStretch,
                     {kCircle, DrawnLine(-200, 50, 200, 50)},
                     {ClickStep(0, 100), ClickStep(-180, 50)},
                     {NewArcAt(0, 0, 100, 30, 150, 1)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"CircleToAPositionAt45Degrees",
                     Mode::kStretch,
                     {kCircle},
                     {ClickStep(0, 100), ClickStep(50, 50)},
                     {NewArcAt(0, 0, 100, 90, 360, 1)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"ArcToAPositionIsAThreeQuarterArcToo",
                     Mode::kStretch,
                     {kUpperArc},
                     {ClickStep(0, 100), ClickStep(-50, -50)},
                     {NewArcAt(0, 0, 100, 270, 180, 1)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"CircleTouchedByTheBoundaryChangesNothing",
                     Mode::kStretch,
                     {kCircle, DrawnLine(-200, 100, 200, 100)},
                     {ClickStep(0, -100), ClickStep(-180, 100)},
                     {},
                     {},
                     kStretchPrompt},
        ExpansionRow{"ArcLengthenedToABoundaryCircleThroughThePickedPoint",
                     Mode::kStretch,
                     {kUpperArc, DrawnCircle(0, -150, 100)},
                     {ClickStep(0, 100), ClickStep(0, -250)},
                     {NewArcAt(0, 0, 100, 228.590378f, 311.409622f, -1)},
                     {0},
                     kStretchPrompt},
        ExpansionRow{"ArcWithABoundaryCrossingOutsideItChangesNothing",
                     Mode::kStretch,
                     {kUpperArc, DrawnLine(-200, -50, 200, -50)},
                     {ClickStep(0, 100), ClickStep(-180, -50)},
                     {},
                     {},
                     kStretchPrompt},
        // --- Mode 1.
        ExpansionRow{"LineAfterLineToTheReference",
                     Mode::kStretchToReference,
                     {WithPen(DrawnLine(80, -100, 80, 100), 5, 0), kLine, DrawnLine(0, 40, 50, 40)},
                     {ClickStep(80, 90), ClickStep(30, 0), ClickStep(20, 40), RightClickStep()},
                     {NewLineAt(0, 0, 80, 0, 5), NewLineAt(0, 40, 80, 40, 5)},
                     {1, 2},
                     kReferencePrompt},
        ExpansionRow{"TheReferenceStaysPicked",
                     Mode::kStretchToReference,
                     {DrawnLine(80, -100, 80, 100), kLine},
                     {ClickStep(80, 90), ClickStep(30, 0)},
                     {NewLineAt(0, 0, 80, 0)},
                     {1},
                     kLinesPrompt,
                     0,
                     {},
                     kNotProtected,
                     true},
        ExpansionRow{"TheReferenceItselfDoesNothing",
                     Mode::kStretchToReference,
                     {DrawnLine(80, -100, 80, 100), kLine},
                     {ClickStep(80, 90), ClickStep(80, -90), RightClickStep()},
                     {},
                     {},
                     kReferencePrompt},
        ExpansionRow{"EmptySpaceBeeps",
                     Mode::kStretchToReference,
                     {DrawnLine(80, -100, 80, 100), kLine},
                     {ClickStep(80, 90), ClickStep(30, 150), RightClickStep()},
                     {},
                     {},
                     kReferencePrompt,
                     1},
        ExpansionRow{"ProtectedDrawingShowsOneMessagePerClick",
                     Mode::kStretchToReference,
                     {DrawnLine(80, -100, 80, 100), kLine, DrawnLine(0, 40, 50, 40)},
                     {ClickStep(80, 90), ClickStep(30, 0), ClickStep(20, 40), RightClickStep()},
                     {},
                     {},
                     kReferencePrompt,
                     0,
                     {kWriteProhibitedMessage, kWriteProhibitedMessage},
                     kWriteProhibited}),
    [](const testing::TestParamInfo<ExpansionRow>& info) { return info.param.name; });

// The reference line of mode 1 is shown as picked until the right click.
TEST_F(ExpansionToolFixture, TheReferenceLineIsPickedUntilTheRightClick)
{
    // Built directly rather than through PlayRow, because the test reads the state of the record
    // between clicks. Only records[0] may be read throughout: the click at (30, 0) replaces kLine,
    // so records[1] leaves the drawing.
    const std::vector<EntityRecord*> records = Build({DrawnLine(80, -100, 80, 100), kLine});
    Choose(kExpansionToolKind, Mode::kStretchToReference);
    ClickAt(80, 90);
    EXPECT_EQ(records[0]->state, ES_REFERENCE);
    // Stretches kLine to (0, 0)-(80, 0). A finished line must not release the reference, or the
    // next line would have nothing to reach.
    ClickAt(30, 0);
    EXPECT_EQ(records[0]->state, ES_REFERENCE);
    RightClick();
    EXPECT_EQ(records[0]->state, ES_NORMAL);
    ExpectNoFeedbackLeft();
}

// Undo in the middle of an operation ends it first; the figure picked
// before may leave the drawing, and the next clicks start afresh.
TEST_F(ExpansionToolFixture, UndoInTheMiddleOfAnOperationLeavesNothingHeld)
{
    // The vertical line crosses kLine at 80, so the first operation trims it and the undo has a
    // change to take back.
    Build({DrawnLine(80, -100, 80, 100), kLine});
    Choose(kExpansionToolKind, Mode::kStretch);
    ClickAt(30, 0);
    ClickAt(80, 90);  // (0, 0)-(80, 0)
    ClickAt(30, 0);   // the new line picked
    // The held figure is the one this undo removes, so the tool has to let go of it before the
    // drawing changes.
    Run(kCmdEditUndo);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kStretchPrompt);
    // The line picked has left the drawing; its replacement is freed by the
    // next step.
    ClickAt(30, 0);
    // Nothing is within reach at (150, 0), so this is a position: the restored line, again 100
    // long, is stretched to x = 150.
    ClickAt(150, 0);
    const std::vector<EntityRecord*> lines = OfKind(EK_LINE);
    // The vertical line and the stretched one. This is an assertion that stops the test because
    // lines.back() is read next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(UserPoints(*lines.back(), 2), (std::vector<float>{0, 0, 150, 0}));
    // The first undo takes the stretch back and the second makes it again; neither may leave
    // feedback on screen.
    Run(kCmdEditUndo);
    Run(kCmdEditUndo);
    ExpectNoFeedbackLeft();
}

// Every mode with a figure picked that an Edit > Undo takes out of the
// drawing, and a whole operation after it: nothing of the old operation is
// read again (the sanitizer build runs this too).
struct UndoRow {
    std::string name;
    // Also selects the opening prompt that is expected after the undo.
    Mode mode;
    std::vector<Step> change;  // makes the line at y = 0 anew
    std::vector<Step> pick;    // picks the new line: the operation in progress
    std::vector<Step> after;   // a whole operation after the undo
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UndoRow.
void PrintTo(const UndoRow& row, std::ostream* out)
{
    *out << row.name;
}

// A suite of its own because its rows are of another type than those of ExpansionStretch.
class ExpansionUndoMidOperation : public ExpansionToolFixture, public testing::WithParamInterface<UndoRow> {};

TEST_P(ExpansionUndoMidOperation, LeavesNothingHeld)
{
    const UndoRow& row = GetParam();
    // One drawing serves the five modes: the line at x = 150 lies beyond the end of the horizontal
    // one, and the line at x = -50 crosses it.
    Build({DrawnLine(-100, 0, 100, 0), DrawnLine(150, -50, 150, 50), DrawnLine(-50, -50, -50, 50)});
    Choose(kExpansionToolKind, row.mode);
    Play(row.change);
    // Marked after the change, so that Added() below is measured against a drawing that already
    // holds the new line.
    MarkDrawing();
    Play(row.pick);
    Run(kCmdEditUndo);
    EXPECT_EQ(g_clickCount, 0);
    // The prompt is looked up by mode, since each row has to fall back to the start of its own
    // mode.
    EXPECT_EQ(LastPrompt(), GeneralToolPrompt(kExpansionToolKind, row.mode));
    // The new figures have left; the next step frees them.
    Play(row.after);
    // Checks only that the operation worked at all, as its result differs from mode to mode.
    EXPECT_FALSE(Added().empty());
    Run(kCmdEditUndo);
    Run(kCmdEditUndo);
    RightClick();
    MoveAway();
    ExpectNoFeedbackLeft();
}

// Each pick stops short of a whole operation. Cut takes three clicks, so its pick makes two and
// then moves the pointer, leaving the third open. In StretchToReference the new line is itself
// picked as the reference. CutBetweenLines picks at x = -80, left of the line at -50, because the
// part between the two boundaries has been cut away.
INSTANTIATE_TEST_SUITE_P(Modes, ExpansionUndoMidOperation,
                         testing::Values(UndoRow{"Stretch",
                                                 Mode::kStretch,
                                                 {ClickStep(30, 0), ClickStep(150, 30)},
                                                 {ClickStep(30, 0)},
                                                 {ClickStep(30, 0), ClickStep(150, 30)}},
                                         UndoRow{"StretchToReference",
                                                 Mode::kStretchToReference,
                                                 {ClickStep(150, 40), ClickStep(30, 0), RightClickStep()},
                                                 {ClickStep(30, 0)},
                                                 {ClickStep(150, 40), ClickStep(30, 0), RightClickStep()}},
                                         UndoRow{"Cut",
                                                 Mode::kCut,
                                                 {ClickStep(30, 0), ClickStep(40, 0), ClickStep(60, 0)},
                                                 {ClickStep(20, 0), ClickStep(10, 0), MoveStep(15, 5)},
                                                 {ClickStep(20, 0), ClickStep(10, 0), ClickStep(30, 0)}},
                                         UndoRow{"CutBetweenLines",
                                                 Mode::kCutBetweenLines,
                                                 {ClickStep(150, 40), ClickStep(-50, 40)},
                                                 {ClickStep(-80, 0)},
                                                 {ClickStep(150, 40), ClickStep(-50, 40)}},
                                         UndoRow{"Join",
                                                 Mode::kJoin,
                                                 {ClickStep(30, 0), ClickStep(150, 40)},
                                                 {ClickStep(30, 0)},
                                                 {ClickStep(30, 0), ClickStep(150, 40)}}),
                         [](const testing::TestParamInfo<UndoRow>& info) { return info.param.name; });

}  // namespace
