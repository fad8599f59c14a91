// The move tool driven through the view: the box by drag or by two clicks,
// Select All, base point and destination, the mirrors, right click, the
// refusals, and the feedback that shows what the operation takes.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "support/drawing_builder.h"
#include "support/list_snapshot.h"
#include "tools/editing/move_tool.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first argument of every Choose call here; the second argument is the tool's mode.
constexpr int kMoveKind = 9;

// Stands once a click has set the first corner, and stays after a box drawn by two clicks encloses
// nothing, so that only the second corner has to be given again.
constexpr char kBoxEndPrompt[] = "囲む終了位置を指示して下さい。";
// The prompt of mode 0 while no operation is under way. It comes back after a finished move and
// after a right click, so a row that expects it also checks that the tool is ready for the next
// box.
constexpr char kMoveBoxPrompt[] = "移動する図形要素をボックスで囲んでください。";

class MoveToolTest : public DraftingToolFixture {
protected:
    // Scale and angle are globals that outlive the tool, so both SetUp and TearDown put them at 1
    // and 0. Without that, a row with scale 2 and 90 degrees would distort the moves of the tests
    // after it.
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        g_moveScale = 1.0f;
        g_moveAngle = 0.0f;
    }
    void TearDown() override
    {
        g_moveScale = 1.0f;
        g_moveAngle = 0.0f;
        DraftingToolFixture::TearDown();
    }
    // Taken before and after an operation and compared record by record, snap points included, so
    // an undo that restored the elements but not their snap points would fail.
    std::vector<RecordSnapshot> Snapshot() { return SnapshotOf(Doc().m_entities, Doc().m_snapPoints); }
    // Keeps the order of the list. The tests mostly ask it for ES_HIGHLIGHTED, the state of what a
    // box or Select All has taken and the operation has not yet used or let go.
    std::vector<EntityRecord*> InState(std::int16_t state) const
    {
        std::vector<EntityRecord*> found;
        for (EntityRecord* e : Elements())
            if (e->state == state) found.push_back(e);
        return found;
    }
};

// One row of MoveRows. The elements in existing are added first, the steps are played, and
// expected[i] is then compared with the i-th element added, whose kind must be that of
// existing[i]. An empty expected says that the steps make nothing and the drawing stays as it was.
struct MoveRow {
    const char* name;
    // From 0 to 5: even modes move and odd ones copy; 0 and 1 shift, turn and scale, 2 and 3
    // mirror left to right, 4 and 5 top to bottom.
    int mode;
    // Decides how long a drag is on screen: at 0.1 a press at -1000 released at -910 covers 90 mm
    // but only 9 pixels, and so counts as a click.
    float pixelsPerMm;
    float scale;
    float angle;
    std::vector<Existing> existing;
    std::vector<Step> steps;
    std::vector<std::vector<float>> expected;  // user points of the elements added, in order
    std::string prompt;
    std::size_t beeps;
    // True for copies: the element count then grows by the number added, while a move leaves it
    // unchanged. Not read when expected is empty.
    bool originalsStay;
};

std::vector<Step> Concat(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const std::vector<Step>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}
// A box from (x0, y0) to (x1, y1) by a drag.
std::vector<Step> Drag(float x0, float y0, float x1, float y1)
{
    // The halfway step makes the cursor travel with the button down before it reaches the far
    // corner, and the release comes exactly where the last drag step ended.
    return {PressStep(x0, y0), DragStep((x0 + x1) / 2, (y0 + y1) / 2), DragStep(x1, y1), ReleaseStep(x1, y1)};
}

class MoveRows : public MoveToolTest, public ::testing::WithParamInterface<MoveRow> {};

