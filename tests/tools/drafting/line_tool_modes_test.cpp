// The line tool's modes 0 to 4 as the user works them through the view, one
// table row each: the drawing there is, the settings of the picker and the
// boxes, the steps, and what comes of them (the elements added, the prompt,
// beeps and messages); one Undo takes back the last line and a second brings
// it back, and nothing is left on screen once the operation is over.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "tools/drafting/line_tool.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives the line tool through one parameterized test: each row's drawing and settings are put in
// place, mode 0 to 4 is chosen, the steps are played, and the outcome is compared with the row.
// Part of the input travels through shared state, since the distance, angle and length are
// globals, while protection sits on the document and floor and layer on the view. The test body
// therefore writes every setting for every row, defaults included. The drawing must stand before
// MarkDrawing, because only what comes after the mark counts as added.
constexpr COLORREF kPenColour = 0x00336699;
// The line style is the tens digit and the pen the units, so 2 * 10 + 3 = 23. It has to agree with
// the ChoosePen(3, 2) call in SetUp, or every expected line fails on its pen code.
constexpr std::int16_t kPenCode = 23;  // pen 3 in line style 2

constexpr char kStraightPrompt[] = "直線を作図します。始端を指示して下さい。";
constexpr char kEndPrompt[] = "終端を指示して下さい。";
constexpr char kHorizontalPrompt[] = "水平線を作図します。任意位置を指示して下さい。";
constexpr char kVerticalPrompt[] = "垂直線を作図します。任意位置を指示して下さい。";
constexpr char kParallelPrompt[] = "平行基準線を指示して下さい。";
// Stays the last prompt while a base line is picked but no usable side has been clicked; a side
// click on the base line itself beeps and leaves it showing.
constexpr char kSidePrompt[] = "作図方向を指示して下さい。";
// What remains after a click that gives mode 4 no reference. Once a point or a line has been
// taken, one of the two prompts below is the last one instead, even when the new line is then
// refused.
constexpr char kReferencePrompt[] = "基準となる点または線を指示して下さい。";
// Follows a point as reference: a point has no length of its own, so both boxes count.
constexpr char kAngleAndLengthPrompt[] = "作図する角度・距離を入力して下さい。";
// Follows a line as reference: the new line takes over that line's length, so only the angle
// counts.
constexpr char kAnglePrompt[] = "作図する角度を入力して下さい。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kPasswordMessage[] = "この図面は、パスワードによって保護されています。";

// Endless lines are stored with finite ends at plus and minus this value along their direction. A
// float holds it exactly, so it can be written out in the expected values without rounding.
constexpr float kFar = 9999999.0f;

// A line the tool adds, from world values.
ExpectedElement Line(std::int16_t kind, float x1, float y1, float x2, float y2, std::int16_t floor = 0,
                     std::int16_t layer = 0)
{
    // Floor and layer default to 0, as they do in Settings, so only a row that changes those
    // settings has to pass them.
    return {kind, {x1, y1, x2, y2}, {10, 20, 11, 22}, kPenCode, kPenColour, floor, layer};
}
// A line between two user points.
ExpectedElement Segment(float x1, float y1, float x2, float y2)
{
    // Line takes world values, so user coordinates have to go through X and Y first; passed raw
    // they would be off by the drawing's origin.
    return Line(EK_LINE, X(x1), Y(y1), X(x2), Y(y2));
}

// Rows set these by designated initializers, which must follow the order of declaration; moving a
// member can stop rows such as {.snap = false, .angle = 90.0f} from compiling.
struct Settings {
    bool snap = true;
    std::int16_t protection = kNotProtected;
    // Offset of a parallel line from its base: a base at y 0 with the side click above it gives a
    // line at y 455.
    float distance = 455.0f;
    float angle = 0.0f;
    float length = 910.0f;
    std::int32_t floor = 0;
    std::int32_t layer = 0;
};

