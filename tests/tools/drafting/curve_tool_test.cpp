// The curve tool as the user works it through the view: the spline (mode 0),
// the chain of three-point arcs (mode 1) and the freehand curve (mode 2).
// One table row each: the drawing there is, the picker's settings, the steps,
// and what comes of them (the elements added, the prompt, beeps and
// messages); one Undo takes back the last curve and a second brings it back,
// and nothing is left on screen once the operation is over. Then what the
// tool shows while a curve is drawn: the last preview is the curve added.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "tools/drafting/curve_tool.h"
#include "tools/framework/drafting_steps.h"
#include "view/state/tool_ids.h"

#include <QImage>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// COLORREF keeps red in the low byte, so this is red 0x99, green 0x66 and blue 0x33. SetUp hands
// the same value to TakePenColour, and the expected elements carry it.
constexpr COLORREF kPenColour = 0x00336699;
// The tens digit is the line style and the units digit the pen: 2 * 10 + 3 = 23. It has to agree
// with the ChoosePen(3, 2) in CurveModeTest::SetUp, or the expected elements no longer match.
constexpr std::int16_t kPenCode = 23;  // pen 3 in line style 2

constexpr char kSplinePrompt[] = "スプライン曲線を作図します。開始点を指示して下さい。";
// The two prompts differ only in what they say a right click does: after one point it cancels,
// from the second point on it finishes the spline. The rows that stop in mid-operation tell the
// two states apart by this text.
constexpr char kSecondSplinePointPrompt[] = "次のポイントを指示して下さい。[マウス右クリック/中止]";
constexpr char kNextSplinePointPrompt[] = "次のポイントを指示して下さい。[マウス右クリック/終了]";
constexpr char kArcPrompt[] = "連続円弧を作図します。始端を指示して下さい。";
constexpr char kSecondArcPointPrompt[] = "第２端を指示して下さい。[マウス右クリック/中止]";
constexpr char kArcEndPrompt[] = "終端を指示して下さい。[マウス右クリック/中止]";
constexpr char kFreeCurvePrompt[] = "マウスドラッグで、自由曲線を作図します。";
constexpr char kSplineLimitMessage[] = "曲線の構成点は、２０以内で作図してください！";
constexpr char kCollinearMessage[] = "三点指定に誤りがあります。";
constexpr char kFreeCurveLimitMessage[] =
    "自由曲線の作図要素が3000個を超えました。この曲線データは保存できません。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kPasswordMessage[] = "この図面は、パスワードによって保護されています。";

// Handed to Choose together with the mode, 0 to 2, which selects the kind of curve.
constexpr int kCurveTool = 2;

// World values of user points given as x, y pairs.
std::vector<float> World(const std::vector<float>& user)
{
    std::vector<float> world;
    // Testing i + 1 keeps the pair read inside the vector: an odd value at the end is dropped, and
    // an empty list gives an empty result.
    for (std::size_t i = 0; i + 1 < user.size(); i += 2)
        world.insert(world.end(), {X(user[i]), Y(user[i + 1])});
    return world;
}

// Floor and layer are parameters here because one spline row is drawn on floor 2 and layer 7; the
// arc and free curve helpers do not take them.
ExpectedElement Spline(const std::vector<float>& user, std::int16_t floor = 0, std::int16_t layer = 0)
{
    std::vector<std::int16_t> codes;
    // One code pair goes with each point, in the order of the values: three points give six values
    // and the codes 10, 20, 10, 20, 10, 20.
    for (std::size_t i = 0; i + 1 < user.size(); i += 2) codes.insert(codes.end(), {10, 20});
    return {EK_SPLINE, World(user), codes, kPenCode, kPenColour, floor, layer};
}
// An arc about a user point, angles in degrees; direction +1 or -1.
ExpectedElement Arc(float cx, float cy, float radius, float start, float end, std::int16_t direction)
{
    // Only the centre is converted to world values; radius and angles are compared as given. The
    // direction tells apart arcs with equal angles: from 180 to 0 degrees, -1 runs clockwise over
    // the top and +1 runs through the bottom. Floor and layer are fixed at 0, so a row expecting
    // arcs has to leave those settings at their defaults.
    return {EK_ARC,   {X(cx), Y(cy), radius, start, end}, {10, 20, 40, 50, 51}, kPenCode, kPenColour, 0, 0,
            direction};
}
ExpectedElement FreeCurve(const std::vector<float>& user)
{
    // A free curve is expected without codes, unlike a spline, whose points each have a pair.
    return {EK_FREE_CURVE, World(user), {}, kPenCode, kPenColour};
}