// Plays one row, checks the new elements, prompt and beeps, and then goes through undo and redo.
// Rows that make nothing stop before the undo part.
TEST_P(MoveRows, MakesWhatTheRowSaysAndOneUndoGivesTheOldDrawingBack)
{
    const MoveRow& row = GetParam();
    Show(row.pixelsPerMm);
    g_moveScale = row.scale;
    g_moveAngle = row.angle;
    for (const Existing& e : row.existing) AddElement(e.kind, e.values, {}, 0);
    Choose(kMoveKind, row.mode);
    // Must follow the AddElement calls: Added() is then to give only what the steps made, not the
    // elements the row began with.
    MarkDrawing();
    const std::vector<RecordSnapshot> before = Snapshot();

    Play(row.steps);

    const std::vector<EntityRecord*> added = Added();
    // An assertion that ends the test, because the loop below indexes row.expected and
    // row.existing by the position in added.
    ASSERT_EQ(added.size(), row.expected.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i]->kind, row.existing[i].kind);
        // Values are stored as x, y pairs in drawing coordinates, so half their number is the
        // count of points. UserPoints gives them back in the coordinates the rows are written in.
        const std::vector<float> got = UserPoints(*added[i], added[i]->values.size() / 2);
        ASSERT_EQ(got.size(), row.expected[i].size());
        // The tolerance absorbs float rounding from the turn and from the shift between user and
        // drawing coordinates.
        for (std::size_t v = 0; v < got.size(); ++v) EXPECT_NEAR(got[v], row.expected[i][v], 0.01f) << v;
    }
    EXPECT_EQ(LastPrompt(), row.prompt);
    EXPECT_EQ(Beeps(), row.beeps);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(InState(ES_HIGHLIGHTED).empty());
    // An operation still waiting for its next click is ended by the right
    // button, which leaves nothing on screen.
    if (g_clickCount != 0) Play({RightClickStep()});
    MoveAway();
    ExpectNoFeedbackLeft();
    // With nothing made there is no step of this tool to undo, so the comparison with the old
    // drawing completes the row.
    if (added.empty()) {
        ExpectSameRecords(Snapshot(), before);
        return;
    }
    // A move takes away as many originals as it adds: two elements stay two. The copy row starts
    // with one element and ends with two.
    EXPECT_EQ(Elements().size(), before.size() + (row.originalsStay ? added.size() : 0));
    const std::vector<RecordSnapshot> after = Snapshot();
    // Undo works as a toggle: the first brings back the old drawing, the second the result again.
    // Both are compared in full, so a step that held only part of the operation would show up
    // here.
    Run(kCmdEditUndo);
    ExpectSameRecords(Snapshot(), before);
    Run(kCmdEditUndo);
    ExpectSameRecords(Snapshot(), after);
}

// The expected points follow from the clicks. In the scale and turn rows the point (10, 0) doubles
// to (20, 0) about the base (0, 0), a quarter turn takes it to (0, 20), and the destination (100,
// 0) shifts it to (100, 20). A mirror needs one click for its axis: about x = 1000 each x becomes
// 2000 - x, so 900 gives 1100 and 1200 gives 800; about y = 1000 the y of 1200 gives 800. The row
// names become the test names.
INSTANTIATE_TEST_SUITE_P(
    MoveTool, MoveRows,
    ::testing::Values(MoveRow{"APressAndReleaseUnderTenUnitsIsAClick",
                              0,
                              0.1f,
                              1,
                              0,
                              {UserPoint(0, 0)},
                              {PressStep(-1000, -1000), DragStep(-960, -1000), DragStep(-910, -1000),
                               ReleaseStep(-910, -1000)},
                              {},
                              kBoxEndPrompt,
                              0,
                              false},
                      MoveRow{"AnEmptyBoxBeepsAndKeepsItsPrompt",
                              0,
                              0.1f,
                              1,
                              0,
                              {UserPoint(0, 0)},
                              {ClickStep(-2000, -2000), ClickStep(-1000, -1000)},
                              {},
                              kBoxEndPrompt,
                              1,
                              false},
                      MoveRow{"AnEmptyBoxOfAMirrorAsksForTheBoxAgain",
                              2,
                              0.1f,
                              1,
                              0,
                              {UserPoint(0, 0)},
                              Drag(-2000, -2000, -1000, -1000),
                              {},
                              "水平反転 移動する図形要素をボックスで囲んでください。",
                              1,
                              false},
                      MoveRow{"AMoveByTwoClicksShiftsTheBox",
                              0,
                              0.1f,
                              1,
                              0,
                              {UserLine(0, 0, 500, 0), UserPoint(300, 300)},
                              {ClickStep(-100, -100), ClickStep(600, 400), ClickStep(0, -300),
                               ClickStep(1000, -300)},
                              {{1000, 0, 1500, 0}, {1300, 300}},
                              kMoveBoxPrompt,
                              0,
                              false},
                      MoveRow{"ScaleTwoAndAQuarterTurnAboutTheBase",
                              0,
                              2.0f,
                              2,
                              90,
                              {UserPoint(10, 0)},
                              Concat({Drag(-40, -40, 40, 40), {ClickStep(0, 0), ClickStep(100, 0)}}),
                              {{100, 20}},
                              kMoveBoxPrompt,
                              0,
                              false},
                      MoveRow{"ACopyKeepsTheOriginals",
                              1,
                              2.0f,
                              2,
                              90,
                              {UserPoint(10, 0)},
                              Concat({Drag(-40, -40, 40, 40), {ClickStep(0, 0), ClickStep(100, 0)}}),
                              {{100, 20}},
                              "複写する図形要素をボックスで囲んでください。",
                              0,
                              true},
                      MoveRow{"AMirrorLeftRightAboutXThousand",
                              2,
                              0.1f,
                              1,
                              0,
                              {UserLine(900, 0, 1100, 50), UserPoint(1200, 50)},
                              Concat({Drag(800, -100, 1300, 200), {ClickStep(1000, -500)}}),
                              {{1100, 0, 900, 50}, {800, 50}},
                              "水平反転 移動する図形要素をボックスで囲んでください。",
                              0,
                              false},
                      MoveRow{"AMirrorTopBottomCopyAboutYThousand",
                              5,
                              0.1f,
                              1,
                              0,
                              {UserPoint(5, 1200)},
                              Concat({Drag(-100, 1100, 100, 1300), {ClickStep(-500, 1000)}}),
                              {{5, 800}},
                              "垂直反転 複写する図形要素をボックスで囲んでください。",
                              0,
                              true},
                      MoveRow{"ARightClickAfterTheBasePointEndsTheMove",
                              0,
                              0.1f,
                              1,
                              0,
                              {UserPoint(0, 0)},
                              Concat({Drag(-100, -100, 100, 100), {ClickStep(0, -500), RightClickStep()}}),
                              {},
                              kMoveBoxPrompt,
                              0,
                              false}),
    [](const ::testing::TestParamInfo<MoveRow>& info) { return std::string(info.param.name); });

