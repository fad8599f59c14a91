// The corner tool as the user works it through the view, one table row each:
// the lines there are, the corner box's settings, the picks, and what comes
// of them (the elements added, the prompt, beeps and messages). After a
// corner one Undo brings back the old lines and a second makes the corner
// again; nothing is left on screen.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "tools/editing/corner_tool.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kPenColour = 0x00336699;
constexpr std::int16_t kPenCode = 23;  // pen 3 in line style 2
constexpr float kFar = 9999999.0f;

constexpr char kFirstPrompt[] = "コーナー処理を行う直線を指示して下さい。";
constexpr char kSecondPrompt[] = "交差する次の直線を指示して下さい。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";

// A line made again: the old line's pen and colour (those AddElement gives).
ExpectedElement Remade(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}, 1, 0};
}
// The chamfer line and the rounding arc: the picker's pen and colour.
ExpectedElement Chamfer(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}, kPenCode, kPenColour};
}
ExpectedElement Arc(float cx, float cy, float r, float start, float end, std::int16_t direction)
{
    return {EK_ARC,   {X(cx), Y(cy), r, start, end}, {10, 20, 40, 50, 51}, kPenCode, kPenColour, 0, 0,
            direction};
}

const Existing kAlongX = UserLine(0, 0, 100, 0);
const Existing kAcrossAt50 = UserLine(50, -50, 50, 50);
const Existing kAcrossAt150 = UserLine(150, -50, 150, 100);

struct Settings {
    std::int16_t mode = 0;
    float distance = 10.0f;
    bool trim1 = true;
    bool trim2 = true;
    std::int16_t protection = kNotProtected;
    std::int32_t layer = 0;
};

struct CornerRow {
    std::string name;
    std::vector<Existing> drawing;
    Settings settings;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;
    std::string prompt = kFirstPrompt;
    std::size_t beeps = 0;
    std::vector<std::string> messages;
    // User points of the old lines that a corner made again no longer has:
    // no snap point is found there until Undo.
    std::vector<Point2> goneSnaps;
};

