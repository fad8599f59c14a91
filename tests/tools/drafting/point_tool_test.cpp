// The point tool's five modes as the user works them through the view, one
// table row each: the drawing there is, the settings of the picker and the
// boxes, the steps, and what comes of them (the points added, the prompt,
// beeps and messages); one Undo takes back every point of the last click and
// a second brings them back, and nothing is left on screen once the operation
// is over. Then the picks held between two clicks, and the points placed on
// the snap points of their names.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/feature_points.h"
#include "tools/drafting/point_tool.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kPenColour = 0x00996633;
constexpr std::int16_t kPenCode = 14;  // pen 4 in line style 1

constexpr char kAnyPointPrompt[] = "任意点の作図を行います。";
constexpr char kReferencePrompt[] = "基準点を指示(クリック)して下さい。";
constexpr char kFirstFigurePrompt[] = "対象図形１を指示(クリック)して下さい。";
constexpr char kSecondFigurePrompt[] = "交差する対象図形２を指示して下さい。";
constexpr char kAlongLinePrompt[] = "直線上の点を移動します。線or点を選んでください。";
constexpr char kLineAfterPointPrompt[] = "移動する直線を指示して下さい。";
constexpr char kPointAfterLinePrompt[] = "直線上の点を指示して下さい。";
constexpr char kDistancePrompt[] = "移動距離を入力して下さい。";
constexpr char kFigurePrompt[] = "対象図形を指示(クリック)して下さい。";
constexpr char kPointOffLineMessage[] = "選択線上に、選択点がありません。";
constexpr char kMoveFailedMessage[] = "移動処理エラー";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kPasswordMessage[] = "この図面は、パスワードによって保護されています。";

constexpr float kFar = 9999999.0f;

// A point the tool adds at a user point.
ExpectedElement Point(float x, float y)
{
    return {EK_POINT, {X(x), Y(y)}, {10, 20}, kPenCode, kPenColour};
}

// An element in the drawing before the steps, in world values.
struct Existing {
    std::int16_t kind;
    std::vector<float> values;
    std::int16_t subkind = 0;
};
Existing UserPoint(float x, float y)
{
    return {EK_POINT, {X(x), Y(y)}};
}
Existing UserLine(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}};
}
Existing UserCircle(float cx, float cy, float r)
{
    return {EK_CIRCLE, {X(cx), Y(cy), r}};
}
Existing UserArc(float cx, float cy, float r, float start, float end, std::int16_t direction)
{
    return {EK_ARC, {X(cx), Y(cy), r, start, end}, direction};
}
Existing UserCurve(std::int16_t kind, std::initializer_list<Point2> points)
{
    Existing curve{kind, {}};
    for (const Point2& p : points) curve.values.insert(curve.values.end(), {X(float(p.x)), Y(float(p.y))});
    return curve;
}

struct Settings {
    bool snap = true;
    std::int16_t protection = kNotProtected;
    float pointX = 300.0f;
    float pointY = -150.0f;
    float distance = 200.0f;
};

struct PointRow {
    std::string name;
    int mode;
    std::vector<Existing> drawing;
    Settings settings;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;  // all by the last click
    std::string prompt;
    std::size_t beeps = 0;
    std::vector<std::string> messages;
    // The steps end between the two picks of an operation.
    bool midOperation = false;
};