// The state set up before the tool is chosen. The defaults are an unprotected drawing with
// snapping on at floor 0 and layer 0, so a row names only what differs.
struct Settings {
    bool snap = true;
    std::int16_t protection = kNotProtected;
    std::int32_t floor = 0;
    std::int32_t layer = 0;
};

// The members have defaults, so a row can leave out what it does not care about; an omitted
// `added` or `messages` means that none are expected, not that they go unchecked. Designated
// initializers must follow the order of declaration, so moving a member here breaks the rows that
// name it out of turn.
struct CurveRow {
    std::string name{};
    int mode = 0;
    std::vector<Existing> drawing{};
    Settings settings{};
    std::vector<Step> steps{};
    std::vector<ExpectedElement> added{};
    std::string prompt{};
    std::size_t beeps = 0;
    std::vector<std::string> messages{};
    // A refused freehand stroke is shown until the next repaint.
    RowEnd end = RowEnd::Over;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const CurveRow& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<Step> Clicks(const std::vector<float>& user)
{
    std::vector<Step> steps;
    for (std::size_t i = 0; i + 1 < user.size(); i += 2) steps.push_back(ClickStep(user[i], user[i + 1]));
    return steps;
}
// Takes the first list by value and appends to that copy, so a caller can pass a temporary such as
// the result of Clicks and add the closing moves and right click in braces.
std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// `count` user points for a spline, a pixel row apart (100 mm) and zigzagging.
std::vector<float> SplinePoints(std::size_t count, float x0 = -3900.0f)
{
    // Point i depends only on i, so a shorter list is the beginning of a longer one. The limit
    // rows rely on that: they click SplinePoints(40), from x -3900 to 3900, and expect
    // SplinePoints(39), which ends at x 3700.
    std::vector<float> points;
    for (std::size_t i = 0; i < count; ++i)
        points.insert(points.end(), {x0 + 200.0f * float(i), i % 2 ? 500.0f : 0.0f});
    return points;
}

// A stroke of `count` points: the press and count - 1 moves, each on a pixel
// of its own, in rows across the view.
std::vector<float> StrokePoints(std::size_t count)
{
    std::vector<float> points;
    // A row holds 800 points, 10 mm apart, from x -4000 to 3990, and the integer division moves on
    // to the next row, 100 mm up. Point 799 is (3990, -2000), point 800 is (-4000, -1900), and the
    // last of 3000 points is (1990, -1700).
    for (std::size_t i = 0; i < count; ++i)
        points.insert(points.end(), {-4000.0f + 10.0f * float(i % 800), -2000.0f + 100.0f * float(i / 800)});
    return points;
}
// Needs at least one point, since the first and last pairs are read without a check. With exactly
// one point the loop adds no drag, and the result is a press and a release on the same spot.
std::vector<Step> Stroke(const std::vector<float>& user)
{
    std::vector<Step> steps{PressStep(user[0], user[1])};
    for (std::size_t i = 2; i + 1 < user.size(); i += 2) steps.push_back(DragStep(user[i], user[i + 1]));
    // The release repeats the last point and is not expected to add one of its own: a stroke of
    // four points is compared with a free curve of the same four.
    steps.push_back(ReleaseStep(user[user.size() - 2], user.back()));
    return steps;
}

// Expected values are worked out by hand. The clicks (0, 0), (1000, 1000), (2000, 0) lie on a
// circle about (1000, 0) of radius 1000, run clockwise from 180 to 0 degrees. In a chain, (2000,
// 0) also starts the next arc, so two more clicks complete it. Three collinear clicks are dropped
// together, so the fourth is a first point again. Protected rows expect a message and no element.
std::vector<CurveRow> Rows()
{
    const std::vector<float> five = {0, 0, 1000, 500, 2000, 0, 3000, 500, 4000, 0};
    // Shared by the accepted and the protected stroke, so that the two rows differ only in the
    // protection.
    const std::vector<float> stroke = {0, 0, 100, 50, 200, 100, 300, 100};
    return {
        // --- Mode 0, splines.
        {.name = "SplineOfThreeClicks",
         .mode = 0,
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {MoveStep(2500, 500), RightClickStep()}),
         .added = {Spline({0, 0, 1000, 1000, 2000, 0})},
         .prompt = kSplinePrompt},
        {.name = "SplineOnTheViewsFloorAndLayer",
         .mode = 0,
         .settings = {.floor = 2, .layer = 7},
         .steps = Then(Clicks(five), {RightClickStep()}),
         .added = {Spline(five, 2, 7)},
         .prompt = kSplinePrompt},
        {.name = "SplineTakesTheMarkedEnd",
         .mode = 0,
         .drawing = {UserLine(-2000, -1000, -1000, -1000)},
         .steps = Then(Clicks({-1970, -970, 0, 0}), {RightClickStep()}),
         .added = {Spline({-2000, -1000, 0, 0})},
         .prompt = kSplinePrompt},
        {.name = "SplineWithSnappingOffTakesTheCursor",
         .mode = 0,
         .drawing = {UserLine(-2000, -1000, -1000, -1000)},
         .settings = {.snap = false},
         .steps = Then(Clicks({-1970, -970, 0, 0}), {RightClickStep()}),
         .added = {Spline({-1970, -970, 0, 0})},
         .prompt = kSplinePrompt},
        {.name = "OneSplinePointAndARightClickBeeps",
         .mode = 0,
         .steps = {ClickStep(0, 0), MoveStep(500, 0), RightClickStep()},
         .prompt = kSplinePrompt,
         .beeps = 1},
        {.name = "AFirstSplinePointWaitsForTheNext",
         .mode = 0,
         .steps = {ClickStep(0, 0), MoveStep(500, 300)},
         .prompt = kSecondSplinePointPrompt,
         .end = RowEnd::MidOperation},
        {.name = "ASecondSplinePointWaitsForMore",
         .mode = 0,
         .steps = {ClickStep(0, 0), ClickStep(500, 300), MoveStep(900, 0)},
         .prompt = kNextSplinePointPrompt,
         .end = RowEnd::MidOperation},
        {.name = "TheFortiethClickEndsASplineOf39Points",
         .mode = 0,
         .steps = Clicks(SplinePoints(40)),
         .added = {Spline(SplinePoints(39))},
         .prompt = kSplinePrompt,
         .messages = {kSplineLimitMessage}},
        {.name = "TheFortyFirstClickStartsANewSpline",
         .mode = 0,
         .steps = Then(Clicks(SplinePoints(40)), {ClickStep(0, -2000), MoveStep(500, -2000)}),
         .added = {Spline(SplinePoints(39))},
         .prompt = kSecondSplinePointPrompt,
         .messages = {kSplineLimitMessage},
         .end = RowEnd::MidOperation},
        {.name = "ProtectedSpline",
         .mode = 0,
         .settings = {.protection = kWriteProhibited},
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {RightClickStep()}),
         .prompt = kSplinePrompt,
         .messages = {kWriteProhibitedMessage}},
        {.name = "ProtectedSplineAtTheLimit",
         .mode = 0,
         .settings = {.protection = kPasswordProtected},
         .steps = Clicks(SplinePoints(40)),
         .prompt = kSplinePrompt,
         .messages = {kPasswordMessage, kSplineLimitMessage}},