void PrintTo(const CornerRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<CornerRow> kRows = {
    {"PlainCornerExtendsBothLines",
     {kAlongX, kAcrossAt150},
     {},
     {ClickStep(20, 0), ClickStep(150, 50)},
     {Remade(0, 0, 150, 0), Remade(150, 100, 150, 0)},
     kFirstPrompt,
     0,
     {},
     {{100, 0}, {150, -50}}},
    {"ThePickNamesTheEndKept",
     {kAlongX, kAcrossAt150},
     {},
     {ClickStep(20, 0), ClickStep(150, -30)},
     {Remade(0, 0, 150, 0), Remade(150, -50, 150, 0)}},
    {"ChamferOfCrossingLines",
     {kAlongX, kAcrossAt50},
     {.mode = 1},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {Chamfer(40, 0, 50, 10), Remade(0, 0, 40, 0), Remade(50, 50, 50, 10)},
     kFirstPrompt,
     0,
     {},
     {{100, 0}, {50, -50}}},
    {"RoundedCorner",
     {kAlongX, kAcrossAt50},
     {.mode = 2},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {Arc(40, 10, 10, 270, 0, 1), Remade(0, 0, 40, 0), Remade(50, 50, 50, 10)}},
    // The corner's records come in the order they are made, whichever line
    // is first in the drawing.
    {"TheLinesAreMadeAgainInTheOrderPicked",
     {kAcrossAt50, kAlongX},
     {.mode = 1},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {Chamfer(40, 0, 50, 10), Remade(0, 0, 40, 0), Remade(50, 50, 50, 10)}},
    {"TheSecondLinesSwitchOffLeavesIt",
     {kAlongX, kAcrossAt50},
     {.mode = 1, .trim2 = false},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {Chamfer(40, 0, 50, 10), Remade(0, 0, 40, 0)}},
    {"TheFirstLinesSwitchOffLeavesIt",
     {kAlongX, kAcrossAt50},
     {.mode = 1, .trim1 = false},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {Chamfer(40, 0, 50, 10), Remade(50, 50, 50, 10)}},
    {"AChamferWithBothSwitchesOffIsAddedAlone",
     {kAlongX, kAcrossAt50},
     {.mode = 1, .trim1 = false, .trim2 = false},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {Chamfer(40, 0, 50, 10)}},
    {"BothSwitchesOffChangeNothing",
     {kAlongX, kAcrossAt150},
     {.trim1 = false, .trim2 = false},
     {ClickStep(20, 0), ClickStep(150, 50)},
     {}},
    {"AnEndlessLineBecomesALineFromItsFarEnd",
     {{EK_HORIZONTAL_LINE, {-kFar, Y(0), kFar, Y(0)}}, kAcrossAt50},
     {},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {{EK_LINE, {-kFar, Y(0), X(50), Y(0)}, {10, 20, 11, 22}, 1, 0}, Remade(50, 50, 50, 0)}},
    // As the tool has always made it: the chamfer's end lies beyond the
    // first line's kept end, and that line runs from there out to it.
    {"AChamferLongerThanTheKeptPartRunsPastItsEnd",
     {UserLine(30, 0, 100, 0), kAcrossAt50},
     {.mode = 1, .distance = 40},
     {ClickStep(40, 0), ClickStep(50, 20)},
     {Chamfer(10, 0, 50, 40), Remade(30, 0, 10, 0), Remade(50, 50, 50, 40)}},
    {"ParallelLinesStartOverSilently",
     {kAlongX, UserLine(0, 100, 100, 100)},
     {},
     {ClickStep(20, 0), ClickStep(20, 100)},
     {}},
    {"TheFirstLineAgainIsRefused",
     {kAlongX, kAcrossAt150},
     {},
     {ClickStep(20, 0), ClickStep(70, 0)},
     {},
     kSecondPrompt,
     1},
    {"AClickOnNothingIsRefused", {kAlongX}, {}, {ClickStep(300, 300)}, {}, kFirstPrompt, 1},
    {"ALineOfAnotherLayerIsRefused", {kAlongX}, {.layer = 1}, {ClickStep(20, 0)}, {}, kFirstPrompt, 1},
    {"AChamferOfNoSizeWaitsForADistance",
     {kAlongX, kAcrossAt50},
     {.mode = 1, .distance = 0.005f},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {},
     kFirstPrompt},
    {"AProtectedDrawingRefusesTheCorner",
     {kAlongX, kAcrossAt50},
     {.mode = 2, .protection = kWriteProhibited},
     {ClickStep(20, 0), ClickStep(50, 20)},
     {},
     kFirstPrompt,
     0,
     {kWriteProhibitedMessage}},
    {"ARightClickDropsTheFirstLine", {kAlongX, kAcrossAt50}, {}, {ClickStep(20, 0), RightClickStep()}, {}},
};

class CornerToolTest : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        // One pixel per millimetre: the lines of a few centimetres are
        // picked apart.
        Show(1.0f);
        ChoosePen(3, 2);
        GeneralToolPicking::TakePenColour(kPenColour);
    }
    std::vector<std::uint64_t> SortedSerials() const
    {
        std::vector<std::uint64_t> serials = Serials();
        std::sort(serials.begin(), serials.end());
        return serials;
    }
    bool SnapsAt(Point2 user) { return Doc().m_snapPoints.FindNearest(X(user.x), Y(user.y), 0.5).point; }
    void ExpectAllNormal() const
    {
        for (const EntityRecord* e : Elements()) EXPECT_EQ(e->state, ES_NORMAL);
    }
};

class CornerRowTest : public CornerToolTest, public ::testing::WithParamInterface<CornerRow> {};