TEST_F(MoveToolTest, SelectAllLeavesTheModuleRecordEndlessLinesAndTheAreaTable)
{
    EntityRecord* endless = AddElement(EK_HORIZONTAL_LINE, {X(0), Y(500), X(100), Y(500)});
    EntityRecord* point = AddElement(EK_POINT, {X(0), Y(0)});
    const float table[] = {X(1000), Y(1000), X(4600), Y(1800), 400, 0};
    EntityRecord* areaTable = Doc().AddEntity({EK_AREA_TABLE, 0, 0, 0, 0, 0, 6}, 0, 2400.0f, table, 150.0f);
    ASSERT_NE(areaTable, nullptr);
    Doc().AddModuleRecordIfEmpty();
    Choose(kMoveKind, 0);
    // Marked after the line, point, table and module record are in, so that Added() below counts
    // only the moved point.
    MarkDrawing();

    Run(kCmdSelectAllKey);
    EXPECT_EQ(point->state, ES_HIGHLIGHTED);
    for (EntityRecord* e : Elements())
        if (e != point) {
            EXPECT_EQ(e->state, ES_NORMAL) << e->kind;
        }
    // Select All stands in for both corners of the box, so the count is already 2 and the next
    // click is the base point.
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(LastPrompt(), "移動基準位置(点)を指示して下さい。");

    // From base to destination is 1000 along x and nothing along y, which takes the point from (0,
    // 0) to (1000, 0).
    Play({ClickStep(-500, -500), ClickStep(500, -500)});
    const std::vector<EntityRecord*> added = Added();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(UserPoints(*added[0], 1), (std::vector<float>{1000, 0}));
    EXPECT_EQ(endless->values[0], X(0));
    EXPECT_EQ(areaTable->values[0], X(1000));
}