        // --- Mode 1, chains of arcs.
        {.name = "ArcThroughThreeClicksClockwise",
         .mode = 1,
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {RightClickStep()}),
         .added = {Arc(1000, 0, 1000, 180, 0, -1)},
         .prompt = kArcPrompt},
        {.name = "TheNextArcStartsWhereTheLastEnded",
         .mode = 1,
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0, 3000, -1000, 4000, 0}), {RightClickStep()}),
         .added = {Arc(1000, 0, 1000, 180, 0, -1), Arc(3000, 0, 1000, 180, 0, 1)},
         .prompt = kArcPrompt},
        {.name = "AChainWaitsForTheNextArcsMiddle",
         .mode = 1,
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {MoveStep(2500, 300)}),
         .added = {Arc(1000, 0, 1000, 180, 0, -1)},
         .prompt = kSecondArcPointPrompt,
         .end = RowEnd::MidOperation},
        {.name = "TwoArcPointsWaitForTheEnd",
         .mode = 1,
         .steps = {ClickStep(0, 0), ClickStep(1000, 1000), MoveStep(1500, 800)},
         .prompt = kArcEndPrompt,
         .end = RowEnd::MidOperation},
        {.name = "CollinearArcPointsAreRefusedAndTheNextClickStartsAnew",
         .mode = 1,
         .steps = Clicks({0, 0, 1000, 0, 2000, 0, -1000, -1000, 0, 0, 1000, -1000}),
         .added = {Arc(0, -1000, 1000, 180, 0, -1)},
         .prompt = kSecondArcPointPrompt,
         .messages = {kCollinearMessage},
         .end = RowEnd::MidOperation},
        {.name = "CollinearArcPointsLeaveNothingOnScreen",
         .mode = 1,
         .steps = Clicks({0, 0, 1000, 0, 2000, 0}),
         .prompt = kArcPrompt,
         .messages = {kCollinearMessage}},
        // Only points are picked: a click 30 mm beside a line takes its own
        // point, not the line's (at y -1030).
        {.name = "AnArcClickBesideALineTakesItsOwnPoint",
         .mode = 1,
         .drawing = {UserLine(-3000, -1030, 3000, -1030)},
         .steps = Then(Clicks({-1000, -1000, 0, 0, 1000, -1000}), {RightClickStep()}),
         .added = {Arc(0, -1000, 1000, 180, 0, -1)},
         .prompt = kArcPrompt},
        {.name = "ARightClickDropsThePendingArcAndKeepsTheChain",
         .mode = 1,
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0, 2500, 500}), {MoveStep(3000, 0), RightClickStep()}),
         .added = {Arc(1000, 0, 1000, 180, 0, -1)},
         .prompt = kArcPrompt},
        {.name = "ProtectedArcGoesOnFromTheThirdPoint",
         .mode = 1,
         .settings = {.protection = kWriteProhibited},
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {MoveStep(2500, 500)}),
         .prompt = kSecondArcPointPrompt,
         .messages = {kWriteProhibitedMessage},
         .end = RowEnd::MidOperation},
        {.name = "ProtectedArcsEndByTheRightClick",
         .mode = 1,
         .settings = {.protection = kPasswordProtected},
         .steps = Then(Clicks({0, 0, 1000, 1000, 2000, 0, 3000, -1000}), {RightClickStep()}),
         .prompt = kArcPrompt,
         .messages = {kPasswordMessage}},

        // --- Mode 2, freehand curves.
        {.name = "FreeCurveOfADrag",
         .mode = 2,
         .steps = Stroke(stroke),
         .added = {FreeCurve(stroke)},
         .prompt = kFreeCurvePrompt},
        {.name = "AClickMakesAFreeCurveOfOnePoint",
         .mode = 2,
         .steps = {PressStep(100, 100), ReleaseStep(100, 100)},
         .added = {FreeCurve({100, 100})},
         .prompt = kFreeCurvePrompt},
        {.name = "FreeCurveIsNotSnapped",
         .mode = 2,
         .drawing = {UserLine(-20, -20, -1000, -1000)},
         .steps = Stroke({0, 0, 100, 50, 200, 100}),
         .added = {FreeCurve({0, 0, 100, 50, 200, 100})},
         .prompt = kFreeCurvePrompt},
        {.name = "ARightClickDuringADragLetsItGoOn",
         .mode = 2,
         .steps = {PressStep(0, 0), DragStep(100, 50), RightClickStep(), DragStep(200, 100),
                   ReleaseStep(200, 100)},
         .added = {FreeCurve({0, 0, 100, 50, 200, 100})},
         .prompt = kFreeCurvePrompt},
        {.name = "AFreeCurveOf3000Points",
         .mode = 2,
         .steps = Stroke(StrokePoints(3000)),
         .added = {FreeCurve(StrokePoints(3000))},
         .prompt = kFreeCurvePrompt},
        {.name = "AFreeCurveOf3001PointsIsRefused",
         .mode = 2,
         .steps = Stroke(StrokePoints(3001)),
         .prompt = kFreeCurvePrompt,
         .beeps = 1,
         .messages = {kFreeCurveLimitMessage},
         .end = RowEnd::ShownUntilRepaint},
        {.name = "ProtectedFreeCurve",
         .mode = 2,
         .settings = {.protection = kWriteProhibited},
         .steps = Stroke(stroke),
         .prompt = kFreeCurvePrompt,
         .messages = {kWriteProhibitedMessage},
         .end = RowEnd::ShownUntilRepaint},
    };
}