void PrintTo(const PointRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<PointRow>& Rows()
{
    static const std::vector<PointRow> rows = {
        // --- Mode 0, a point at the click.
        {"AtTheClick", 0, {}, {}, {ClickStep(1230, 740)}, {Point(1230, 740)}, kAnyPointPrompt},
        {"OnTheMarkedSnapPoint",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {},
         {ClickStep(-1970, -970)},
         {Point(-2000, -1000)},
         kAnyPointPrompt},
        {"WithoutAMarkerOnThePickedLine",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {},
         {ClickStep(-1300, -960)},
         {Point(-1300, -1000)},
         kAnyPointPrompt},
        {"SnappingOffTakesTheClickEvenOnALine",
         0,
         {UserLine(-2000, -1000, -1000, -1000)},
         {.snap = false},
         {ClickStep(-1970, -970)},
         {Point(-1970, -970)},
         kAnyPointPrompt},
        {"ProtectedPointAtTheClick",
         0,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0)},
         {},
         kAnyPointPrompt,
         0,
         {kWriteProhibitedMessage}},

        // --- Mode 1, at an offset from a picked point.
        {"OffsetFromThePickedPoint",
         1,
         {UserPoint(100, 200)},
         {},
         {ClickStep(130, 180)},
         {Point(400, 50)},
         kReferencePrompt},
        {"OffsetWithSnappingOff",
         1,
         {UserPoint(100, 200)},
         {.snap = false, .pointX = -50, .pointY = 0},
         {ClickStep(130, 180)},
         {Point(50, 200)},
         kReferencePrompt},
        {"NoPointUnderTheClickBeeps",
         1,
         {UserLine(0, 0, 1000, 0)},
         {},
         {ClickStep(500, 0)},
         {},
         kReferencePrompt,
         1},
        {"AnOffsetOutsideTheDrawingAreaIsRefused",
         1,
         {UserPoint(100, 200)},
         {.pointX = 2.0e8f},
         {ClickStep(100, 200)},
         {},
         kReferencePrompt,
         0,
         {kOutsideDrawingAreaMessage}},
        {"ProtectedOffsetPoint",
         1,
         {UserPoint(100, 200)},
         {.protection = kPasswordProtected},
         {ClickStep(100, 200)},
         {},
         kReferencePrompt,
         0,
         {kPasswordMessage}},

        // --- Mode 2, the crossings of two figures.
        {"LinesCrossWhereTheirExtensionsMeet",
         2,
         {UserLine(-2000, 0, -1000, 0), UserLine(0, -1000, 0, -500)},
         {},
         {ClickStep(-1500, 0), ClickStep(0, -700)},
         {Point(0, 0)},
         kFirstFigurePrompt},
        {"ALineAcrossACircleGivesBothCrossingsInOneStep",
         2,
         {UserCircle(0, 0, 1000), UserLine(-2000, 0, 2000, 0)},
         {},
         {ClickStep(0, 1000), ClickStep(-1500, 0)},
         {Point(1000, 0), Point(-1000, 0)},
         kFirstFigurePrompt},
        {"AnArcKeepsTheCrossingOnItsSweep",
         2,
         {UserLine(-2000, 0, 2000, 0), UserArc(0, 0, 1000, 90, 270, 1)},
         {},
         {ClickStep(-1500, 0), ClickStep(0, 1000)},
         {Point(-1000, 0)},
         kFirstFigurePrompt},
        {"TheSameLineTwiceBeeps",
         2,
         {UserLine(-2000, 0, 2000, 0)},
         {},
         {ClickStep(-1500, 0), ClickStep(1500, 0)},
         {},
         kFirstFigurePrompt,
         1},
        {"ParallelLinesBeep",
         2,
         {UserLine(-2000, 0, 2000, 0), UserLine(-2000, 500, 2000, 500)},
         {},
         {ClickStep(-1500, 0), ClickStep(1500, 500)},
         {},
         kFirstFigurePrompt,
         1},
        {"TwoSplinesAreNeverIntersectedAndNoBeep",
         2,
         {UserCurve(EK_SPLINE, {{-2000, -500}, {0, 500}, {2000, -500}}),
          UserCurve(EK_SPLINE, {{-2000, 500}, {0, -500}, {2000, 500}})},
         {},
         {ClickStep(-490, 110), ClickStep(-490, -110)},
         {},
         kFirstFigurePrompt},
        {"APointIsNoFigureToPick", 2, {UserPoint(0, 0)}, {}, {ClickStep(0, 0)}, {}, kFirstFigurePrompt, 1},
        {"TheFirstPickWaitsForTheSecond",
         2,
         {UserLine(-2000, 0, 2000, 0)},
         {},
         {ClickStep(-1500, 0)},
         {},
         kSecondFigurePrompt,
         0,
         {},
         true},
        // Nearly parallel: they cross some 13 km left of the drawing.
        {"ACrossingOutsideTheDrawingAreaIsRefused",
         2,
         {UserLine(-4000, -2000, 4000, -2000), UserLine(-4000, 2000, 4000, 2002.4f)},
         {},
         {ClickStep(0, -2000), ClickStep(0, 2000)},
         {},
         kFirstFigurePrompt,
         0,
         {kOutsideDrawingAreaMessage}},
        {"ProtectedCrossingsEachTellIt",
         2,
         {UserCircle(0, 0, 1000), UserLine(-2000, 0, 2000, 0)},
         {.protection = kWriteProhibited},
         {ClickStep(0, 1000), ClickStep(-1500, 0)},
         {},
         kFirstFigurePrompt,
         0,
         {kWriteProhibitedMessage, kWriteProhibitedMessage}},

        // --- Mode 3, a point moved along a line.
        {"PointThenLineTowardsWhereTheLineWasClicked",
         3,
         {UserPoint(300, 0), UserLine(0, 0, 1000, 0)},
         {},
         {ClickStep(300, 0), ClickStep(800, 0)},
         {Point(500, 0)},
         kDistancePrompt},
        {"LineThenPoint",
         3,
         {UserLine(0, 0, 1000, 0), UserPoint(300, 0)},
         {},
         {ClickStep(100, 0), ClickStep(300, 0)},
         {Point(100, 0)},
         kDistancePrompt},
        {"AnEndlessLineFirst",
         3,
         {{EK_VERTICAL_LINE, {X(500), -kFar, X(500), kFar}}, UserPoint(500, 300)},
         {},
         {ClickStep(500, 2000), ClickStep(500, 300)},
         {Point(500, 500)},
         kDistancePrompt},
        // The click's foot on the line is the point itself: no way along it.
        {"ALineClickedStraightAcrossFromThePointBeeps",
         3,
         {UserLine(0, 0, 1000, 0), UserPoint(300, 0)},
         {},
         {ClickStep(300, 30), ClickStep(300, 0)},
         {},
         kDistancePrompt,
         1},
        {"APointOffTheLineIsTold",
         3,
         {UserPoint(300, 100), UserLine(0, 0, 1000, 0)},
         {},
         {ClickStep(300, 100), ClickStep(800, 0)},
         {},
         kPointAfterLinePrompt,
         1,
         {kPointOffLineMessage}},
        // The line is within 0.5 mm of horizontal and taken as the
        // horizontal through its first end, which the point is not near.
        {"AMoveOffTheStraightenedLineIsTold",
         3,
         {UserLine(0, 0, 1000, 0.4f), UserPoint(1000, 0.85f)},
         {},
         {ClickStep(500, 0), ClickStep(1000, 0)},
         {},
         kDistancePrompt,
         1,
         {kMoveFailedMessage}},
        {"AfterAPointOnlyAPlainLineIsPicked",
         3,
         {UserPoint(300, 0), {EK_HORIZONTAL_LINE, {-kFar, Y(0), kFar, Y(0)}}},
         {},
         {ClickStep(300, 0), ClickStep(800, 0)},
         {},
         kLineAfterPointPrompt,
         1,
         {},
         true},
        {"NothingToPickBeeps", 3, {}, {}, {ClickStep(0, 0)}, {}, kAlongLinePrompt, 1},
        {"ProtectedMovedPoint",
         3,
         {UserPoint(300, 0), UserLine(0, 0, 1000, 0)},
         {.protection = kPasswordProtected},
         {ClickStep(300, 0), ClickStep(800, 0)},
         {},
         kDistancePrompt,
         0,
         {kPasswordMessage}},

        // --- Mode 4, the characteristic points of a figure.
        {"AnArcsCentreAndEndsInOneStep",
         4,
         {UserArc(0, 0, 1000, 0, 90, 1)},
         {},
         {ClickStep(710, 710)},
         {Point(0, 0), Point(1000, 0), Point(0, 1000)},
         kFigurePrompt},
        {"AClockwiseArcFromItsEnd",
         4,
         {UserArc(0, 0, 1000, 0, 90, -1)},
         {},
         {ClickStep(-710, -710)},
         {Point(0, 0), Point(0, 1000), Point(1000, 0)},
         kFigurePrompt},
        {"ALinesEnds",
         4,
         {UserLine(-1000, 500, 1000, -500)},
         {},
         {ClickStep(0, 0)},
         {Point(-1000, 500), Point(1000, -500)},
         kFigurePrompt},
        {"ASplinesPoints",
         4,
         {UserCurve(EK_SPLINE, {{-2000, -500}, {0, 500}, {2000, -500}})},
         {},
         {ClickStep(-2000, -500)},
         {Point(-2000, -500), Point(0, 500), Point(2000, -500)},
         kFigurePrompt},
        {"ACirclesCentre",
         4,
         {UserCircle(0, 0, 1000)},
         {},
         {ClickStep(0, 1000)},
         {Point(0, 0)},
         kFigurePrompt},
        {"AFreeCurveHasNoneAndNoBeep",
         4,
         {UserCurve(EK_FREE_CURVE, {{-2000, -500}, {0, 500}, {2000, -500}})},
         {},
         {ClickStep(-2000, -500)},
         {},
         kFigurePrompt},
        {"NothingUnderTheClickBeeps", 4, {}, {}, {ClickStep(0, 0)}, {}, kFigurePrompt, 1},
        {"ProtectedArcTellsItForEachPoint",
         4,
         {UserArc(0, 0, 1000, 0, 90, 1)},
         {.protection = kWriteProhibited},
         {ClickStep(710, 710)},
         {},
         kFigurePrompt,
         0,
         {kWriteProhibitedMessage, kWriteProhibitedMessage, kWriteProhibitedMessage}},
    };
    return rows;
}

