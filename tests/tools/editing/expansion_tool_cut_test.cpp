// The stretch, cut and join tool's cutting modes 2 and 3 and its joining
// mode 4 as the user works them, and the cut preview of mode 2: what it
// shows at the completing click is the span that goes.
#include "tools/editing/expansion_tool_fixture.h"

#include "geometry/arc_sweep.h"
#include "geometry/stored_arc.h"
#include "support/drawing_builder.h"

#include <cmath>
#include <numbers>

namespace {

// A prompt tells the rows how far the tool got: back at the first prompt of its mode means the
// operation finished, was refused or was dropped by a right click, while a later one means the
// tool still waits for a click. This one is the first prompt of mode 2 and asks for the figure to
// cut.
constexpr char kCutPrompt[] = "カットする図形要素を指示して下さい。";
constexpr char kCutStartPrompt[] = "カット開始位置を指示して下さい。";
// Asks for the end of the cut. It is expected where a row stops after the pick and the start, with
// the cut still open.
constexpr char kCutEndPrompt[] = "カット終了位置を指示して下さい。";
// First prompt of mode 3, asking for the first of the two bounding lines.
constexpr char kBetweenPrompt[] = "２線間の直線をカットします。第１直線を指示して下さい。";
// Asks for the next line. It stays up when the second click hits the first bound again, since one
// line cannot bound a span from both sides.
constexpr char kSecondLinePrompt[] = "次の直線を指示して下さい。";
constexpr char kJoinPrompt[] = "接合する図形要素を指示して下さい。";
// Asks for the partner of the join. It stays up after a beep when the second click hits an arc, so
// the first pick is not lost.
constexpr char kJoinSecondPrompt[] = "接合対象図形を指示して下さい。";

using Mode = CExpansionTool::Mode;

// The cursor on the circle of radius r about the user origin, at an angle.
Step MoveAtDegrees(double degrees, double r = 100)
{
    // std::cos and std::sin take radians. Zero degrees lies on the positive x axis and 90 degrees
    // at (0, r), so angles grow the way the figures' own angles do.
    const double a = degrees * std::numbers::pi / 180.0;
    return MoveStep(float(r * std::cos(a)), float(r * std::sin(a)));
}
// Built from the move of the same angle and radius, so that a click and a move written with the
// same numbers land on the same point. A radius under 100 puts the cursor inside the test circle
// without changing its angle.
Step ClickAtDegrees(double degrees, double r = 100)
{
    Step s = MoveAtDegrees(degrees, r);
    s.kind = Step::Kind::Click;
    return s;
}

class ExpansionCut : public ExpansionToolFixture, public testing::WithParamInterface<ExpansionRow> {};

// Each row is one whole operation: its steps are played on its figures and the outcome is then
// compared with what the same row expects.
TEST_P(ExpansionCut, Row)
{
    PlayRow(GetParam());
    ExpectRow(GetParam());
}

// The angles of points of the circle of radius 100 that lie on whole
// pixels.
const float kAt80x60 = float(std::atan2(60.0, 80.0) * 180.0 / std::numbers::pi);
// std::atan2 takes y first and keeps the quadrant: (-60, 80) gives about 126.87 degrees, where an
// arctangent of the bare quotient would give -53.13. The point is exactly on the circle because
// 60² + 80² = 100²; (80, 60) likewise gives about 36.87.
const float kAtMinus60x80 = float(std::atan2(80.0, -60.0) * 180.0 / std::numbers::pi);

// The pen and colour are set here so that a piece of a mode 2 cut can be told from a line that
// took its attributes elsewhere; LinePiece expects the same two values.
const Figure kLine = WithPen(DrawnLine(0, 0, 100, 0), 4, 0x00AA00);
// Centred on the user origin, so the angles of the cursor steps are the circle's own. Two angles
// alone do not say which side of a circle goes; the moves between the clicks do. From 0 through 10
// and 45 to 90 the quarter goes, and the arc from 0 to 90 with direction -1 is left, three
// quarters long. From 0 through 315, 270 and 180 to 90 the three quarters go and the quarter with
// direction 1 is left. A click on the centre has no angle, so the last move, at 90, stands in for
// it.
const Figure kCircle = DrawnCircle(0, 0, 100);
// The half from 0 to 180 degrees over the top, which is why a click at (0, 100) picks it. A cut
// from (80, 60) to (-60, 80) leaves a piece at each end. One carried on past 180 to 230 leaves
// just the piece from 0 to 36.87. In mode 4 a single click on the arc closes it into its circle.
const Figure kUpperArc = DrawnArc(0, 0, 100, 0, 180, 1);
// Line pieces keep the line's pen and colour.
ExpectedElement LinePiece(float x1, float y1, float x2, float y2)
{
    // The ends go through X and Y so that rows can use the same coordinates as their clicks. Their
    // order matters: pieces run the way the old line ran, even when the cut was clicked backwards.
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}, 4, 0x00AA00};
}