// Runs one CurveRow per test. The pen is chosen in SetUp rather than in the row, because Spline,
// Arc and FreeCurve all build their expectations with kPenCode and kPenColour.
class CurveModeTest : public DraftingToolFixture, public ::testing::WithParamInterface<CurveRow> {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        ChoosePen(3, 2);
        GeneralToolPicking::TakePenColour(kPenColour);
    }
};

TEST_P(CurveModeTest, AddsWhatTheRowSays)
{
    const CurveRow& row = GetParam();
    // What the drawing already holds goes in before MarkDrawing, since `added` lists only the
    // curves the steps make and not these elements.
    for (const Existing& e : row.drawing) AddElement(e.kind, e.values);
    const Settings& s = row.settings;
    SetSnap(s.snap);
    // Protection, floor and layer are written straight into the document and the view, and all of
    // them are in place before the tool is chosen and the first step is played.
    Doc().m_protection = s.protection;
    View().m_currentFloor = s.floor;
    View().m_currentLayer = s.layer;
    Choose(kCurveTool, row.mode);
    MarkDrawing();

    Play(row.steps);
    ExpectRowEnd(row.added, row.prompt, row.beeps, row.messages, row.end);
    // Holds for every row: no row stops in the middle of a drag, so the collected points must be
    // gone after an accepted stroke, a refused one, and in the modes that collect none.
    EXPECT_TRUE(Current<CCurveTool>().m_freeCurve.empty());
}