class PointToolFixture : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        ChoosePen(4, 1);
        GeneralToolPicking::TakePenColour(kPenColour);
    }
    EntityRecord* Add(const Existing& e) { return AddElement(e.kind, e.values, {}, e.subkind); }
};

class PointModeTest : public PointToolFixture, public ::testing::WithParamInterface<PointRow> {};

TEST_P(PointModeTest, AddsWhatTheRowSays)
{
    const PointRow& row = GetParam();
    for (const Existing& e : row.drawing) Add(e);
    const Settings& s = row.settings;
    SetSnap(s.snap);
    Doc().m_protection = s.protection;
    g_pointX = s.pointX;
    g_pointY = s.pointY;
    g_distance = s.distance;
    Choose(0, row.mode);
    MarkDrawing();

    Play(row.steps);
    const std::vector<EntityRecord*> added = Added();
    ExpectElements(added, row.added);
    EXPECT_EQ(LastPrompt(), row.prompt);
    EXPECT_EQ(Beeps(), row.beeps);
    EXPECT_EQ(Messages(), row.messages);
    EXPECT_EQ(g_clickCount, row.midOperation ? 1 : 0);
    if (row.midOperation) return;
    if (!added.empty()) ExpectUndoTakesBack(added);
    MoveAway();
    ExpectNoFeedbackLeft();
}