// Clicked first in the mode 3 rows, and its pen 6 is the pen those rows expect on the new pieces,
// in contrast to mode 2, where pieces keep the pen of the line that was cut.
const Figure kLeftBound = WithPen(DrawnLine(100, -100, 100, 100), 6, 0);
// With the left bound this encloses x from 100 to 200, so a line from 0 to 300 leaves 0 to 100 and
// 200 to 300. A line from 0 to 150 crosses one bound and is shortened to it, its piece starting at
// the bound: (100, 50) to (0, 50). A line that ends on a bound, or lies wholly between the two,
// stays as it was.
const Figure kRightBound = DrawnLine(200, -100, 200, 100);

// A row gives its name, mode, figures, steps, the elements expected to be added, the indexes of
// the figures expected to go, and the closing prompt; then, where needed, the beeps, the messages,
// the protection and a flag set in the rows that stop midway. Picking at 50 and clicking 30 and 60
// replaces figure 0 by the pieces 0 to 30 and 60 to 100. Equal start and end points split the line
// and lose nothing, while a cut from 0 to 100 leaves no piece. The names become test names, so
// they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, ExpansionCut,
    testing::Values(
        // --- Mode 2, lines.
        ExpansionRow{"LineCutForwards",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(30, 0), ClickStep(60, 0)},
                     {LinePiece(0, 0, 30, 0), LinePiece(60, 0, 100, 0)},
                     {0},
                     kCutPrompt},
        ExpansionRow{"LineCutBackwards",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(60, 0), ClickStep(30, 0)},
                     {LinePiece(0, 0, 30, 0), LinePiece(60, 0, 100, 0)},
                     {0},
                     kCutPrompt},
        ExpansionRow{"LineCutFromBeyondItsEnd",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(-20, 0), ClickStep(40, 0)},
                     {LinePiece(40, 0, 100, 0)},
                     {0},
                     kCutPrompt},
        ExpansionRow{"LineSplitAtOnePoint",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(40, 0), ClickStep(40, 0)},
                     {LinePiece(0, 0, 40, 0), LinePiece(40, 0, 100, 0)},
                     {0},
                     kCutPrompt},
        ExpansionRow{"LineCutWholeIsRemoved",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(0, 0), ClickStep(100, 0)},
                     {},
                     {0},
                     kCutPrompt},
        ExpansionRow{"LineCutProtected",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(30, 0), ClickStep(60, 0)},
                     {},
                     {},
                     kCutPrompt,
                     0,
                     {kWriteProhibitedMessage},
                     kWriteProhibited},
        ExpansionRow{"RightClickAfterThePick",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), MoveStep(20, 10), RightClickStep()},
                     {},
                     {},
                     kCutPrompt},
        ExpansionRow{"RightClickAfterTheStart",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(30, 0), MoveStep(70, 10), RightClickStep()},
                     {},
                     {},
                     kCutPrompt},
        ExpansionRow{"RightClickAfterTheStartOnACircle",
                     Mode::kCut,
                     {kCircle},
                     {ClickStep(0, 100), ClickAtDegrees(0), MoveAtDegrees(30), MoveAtDegrees(60, 50),
                      RightClickStep()},
                     {},
                     {},
                     kCutPrompt},
        ExpansionRow{"WaitingForTheEnd",
                     Mode::kCut,
                     {kLine},
                     {ClickStep(50, 0), ClickStep(30, 0), MoveStep(70, 10)},
                     {},
                     {},
                     kCutEndPrompt,
                     0,
                     {},
                     kNotProtected,
                     true},
        ExpansionRow{"NothingToCutBeeps", Mode::kCut, {kLine}, {ClickStep(50, 50)}, {}, {}, kCutPrompt, 1},
        // --- Mode 2, circles and arcs.
        ExpansionRow{
            "CircleCutCounterClockwise",
            Mode::kCut,
            {kCircle},
            {ClickStep(0, 100), ClickAtDegrees(0), MoveAtDegrees(10), MoveAtDegrees(45), ClickAtDegrees(90)},
            {NewArcAt(0, 0, 100, 0, 90, -1)},
            {0},
            kCutPrompt},
        ExpansionRow{"CircleCutClockwise",
                     Mode::kCut,
                     {kCircle},
                     {ClickStep(0, 100), ClickAtDegrees(0), MoveAtDegrees(315), MoveAtDegrees(270),
                      MoveAtDegrees(180), ClickAtDegrees(90)},
                     {NewArcAt(0, 0, 100, 0, 90, 1)},
                     {0},
                     kCutPrompt},
        ExpansionRow{
            "TheCentreNamesNoPointAndTheLastOneServes",
            Mode::kCut,
            {kCircle},
            {ClickStep(0, 100), ClickAtDegrees(0), MoveAtDegrees(45), MoveAtDegrees(90), ClickStep(0, 0)},
            {NewArcAt(0, 0, 100, 0, 90, -1)},
            {0},
            kCutPrompt,
            2},
        ExpansionRow{
            "ArcCutBetweenTwoPositions",
            Mode::kCut,
            {kUpperArc},
            {ClickStep(0, 100), ClickStep(80, 60), MoveAtDegrees(60), MoveAtDegrees(90), ClickStep(-60, 80)},
            {NewArcAt(0, 0, 100, 0, kAt80x60, 1), NewArcAt(0, 0, 100, kAtMinus60x80, 180, 1)},
            {0},
            kCutPrompt},
        ExpansionRow{"ArcCutPastItsEnd",
                     Mode::kCut,
                     {kUpperArc},
                     {ClickStep(0, 100), ClickStep(80, 60), MoveAtDegrees(60), MoveAtDegrees(120),
                      MoveAtDegrees(170), MoveAtDegrees(200), ClickAtDegrees(230)},
                     {NewArcAt(0, 0, 100, 0, kAt80x60, 1)},
                     {0},
                     kCutPrompt},
        // --- Mode 3.
        ExpansionRow{"BetweenTwoVerticals",
                     Mode::kCutBetweenLines,
                     {kLeftBound, kRightBound, DrawnLine(0, 0, 300, 0)},
                     {ClickStep(100, 90), ClickStep(200, 90)},
                     {NewLineAt(0, 0, 100, 0, 6), NewLineAt(200, 0, 300, 0, 6)},
                     {2},
                     kBetweenPrompt},
        ExpansionRow{"OneSidedAndEndTouchingLines",
                     Mode::kCutBetweenLines,
                     {kLeftBound, kRightBound, DrawnLine(0, 50, 150, 50), DrawnLine(0, -50, 100, -50),
                      DrawnLine(120, -70, 180, -70)},
                     {ClickStep(100, 90), ClickStep(200, 90)},
                     {NewLineAt(100, 50, 0, 50, 6)},
                     {2},
                     kBetweenPrompt},
        ExpansionRow{"HiddenLayerAndOtherFloorAreCutInPlace",
                     Mode::kCutBetweenLines,
                     {kLeftBound, kRightBound, On(DrawnLine(0, 20, 300, 20), 0, 3),
                      On(DrawnLine(0, 40, 300, 40), 1, 0)},
                     {ClickStep(100, 90), ClickStep(200, 90)},
                     {{EK_LINE, {X(0), Y(20), X(100), Y(20)}, {10, 20, 11, 22}, 6, kPickerColour, 0, 3},
                      {EK_LINE, {X(200), Y(20), X(300), Y(20)}, {10, 20, 11, 22}, 6, kPickerColour, 0, 3},
                      {EK_LINE, {X(0), Y(40), X(100), Y(40)}, {10, 20, 11, 22}, 6, kPickerColour, 1, 0},
                      {EK_LINE, {X(200), Y(40), X(300), Y(40)}, {10, 20, 11, 22}, 6, kPickerColour, 1, 0}},
                     {2, 3},
                     kBetweenPrompt},
        ExpansionRow{"TheFirstLineAgainWaits",
                     Mode::kCutBetweenLines,
                     {kLeftBound, kRightBound},
                     {ClickStep(100, 90), ClickStep(100, -90)},
                     {},
                     {},
                     kSecondLinePrompt,
                     0,
                     {},
                     kNotProtected,
                     true},
        ExpansionRow{"BetweenLinesProtectedShowsOneMessage",
                     Mode::kCutBetweenLines,
                     {kLeftBound, kRightBound, DrawnLine(0, 0, 300, 0), DrawnLine(0, 30, 300, 30)},
                     {ClickStep(100, 90), ClickStep(200, 90)},
                     {},
                     {},
                     kBetweenPrompt,
                     0,
                     {kWriteProhibitedMessage},
                     kWriteProhibited},
        ExpansionRow{"BetweenLinesRightClick",
                     Mode::kCutBetweenLines,
                     {kLeftBound, kRightBound},
                     {ClickStep(100, 90), RightClickStep()},
                     {},
                     {},
                     kBetweenPrompt},
        // --- Mode 4.
        ExpansionRow{"JoinAcrossAGap",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(150, 0, 300, 0)},
                     {ClickStep(50, 0), ClickStep(200, 0)},
                     {NewLineAt(300, 0, 0, 0)},
                     {0, 1},
                     kJoinPrompt},
        ExpansionRow{"JoinTheSecondTurnedRound",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(300, 0, 150, 0)},
                     {ClickStep(50, 0), ClickStep(200, 0)},
                     {NewLineAt(300, 0, 0, 0)},
                     {0, 1},
                     kJoinPrompt},
        ExpansionRow{"JoinOverlapping",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(30, 0, 200, 0)},
                     {ClickStep(10, 0), ClickStep(150, 0)},
                     {NewLineAt(200, 0, 0, 0)},
                     {0, 1},
                     kJoinPrompt},
        ExpansionRow{"JoinThreeTenthsOff",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(150, 0.3f, 300, 0.3f)},
                     {ClickStep(50, 0), ClickStep(200, 0)},
                     {NewLineAt(300, 0.3f, 0, 0)},
                     {0, 1},
                     kJoinPrompt},
        ExpansionRow{"CornerByCutting",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(50, -50, 50, 50)},
                     {ClickStep(20, 0), ClickStep(50, 30)},
                     {NewLineAt(0, 0, 50, 0), NewLineAt(50, 50, 50, 0)},
                     {0, 1},
                     kJoinPrompt},
        ExpansionRow{"CornerByExtendingWithTheFirstPen",
                     Mode::kJoin,
                     {WithPen(DrawnLine(0, 0, 100, 0), 5, 0), WithPen(DrawnLine(150, 20, 150, 200), 7, 0)},
                     {ClickStep(50, 0), ClickStep(150, 100)},
                     {NewLineAt(0, 0, 150, 0, 5), NewLineAt(150, 200, 150, 0, 5)},
                     {0, 1},
                     kJoinPrompt},
        ExpansionRow{"ArcClosedIntoItsCircle",
                     Mode::kJoin,
                     {WithPen(kUpperArc, 3, 0)},
                     {ClickStep(0, 100)},
                     {{EK_CIRCLE, {X(0), Y(0), 100}, {10, 20, 40}, 3, kPickerColour}},
                     {0},
                     kJoinPrompt},
        ExpansionRow{"ParallelLinesChangeNothing",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(0, 50, 100, 50)},
                     {ClickStep(50, 0), ClickStep(50, 50)},
                     {},
                     {},
                     kJoinPrompt},
        ExpansionRow{"AnArcAsTheSecondBeeps",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnArc(0, 150, 100, 0, 180, 1)},
                     {ClickStep(50, 0), ClickStep(0, 250)},
                     {},
                     {},
                     kJoinSecondPrompt,
                     1,
                     {},
                     kNotProtected,
                     true},
        ExpansionRow{"JoinRightClick",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0)},
                     {ClickStep(50, 0), RightClickStep()},
                     {},
                     {},
                     kJoinPrompt},
        ExpansionRow{"JoinProtected",
                     Mode::kJoin,
                     {DrawnLine(0, 0, 100, 0), DrawnLine(150, 0, 300, 0)},
                     {ClickStep(50, 0), ClickStep(200, 0)},
                     {},
                     {},
                     kJoinPrompt,
                     0,
                     {kWriteProhibitedMessage},
                     kWriteProhibited}),
    [](const testing::TestParamInfo<ExpansionRow>& info) { return info.param.name; });