// The row's name becomes the last part of the test's name. GoogleTest needs these to be unique and
// made of letters, digits and underscores, so a row's name cannot contain spaces or repeat
// another.
INSTANTIATE_TEST_SUITE_P(Modes, CurveModeTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<CurveRow>& info) { return info.param.name; });

// --- What the tool shows.
class CurveToolTest : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        // A solid pen one pixel wide, as the feedback draws.
        ChoosePen(3, 0);
        GeneralToolPicking::TakePenColour(kPenColour);
        // Off, so that clicks and moves take the cursor's own position; the test of the snap
        // marker turns it on again.
        SetSnap(false);
    }
    CCurveTool& Tool() { return Current<CCurveTool>(); }
    // copy() makes a deep copy, so a picture taken now stays as it is while later steps draw on
    // the back buffer.
    QImage Shown() { return View().BackBuffer().copy(); }
    // The pixels where `shown` differs from `blank`, white on black: the
    // figure drawn, whatever its colour.
    static QImage Figure(const QImage& blank, const QImage& shown)
    {
        // Preview and finished curve may be drawn in different colours, so the tests compare these
        // masks instead of the screens. Both pictures must have the same size, as `blank` is read
        // at the coordinates of `shown`.
        QImage figure(shown.size(), QImage::Format_RGB32);
        figure.fill(Qt::black);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != blank.pixel(x, y)) figure.setPixel(x, y, qRgb(255, 255, 255));
        return figure;
    }
    // The view with the crosses at the points clicked lifted off.
    QImage ShownWithoutCrosses(const std::vector<IntPoint>& crosses)
    {
        // The same call lifts a cross and puts it back. The second round restores the screen to
        // what the tool believes is there; without it, the tool's own removal of the crosses would
        // draw them instead.
        for (IntPoint p : crosses) ToggleCrossMarker(Tool(), View(), p);
        const QImage shown = Shown();
        for (IntPoint p : crosses) ToggleCrossMarker(Tool(), View(), p);
        return shown;
    }
};

