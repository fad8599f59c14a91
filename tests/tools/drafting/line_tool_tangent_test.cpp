// The line tool's mode 8, tangent lines, as the user works it through the
// view: a table of picks (points, lines, arcs and circles) and the line that
// comes of them or the beep, then the first pick shown highlighted between
// the clicks and an Edit > Undo between them.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kLineTool = 1;
constexpr int kTangentMode = 8;
constexpr COLORREF kPenColour = 0x00336699;
constexpr std::int16_t kPenCode = 23;  // pen 3 in line style 2

constexpr char kTangentPrompt[] = "接線を作図します。円または点を指示して下さい。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";

// The touching points of the tangents from (1000, 0) to the circle of radius
// 500 about the origin: (250, +-433.0127).
constexpr float kTouchX = 250.0f;
constexpr float kTouchY = 433.0127f;

// A line the tool adds between two user points.
ExpectedElement Segment(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}, kPenCode, kPenColour};
}

// An element in the drawing before the steps, in user points.
struct Existing {
    std::int16_t kind;
    std::vector<float> values;
    std::vector<std::int16_t> codes;
};
Existing Circle(float x, float y, float radius)
{
    return {EK_CIRCLE, {X(x), Y(y), radius}, {10, 20, 40}};
}
// Clockwise from start to end, in degrees.
Existing Arc(float x, float y, float radius, float start, float end)
{
    return {EK_ARC, {X(x), Y(y), radius, start, end}, {10, 20, 40, 50, 51}};
}
Existing UserLine(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}};
}
Existing UserPoint(float x, float y)
{
    return {EK_POINT, {X(x), Y(y)}};
}

struct TangentRow {
    std::string name;
    std::vector<Existing> drawing;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;
    std::size_t beeps = 0;
    std::vector<std::string> messages;
    bool snap = true;
    std::int16_t protection = kNotProtected;
    float pixelsPerMm = 0.1f;
};