INSTANTIATE_TEST_SUITE_P(Modes, PointModeTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<PointRow>& info) { return info.param.name; });

// A point placed on a marked snap point and the same point placed as a
// characteristic point of its figure are the same to the last bit: an arc's
// ends at odd angles, and a line's end.
TEST_F(PointToolFixture, APlacedPointLiesOnTheSnapPointOfTheSameName)
{
    const EntityRecord* arc = Add(UserArc(123.4f, 56.7f, 987.6f, 33.3f, 123.7f, 1));
    const EntityRecord* line = Add(UserLine(-3000.3f, -1500.7f, -1200.1f, -700.9f));
    const std::vector<Point2> arcPoints = FeaturePoints(*arc);
    ASSERT_EQ(arcPoints.size(), 3u);
    struct Marked {
        Point2 at;
        std::int16_t kind;
    };
    for (const Marked& m : {Marked{arcPoints[1], SK_ARC_START}, Marked{arcPoints[2], SK_ARC_END},
                            Marked{StoredPoint(*line, 1), SK_SECOND_END}}) {
        Choose(0, 0);
        MarkDrawing();
        MoveAway();
        MoveTo(float(m.at.x) - kDrawingOriginX, float(m.at.y) - kDrawingOriginY);
        ASSERT_EQ(g_snapMarkerKind, m.kind);
        Play({ClickStep(float(m.at.x) - kDrawingOriginX, float(m.at.y) - kDrawingOriginY)});
        ASSERT_EQ(Added().size(), 1u);
        EXPECT_EQ(Added()[0]->values, (std::vector<float>{float(m.at.x), float(m.at.y)}));
    }
    // The characteristic points the tool places: the same values.
    Choose(0, 4);
    MarkDrawing();
    Play({ClickStep(-2100, -1100)});
    ASSERT_EQ(Added().size(), 2u);
    EXPECT_EQ(Added()[1]->values, (std::vector<float>{line->values[2], line->values[3]}));
    const WorldPoint onArc{float(arcPoints[0].x + 987.6 * std::cos(1.4)),
                           float(arcPoints[0].y + 987.6 * std::sin(1.4))};
    MarkDrawing();
    Play({ClickStep(onArc.x - kDrawingOriginX, onArc.y - kDrawingOriginY)});
    ASSERT_EQ(Added().size(), 3u);
    EXPECT_EQ(Added()[1]->values, (std::vector<float>{float(arcPoints[1].x), float(arcPoints[1].y)}));
    EXPECT_EQ(Added()[2]->values, (std::vector<float>{float(arcPoints[2].x), float(arcPoints[2].y)}));
}

