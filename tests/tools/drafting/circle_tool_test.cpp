// The circle tool's six modes as the user works them through the view, one
// table row each: the drawing there is, the picker's and the boxes'
// settings, the clicks, moves and typed numbers, and what comes of them (the
// figures added, the prompt, beeps and messages); one Undo takes back the
// last figure and a second brings it back, and nothing is left on screen
// once the figure is over.
#include "tools/drafting/circle_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Prompts are compared whole with the last one shown, so spacing, full-width signs and half-width
// kana here must match the tool's text exactly. The first six each belong to one mode and stand
// while it waits for its first click. A row whose figure was finished, refused or cancelled
// therefore expects its mode's opening prompt again.
constexpr char kByRadiusPrompt[] = "円を作図します。中心位置指示して下さい。";
// Mode 1 takes two clicks as the ends of a diameter: 0,0 and 1000,0 give the centre 500,0 and the
// radius 500. It offers no numeric menu, so a right click after the first end drops the figure.
constexpr char kByDiameterPrompt[] = "円を作図します。直径の始端を指示して下さい。";
// The three clicks of mode 2 all lie on the circle: 0,0, then 1000,1000, then 2000,0 give the
// centre 1000,0 and the radius 1000.
constexpr char kThreePointPrompt[] = "３点指定円を作図します。開始位置を指示して下さい。";
constexpr char kArcByRadiusPrompt[] = "円弧を作図します。中心位置を指示して下さい。";
// Mode 4 differs from mode 3 only in how the circle is fixed: 0,0 and 2000,0 as the diameter give
// the centre 1000,0 and the radius 1000. The start and the end then follow as in mode 3, clicked
// or typed.
constexpr char kArcByDiameterPrompt[] = "円弧を作図します。直径開始位置を指示して下さい。";
// Mode 5 takes both ends first and the point between them last. Ends at 1000,0 and -1000,0 give
// the angles 0 and 180 either way; a last click at 0,1000 makes the direction 1, one at 0,-1000
// makes it -1.
constexpr char kThreePointArcPrompt[] = "３点指定円弧を作図します。円弧始端を指示して下さい。";
// Stands after the centre click in modes 0 and 3. A right click there only opens the menu and
// leaves the figure pending, so this prompt must still be the last one. A typed zero parts the two
// modes: mode 0 ends its circle unmade, mode 3 keeps asking for the radius.
constexpr char kRadiusEndPrompt[] = "半径終端を指示して下さい。／右ボタンクリックで数値入力";
constexpr char kMiddlePrompt[] = "中間位置を指示して下さい。[マウス右クリック/中止]";
// Shared by modes 3 and 4 once the circle is fixed. The cursor or a click on the centre gives no
// direction, so the tool beeps and this prompt stays.
constexpr char kArcStartPrompt[] = "円弧始端位置を指定して下さい。／右ボタンで角度入力";
// A number typed here is a sweep from the start angle, not an end angle; its sign gives the
// direction and the end is brought into one turn. Start 45 with -90 ends at 315, direction -1;
// start 10 with 370 ends at 20, direction 1. A sweep of zero beeps and is asked again.
constexpr char kArcEndPrompt[] = "円弧終端位置を指定して下さい。／右ボタンで角度入力 (始角度ﾖﾘ)";
// Three points in line have no circle through them. Modes 2 and 5 both answer the last click with
// this message, and the figure is over: no click stays pending and the opening prompt returns.
constexpr char kCollinearMessage[] = "三点指定に誤りがあります。";
// Expected for kWriteProhibited, while the next text belongs to kPasswordProtected. It comes once
// for a figure, not once for a click: the protected three-point circle takes three clicks and
// expects a single message.
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kPasswordMessage[] = "この図面は、パスワードによって保護されています。";

// An element in the drawing before the acts, in world values.
struct Settings {
    // With snapping on, a click at -980,-990 takes the point element at -1000,-1000 as its centre.
    // A line does not draw clicks onto itself in the same way, as the row with clicks 30 mm off a
    // line shows.
    bool snap = true;
    std::int16_t protection = kNotProtected;
    // When false, one click places a figure of the preset values below; the rows use this in modes
    // 0 and 3 only. When true, the size comes from further clicks or typed numbers and the presets
    // are left aside.
    bool byMouse = true;
    // Matters to preset rows only. A radius of 0.005 places nothing and says nothing, whereas
    // infinity and 9.9e7 mm are refused with the drawing-area message, although the centre itself
    // lies inside.
    float radius = 500.0f;
    // In degrees. Preset angles are expected in the arc as they were set, so -45 and 300 stay -45
    // and 300, unlike a typed sweep, whose end is brought into one turn.
    float startAngle = 0.0f;
    float endAngle = 90.0f;
    // The setting and the value stored in the arc differ: 0 is stored as -1, clockwise, and 1 as
    // 1, counter-clockwise. With the default angles 0 and 90, clockwise is the long way round,
    // which is why that preset gives a three-quarter arc.
    std::int16_t direction = 0;
};