void PrintTo(const TangentRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<TangentRow>& Rows()
{
    static const std::vector<TangentRow> rows = {
        // --- Picks that are no circle: the line between their points.
        {"TwoClicksOnNothingJoinTheirPoints",
         {},
         {ClickStep(0, 0), ClickStep(1200, 600)},
         {Segment(0, 0, 1200, 600)}},
        {"TwoClicksOnOnePointAddNothing", {}, {ClickStep(300, 300), ClickStep(300, 300)}, {}, 1},
        // The snap marker on the line's end is passed by: the pick takes the
        // point on the line nearest the click.
        {"ALineCountsAsThePointFoundOnIt",
         {UserLine(1000, 0, 2000, 0)},
         {ClickStep(1030, 30), ClickStep(-500, 600)},
         {Segment(1030, 0, -500, 600)}},
        // With snapping off nothing is picked, a circle neither.
        {"SnappingOffJoinsTheClicks",
         {Circle(0, 0, 500)},
         {ClickStep(1000, 0), ClickStep(0, 500)},
         {Segment(1000, 0, 0, 500)},
         0,
         {},
         false},

        // --- A point and a circle: from the point to the touching point on
        // the side of the click on the circle, whichever comes first.
        {"PointThenCircle",
         {Circle(0, 0, 500)},
         {ClickStep(1000, 0), ClickStep(0, 500)},
         {Segment(1000, 0, kTouchX, kTouchY)}},
        {"CircleThenPoint",
         {Circle(0, 0, 500)},
         {ClickStep(0, 500), ClickStep(1000, 0)},
         {Segment(1000, 0, kTouchX, kTouchY)}},
        {"TheClickOnTheCircleChoosesTheLowerTangent",
         {Circle(0, 0, 500)},
         {ClickStep(1000, 0), ClickStep(0, -500)},
         {Segment(1000, 0, kTouchX, -kTouchY)}},
        {"ALineAndACircle",
         {UserLine(1000, 0, 2000, 0), Circle(0, 0, 500)},
         {ClickStep(1030, 30), ClickStep(0, 500)},
         {Segment(1030, 0, 242.718f, 437.136f)}},
        // An arc is no circle: it gives the point found on it, the left end
        // of its circle here.
        {"AnArcCountsAsThePointFoundOnIt",
         {Arc(1500, 0, 500, 270, 90), Circle(0, 0, 500)},
         {ClickStep(970, 0), ClickStep(0, 500)},
         {Segment(1000, 0, kTouchX, kTouchY)}},
        {"APointInsideTheCircleBeeps", {Circle(0, 0, 500)}, {ClickStep(100, 0), ClickStep(0, 500)}, {}, 1},
        // The point element comes first in the drawing, so the click on it
        // picks it and not the circle: the only touching point is the point
        // itself.
        {"APointOnTheCircleBeeps",
         {UserPoint(500, 0), Circle(0, 0, 500)},
         {ClickStep(500, 0), ClickStep(0, 500)},
         {},
         1},

        // --- Two circles: the common tangent the clicks choose, from the
        // larger circle to the smaller.
        {"OuterTangentOfTwoCircles",
         {Circle(0, 0, 500), Circle(2000, 0, 500)},
         {ClickStep(0, 500), ClickStep(2000, 500)},
         {Segment(0, 500, 2000, 500)}},
        {"InnerTangentWhenTheClicksLieAcrossTheCentres",
         {Circle(0, 0, 500), Circle(2000, 0, 500)},
         {ClickStep(0, 500), ClickStep(2000, -500)},
         {Segment(kTouchX, kTouchY, 2000 - kTouchX, -kTouchY)}},
        {"FromTheLargerCircleWhenTheSmallerIsPickedFirst",
         {Circle(0, 0, 300), Circle(2000, 0, 600)},
         {ClickStep(0, 300), ClickStep(2000, 600)},
         {Segment(1910, 593.2117f, -45, 296.6059f)}},
        {"OverlappingCirclesHaveOuterTangents",
         {Circle(0, 0, 500), Circle(800, 0, 500)},
         {ClickStep(0, 500), ClickStep(800, 500)},
         {Segment(0, 500, 800, 500)}},
        // The smaller circle's centre inside the larger one, the smaller
        // reaching out of it.
        {"OverlappingWithTheSmallerCentreInsideTheLarger",
         {Circle(0, 0, 800), Circle(600, 0, 300)},
         {ClickStep(0, 800), ClickStep(600, 300)},
         {Segment(666.6667f, 442.2166f, 850, 165.8312f)}},
        {"OverlappingCirclesHaveNoInnerTangent",
         {Circle(0, 0, 500), Circle(800, 0, 500)},
         {ClickStep(0, 500), ClickStep(800, -500)},
         {},
         1},
        {"ACircleInsideAnotherHasNoTangent",
         {Circle(0, 0, 1000), Circle(100, 0, 300)},
         {ClickStep(0, 1000), ClickStep(100, 300)},
         {},
         1},
        {"ConcentricCirclesHaveNoTangent",
         {Circle(0, 0, 500), Circle(0, 0, 200)},
         {ClickStep(0, 500), ClickStep(0, 200)},
         {},
         1},
        {"TheSameCircleTwiceHasNoTangent",
         {Circle(0, 0, 500)},
         {ClickStep(0, 500), ClickStep(0, -500)},
         {},
         1},

        // --- Refusals of the adding step.
        {"ProtectedDrawingAddsNothing",
         {Circle(0, 0, 500)},
         {ClickStep(1000, 0), ClickStep(0, 500)},
         {},
         0,
         {kWriteProhibitedMessage},
         true,
         kWriteProhibited},
        // The tangent from (1.5e8, 0), right of the drawing area, to the
        // circle of radius 9e6 about (5e7, 0).
        {"ATangentPastTheDrawingAreaIsRefusedWithTheMessage",
         {Circle(5e7f, 0, 9e6f)},
         {ClickStep(1.5e8f, 0), ClickStep(5e7f, -9e6f)},
         {},
         0,
         {kOutsideDrawingAreaMessage},
         true,
         kNotProtected,
         1.0f / 150000.0f},
    };
    return rows;
}

class TangentFixture : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        ChoosePen(3, 2);
        GeneralToolPicking::TakePenColour(kPenColour);
    }
    QRgb Shown(float x, float y) { return View().BackBuffer().pixel(At(x, y)); }
    void AddCircle(float x, float y, float radius)
    {
        const Existing circle = Circle(x, y, radius);
        AddElement(circle.kind, circle.values, circle.codes);
    }
};

class TangentTableTest : public TangentFixture, public ::testing::WithParamInterface<TangentRow> {};