// Each refusal tells the user once and changes nothing: the selection goes
// back to normal.
TEST_F(MoveToolTest, ProtectionScaleZeroAndAMovePastTheDrawingAreaChangeNothing)
{
    // Beeps and messages are those of this case alone; the loop takes them as differences from the
    // running totals.
    struct Case {
        const char* name;
        std::int16_t protection;
        float scale;
        std::size_t beeps;
        std::vector<std::string> messages;
    };
    // Each refusal has its own signal: protection and the bounds give a message without a beep,
    // scale 0 a beep without a message. At scale 1e7 the line's end, 500 mm from the base in x,
    // would land about 5e9 mm away.
    const Case cases[] = {
        {"protected", kWriteProhibited, 1.0f, 0, {"この図面は、書きこみ禁止状態になっています。"}},
        {"scale 0", 0, 0.0f, 1, {}},
        {"past the bounds", 0, 1e7f, 0, {kOutsideDrawingAreaMessage}},
    };
    AddElement(EK_LINE, {X(0), Y(0), X(500), Y(0)}, {10, 20, 11, 22});
    AddElement(EK_POINT, {X(200), Y(200)});
    Choose(kMoveKind, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t beeps = Beeps();
        const std::size_t messages = Messages().size();
        const std::vector<RecordSnapshot> before = Snapshot();
        // Set only while the steps play and lifted before the checks, so that the next case does
        // not start on a protected drawing.
        Doc().m_protection = c.protection;
        g_moveScale = c.scale;
        Play(Concat({Drag(-100, -100, 600, 300), {ClickStep(0, -500), ClickStep(1000, -500)}}));
        Doc().m_protection = 0;
        EXPECT_EQ(Beeps() - beeps, c.beeps);
        // Held in a variable so that both iterators below come from the same vector; only the
        // messages past the earlier count belong to this case.
        const std::vector<std::string> all = Messages();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(messages), all.end()), c.messages);
        ExpectSameRecords(Snapshot(), before);
        // The tool is back at the start and waits for a new box, although all clicks of the
        // operation were given.
        EXPECT_EQ(g_clickCount, 0);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

TEST_F(MoveToolTest, TheBoxAndTheAxisShownAreThoseTheOperationTakes)
{
    SetSnap(true);
    AddElement(EK_LINE, {X(0), Y(0), X(500), Y(0)}, {10, 20, 11, 22});
    EntityRecord* point = AddElement(EK_POINT, {X(1000), Y(300)});
    // Mode 3 mirrors left to right and keeps the originals, so the line and the point can still be
    // read after the operation.
    Choose(kMoveKind, 3);
    MarkDrawing();
    auto& tool = Current<CMoveTool>();
    Play({PressStep(-100, -200), DragStep(300, 100), DragStep(610, 190)});
    // The box on screen runs from the press to the cursor.
    EXPECT_EQ(g_rubberBandShown, 1);
    // Copied before the release, while these members still hold the box on screen; the corners the
    // operation keeps are compared with them afterwards.
    const IntPoint shownFrom = tool.m_anchor, shownTo = tool.m_current;
    Play({ReleaseStep(610, 190)});
    // The corners are kept in drawing coordinates and the feedback in whole logical units, so the
    // comparison is made after conversion to the latter.
    EXPECT_EQ(View().WorldToLogical(tool.m_x[0], tool.m_y[0]), shownFrom);
    EXPECT_EQ(View().WorldToLogical(tool.m_x[1], tool.m_y[1]), shownTo);
    // The box reaches x = 610 and so holds the line from 0 to 500, but not the point at x = 1000.
    EXPECT_EQ(InState(ES_HIGHLIGHTED).size(), 1u);

    // Near the point the marker comes, and the axis stands where the click
    // puts the base: at the point, not at the cursor.
    Play({MoveStep(1010, 330), MoveStep(1020, 330)});
    ASSERT_NE(g_snapMarkerKind, 0);
    EXPECT_EQ(tool.m_point2, View().WorldToLogical(point->values[0], point->values[1]));
    const IntPoint axis = tool.m_point2;
    Play({ClickStep(1020, 330)});
    EXPECT_FLOAT_EQ(tool.m_x[2], point->values[0]);
    EXPECT_EQ(View().WorldToLogical(tool.m_x[2], tool.m_y[2]).x, axis.x);
    // Mirrored about the point's x: the line lands at 1500 to 2000.
    const std::vector<EntityRecord*> added = Added();
    ASSERT_EQ(added.size(), 1u);
    // Each x becomes 2000 - x and the vertices keep their order, so the end that was at 0 comes
    // first, at 2000.
    EXPECT_EQ(UserPoints(*added[0], 2), (std::vector<float>{2000, 0, 1500, 0}));
    MoveAway();
    ExpectNoFeedbackLeft();
}

// The view takes the release of the click that places the area table: its
// press starts no box.
TEST_F(MoveToolTest, TheClickThatPlacesTheAreaTableStartsNoBox)
{
    Choose(kMoveKind, 0);
    Run(kCmdAreaTable);
    // The two moves after the click would stretch a box if its press had begun one; the click
    // count and the feedback check show that none did.
    Play({ClickStep(0, 0), MoveStep(1000, 1000), MoveStep(1500, 1000)});
    EXPECT_EQ(OfKind(EK_AREA_TABLE).size(), 1u);
    EXPECT_EQ(g_clickCount, 0);
    ExpectNoFeedbackLeft();
}