// Rows fill the members by position and leave off trailing ones, so a new member belongs at the
// end with a default value.
struct LineRow {
    std::string name;
    int mode;
    // Values are in world coordinates, as AddElement takes them.
    std::vector<Existing> drawing;
    Settings settings;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;
    std::string prompt;
    // Clicks that find nothing usable beep, while refused lines give a message; no row expects
    // both.
    std::size_t beeps = 0;
    std::vector<std::string> messages;
    // The steps end in the middle of an operation, whose feedback stays.
    bool midOperation = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the bytes of the struct.
void PrintTo(const LineRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<LineRow>& Rows()
{
    // Some expected ends are worked out by hand. The sloping parallel moves 141.42 at right angles
    // to a 45 degree base, which is (-100, 100). Turning 1000 by 30 degrees gives (866.03, 500).
    // Turned by 90 degrees about (1000, 0), the other end's offset (-1000, 0) becomes (0, -1000).
    // The line from -150000 to 150100 has its middle at 50, so a click at 0 is nearer the first
    // end. The refused line is 18400000 long, so a half turn puts its far end beyond 27000000
    // either way.
    static const std::vector<LineRow> rows = {
        // --- Mode 0, straight lines.
        {"StraightLineBetweenTwoClicks",
         0,
         {},
         {},
         {ClickStep(0, 0), MoveStep(600, 300), ClickStep(1200, 600)},
         {Segment(0, 0, 1200, 600)},
         kStraightPrompt},
        {"StraightLineOnTheViewsFloorAndLayer",
         0,
         {},
         {.floor = 1, .layer = 3},
         {ClickStep(0, 0), ClickStep(-700, 0)},
         {Line(EK_LINE, X(0), Y(0), X(-700), Y(0), 1, 3)},
         kStraightPrompt},
        {"TwoClicksOnTheSameSnapPointAddNothing",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {},
         {ClickStep(-2000, -1000), MoveStep(-1500, -500), ClickStep(-2000, -1000)},
         {},
         kStraightPrompt},
        {"TwoClicksOneUnitApartAddALine",
         0,
         {},
         {},
         {ClickStep(0, 0), ClickStep(10, 0)},
         {Segment(0, 0, 10, 0)},
         kStraightPrompt},
        {"SnappingOffTakesTheCursorsPoints",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {.snap = false},
         {ClickStep(-1970, -970), ClickStep(0, 0)},
         {Segment(-1970, -970, 0, 0)},
         kStraightPrompt},
        {"SnappingOnTakesTheMarkedEnd",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {},
         {ClickStep(-1970, -970), ClickStep(0, 0)},
         {Segment(-2000, -1000, 0, 0)},
         kStraightPrompt},
        {"WithoutAMarkerTheClickTakesThePointOnThePickedLine",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {},
         {ClickStep(-1300, -960), ClickStep(0, 0)},
         {Segment(-1300, -1000, 0, 0)},
         kStraightPrompt},
        {"ProtectedStraightLineAddsNothing",
         0,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(1200, 600)},
         {},
         kStraightPrompt,
         0,
         {kWriteProhibitedMessage}},
        {"ADoubleClickEndsAfterItsFirstClick",
         0,
         {},
         {},
         {DoubleClickStep(0, 0), ClickStep(500, 500), ClickStep(1000, 500)},
         {Segment(500, 500, 1000, 500)},
         kStraightPrompt,
         0,
         {},
         true},
        {"ARightClickEndsTheLineUnmade",
         0,
         {},
         {},
         {ClickStep(0, 0), MoveStep(500, 300), RightClickStep(), ClickStep(100, 100), ClickStep(300, 100)},
         {Segment(100, 100, 300, 100)},
         kStraightPrompt},
        {"AFirstClickWaitsForTheEnd",
         0,
         {},
         {},
         {ClickStep(0, 0), MoveStep(500, 300)},
         {},
         kEndPrompt,
         0,
         {},
         true},

        // --- Modes 1 and 2, endless lines.
        {"HorizontalLineThroughTheMarkedPoint",
         1,
         {UserPoint(300, 1234.5f)},
         {},
         {ClickStep(300, 1230)},
         {Line(EK_HORIZONTAL_LINE, -kFar, Y(1234.5f), kFar, Y(1234.5f))},
         kHorizontalPrompt},
        {"ProtectedHorizontalLine",
         1,
         {},
         {.protection = kPasswordProtected},
         {ClickStep(0, 100)},
         {},
         kHorizontalPrompt,
         0,
         {kPasswordMessage}},
        {"VerticalLineThroughTheClick",
         2,
         {},
         {},
         {ClickStep(700, -300)},
         {Line(EK_VERTICAL_LINE, X(700), -kFar, X(700), kFar)},
         kVerticalPrompt},
        {"ProtectedVerticalLine",
         2,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(700, -300)},
         {},
         kVerticalPrompt,
         0,
         {kWriteProhibitedMessage}},

        // --- Mode 3, parallel lines.
        {"ParallelToAnEndlessLineIsEndless",
         3,
         {{EK_HORIZONTAL_LINE, {-kFar, Y(0), kFar, Y(0)}}},
         {},
         {ClickStep(0, 0), ClickStep(0, 1000)},
         {Line(EK_HORIZONTAL_LINE, -kFar, Y(455), kFar, Y(455))},
         kParallelPrompt},
        {"ParallelToAnEndlessVerticalLine",
         3,
         {{EK_VERTICAL_LINE, {X(500), -kFar, X(500), kFar}}},
         {},
         {ClickStep(500, 0), ClickStep(1500, 0)},
         {Line(EK_VERTICAL_LINE, X(955), -kFar, X(955), kFar)},
         kParallelPrompt},
        {"ParallelToASlopingLineKeepsItsLength",
         3,
         {UserLine(0, 0, 1000, 1000)},
         {.distance = 141.421356f},
         {ClickStep(300, 300), ClickStep(0, 1000)},
         {Segment(-100, 100, 900, 1100)},
         kParallelPrompt},
        {"AFirstClickOnNoLineBeeps", 3, {}, {}, {ClickStep(0, 0)}, {}, kParallelPrompt, 1},
        {"ASideClickOnTheBaseLineBeepsAndWaits",
         3,
         {UserLine(0, 0, 1000, 0)},
         {},
         {ClickStep(300, 0), ClickStep(600, 0)},
         {},
         kSidePrompt,
         1,
         {},
         true},
        {"AfterTheBeepASideClickMakesTheLine",
         3,
         {UserLine(0, 0, 1000, 0)},
         {},
         {ClickStep(300, 0), ClickStep(600, 0), ClickStep(600, 500)},
         {Segment(0, 455, 1000, 455)},
         kParallelPrompt,
         1},
        {"ARightClickBetweenTheClicksChangesNothing",
         3,
         {UserLine(0, 0, 1000, 0)},
         {},
         {ClickStep(300, 0), RightClickStep(), ClickStep(300, -500)},
         {Segment(0, -455, 1000, -455)},
         kParallelPrompt},
        {"ProtectedParallelLine",
         3,
         {UserLine(0, 0, 1000, 0)},
         {.protection = kPasswordProtected},
         {ClickStep(300, 0), ClickStep(300, 500)},
         {},
         kParallelPrompt,
         0,
         {kPasswordMessage}},

        // --- Mode 4, lines at an angle.
        {"FromAMarkedPointUpBy910",
         4,
         {UserPoint(0, 0)},
         {.angle = 90.0f},
         {ClickStep(0, 0)},
         {Segment(0, 0, 0, 910)},
         kAngleAndLengthPrompt},
        {"FromAPickedPointWithSnappingOff",
         4,
         {UserPoint(0, 0)},
         {.snap = false, .angle = 90.0f},
         {ClickStep(20, 20)},
         {Segment(0, 0, 0, 910)},
         kAngleAndLengthPrompt},
        {"ALineClickedNearItsSecondEndTurnsAboutIt",
         4,
         {UserLine(0, 0, 1000, 0)},
         {.angle = 90.0f},
         {ClickStep(900, 20)},
         {Segment(1000, 0, 1000, -1000)},
         kAnglePrompt},
        {"TheMarkedEndsLineTurnsAboutTheEndNearerTheClick",
         4,
         {UserLine(0, 0, 1000, 0)},
         {.angle = 30.0f},
         {ClickStep(20, 10)},
         {Segment(0, 0, 866.025404f, 500)},
         kAnglePrompt},
        {"ALineOver200mClickedInItsMiddleTurnsAboutItsNearerEnd",
         4,
         {UserLine(-150000, 0, 150100, 0)},
         {.angle = 90.0f},
         {ClickStep(0, 30)},
         {Segment(-150000, 0, -150000, 300100)},
         kAnglePrompt},
        {"TurnedPastTheDrawingAreaIsRefusedWithTheMessage",
         4,
         {{EK_LINE, {-9000000.0f, Y(0), 9400000.0f, Y(0)}}},
         {.angle = 180.0f},
         {ClickStep(0, 30)},
         {},
         kAnglePrompt,
         0,
         {kOutsideDrawingAreaMessage}},
        {"AMarkedPointOfACircleBeeps",
         4,
         {{EK_CIRCLE, {X(0), Y(0), 500}}},
         {},
         {ClickStep(500, 0)},
         {},
         kReferencePrompt,
         1},
        {"AClickOnNothingBeeps", 4, {}, {}, {ClickStep(0, 0)}, {}, kReferencePrompt, 1},
        {"ProtectedAngleLine",
         4,
         {UserPoint(0, 0)},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0)},
         {},
         kAngleAndLengthPrompt,
         0,
         {kWriteProhibitedMessage}},
    };
    return rows;
}