TEST_P(CornerRowTest, MakesWhatTheRowSays)
{
    const CornerRow& row = GetParam();
    const Settings& s = row.settings;
    View().m_currentLayer = s.layer;
    for (const Existing& e : row.drawing) AddElement(e.kind, e.values);
    g_cornerMode = s.mode;
    g_cornerDistance = s.distance;
    g_cornerTrimLine1 = s.trim1 ? 1 : 0;
    g_cornerTrimLine2 = s.trim2 ? 1 : 0;
    Doc().m_protection = s.protection;
    Choose(8, 0);
    MarkDrawing();
    const std::vector<std::uint64_t> before = SortedSerials();

    Play(row.steps);
    const std::vector<EntityRecord*> added = ExpectRowOutcome(row.added, row.prompt, row.beeps, row.messages);
    if (row.prompt == kSecondPrompt) return;
    EXPECT_EQ(g_clickCount, 0);
    ExpectAllNormal();
    for (const Point2& gone : row.goneSnaps) EXPECT_FALSE(SnapsAt(gone)) << gone.x << ", " << gone.y;
    MoveAway();
    ExpectNoFeedbackLeft();
    if (added.empty()) {
        EXPECT_EQ(SortedSerials(), before);
        return;
    }
    // One step: Undo gives the old lines back, the second Undo the corner.
    const std::vector<std::uint64_t> after = SortedSerials();
    Play({UndoStep()});
    EXPECT_EQ(SortedSerials(), before);
    for (const Point2& gone : row.goneSnaps) EXPECT_TRUE(SnapsAt(gone)) << gone.x << ", " << gone.y;
    Play({UndoStep()});
    EXPECT_EQ(SortedSerials(), after);
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerRowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CornerRow>& info) { return info.param.name; });

TEST_F(CornerToolTest, UndoBetweenThePicksDropsTheFirstLine)
{
    // The first line is the step that Undo takes back.
    AddElement(EK_LINE, {X(50), Y(-50), X(50), Y(50)});
    AddElement(EK_LINE, {X(-100), Y(-100), X(100), Y(-100)});
    Choose(1, 0);
    Play({ClickStep(0, 0), ClickStep(100, 0)});
    g_cornerMode = 0;
    Choose(8, 0);
    Play({ClickStep(20, 0)});
    ASSERT_EQ(g_clickCount, 1);
    CCornerTool& tool = Current<CCornerTool>();

    Play({UndoStep()});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kFirstPrompt);
    EXPECT_EQ(tool.m_lines[0].Find(Doc().m_entities), nullptr);
    // The line taken back is not found; a corner of the lines there are
    // (a new step, which frees the line) is made as ever.
    MarkDrawing();
    Play({ClickStep(20, 0), ClickStep(50, 20), ClickStep(0, -100)});
    EXPECT_EQ(Beeps(), 1u);
    ExpectElements(Added(), {Remade(50, 50, 50, -100), Remade(-100, -100, 50, -100)});
    ExpectAllNormal();
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(CornerToolTest, ALinePickedBeforeAnotherToolWasChosenStaysAsItIs)
{
    AddElement(EK_LINE, {X(0), Y(0), X(100), Y(0)});
    AddElement(EK_LINE, {X(50), Y(-50), X(50), Y(50)});
    EntityRecord* left = AddElement(EK_LINE, {X(-100), Y(-100), X(100), Y(-100)});
    g_cornerMode = 0;
    Choose(8, 0);
    Play({ClickStep(-50, -100)});
    // The picker neither cancels nor deactivates the tool: the line stays
    // highlighted.
    Choose(1, 0);
    Choose(8, 0);
    MarkDrawing();
    Play({ClickStep(20, 0), ClickStep(50, 20)});
    ExpectElements(Added(), {Remade(0, 0, 50, 0), Remade(50, 50, 50, 0)});
    EXPECT_EQ(UserPoints(*left, 2), (std::vector<float>{-100, -100, 100, -100}));
    ExpectAllNormal();
}

}  // namespace