// A door's generated line is the door's: mode 3 leaves it as it is.
TEST_F(ExpansionToolFixture, GeneratedLinesAreNotCut)
{
    Build({kLeftBound, kRightBound});
    DrawingBuilder add(Doc().m_entities);
    // The door runs from x 0 to 300 at y 60, across both bounds, so its position gives no reason
    // to spare it.
    EntityRecord* door = add.Add(EK_FITTING_SWING, 0, {X(0), Y(60), X(300), Y(60)});
    // Same ends as the door. A free line lying like this would lose its part from 100 to 200, so
    // ownership is what keeps it whole.
    EntityRecord* member = add.Child(door, CATEGORY_SYMBOL, EK_LINE, {X(0), Y(60), X(300), Y(60)});
    // Taken before the clicks, because a line replaced by an equal one would show the same
    // coordinates but another serial.
    const std::uint64_t serial = member->serial;
    // The door was added straight to the list after Build, so the view is drawn anew before the
    // tool works on it.
    View().FullRedraw();
    const std::vector<std::uint64_t> before = Serials();
    Choose(kExpansionToolKind, Mode::kCutBetweenLines);
    // Both clicks are at y 90, clear of the door's line at y 60, so they pick the bounds.
    ClickAt(100, 90);
    ClickAt(200, 90);
    EXPECT_EQ(Serials(), before);
    EXPECT_EQ(member->serial, serial);
    // Equal serials say nothing of ownership, so the link to the door is checked on its own.
    EXPECT_EQ(member->parent, door);
}