TEST_F(CurveToolTest, ThePreviewForTheCursorIsTheSplineAClickThereAdds)
{
    Choose(kCurveTool, 0);
    const QImage blank = Shown();
    Play(Clicks({-3000, -1000, -1500, 1500, 0, -1500, 1500, 1000}));
    // Two moves, so that the preview for the first position has to be taken off again. If it were
    // left, the mask would hold two curves and differ from the single spline added.
    Play({MoveStep(2500, 0), MoveStep(3010, -470)});
    ASSERT_EQ(Tool().m_work1, 1);
    // Has to be taken before the click, while the fifth point is still only the cursor. The cross
    // at the anchor is lifted because the finished spline has none.
    const QImage preview = ShownWithoutCrosses({Tool().m_anchor});
    // The click falls exactly where the cursor was, so the spline gets the fifth point the preview
    // was drawn with; the right click then ends it.
    Play({ClickStep(3010, -470), RightClickStep()});
    ASSERT_EQ(OfKind(EK_SPLINE).size(), 1u);
    ExpectSameImage(Figure(blank, preview), Figure(blank, Shown()));
    ExpectNoFeedbackLeft();
}

// Each pass clicks a start and a middle point, moves the cursor twice and clicks at its last
// position. The flattest case runs from (-4000, -2000) over (0, -1990) to (4000, -2000): with a
// half chord of 4000 and a rise of 10, the radius is (4000² + 10²) / 20 = 800005.
TEST_F(CurveToolTest, TheLastRubberArcIsTheArcAdded)
{
    Choose(kCurveTool, 1);
    const QImage blank = Shown();
    // Arcs large and small, turning either way, and one of a circle far
    // larger than the view; the arcs added before are in both pictures.
    for (const auto& [points, cursors] : std::vector<std::pair<std::vector<float>, std::vector<Step>>>{
             {{-2000, -1000, 0, 1000}, {MoveStep(1000, 500), MoveStep(2370, -1130)}},
             {{-300, 0, 0, 250}, {MoveStep(100, 0), MoveStep(260, -180)}},
             {{-4000, 2000, 0, -2300}, {MoveStep(2000, -2000), MoveStep(4620, 1990)}},
             {{-4000, -2000, 0, -1990}, {MoveStep(2000, -1990), MoveStep(4000, -2000)}}}) {
        // The arcs of earlier passes stay in the drawing, so the check is for one more arc and not
        // for a total of one.
        const std::size_t before = OfKind(EK_ARC).size();
        Play(Clicks(points));
        Play(cursors);
        ASSERT_TRUE(Tool().m_rubberArc);
        // Two crosses are up at this point, for the start and for the middle point of the pending
        // arc, and neither belongs to the finished arc.
        const QImage rubber = ShownWithoutCrosses({Tool().m_anchor, Tool().m_current});
        // The right click ends the chain. Without it, the first click of the next pass would be
        // taken as the middle of an arc starting at this one's end.
        Play({ClickStep(cursors.back().x, cursors.back().y), RightClickStep()});
        ASSERT_EQ(OfKind(EK_ARC).size(), before + 1);
        EXPECT_FALSE(Tool().m_rubberArc);
        ExpectSameImage(Figure(blank, rubber), Figure(blank, Shown()));
        ExpectNoFeedbackLeft();
    }
}