TEST_F(PointToolFixture, TheFirstFigureStaysHighlightedUntilTheSecondPick)
{
    Add(UserLine(-2000, 0, 2000, 0));
    Add(UserCircle(0, 0, 1000));
    Choose(0, 2);
    MarkDrawing();
    Play({ClickStep(-1500, 0)});
    MoveAway();
    EXPECT_EQ(View().BackBuffer().pixel(At(-1700, 0)), Pixel(View().m_highlightColour));
    Play({ClickStep(0, -1000)});
    EXPECT_EQ(Added().size(), 2u);
    MoveAway();
    ExpectNoFeedbackLeft();
}

// An Undo between the clicks ends the pair, as a right click does, whether
// or not it takes the first pick out of the drawing: the pick is shown
// normally again, and the next click is a first pick; the step after frees
// the line undone.
TEST_F(PointToolFixture, AnUndoBetweenTheClicksEndsThePair)
{
    Add(UserLine(-2000, 500, 2000, 500));
    Choose(1, 0);
    Play({ClickStep(0, -1000), ClickStep(0, 1000)});  // the line Undo takes back
    Choose(0, 2);
    Play({ClickStep(0, -700), UndoStep()});
    ASSERT_EQ(Elements().size(), 2u);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kFirstFigurePrompt);
    MoveAway();
    ExpectNoFeedbackLeft();
    MarkDrawing();
    Play({ClickStep(1500, 500)});
    EXPECT_EQ(Beeps(), 0u);
    EXPECT_EQ(g_clickCount, 1);
    Play({RightClickStep()});
    // The next step frees the line undone; the mode goes on as before.
    Choose(1, 0);
    Play({ClickStep(-1000, -1000), ClickStep(-1000, 1000)});
    Choose(0, 2);
    MarkDrawing();
    Play({ClickStep(-1000, -700), ClickStep(1500, 500)});
    ExpectElements(Added(), {Point(-1000, 500)});
}

TEST_F(PointToolFixture, ARightClickBetweenTheClicksOfAMovedPointStartsThePairOver)
{
    Add(UserPoint(300, 0));
    Add(UserLine(0, 0, 1000, 0));
    g_distance = 200.0f;
    Choose(0, 3);
    Play({ClickStep(300, 0)});
    EXPECT_EQ(LastPrompt(), kLineAfterPointPrompt);
    Play({RightClickStep()});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kAlongLinePrompt);
    MoveAway();
    ExpectNoFeedbackLeft();
    // The line picked first now, and the point after it.
    MarkDrawing();
    Play({ClickStep(800, 0), ClickStep(300, 0)});
    ExpectElements(Added(), {Point(500, 0)});
}

TEST_F(PointToolFixture, TabFocusesTheBoxOfTheModesThatHaveOne)
{
    for (const auto& [mode, focused] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}) {
        Choose(0, mode);
        Play({TabStep(), EnterStep()});
        EXPECT_EQ(boxFocuses_, focused) << "mode " << mode;
    }
    EXPECT_EQ(Elements().size(), 1u);
}

}  // namespace