// Rows fill these fields by position, so a new field belongs at the end, with a default; one put
// in the middle would shift the values of every row. A row may stop after the prompt, but one that
// sets the last flag has to write out the beeps and messages before it.
struct CircleRow {
    std::string name;
    int mode;
    std::vector<Existing> drawing;
    Settings settings;
    // A typed number or a cancel goes through the right-click menu, so it may stand only where the
    // tool offers that menu; anywhere else Perform reports a failure.
    std::vector<Act> acts;
    // What the acts alone add, without the elements of the row's own drawing. Left empty, it says
    // that the figure must be refused, dropped or still pending.
    std::vector<ExpectedElement> added;
    std::string prompt;
    // The total over all the acts, moves included. A click brings the cursor to its place first,
    // so a click on an arc's centre counts two: one for the move, one for the click.
    std::size_t beeps = 0;
    // Compared as a whole list, so an extra message or a repeated one fails the row just as a
    // missing one does.
    std::vector<std::string> messages{};
    // The acts end in the middle of a figure, whose feedback stays.
    bool midOperation = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CircleRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const CircleRow& row, std::ostream* out)
{
    *out << row.name;
}

// The table is a local static, built at the first call, so it does not hang on the order in which
// globals of other source files are initialised.
const std::vector<CircleRow>& Rows()
{
    // Some rows choose their numbers to tell two behaviours apart. Near the line at y -1000,
    // clicks at y -970 give a centre at -1000.46; had they gone onto the line, it would be -1000
    // exactly. In mode 3 the side on which the cursor last left the start ray settles the
    // direction: from 90 degrees, a move to -100,2000 gives 1 and one to 100,2000 gives -1, and
    // the latter holds all the way round to an end at 180. A start click at 100,100 gives only the
    // angle 45; the radius stays 1000.
    static const std::vector<CircleRow> rows = {
        // --- Mode 0, circles by centre and radius.
        {"PresetCircleAtOneClick",
         CCircleTool::kCircleByRadius,
         {},
         {.byMouse = false},
         {ClickStep(1000, 2000)},
         {AddedCircle(1000, 2000, 500)},
         kByRadiusPrompt},
        {"PresetRadiusBelowAHundredthPlacesNothing",
         CCircleTool::kCircleByRadius,
         {},
         {.byMouse = false, .radius = 0.005f},
         {ClickStep(1000, 2000)},
         {},
         kByRadiusPrompt},
        {"APresetRadiusTheDrawingCannotStoreIsRefusedWithTheMessage",
         CCircleTool::kCircleByRadius,
         {},
         {.byMouse = false, .radius = std::numeric_limits<float>::infinity()},
         {ClickStep(1000, 2000)},
         {},
         kByRadiusPrompt,
         0,
         {kOutsideDrawingAreaMessage}},
        // Its centre lies well inside; its ring reaches 99 km past it.
        {"APresetCircleOf99KmIsRefusedWithTheMessage",
         CCircleTool::kCircleByRadius,
         {},
         {.byMouse = false, .radius = 9.9e7f},
         {ClickStep(1000, 2000)},
         {},
         kByRadiusPrompt,
         0,
         {kOutsideDrawingAreaMessage}},
        {"ProtectedPresetArc",
         CCircleTool::kArcByRadius,
         {},
         {.protection = kPasswordProtected, .byMouse = false},
         {ClickStep(0, 0)},
         {},
         kArcByRadiusPrompt,
         0,
         {kPasswordMessage}},
        {"CentreAndRadiusByTheMouse",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(100, 100), ClickStep(300, 400)},
         {AddedCircle(0, 0, 500)},
         kByRadiusPrompt},
        {"TheCentreOnTheMarkedPoint",
         CCircleTool::kCircleByRadius,
         {{EK_POINT, {X(-1000), Y(-1000)}}},
         {},
         {ClickStep(-980, -990), ClickStep(-1000, 0)},
         {AddedCircle(-1000, -1000, 1000)},
         kByRadiusPrompt},
        {"TypedRadius250",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(700, 0), Typed(250)},
         {AddedCircle(0, 0, 250)},
         kByRadiusPrompt},
        {"TypedRadiusMinus250",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), Typed(-250)},
         {AddedCircle(0, 0, 250)},
         kByRadiusPrompt},
        {"TypedRadiusZeroEndsTheCircleUnmade",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(700, 0), Typed(0)},
         {},
         kByRadiusPrompt},
        {"TwoClicksOnOnePixelAddNothing",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(500, 500), ClickStep(0, 0)},
         {},
         kByRadiusPrompt},
        {"ARightClickAfterTheCentreLeavesTheCirclePending",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(300, 0), RightClickStep()},
         {},
         kRadiusEndPrompt,
         0,
         {},
         true},
        {"TheMenusCancelEndsTheCircleUnmade",
         CCircleTool::kCircleByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(300, 0), CancelledEntry{}},
         {},
         kByRadiusPrompt},
        {"ProtectedCircle",
         CCircleTool::kCircleByRadius,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(300, 400)},
         {},
         kByRadiusPrompt,
         0,
         {kWriteProhibitedMessage}},

        // --- Mode 1, circles by a diameter.
        {"CircleOnADiameter",
         CCircleTool::kCircleByDiameter,
         {},
         {},
         {ClickStep(0, 0), MoveStep(500, 300), ClickStep(1000, 0)},
         {AddedCircle(500, 0, 500)},
         kByDiameterPrompt},
        {"ARightClickEndsTheDiameterUnmade",
         CCircleTool::kCircleByDiameter,
         {},
         {},
         {ClickStep(0, 0), MoveStep(500, 300), RightClickStep(), ClickStep(0, 0), ClickStep(0, 1000)},
         {AddedCircle(0, 500, 500)},
         kByDiameterPrompt},

        // --- Mode 2, circles through three points.
        {"CircleThroughThreePoints",
         CCircleTool::kThreePointCircle,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 1000), MoveStep(1500, 500), ClickStep(2000, 0)},
         {AddedCircle(1000, 0, 1000)},
         kThreePointPrompt},
        {"ThreePointsInLineGiveTheMessage",
         CCircleTool::kThreePointCircle,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(1500, 500), ClickStep(2000, 0)},
         {},
         kThreePointPrompt,
         0,
         {kCollinearMessage}},
        {"ClicksNearALineTakeTheCursorsPoints",
         CCircleTool::kThreePointCircle,
         {{EK_LINE, {X(-3000), Y(-1000), X(-1000), Y(-1000)}}},
         {},
         {ClickStep(-2500, -970), ClickStep(-1500, 0), ClickStep(-500, -970)},
         {AddedCircle(-1500, -1000.463918f, 1000.463918f)},
         kThreePointPrompt},
        {"ARightClickEndsTheThreePointCircleUnmade",
         CCircleTool::kThreePointCircle,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 1000), MoveStep(1500, 500), RightClickStep()},
         {},
         kThreePointPrompt},
        {"ProtectedThreePointCircle",
         CCircleTool::kThreePointCircle,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(1000, 1000), ClickStep(2000, 0)},
         {},
         kThreePointPrompt,
         0,
         {kWriteProhibitedMessage}},

        // --- Mode 3, arcs by centre: preset, then by the mouse.
        {"PresetArcClockwiseIsTheThreeQuarterArc",
         CCircleTool::kArcByRadius,
         {},
         {.byMouse = false},
         {ClickStep(1000, 2000)},
         {AddedArc(1000, 2000, 500, 0, 90, -1)},
         kArcByRadiusPrompt},
        {"PresetArcCounterClockwise",
         CCircleTool::kArcByRadius,
         {},
         {.byMouse = false, .startAngle = -45.0f, .endAngle = 300.0f, .direction = 1},
         {ClickStep(1000, 2000)},
         {{EK_ARC,
           {X(1000), Y(2000), 500, -45, 300},
           {10, 20, 40, 50, 51},
           kCirclePenCode,
           kCirclePenColour,
           0,
           0,
           1}},
         kArcByRadiusPrompt},
        {"ArcTurningLeftFromItsStart",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 2000), MoveStep(-100, 2000), ClickStep(-2000, 0)},
         {AddedArc(0, 0, 1000, 90, 180, 1)},
         kArcByRadiusPrompt},
        {"ArcTurningRightTheLongWayRound",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 2000), MoveStep(100, 2000), MoveStep(2000, 0),
          MoveStep(0, -2000), ClickStep(-2000, 0)},
         {AddedArc(0, 0, 1000, 90, 180, -1)},
         kArcByRadiusPrompt},
        {"TheStartRayCrossedBackAndForth",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-100, 1500), MoveStep(100, 1500),
          MoveStep(-100, 1500), ClickStep(-2000, 0)},
         {AddedArc(0, 0, 1000, 90, 180, 1)},
         kArcByRadiusPrompt},
        // Only the far side seen since the start: nothing settled, clockwise.
        {"AnEndFromTheFarSideIsClockwise",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-500, -800), ClickStep(0, -1000)},
         {AddedArc(0, 0, 1000, 90, 270, -1)},
         kArcByRadiusPrompt},
        {"AStartClickNearTheCentreGoesOntoTheCircle",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(100, 100), MoveStep(0, 1500), ClickStep(-2000, 0)},
         {AddedArc(0, 0, 1000, 45, 180, 1)},
         kArcByRadiusPrompt},
        {"AStartClickFarOutsideGoesOntoTheCircle",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(3000, 3000), MoveStep(2900, 3100),
          ClickStep(-2000, 0)},
         {AddedArc(0, 0, 1000, 45, 180, 1)},
         kArcByRadiusPrompt},
        {"TypedRadiusStartAndNegativeSweep",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), Typed(500), Typed(45), Typed(-90)},
         {AddedArc(0, 0, 500, 45, 315, -1)},
         kArcByRadiusPrompt},
        {"TypedSweepOfMoreThanATurn",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), Typed(500), Typed(10), Typed(370)},
         {AddedArc(0, 0, 500, 10, 20, 1)},
         kArcByRadiusPrompt},
        {"ATypedSweepOfZeroBeepsAndIsAskedAgain",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), Typed(500), Typed(45), Typed(0)},
         {},
         kArcEndPrompt,
         1,
         {},
         true},
        {"AfterTheRefusedSweepTheNextOneIsTaken",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), Typed(500), Typed(45), Typed(0), Typed(90)},
         {AddedArc(0, 0, 500, 45, 135, 1)},
         kArcByRadiusPrompt,
         1},
        {"ATypedRadiusOfZeroIsNotTaken",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), Typed(0)},
         {},
         kRadiusEndPrompt,
         0,
         {},
         true},
        {"TheCursorOnTheCentreBeeps",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(500, 500), MoveStep(0, 0)},
         {},
         kArcStartPrompt,
         1,
         {},
         true},
        // The click's move onto the centre beeps, and so does the click.
        {"AStartClickOnTheCentreBeepsAndWaits",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 0)},
         {},
         kArcStartPrompt,
         2,
         {},
         true},
        {"AfterTheCentreTheNextStartClickIsTaken",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 0), ClickStep(0, 1000), MoveStep(-100, 1000),
          ClickStep(-1000, 0)},
         {AddedArc(0, 0, 1000, 90, 180, 1)},
         kArcByRadiusPrompt,
         2},
        {"AnEndClickOnTheCentreBeepsAndWaits",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-100, 1000), ClickStep(0, 0)},
         {},
         kArcEndPrompt,
         2,
         {},
         true},
        {"AnEndOnTheStartsRayBeepsAndWaits",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-500, 1500), ClickStep(0, 3000)},
         {},
         kArcEndPrompt,
         1,
         {},
         true},
        {"TheMenusCancelAfterTheCentreEndsTheArcUnmade",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), MoveStep(300, 300), CancelledEntry{}},
         {},
         kArcByRadiusPrompt},
        {"TheMenusCancelAfterTheStartEndsTheArcUnmade",
         CCircleTool::kArcByRadius,
         {},
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-700, 700), CancelledEntry{}},
         {},
         kArcByRadiusPrompt},
        {"ProtectedArcByTheMouse",
         CCircleTool::kArcByRadius,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-300, 1000), ClickStep(-1000, 0)},
         {},
         kArcByRadiusPrompt,
         0,
         {kWriteProhibitedMessage}},

        // --- Mode 4, arcs by a diameter.
        {"ArcOnADiameter",
         CCircleTool::kArcByDiameter,
         {},
         {},
         {ClickStep(0, 0), MoveStep(1000, 500), ClickStep(2000, 0), ClickStep(1000, 1000),
          MoveStep(900, 1000), ClickStep(-500, 0)},
         {AddedArc(1000, 0, 1000, 90, 180, 1)},
         kArcByDiameterPrompt},
        {"ArcOnADiameterWithTypedAngles",
         CCircleTool::kArcByDiameter,
         {},
         {},
         {ClickStep(0, 0), ClickStep(2000, 0), Typed(0), Typed(180)},
         {AddedArc(1000, 0, 1000, 0, 180, 1)},
         kArcByDiameterPrompt},
        {"ARightClickBeforeTheStartEndsTheArcUnmade",
         CCircleTool::kArcByDiameter,
         {},
         {},
         {ClickStep(0, 0), MoveStep(500, 500), RightClickStep()},
         {},
         kArcByDiameterPrompt},
        {"FromTheThirdClickTheRightButtonIsTheMenus",
         CCircleTool::kArcByDiameter,
         {},
         {},
         {ClickStep(0, 0), ClickStep(2000, 0), MoveStep(500, 500), RightClickStep()},
         {},
         kArcStartPrompt,
         0,
         {},
         true},

        // --- Mode 5, arcs through three points.
        {"ArcThroughAPointAbove",
         CCircleTool::kThreePointArc,
         {},
         {},
         {ClickStep(1000, 0), ClickStep(-1000, 0), MoveStep(300, 900), ClickStep(0, 1000)},
         {AddedArc(0, 0, 1000, 0, 180, 1)},
         kThreePointArcPrompt},
        {"ArcThroughAPointBelow",
         CCircleTool::kThreePointArc,
         {},
         {},
         {ClickStep(1000, 0), ClickStep(-1000, 0), MoveStep(300, -900), ClickStep(0, -1000)},
         {AddedArc(0, 0, 1000, 0, 180, -1)},
         kThreePointArcPrompt},
        // The cursor on the line through the two points beeps at each move.
        {"ThreePointsInLineGiveTheMessageForAnArcToo",
         CCircleTool::kThreePointArc,
         {},
         {},
         {ClickStep(1000, 0), ClickStep(-1000, 0), MoveStep(300, 900), ClickStep(2000, 0)},
         {},
         kThreePointArcPrompt,
         1,
         {kCollinearMessage}},
        {"ARightClickEndsTheThreePointArcUnmade",
         CCircleTool::kThreePointArc,
         {},
         {},
         {ClickStep(1000, 0), RightClickStep()},
         {},
         kThreePointArcPrompt},
    };
    return rows;
}