TEST_F(MoveToolTest, TabFocusesTheMoveBoxInMoveAndCopyOnly)
{
    Choose(kMoveKind, 1);
    Play({TabStep()});
    // A running count: it is still 1 after the Tab in mode 2 below, which shows that a mirror
    // ignores the key.
    EXPECT_EQ(boxFocuses_, 1);
    EXPECT_EQ(boxShown_, 10);
    Choose(kMoveKind, 2);
    Play({TabStep()});
    EXPECT_EQ(boxFocuses_, 1);
}

// Edit > Undo in the middle of an operation ends it first: nothing stays
// selected or shown, and the clicks that follow start afresh.
TEST_F(MoveToolTest, UndoInTheMiddleEndsTheOperation)
{
    AddElement(EK_POINT, {X(0), Y(0)});
    AddElement(EK_POINT, {X(200), Y(0)});
    Choose(kMoveKind, 0);
    // The undo comes after the box and the base point, while the destination is still awaited and
    // both points are highlighted.
    Play(Concat({Drag(-100, -100, 300, 100), {ClickStep(0, -500), UndoStep()}}));
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_TRUE(InState(ES_HIGHLIGHTED).empty());
    MoveAway();
    ExpectNoFeedbackLeft();
    // Taken as the first corner of a new box, not as the destination of the operation that was
    // ended: the count is 1 and the prompt asks for the box's end.
    Play({ClickStep(1000, 1000)});
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_EQ(LastPrompt(), kBoxEndPrompt);
    Play({RightClickStep()});
    MoveAway();
    ExpectNoFeedbackLeft();
}