// A click that changes nothing closes no undo step, whether the figures do
// not allow the change (a circle the boundary only touches) or it comes to
// nothing (parallel lines joined): Undo takes back the step before whole.
TEST_F(ExpansionToolFixture, AClickThatChangesNothingClosesNoUndoStep)
{
    // The line at y 100 touches the circle at (0, 100) without crossing it, and the line at y 150
    // is parallel to it. The separate half arc about (300, 0) supplies the one real change.
    Build({DrawnCircle(0, 0, 100), DrawnLine(-200, 100, 200, 100), DrawnLine(-200, 150, 200, 150),
           DrawnArc(300, 0, 50, 0, 180, 1)});
    Choose(kExpansionToolKind, Mode::kJoin);
    // The top of the half arc. Joining closes it into a circle at this one click, which gives Undo
    // a step to take back.
    ClickAt(300, 50);
    // The later checks compare with this state, so the test stops here if the join did not produce
    // it.
    ASSERT_EQ(Doc().m_entities.undoState(), UNDO_REPLACED);
    Choose(kExpansionToolKind, Mode::kStretch);
    // The bottom of the circle, far from the line that touches it at the top. The next click takes
    // that line near its left end, away from the point of contact.
    ClickAt(0, -100);
    ClickAt(-180, 100);
    EXPECT_EQ(Doc().m_entities.undoState(), UNDO_REPLACED);
    Choose(kExpansionToolKind, Mode::kJoin);
    // Picks the two parallel lines for a join. They have no corner to meet at, so nothing can come
    // of it.
    ClickAt(150, 100);
    ClickAt(150, 150);
    EXPECT_EQ(Doc().m_entities.undoState(), UNDO_REPLACED);
    // The drawn circle and the one made from the arc: the two fruitless operations left the
    // earlier result alone.
    EXPECT_EQ(OfKind(EK_CIRCLE).size(), 2u);
    // A single Undo must reach back to the closed arc. Had either fruitless operation closed a
    // step of its own, this would take back that empty step and two circles would remain.
    Play({UndoStep()});
    EXPECT_EQ(OfKind(EK_CIRCLE).size(), 1u);
    EXPECT_EQ(OfKind(EK_ARC).size(), 1u);
    ExpectNoFeedbackLeft();
}