// Each row runs on a fixture of its own. SetUp writes the tool's globals anew, so the settings of
// one row do not reach the next.
class CircleModeTest : public CircleToolFixture, public ::testing::WithParamInterface<CircleRow> {};

// Brings the drawing and the settings into place, plays the acts, then checks the result in two
// parts: what holds for every row, and what holds only once the figure is over.
TEST_P(CircleModeTest, AddsWhatTheRowSays)
{
    const CircleRow& row = GetParam();
    // These go in before MarkDrawing, so Added() leaves them out and the row lists only what the
    // acts make.
    for (const Existing& e : row.drawing) AddElement(e.kind, e.values);
    const Settings& s = row.settings;
    SetSnap(s.snap);
    Doc().m_protection = s.protection;
    // The fixture's SetUp has already given these globals the same values as the defaults of
    // Settings, so a row with empty settings changes nothing here. Keep the two sets of defaults
    // alike.
    g_radiusByMouse = s.byMouse ? 1 : 0;
    g_radius = s.radius;
    g_arcStartAngle = s.startAngle;
    g_arcEndAngle = s.endAngle;
    g_arcDirection = s.direction;
    ChooseMode(row.mode);
    // Has to come after the row's own elements and before the first act, since Added() counts from
    // here.
    MarkDrawing();

    Perform(row.acts);
    const std::vector<EntityRecord*> added = Added();
    ExpectElements(added, row.added);
    // Prompt, beeps and messages are read before the Undo and the cursor move below, so nothing
    // that those cause can enter the counts.
    EXPECT_EQ(LastPrompt(), row.prompt);
    EXPECT_EQ(Beeps(), row.beeps);
    EXPECT_EQ(Messages(), row.messages);
    // A pending figure still holds its clicks and shows its rubber lines, so the checks below
    // would fail. An Undo would also end the figure instead of just taking back an element.
    if (row.midOperation) return;
    // Holds for refused and cancelled figures as well as finished ones: a click left counted would
    // make the user's next click continue the old figure.
    EXPECT_EQ(g_clickCount, 0);
    // Only the last figure is named, because one Undo takes back one figure. The guard is needed,
    // since back() on an empty vector is undefined and there is no figure to take back.
    if (!added.empty()) ExpectUndoTakesBack({added.back()});
    // Rubber figures follow the cursor, so one more move would bring out a figure that the tool
    // had not really let go of; only then is the screen checked.
    MoveAway();
    ExpectNoFeedbackLeft();
}

// The row's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there, and no two rows may share a name.
INSTANTIATE_TEST_SUITE_P(Modes, CircleModeTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<CircleRow>& info) { return info.param.name; });

}  // namespace