TEST_P(TangentTableTest, AddsWhatTheRowSays)
{
    const TangentRow& row = GetParam();
    Show(row.pixelsPerMm);
    for (const Existing& e : row.drawing) AddElement(e.kind, e.values, e.codes);
    SetSnap(row.snap);
    Doc().m_protection = row.protection;
    Choose(kLineTool, kTangentMode);
    MarkDrawing();

    Play(row.steps);
    const std::vector<EntityRecord*> added = Added();
    ExpectElements(added, row.added);
    EXPECT_EQ(LastPrompt(), kTangentPrompt);
    EXPECT_EQ(Beeps(), row.beeps);
    EXPECT_EQ(Messages(), row.messages);
    EXPECT_EQ(g_clickCount, 0);
    if (!added.empty()) ExpectUndoTakesBack(added);
    MoveAway();
    ExpectNoFeedbackLeft();
}

INSTANTIATE_TEST_SUITE_P(Mode8, TangentTableTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<TangentRow>& info) { return info.param.name; });

TEST_F(TangentFixture, TheFirstPickIsHighlightedUntilTheSecondClick)
{
    for (const Existing& e : {Circle(0, 0, 500), UserLine(1000, -500, 1000, 500)})
        AddElement(e.kind, e.values, e.codes);
    Choose(kLineTool, kTangentMode);
    // The click on the figure, and a point of the figure away from it.
    struct Pick {
        Step click;
        float x, y;
    };
    for (const Pick& pick : {Pick{ClickStep(0, 500), -500, 0}, Pick{ClickStep(1000, 200), 1000, -300}}) {
        MarkDrawing();
        Play({pick.click});
        EXPECT_EQ(g_clickCount, 1);
        EXPECT_EQ(Shown(pick.x, pick.y), Pixel(View().m_highlightColour));
        // A right click leaves the pick as it is.
        Play({RightClickStep(), MoveStep(-3000, -2000)});
        EXPECT_EQ(g_clickCount, 1);
        EXPECT_EQ(Shown(pick.x, pick.y), Pixel(View().m_highlightColour));
        Play({ClickStep(-3000, -2000)});
        EXPECT_EQ(Added().size(), 1u);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

// A tool command or an Edit > Undo between the clicks ends the tangent:
// the first pick is shown normally again and the next click starts over.
TEST_F(TangentFixture, ACancelBetweenTheClicksEndsTheTangent)
{
    AddCircle(0, 0, 500);
    AddCircle(2000, 0, 500);
    Choose(kLineTool, 0);
    Play({ClickStep(-2000, -2000), ClickStep(-1000, -2000)});
    for (const Step& cancel : {UndoStep(), Step{}}) {
        Choose(kLineTool, kTangentMode);
        MarkDrawing();
        Play({ClickStep(0, -500)});
        if (cancel.kind == Step::Kind::Undo) {
            Play({cancel});
            EXPECT_TRUE(OfKind(EK_LINE).empty());
        } else {
            Run(kCmdToolSelect);
        }
        EXPECT_EQ(g_clickCount, 0);
        ExpectNoFeedbackLeft();
    }
    // Back in the mode, two clicks make a tangent afresh (of equal circles,
    // from the first).
    Choose(kLineTool, kTangentMode);
    Play({ClickStep(2000, -500), ClickStep(0, -500)});
    ExpectElements(Added(), {Segment(2000, -500, 0, -500)});
    EXPECT_EQ(Beeps(), 0u);
}

// The picks are held by their handles: a picked circle that leaves the
// drawing without the tool being told (here the list's own undo) is not
// read by the second click, even once its record is freed and a new circle
// stands in its place.
TEST_F(TangentFixture, APickedCircleThatLeftTheDrawingIsNotRead)
{
    AddCircle(2000, 0, 500);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    AddCircle(0, 0, 500);
    Choose(kLineTool, kTangentMode);
    Play({ClickStep(0, 500)});
    // No marker on screen: the drawing is painted afresh below.
    MoveAway();
    Doc().m_entities.Undo(Doc().GetUserServices());
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    ASSERT_EQ(OfKind(EK_CIRCLE).size(), 1u);
    AddCircle(0, 0, 500);
    MarkDrawing();
    Play({ClickStep(2000, 500)});
    EXPECT_EQ(Beeps(), 1u);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_TRUE(Added().empty());
    MoveAway();
    ExpectNoFeedbackLeft();

    // The next two clicks make the tangent afresh.
    Play({ClickStep(0, 500), ClickStep(2000, 500)});
    ExpectElements(Added(), {Segment(0, 500, 2000, 500)});
    MoveAway();
    ExpectNoFeedbackLeft();
}

}  // namespace