// Every kind the drawing holds, each alone in its own box, and each of the
// tool's operations that would take it past the drawing area (a move or
// copy 120 km away, a mirror in an axis 60 km away, a half turn about a
// centre 60 km away, a scale of a million): each is refused with the one
// message and changes nothing; the selection goes back to normal, the
// previous undo step stays whole and nothing is left on screen. The line
// is the kind the drawing always refused.
TEST_F(MoveToolTest, EveryKindTakenPastTheDrawingAreaIsRefusedWithOneMessage)
{
    // Small enough for the whole row of squares, from -11000 to 10000 mm, to take 840 pixels,
    // while each selection box is still 64 pixels wide and so counts as a drag.
    Show(0.04f);
    // Writes straight into the document's list, which is why the snap points are rebuilt and the
    // view redrawn once all kinds are in.
    DrawingBuilder draw(Doc().m_entities);
    // The kind's element within the 1000 mm square from the user point (x, y).
    const auto kinds = std::to_array<std::pair<const char*, std::function<void(float, float)>>>({
        {"point", [&](float x, float y) { draw.Point(X(x + 500), Y(y + 500)); }},
        {"spline",
         [&](float x, float y) {
             draw.Points(EK_SPLINE, {{X(x), Y(y)}, {X(x + 500), Y(y + 1000)}, {X(x + 1000), Y(y)}});
         }},
        {"circle", [&](float x, float y) { draw.Circle(X(x + 500), Y(y + 500), 500); }},
        {"arc", [&](float x, float y) { draw.Arc(X(x + 500), Y(y + 500), 500, 0, 180); }},
        {"text", [&](float x, float y) { draw.Text(X(x), Y(y), 300, 300, 0, "AB"); }},
        {"leader text",
         [&](float x, float y) {
             draw.LeaderText(X(x), Y(y), 200, 200, 0, "L", {X(x + 500), Y(y + 800)}, {X(x + 1000), Y(y + 800)});
         }},
        {"solid fill",
         [&](float x, float y) {
             // The four corners are given once each; the polygon below instead repeats its first
             // vertex at the end to close its ring.
             draw.Fill({VertexFigure(X(x), Y(y)), VertexFigure(X(x + 1000), Y(y)),
                        VertexFigure(X(x + 1000), Y(y + 1000)), VertexFigure(X(x), Y(y + 1000))});
         }},
        {"hatching",
         [&](float x, float y) {
             draw.Hatch({VertexFigure(X(x), Y(y)), VertexFigure(X(x + 1000), Y(y)),
                         VertexFigure(X(x + 1000), Y(y + 1000)), VertexFigure(X(x), Y(y + 1000))},
                        X(x), Y(y), X(x + 1000), Y(y + 1000));
         }},
        {"polygon",
         [&](float x, float y) {
             draw.Points(EK_POLYGON, {{X(x), Y(y)},
                                      {X(x + 1000), Y(y)},
                                      {X(x + 1000), Y(y + 1000)},
                                      {X(x), Y(y + 1000)},
                                      {X(x), Y(y)}});
         }},
        {"free curve",
         [&](float x, float y) {
             draw.Points(EK_FREE_CURVE, {{X(x), Y(y)}, {X(x + 500), Y(y + 1000)}, {X(x + 1000), Y(y)}});
         }},
        {"line", [&](float x, float y) { draw.Line(X(x), Y(y), X(x + 1000), Y(y + 1000)); }},
    });
    // The kind i in the square from (-11000 + 2000 i, -500).
    const auto corner = [](std::size_t i) { return std::pair{-11000.0f + 2000.0f * float(i), -500.0f}; };
    // All kinds are drawn once and serve every operation, which works only because each operation
    // is refused and leaves them in place. Squares start 2000 mm apart and boxes reach 300 mm
    // beyond them, so a box ends 400 mm before the next one begins and holds a single kind.
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i].second(corner(i).first, corner(i).second);
    Doc().RebuildSnapPoints();
    View().FullRedraw();

    constexpr float kFar = 1.2e8f;      // past the area's right edge
    constexpr float kHalfFar = 6.0e7f;  // within it, twice as far lies past it
    struct Operation {
        const char* name;
        int mode;
        float scale;
        float angle;
        // The clicks after the box, given the base near the square.
        std::function<std::vector<Step>(float baseX, float baseY)> clicks;
    };
    // Each one passes the limit in its own way. The mirror and the half turn take an x near 0 to 2
    // * 6e7 - 0 = 1.2e8, although the clicked point itself lies within the area. The half turn
    // uses the same point as base and destination, so that only the turn moves the element. For
    // the scale the base lies 250 mm left of and below the square, so even its nearest corner
    // would go 2.5e8 mm away.
    const Operation operations[] = {
        {"move far", CMoveTool::kMove, 1, 0,
         [](float x, float y) {
             return std::vector<Step>{ClickStep(x, y), ClickStep(x + kFar, y)};
         }},
        {"copy far", CMoveTool::kCopy, 1, 0,
         [](float x, float y) {
             return std::vector<Step>{ClickStep(x, y), ClickStep(x + kFar, y)};
         }},
        {"mirror in a far axis", CMoveTool::kMirrorLeftRightMove, 1, 0,
         [](float, float y) { return std::vector<Step>{ClickStep(kHalfFar, y)}; }},
        {"half turn about a far centre", CMoveTool::kMove, 1, 180,
         [](float, float) {
             return std::vector<Step>{ClickStep(kHalfFar, 0), ClickStep(kHalfFar, 0)};
         }},
        {"scale a million times", CMoveTool::kMove, 1e6f, 0,
         [](float x, float y) {
             return std::vector<Step>{ClickStep(x, y), ClickStep(x, y)};
         }},
    };
    for (const Operation& operation : operations) {
        Choose(kMoveKind, operation.mode);
        // Set again for every operation, since the globals keep the values of the one before: a
        // scale of a million left over would have the other cases refused for the wrong reason.
        g_moveScale = operation.scale;
        g_moveAngle = operation.angle;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            SCOPED_TRACE(std::string(operation.name) + ", " + kinds[i].first);
            const auto [x, y] = corner(i);
            const std::vector<RecordSnapshot> before = Snapshot();
            const std::size_t messages = Messages().size();
            // Together with the start record below, this shows that a refused operation neither
            // opens a new undo step nor replaces the previous one.
            const int undoState = Doc().m_entities.undoState();
            const EntityRecord* operationStart = Doc().m_entities.operationStart();
            // The box has a margin of 300 mm around the square, and the base point handed to the
            // operation is 250 mm outside the square's lower left corner.
            Play(Concat({Drag(x - 300, y - 300, x + 1300, y + 1300), operation.clicks(x - 250, y - 250)}));
            const std::vector<std::string> all = Messages();
            // Compared as a whole list, so a second message for the same refusal fails as surely
            // as a missing one.
            EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(messages), all.end()),
                      std::vector<std::string>{kOutsideDrawingAreaMessage});
            ExpectSameRecords(Snapshot(), before);
            EXPECT_EQ(Doc().m_entities.undoState(), undoState);
            EXPECT_EQ(Doc().m_entities.operationStart(), operationStart);
            EXPECT_EQ(g_clickCount, 0);
            MoveAway();
            ExpectNoFeedbackLeft();
        }
    }
    // Counted over all operations and kinds together: these refusals speak through the message
    // alone.
    EXPECT_EQ(Beeps(), 0u);
}

}  // namespace