// The preview at the completing click shows the span that goes: the pieces
// and the span make the old figure.
TEST_F(ExpansionToolFixture, TheLineCutPreviewShowsTheSpanThatGoes)
{
    Build({kLine});
    // Added() reports what is new since this mark, so it has to come after Build and before the
    // cut.
    MarkDrawing();
    Choose(kExpansionToolKind, Mode::kCut);
    // Stops short of the completing click, while the preview is still there to be read. The last
    // move is to the very point clicked afterwards.
    Play({ClickStep(50, 0), ClickStep(20, 0), MoveStep(50, 30), MoveStep(75, 10)});
    CExpansionTool& tool = Current<CExpansionTool>();
    // The foot is optional and is dereferenced below, so the test must end here if there is none.
    ASSERT_TRUE(tool.m_previewFoot);
    // Both ends of the span are copied before the completing click, so that what the tool does
    // with its own state then cannot change them. This is the start clicked at x 20; the foot
    // belongs to the cursor at (75, 10), which is 10 off the line.
    const Point2 from{tool.m_x[1], tool.m_y[1]};
    const Point2 to = *tool.m_previewFoot;
    Play({ClickStep(75, 10)});
    const std::vector<EntityRecord*> pieces = Added();
    // Both pieces are indexed below, so any other number has to end the test here.
    ASSERT_EQ(pieces.size(), 2u);
    // One logical unit is one millimetre here.
    EXPECT_NEAR(pieces[0]->values[2], from.x, 1.0);
    // The first piece must end where the span starts and the second start where it ends. Comparing
    // x is enough because the line is horizontal.
    EXPECT_NEAR(pieces[1]->values[0], to.x, 1.0);
    ExpectNoFeedbackLeft();
}