TEST_F(CurveToolTest, TheStrokeIsTheCurveAdded)
{
    Choose(kCurveTool, 2);
    std::vector<float> points;
    // Makes 61 points on a spiral whose radius grows by 30 mm a step, from 0 to 1800 mm at 9
    // radians, so the stroke runs in many directions.
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 0.15;
        // Rounded to whole 10 mm, the pixel spacing StrokePoints also uses, so that the points
        // read back from the element can be compared for equality.
        points.insert(points.end(), {float(std::lround(200 * a * std::cos(a) / 10) * 10),
                                     float(std::lround(200 * a * std::sin(a) / 10) * 10)});
    }
    Play(Stroke(points));
    const QImage stroke = Shown();
    ASSERT_EQ(OfKind(EK_FREE_CURVE).size(), 1u);
    EXPECT_EQ(UserPoints(*OfKind(EK_FREE_CURVE)[0], points.size() / 2), points);
    // Draws the view anew, so the picture no longer depends on what the drag left there. Whole
    // screens are compared here, not masks: the colour has to agree as well.
    View().FullRedraw();
    ExpectSameImage(stroke, Shown());
}

// The stroke of a drag is drawn as the curve will be, not as feedback; the
// release paints the curve over it.
TEST_F(CurveToolTest, TheStrokeIsInThePenOfTheCurve)
{
    ChoosePen(5, 6);  // solid, four pixels wide
    Choose(kCurveTool, 2);
    Play({PressStep(0, 0), DragStep(1000, 0), DragStep(1000, 600)});
    // Read before the release, so this is the stroke itself and not the finished curve. The middle
    // of the first segment is well away from the corner at (1000, 0).
    EXPECT_EQ(Shown().pixel(At(500, 0)), Pixel(g_penColour));
    // One pixel below the line's own row: a line one pixel wide would leave it blank, one four
    // pixels wide covers it.
    EXPECT_EQ(Shown().pixel(At(500, 0) + QPoint(0, 1)), Pixel(g_penColour));
    Play({ReleaseStep(1000, 600)});
    ASSERT_EQ(OfKind(EK_FREE_CURVE).size(), 1u);
    // Line style 6 and pen 5 make 6 * 10 + 5 = 65.
    EXPECT_EQ(OfKind(EK_FREE_CURVE)[0]->penCode, 65);
    ExpectNoFeedbackLeft();
}

// An Undo in the middle of an operation ends it first: the spline clicked so
// far is added, as a right click adds it, and the Undo takes it back.
TEST_F(CurveToolTest, AnUndoInTheMiddleOfASplineTakesItBack)
{
    // An arc is drawn first so that the Undo has something older it could wrongly take: it must
    // remove the spline and leave the arc.
    Choose(kCurveTool, 1);
    Play(Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {RightClickStep()}));
    ASSERT_EQ(OfKind(EK_ARC).size(), 1u);
    Choose(kCurveTool, 0);
    Play({ClickStep(-3000, 0), ClickStep(-2000, 1000), MoveStep(-1000, 500), UndoStep()});
    EXPECT_EQ(OfKind(EK_SPLINE).size(), 0u);
    EXPECT_EQ(OfKind(EK_ARC).size(), 1u);
    // No click is pending any more, and the opening prompt is back, so the next click starts a new
    // spline.
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kSplinePrompt);
    ExpectNoFeedbackLeft();
    // The second Undo brings back what the first one removed. The spline has the two clicked
    // points only; the cursor's position at (-1000, 500) was never part of it.
    Play({UndoStep()});
    ASSERT_EQ(OfKind(EK_SPLINE).size(), 1u);
    EXPECT_EQ(UserPoints(*OfKind(EK_SPLINE)[0], 2), (std::vector<float>{-3000, 0, -2000, 1000}));
}