class LineModeTest : public DraftingToolFixture, public ::testing::WithParamInterface<LineRow> {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the fixture's own has to be called
        // here, before anything that uses the view or the document.
        DraftingToolFixture::SetUp();
        ChoosePen(3, 2);
        // Line expects this same colour in every added element.
        GeneralToolPicking::TakePenColour(kPenColour);
    }
};

TEST_P(LineModeTest, AddsWhatTheRowSays)
{
    const LineRow& row = GetParam();
    // Comes before MarkDrawing, so that a row's base lines and points are not reported as added by
    // the tool.
    for (const Existing& e : row.drawing) AddElement(e.kind, e.values);
    const Settings& s = row.settings;
    SetSnap(s.snap);
    Doc().m_protection = s.protection;
    // These three are globals that outlive a test; a value left unset here would carry over from
    // an earlier row.
    g_distance = s.distance;
    g_lineAngle = s.angle;
    g_lineLength = s.length;
    View().m_currentFloor = s.floor;
    View().m_currentLayer = s.layer;
    Choose(1, row.mode);
    MarkDrawing();

    Play(row.steps);
    // A row that stops with a line half drawn still has its feedback on screen, so it must not be
    // held to the checks for a finished operation.
    ExpectRowEnd(row.added, row.prompt, row.beeps, row.messages,
                 row.midOperation ? RowEnd::MidOperation : RowEnd::Over);
}

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes0To4, LineModeTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<LineRow>& info) { return info.param.name; });

}  // namespace