// The figure must pass through (0, 100), where the test picks it, and be either a full circle or a
// half one, since the test knows no other total sweep. The steps must not be empty, because the
// last is read without a check; the first is the click that sets the start.
struct PreviewRow {
    std::string name;
    Figure figure;
    std::vector<Step> steps;  // after the pick; the last one is the completing click
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PreviewRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const PreviewRow& row, std::ostream* out)
{
    *out << row.name;
}

class ExpansionArcPreview : public ExpansionToolFixture, public testing::WithParamInterface<PreviewRow> {};

// The completing click is first played as a move to the same point, which brings up the preview
// for exactly that end. The preview is read, then the click is made, and the two results are
// compared by their angles.
TEST_P(ExpansionArcPreview, ShowsTheSpanThatGoes)
{
    const PreviewRow& row = GetParam();
    Build({row.figure});
    MarkDrawing();
    Choose(kExpansionToolKind, Mode::kCut);
    Play({ClickStep(0, 100)});
    // Leaves out the last step. Writing the bound as i + 1 < size() avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < row.steps.size(); ++i) Play({row.steps[i]});
    Step last = row.steps.back();
    last.kind = Step::Kind::Move;
    Play({last});
    // Copied by value, because the click that follows completes the cut and the preview is not
    // meant to outlive it.
    const std::optional<StoredArc> span = Current<CExpansionTool>().m_previewArc;
    ASSERT_TRUE(span);
    Play({row.steps.back()});
    // The span and the pieces, swept, make the old figure's sweep.
    const auto sweep = [](double from, double to, int direction) {
        // Angles are stored in degrees but SweptAngle works in radians. The direction is needed
        // because the same two angles bound two different arcs.
        return SweptAngle(from * std::numbers::pi / 180, to * std::numbers::pi / 180, direction);
    };
    double swept = sweep(span->startDegrees, span->endDegrees, span->direction);
    // A cut circle leaves one arc and a cut arc may leave two, so the pieces are summed whatever
    // their number. In the row Arc the span from 30 to 100 sweeps 70 degrees and the pieces 30 and
    // 80, together 180.
    for (const EntityRecord* piece : Added())
        swept += sweep(piece->values[3], piece->values[4], ArcTurn(piece->subkind));
    // Anything but a circle is taken to sweep half a turn, which holds for kUpperArc. A row with
    // another arc would need its own total here.
    const double whole = row.figure.kind == EK_CIRCLE ? 2 * std::numbers::pi : std::numbers::pi;
    // One logical unit on a radius of 100 mm.
    EXPECT_NEAR(swept, whole, 0.01);
    ExpectNoFeedbackLeft();
}

// The rows run both ways round the circle and along the arc. In the last one the cursor stays 30
// to 60 units inside the circle after the start click, so the angle has to decide the span and not
// the distance from the centre.
INSTANTIATE_TEST_SUITE_P(
    Figures, ExpansionArcPreview,
    testing::Values(
        PreviewRow{"Circle",
                   kCircle,
                   {ClickAtDegrees(20), MoveAtDegrees(40), MoveAtDegrees(100), ClickAtDegrees(130)}},
        PreviewRow{"CircleClockwise",
                   kCircle,
                   {ClickAtDegrees(20), MoveAtDegrees(350), MoveAtDegrees(250), ClickAtDegrees(200)}},
        PreviewRow{"Arc",
                   kUpperArc,
                   {ClickAtDegrees(30), MoveAtDegrees(60), MoveAtDegrees(100), ClickAtDegrees(100)}},
        PreviewRow{"ArcBackwards", kUpperArc, {ClickAtDegrees(150), MoveAtDegrees(120), ClickAtDegrees(45)}},
        PreviewRow{
            "CursorInsideTheCircle",
            kCircle,
            {ClickAtDegrees(20), MoveAtDegrees(60, 40), MoveAtDegrees(100, 30), ClickAtDegrees(130, 50)}}),
    [](const testing::TestParamInfo<PreviewRow>& info) { return info.param.name; });

}  // namespace