TEST_F(CurveToolTest, AnUndoInTheMiddleOfAnArcDropsItAndTakesBackTheLastArc)
{
    Choose(kCurveTool, 1);
    // The first three clicks complete an arc. The fourth is the middle point of the next one,
    // which starts at (2000, 0), so the moves that follow show a rubber arc.
    Play(Clicks({0, 0, 1000, 1000, 2000, 0, 2500, 500}));
    Play({MoveStep(2800, 0), MoveStep(3000, 0)});
    ASSERT_TRUE(Tool().m_rubberArc);
    Play({UndoStep()});
    // Unlike a spline with two points, an arc without its end cannot be added. It is dropped, and
    // the same Undo goes on to remove the finished arc, which leaves none.
    EXPECT_EQ(OfKind(EK_ARC).size(), 0u);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kArcPrompt);
    ExpectNoFeedbackLeft();
    // After the Undo the tool is still in use: a new chain can be clicked without choosing it
    // again.
    Play(Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {RightClickStep()}));
    EXPECT_EQ(OfKind(EK_ARC).size(), 1u);
    ExpectNoFeedbackLeft();
}

TEST_F(CurveToolTest, AnUndoDuringADragLetsItGoOn)
{
    Choose(kCurveTool, 1);
    Play(Then(Clicks({0, 0, 1000, 1000, 2000, 0}), {RightClickStep()}));
    Choose(kCurveTool, 2);
    // The Undo comes between two moves of the same drag. It removes the older arc at once, while
    // the stroke neither loses the points before it nor gains one from it: the curve has the three
    // points pressed and dragged.
    Play({PressStep(-3000, 0), DragStep(-2900, 100), UndoStep(), DragStep(-2800, 100),
          ReleaseStep(-2800, 100)});
    EXPECT_EQ(OfKind(EK_ARC).size(), 0u);
    ASSERT_EQ(OfKind(EK_FREE_CURVE).size(), 1u);
    EXPECT_EQ(UserPoints(*OfKind(EK_FREE_CURVE)[0], 3),
              (std::vector<float>{-3000, 0, -2900, 100, -2800, 100}));
}

// A tool command ends the operation as the right click does: the spline
// clicked so far is added, a pending arc dropped.
TEST_F(CurveToolTest, AToolCommandEndsTheCurveAsTheRightClickDoes)
{
    Choose(kCurveTool, 0);
    // Two points are the least that make a spline, so this one is added when the command ends it;
    // the cursor's position is left out.
    Play({ClickStep(-3000, 0), ClickStep(-2000, 1000), MoveStep(-1000, 500)});
    Run(kCmdToolSelect);
    EXPECT_EQ(g_currentToolId, kToolSelect);
    EXPECT_EQ(OfKind(EK_SPLINE).size(), 1u);
    ExpectNoFeedbackLeft();

    Choose(kCurveTool, 1);
    // Start and middle are clicked but the end is not, so the command has nothing to add and only
    // clears the clicks and the feedback.
    Play({ClickStep(0, 0), ClickStep(1000, 1000), MoveStep(1500, 500)});
    Run(kCmdToolSelect);
    EXPECT_EQ(OfKind(EK_ARC).size(), 0u);
    EXPECT_EQ(g_clickCount, 0);
    ExpectNoFeedbackLeft();
}

// The snap marker follows the cursor in the spline and arc modes, over the
// preview, and the click takes its point.
TEST_F(CurveToolTest, TheMarkerShowsOverThePreviewAndTheClickTakesItsPoint)
{
    SetSnap(true);
    // Element values are world values, hence X and Y; the steps and UserPoints work in user
    // values.
    AddElement(EK_POINT, {X(1000), Y(500)});
    Choose(kCurveTool, 0);
    Play({ClickStep(0, 0), MoveStep(500, 500), MoveStep(990, 480)});
    // The cursor at (990, 480) is 10 mm and 20 mm off the point at (1000, 500), near enough for
    // the marker to show.
    EXPECT_EQ(g_snapMarkerKind, SK_POSITION);
    Play({ClickStep(990, 480), MoveStep(1500, 0), RightClickStep()});
    ASSERT_EQ(OfKind(EK_SPLINE).size(), 1u);
    // The second point is the marked (1000, 500), not the clicked (990, 480).
    EXPECT_EQ(UserPoints(*OfKind(EK_SPLINE)[0], 2), (std::vector<float>{0, 0, 1000, 500}));
    // The marker goes with the cursor rather than with the curve, so the cursor is moved off
    // before the screen is checked for leftovers.
    MoveAway();
    ExpectNoFeedbackLeft();
}

}  // namespace
