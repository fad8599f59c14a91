// The polygon tool as the user works it through the view: one table row per
// case of its three modes (the drawing there is, the settings of the boxes,
// the steps, numbers typed through the right button's menu, and what comes of
// them); one Undo takes back the figure and a second brings it back, and
// nothing is left on screen once the operation is over. Then the feedback
// that ends where the figure will, the cancels, and an Undo in the middle of
// a figure.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "resources/main_menu.h"
#include "tools/drafting/poly_tool.h"
#include "tools/framework/drafting_steps.h"
#include "view/state/tool_ids.h"

#include <QContextMenuEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The colour and the pen code below go into every polygon that Polygon() expects. SetUp() picks
// the same pen and colour through ChoosePen(3, 2) and TakePenColour(), so a change here needs the
// matching change there.
constexpr COLORREF kPenColour = 0x00336699;
constexpr std::int16_t kPenCode = 23;  // pen 3 in line style 2
constexpr int kPolygonTool = 4;

// The next three prompts are what each mode shows while it waits for its first click, so a row
// whose figure is finished, refused or dropped ends on one of them. The four after them belong to
// the middle of a figure.
constexpr char kBoxPrompt[] = "矩形を作図します。開始位置を指示して下さい。";
constexpr char kParallelogramPrompt[] = "平行四辺形を作図します。基準線 始端を指示して下さい。";
constexpr char kPolygonPrompt[] = "多角形を作図します。中心点を指示して下さい。";
constexpr char kEndPointPrompt[] = "終了位置を指示して下さい。";
constexpr char kBaseEndPrompt[] = "基準線 終端を指示して下さい。";
constexpr char kRadiusPrompt[] = "半径終端を指示して下さい。／右ボタンクリックで数値入力";
constexpr char kDirectionPrompt[] = "マウスにて作図方向を指示して下さい。／右ボタンで角度入力";
// Expected when the document is write-prohibited. The password text below goes with
// kPasswordProtected. In both cases the steps run to their end, nothing is added and no beep is
// expected.
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kPasswordMessage[] = "この図面は、パスワードによって保護されています。";

// The subkind tells how a polygon came about, and the split is not simply mouse against box: a
// regular polygon is kShaped even when its centre, radius and direction are all clicked.
constexpr std::int16_t kDrawn = 0;   // mouse rectangles and parallelograms
constexpr std::int16_t kShaped = 1;  // box rectangles and regular polygons

// A polygon the tool adds, from the x, y pairs of its ring in user points.
ExpectedElement Polygon(std::int16_t subkind, std::vector<float> ring)
{
    // Even slots hold x and odd slots y, so the index alone decides the conversion. The ring was
    // passed by value, so the caller's user points stay as they were.
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i % 2 == 0 ? X(ring[i]) : Y(ring[i]);
    // The ring must already be closed, its first point repeated at the end: a rectangle has 5
    // points and 10 values. Each row writes that last pair out, and Regular() adds it itself.
    return {EK_POLYGON, ring, {}, kPenCode, kPenColour, 0, 0, subkind};
}
// The regular polygon of `count` vertices about the user point (x, y).
ExpectedElement Regular(float x, float y, float radius, float startDegrees, int count)
{
    std::vector<float> ring;
    // Runs one past the last vertex to close the ring, and j % count gives that extra point the
    // very angle of the first, so the two are equal to the bit. With count 4 and a start of 0 the
    // angles are 0, 90, 180, 270, 0.
    for (int j = 0; j <= count; ++j) {
        const double a = (startDegrees + double(j % count) * 360.0 / count) * std::numbers::pi / 180.0;
        ring.push_back(x + float(radius * std::cos(a)));
        ring.push_back(y + float(radius * std::sin(a)));
    }
    // Still in user points here; Polygon() converts them, so converting in the loop as well would
    // do it twice.
    return Polygon(kShaped, ring);
}

// One thing the user does: a step of the fixture, or a step through the right
// button's numeric-input menu.
struct PolyStep {
    // User steps go straight to the fixture's own Play(). The other three first open the right
    // button's menu, and then either run its cancel or answer the numeric dialog.
    enum class Kind { User, Typed, TypingCancelled, MenuCancel };
    // Left implicit on purpose of the tables: a row can then mix ClickStep() and Typed() in one
    // braced list.
    PolyStep(Step s) : step(s) {}
    PolyStep(Kind k, float n = 0.0f) : kind(k), number(n) {}
    Kind kind = Kind::User;
    Step step;
    // Read for Typed only; the other kinds leave it at 0, which is not the same as typing 0.
    float number = 0.0f;
};
// "数値入力..." with the number typed and OK.
PolyStep Typed(float number)
{
    return {PolyStep::Kind::Typed, number};
}
// "数値入力..." and the dialog's cancel.
PolyStep TypingCancelled()
{
    return {PolyStep::Kind::TypingCancelled};
}
// The menu's "キャンセル".
PolyStep MenuCancel()
{
    return {PolyStep::Kind::MenuCancel};
}

// What a row sets before its steps. The defaults draw by mouse in an unprotected document. Rows
// name only the fields they change, and designated initialisers must follow the order of
// declaration, so moving a field breaks the rows that name it together with another.
struct Settings {
    bool byMouse = true;
    // With the default height this gives the centred box its ring from -500 to 500 across and from
    // -250 to 250 up.
    float width = 1000.0f;
    float height = 500.0f;
    // In degrees. It turns a box rectangle about its reference point, and a box polygon from a
    // first vertex straight up: -30 puts that vertex at 90 - 30 = 60 degrees, which is the start
    // BoxPolygonTurned expects.
    float angle = 0.0f;
    // 0 puts the click at the centre of the box and 1 at its lower left corner. With 1 and an
    // angle of 90, the 1000 by 500 box runs up from the click and to its left: (0, 0), (-500, 0),
    // (-500, 1000), (0, 1000).
    std::int16_t refPoint = 0;
    std::int16_t vertexCount = 3;
    float radius = 100.0f;
    std::int16_t protection = kNotProtected;
};

// One case of the table. The rows fill the fields by position, so a new field belongs at the end
// with a default; put in earlier, it would shift the values of the rows.
struct PolyRow {
    // Also the name of the test, so it must be unique among the rows and keep to letters and
    // digits.
    std::string name;
    int mode;
    Settings settings;
    std::vector<PolyStep> steps;
    // Just what the steps add, without the line that was there before them. Empty means that the
    // drawing must gain nothing.
    std::vector<ExpectedElement> added;
    std::string prompt;
    // Counted apart from the messages: a figure without extent beeps, a protected drawing gives a
    // message, and a box below the least size gives neither.
    std::size_t beeps = 0;
    std::vector<std::string> messages = {};
    // The steps end in the middle of a figure, whose feedback stays.
    bool midOperation = false;
    // A line in the drawing before the steps, in user points.
    std::vector<float> line = {};
};

// Found by GoogleTest through the argument's type, so that a failing test prints the name of its
// row instead of the raw bytes of the struct.
void PrintTo(const PolyRow& row, std::ostream* out)
{
    *out << row.name;
}

// Rectangle rings start at the lower left corner and go up, across and down, whichever corners
// were clicked. Parallelogram rings go start, third point, opposite corner, base end, where the
// opposite corner is third + end - start: for a base from (300, 400) to (0, 0) and a third point
// (1000, 0) it is (700, -400).
const std::vector<PolyRow>& Rows()
{
    // Copied into the table when the static below is first built. That happens while the tests are
    // being registered, before a SetUp() has run, so a row must not depend on the state of a
    // running test.
    const Settings box{.byMouse = false};
    static const std::vector<PolyRow> rows = {
        // --- Mode 0, rectangles.
        {"RectangleByTwoCorners",
         0,
         {},
         {ClickStep(0, 0), MoveStep(600, -300), ClickStep(1200, -600)},
         {Polygon(kDrawn, {0, -600, 0, 0, 1200, 0, 1200, -600, 0, -600})},
         kBoxPrompt},
        {"RectangleFromTheMarkedEnd",
         0,
         {},
         {ClickStep(-1970, -970), ClickStep(0, 0)},
         {Polygon(kDrawn, {-2000, -1000, -2000, 0, 0, 0, 0, -1000, -2000, -1000})},
         kBoxPrompt,
         0,
         {},
         false,
         {-2000, -1000, -1000, -1000}},
        {"ARectangleOfWidth0Beeps",
         0,
         {},
         {ClickStep(500, 0), MoveStep(500, 400), ClickStep(500, 800)},
         {},
         kBoxPrompt,
         1},
        {"ARectangleOnItsFirstCornerBeeps", 0, {}, {ClickStep(0, 0), ClickStep(0, 0)}, {}, kBoxPrompt, 1},
        {"AFirstCornerWaitsForTheSecond",
         0,
         {},
         {ClickStep(0, 0), MoveStep(500, 300)},
         {},
         kEndPointPrompt,
         0,
         {},
         true},
        {"ARightClickDropsTheRectangle",
         0,
         {},
         {ClickStep(0, 0), MoveStep(500, 300), RightClickStep(), ClickStep(100, 100), ClickStep(300, 200)},
         {Polygon(kDrawn, {100, 100, 100, 200, 300, 200, 300, 100, 100, 100})},
         kBoxPrompt},
        {"ProtectedRectangle",
         0,
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), MoveStep(500, 300), ClickStep(1200, 600)},
         {},
         kBoxPrompt,
         0,
         {kWriteProhibitedMessage}},
        {"BoxRectangleCentred",
         0,
         box,
         {ClickStep(0, 0)},
         {Polygon(kShaped, {-500, -250, -500, 250, 500, 250, 500, -250, -500, -250})},
         kBoxPrompt},
        {"BoxRectangleOnItsLowerLeftCornerAt90",
         0,
         {.byMouse = false, .angle = 90.0f, .refPoint = 1},
         {ClickStep(0, 0)},
         {Polygon(kShaped, {0, 0, -500, 0, -500, 1000, 0, 1000, 0, 0})},
         kBoxPrompt},
        {"ABoxBelowTheLeastSizeMakesNothingSilently",
         0,
         {.byMouse = false, .height = 0.005f},
         {ClickStep(0, 0)},
         {},
         kBoxPrompt},
        {"ABoxTurnedPastTheDrawingAreaIsRefusedWithTheMessage",
         0,
         {.byMouse = false, .width = 3e38f, .height = 3e38f, .angle = 45.0f, .refPoint = 1},
         {ClickStep(0, 0)},
         {},
         kBoxPrompt,
         0,
         {kOutsideDrawingAreaMessage}},
        {"ProtectedBoxRectangle",
         0,
         {.byMouse = false, .protection = kPasswordProtected},
         {ClickStep(0, 0)},
         {},
         kBoxPrompt,
         0,
         {kPasswordMessage}},

        // --- Mode 1, parallelograms.
        {"ParallelogramOnAHorizontalBase",
         1,
         {},
         {ClickStep(0, 0), MoveStep(500, 0), ClickStep(1000, 0), MoveStep(100, 200), ClickStep(200, 300)},
         {Polygon(kDrawn, {0, 0, 200, 300, 1200, 300, 1000, 0, 0, 0})},
         kParallelogramPrompt},
        {"ParallelogramOnASlopingBaseDrawnBack",
         1,
         {},
         {ClickStep(300, 400), ClickStep(0, 0), ClickStep(1000, 0)},
         {Polygon(kDrawn, {300, 400, 1000, 0, 700, -400, 0, 0, 300, 400})},
         kParallelogramPrompt},
        {"ABaseOnItsStartBeepsAndWaits",
         1,
         {},
         {ClickStep(0, 0), MoveStep(300, 0), ClickStep(0, 0)},
         {},
         kBaseEndPrompt,
         1,
         {},
         true},
        {"AfterTheBeepTheBaseGetsItsEnd",
         1,
         {},
         {ClickStep(0, 0), ClickStep(0, 0), MoveStep(500, 0), ClickStep(1000, 0), ClickStep(200, 300)},
         {Polygon(kDrawn, {0, 0, 200, 300, 1200, 300, 1000, 0, 0, 0})},
         kParallelogramPrompt,
         1},
        {"AThirdPointOnTheBaseLineBeepsAndWaits",
         1,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(1400, 100), ClickStep(1500, 0)},
         {},
         kEndPointPrompt,
         1,
         {},
         true},
        {"AfterTheBeepAThirdPointOffTheLineMakesIt",
         1,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(1400, 100), ClickStep(1500, 0), MoveStep(200, 200),
          ClickStep(200, 300)},
         {Polygon(kDrawn, {0, 0, 200, 300, 1200, 300, 1000, 0, 0, 0})},
         kParallelogramPrompt,
         1},
        {"ARightClickDropsTheParallelogram",
         1,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(200, 300), RightClickStep()},
         {},
         kParallelogramPrompt},
        {"ARightClickDropsTheBase",
         1,
         {},
         {ClickStep(0, 0), MoveStep(200, 300), RightClickStep()},
         {},
         kParallelogramPrompt},
        {"ProtectedParallelogram",
         1,
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(200, 300), ClickStep(200, 300)},
         {},
         kParallelogramPrompt,
         0,
         {kWriteProhibitedMessage}},

        // --- Mode 2, regular polygons.
        {"BoxPolygonOf4",
         2,
         {.byMouse = false, .vertexCount = 4},
         {ClickStep(0, 0)},
         {Polygon(kShaped, {0, 100, -100, 0, 0, -100, 100, 0, 0, 100})},
         kPolygonPrompt},
        {"BoxPolygonTurned",
         2,
         {.byMouse = false, .angle = -30.0f, .vertexCount = 6, .radius = 1000.0f},
         {ClickStep(500, 0)},
         {Regular(500, 0, 1000, 60, 6)},
         kPolygonPrompt},
        {"ABoxPolygonBelowTheLeastRadiusMakesNothingSilently",
         2,
         {.byMouse = false, .radius = 0.009f},
         {ClickStep(0, 0)},
         {},
         kPolygonPrompt},
        {"PolygonByCentreRadiusAndDirection",
         2,
         {.vertexCount = 6},
         {ClickStep(0, 0), MoveStep(500, 0), ClickStep(1000, 0), MoveStep(0, 200), ClickStep(0, 500)},
         {Regular(0, 0, 1000, 90, 6)},
         kPolygonPrompt},
        {"TypedRadius500AndAngle30",
         2,
         {},
         {ClickStep(0, 0), MoveStep(300, 300), Typed(500), MoveStep(-300, 300), Typed(30)},
         {Regular(0, 0, 500, 30, 3)},
         kPolygonPrompt},
        {"ATypedNegativeRadiusLiesLeftOfTheCentre",
         2,
         {.vertexCount = 4},
         {ClickStep(0, 0), Typed(-500), MoveStep(0, -300), ClickStep(0, -600)},
         {Regular(0, 0, 500, 270, 4)},
         kPolygonPrompt},
        {"ARadiusPointOnTheCentreBeepsAndWaits",
         2,
         {},
         {ClickStep(0, 0), MoveStep(300, 0), ClickStep(0, 0)},
         {},
         kRadiusPrompt,
         1,
         {},
         true},
        {"ATypedRadiusOf0BeepsAndWaits",
         2,
         {},
         {ClickStep(0, 0), MoveStep(300, 0), Typed(0)},
         {},
         kRadiusPrompt,
         1,
         {},
         true},
        {"AfterTheBeepTheRadiusPointIsTaken",
         2,
         {.vertexCount = 5},
         {ClickStep(0, 0), MoveStep(300, 0), ClickStep(0, 0), MoveStep(700, 0), ClickStep(1000, 0),
          MoveStep(0, 100), ClickStep(-800, 0)},
         {Regular(0, 0, 1000, 180, 5)},
         kPolygonPrompt,
         1},
        {"ARightClickOpensTheMenuOnly",
         2,
         {},
         {ClickStep(0, 0), MoveStep(300, 0), RightClickStep()},
         {},
         kRadiusPrompt,
         0,
         {},
         true},
        {"TheMenusCancelDropsTheCentre",
         2,
         {},
         {ClickStep(0, 0), MoveStep(300, 0), MoveStep(400, 100), MenuCancel()},
         {},
         kPolygonPrompt},
        {"TheDialogsCancelDropsThePolygon",
         2,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(0, 200), MoveStep(100, 300), TypingCancelled()},
         {},
         kPolygonPrompt},
        {"ProtectedPolygon",
         2,
         {.protection = kPasswordProtected},
         {ClickStep(0, 0), Typed(500), Typed(30)},
         {},
         kPolygonPrompt,
         0,
         {kPasswordMessage}},
    };
    return rows;
}

// Adds to the drafting fixture the numeric menu and its dialog, both answered by hooks instead of
// windows, and the comparison of the feedback on screen with the polygon that is added afterwards.
class PolyToolTest : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        // Comes first, since the pen, the view and its hooks below are used on what the base class
        // has set up.
        DraftingToolFixture::SetUp();
        ChoosePen(3, 2);
        GeneralToolPicking::TakePenColour(kPenColour);
        // Notes which menu the view offers instead of opening it. Tests compare the address with
        // &kNumericMenu, so it is the menu object itself that counts, not its contents.
        View().Neighbours().showContextMenu = [this](const MenuPopup& menu, IntPoint) { menu_ = &menu; };
    }
    CPolyTool& Tool() { return Current<CPolyTool>(); }

    // Writes the tool's global settings and the protection of the document. All fields are
    // written, so a row does not inherit a value from the test before it.
    void Apply(const Settings& s)
    {
        g_shapeByMouse = s.byMouse ? 1 : 0;
        g_boxWidth = s.width;
        g_boxHeight = s.height;
        g_shapeAngle = s.angle;
        g_boxRefPoint = s.refPoint;
        g_polyVertexCount = s.vertexCount;
        g_polyRadius = s.radius;
        Doc().m_protection = s.protection;
    }
    // The right button, and the menu the view offers for it.
    const MenuPopup* RightClickForMenu()
    {
        // Cleared first, so that a right click that offers no menu returns null and not the menu
        // of an earlier one.
        menu_ = nullptr;
        RightClick();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                View().viewport()->mapToGlobal(QPoint(5, 5)));
        // The context menu event is sent by hand after the click. sendEvent() returns only when
        // the view has handled it, so menu_ is settled by the next line.
        QCoreApplication::sendEvent(View().viewport(), &event);
        return menu_;
    }
    // Plays the steps in order, turning each menu step into the right click, the command and,
    // where there is one, the dialog's answer. The steps depend on the state of the tool: a menu
    // step where the numeric menu is not offered fails.
    void Play(const std::vector<PolyStep>& steps)
    {
        for (const PolyStep& s : steps) {
            if (s.kind == PolyStep::Kind::User) {
                // Qualified, to hand the single step to the base class rather than to this
                // function again.
                DraftingToolFixture::Play({s.step});
                continue;
            }
            // A failed ASSERT leaves this function only, so the remaining steps are skipped while
            // the calling test goes on to its own checks.
            ASSERT_EQ(RightClickForMenu(), &kNumericMenu);
            if (s.kind == PolyStep::Kind::MenuCancel) {
                Run(kCmdNumericCancel);
                continue;
            }
            // An empty optional stands for the dialog's cancel. Typed(0) still carries a value,
            // which is how a typed radius of 0 can beep while a cancel drops the figure.
            const std::optional<float> number =
                s.kind == PolyStep::Kind::Typed ? std::optional<float>(s.number) : std::nullopt;
            // Must be in place before the command runs, as the command asks for the number. The
            // number is captured by value because the hook stays in the view after this turn of
            // the loop.
            View().Dialogs().numericInput = [this, number](std::int16_t kind) {
                labelKinds_.push_back(kind);
                return number;
            };
            Run(kCmdNumericInput);
        }
    }
    using DraftingToolFixture::Play;

    // The ring of the polygon in logical units.
    std::vector<IntPoint> LogicalRing(const EntityRecord& polygon)
    {
        std::vector<IntPoint> ring;
        // The test on i + 1 keeps to whole pairs and gives an empty ring for an empty polygon. The
        // closing point is kept, so 16 values give 8 points, the last equal to the first.
        for (std::size_t i = 0; i + 1 < polygon.values.size(); i += 2)
            ring.push_back(View().WorldToLogical(polygon.values[i], polygon.values[i + 1]));
        return ring;
    }
    // Allows one unit on each axis, because the polygon holds floats that are rounded back to
    // whole logical units here, while the points compared with them are whole already.
    static void ExpectNear(IntPoint got, IntPoint expected)
    {
        EXPECT_LE(std::abs(got.x - expected.x), 1) << got.x << " for " << expected.x;
        EXPECT_LE(std::abs(got.y - expected.y), 1) << got.y << " for " << expected.y;
    }
    // Segments between window points.
    struct Segment {
        IntPoint a, b;
    };
    static double DistanceTo(double x, double y, const Segment& s)
    {
        const double dx = s.b.x - s.a.x;
        const double dy = s.b.y - s.a.y;
        const double length2 = dx * dx + dy * dy;
        // The projection of the point on the line, held to the segment so that beyond an end the
        // distance is to that end. For (0, 0) to (10, 0) and the point (13, 4), t is 1.3, held to
        // 1, and the distance is 5. A segment of no length counts as a point, which avoids
        // dividing by zero.
        const double t =
            length2 == 0.0 ? 0.0 : std::clamp(((x - s.a.x) * dx + (y - s.a.y) * dy) / length2, 0.0, 1.0);
        return std::hypot(x - (s.a.x + t * dx), y - (s.a.y + t * dy));
    }
    std::vector<Segment> EdgesOf(const EntityRecord& polygon)
    {
        std::vector<Segment> edges;
        const std::vector<IntPoint> ring = LogicalRing(polygon);
        // The ring is closed, so neighbouring pairs already include the closing edge: 8 points
        // give the 7 edges of a heptagon.
        for (std::size_t i = 0; i + 1 < ring.size(); ++i)
            edges.push_back({View().LogicalToDevice(ring[i]), View().LogicalToDevice(ring[i + 1])});
        return edges;
    }
    // The cross marker's arms at a logical point.
    std::vector<Segment> CrossAt(IntPoint logical)
    {
        const IntPoint d = View().LogicalToDevice(logical);
        // The arms reach 4 pixels to one side and 5 to the other. About (100, 50) they run from
        // (96, 50) to (105, 50) and from (100, 46) to (100, 55).
        return {{{d.x - 4, d.y}, {d.x + 5, d.y}}, {{d.x, d.y - 4}, {d.x, d.y + 5}}};
    }
    std::vector<Segment> LineBetween(IntPoint a, IntPoint b)
    {
        return {{View().LogicalToDevice(a), View().LogicalToDevice(b)}};
    }
    // What the feedback changed between `clean` and `shown` is the outline of
    // the polygon (and the `other` figures shown with it), within a pixel:
    // every edge shows at a quarter, the middle and three quarters, and no
    // pixel changed farther than a pixel and a half from the figures.
    void ExpectFeedbackIs(const QImage& clean, const QImage& shown, const EntityRecord& polygon,
                          const std::vector<Segment>& other)
    {
        // Both images must have the same size, and the polygon must lie at least a pixel inside
        // them, because the search below also reads the neighbours of each sample.
        const std::vector<Segment> edges = EdgesOf(polygon);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            for (const double t : {0.25, 0.5, 0.75}) {
                const int x = int(std::lround(edges[i].a.x + t * (edges[i].b.x - edges[i].a.x)));
                const int y = int(std::lround(edges[i].a.y + t * (edges[i].b.y - edges[i].a.y)));
                bool found = false;
                // Looks at the 3 by 3 pixels round the sample, since the drawn line and the
                // rounded sample may fall on neighbouring pixels.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        found |= shown.pixel(x + dx, y + dy) != clean.pixel(x + dx, y + dy);
                EXPECT_TRUE(found) << "edge " << i << " at " << t << ": " << x << "," << y;
            }
        }
        // The other figures join only for this second pass: their pixels are allowed, but nothing
        // here requires them to be seen. A test that needs the cross or the radius line to show
        // must check for it separately.
        std::vector<Segment> figures = edges;
        figures.insert(figures.end(), other.begin(), other.end());
        int stray = 0;
        std::string first;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == clean.pixel(x, y)) continue;
                double nearest = 1e9;
                for (const Segment& s : figures) nearest = std::min(nearest, DistanceTo(x, y, s));
                // 1.5 lets through a diagonal neighbour, at about 1.41, and catches a pixel 2
                // away. This is also what finds the remains of an earlier preview that was not
                // wiped.
                if (nearest <= 1.5) continue;
                // Strays are counted in full but only the first is located, so a wrong outline
                // gives one failure and not one for each pixel.
                if (stray++ == 0) first = std::to_string(x) + "," + std::to_string(y);
            }
        EXPECT_EQ(stray, 0) << "pixels shown off the figure, the first at " << first;
    }

    // Not owned: it points at the menu the view passed to the hook, or is null when none was
    // offered since the last reset.
    const MenuPopup* menu_ = nullptr;
    // The label kinds the numeric dialog was asked for, in order, gathered over the whole test.
    std::vector<std::int16_t> labelKinds_;
};

// Takes the parameter as a second base, so the table tests and the plain TEST_F tests share one
// fixture.
class PolyModeTest : public PolyToolTest, public ::testing::WithParamInterface<PolyRow> {};

TEST_P(PolyModeTest, AddsWhatTheRowSays)
{
    const PolyRow& row = GetParam();
    if (!row.line.empty())
        AddElement(EK_LINE, {X(row.line[0]), Y(row.line[1]), X(row.line[2]), Y(row.line[3])});
    // The settings are in place before the tool is chosen and before the first click, as they
    // would be for a user who fills in the box first.
    Apply(row.settings);
    Choose(kPolygonTool, row.mode);
    // Comes after the row's own line, so that the line is not counted among the elements the steps
    // add.
    MarkDrawing();

    Play(row.steps);
    ExpectRowEnd(row.added, row.prompt, row.beeps, row.messages,
                 row.midOperation ? RowEnd::MidOperation : RowEnd::Over);
}

// Makes each row a test of its own under its own name, so a single case can be run or seen to fail
// alone.
INSTANTIATE_TEST_SUITE_P(Modes0To2, PolyModeTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<PolyRow>& info) { return info.param.name; });

TEST_F(PolyToolTest, TheLastDottedRectangleIsTheRectangleAdded)
{
    Choose(kPolygonTool, 0);
    // A copy, because the back buffer is drawn on by the steps that follow. It is taken with the
    // tool chosen and no figure begun, so the later difference is the feedback alone.
    const QImage clean = View().BackBuffer().copy();
    // The last move ends where the closing click will be, so the rectangle shown and the one added
    // must agree. The earlier moves draw rectangles that have to be wiped again.
    Play({ClickStep(-1230, -740), MoveStep(300, 200), MoveStep(900, 610), MoveStep(1230, 740)});
    ASSERT_EQ(g_rubberBandShown, 1);
    // Read before the closing click, while the figure is still under way and the tool's points are
    // those of the rectangle on screen.
    const IntPoint anchor = Tool().m_anchor;
    const IntPoint current = Tool().m_current;
    const QImage shown = View().BackBuffer().copy();
    MarkDrawing();
    Play({ClickStep(1230, 740)});
    // An ASSERT, as the lines after it take the first added element.
    ASSERT_EQ(Added().size(), 1u);
    const std::vector<IntPoint> ring = LogicalRing(*Added()[0]);
    // From the lower left corner up, across and down.
    ExpectNear(ring[0], {anchor.x, anchor.y});
    // The drag went from lower left to upper right, so ring[0] is the first corner clicked and
    // ring[2], the one opposite, is the cursor's.
    ExpectNear(ring[2], {current.x, current.y});
    ExpectFeedbackIs(clean, shown, *Added()[0], CrossAt(anchor));
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(PolyToolTest, TheLastParallelogramShownIsTheOneAdded)
{
    Choose(kPolygonTool, 1);
    const QImage clean = View().BackBuffer().copy();
    Play({ClickStep(-1000, -500), ClickStep(800, -200), MoveStep(0, 300), MoveStep(-500, 900),
          MoveStep(-430, 770)});
    // m_work1 is 1 while a preview is on screen. Without this check a missing preview would show
    // up only as a list of edges not found.
    ASSERT_EQ(Tool().m_work1, 1);
    const QImage shown = View().BackBuffer().copy();
    // At this stage m_current holds the end of the base, not the cursor, and the cross marker
    // stands there.
    const IntPoint baseEnd = Tool().m_current;
    MarkDrawing();
    Play({ClickStep(-430, 770)});
    ASSERT_EQ(Added().size(), 1u);
    ExpectFeedbackIs(clean, shown, *Added()[0], CrossAt(baseEnd));
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(PolyToolTest, TheLastPolygonShownIsThePolygonAdded)
{
    // Seven vertices make a polygon without parallel edges or a half-turn symmetry, so a preview
    // turned the wrong way would not cover the right one.
    g_polyVertexCount = 7;
    Choose(kPolygonTool, 2);
    const QImage clean = View().BackBuffer().copy();
    Play({ClickStep(200, -100), MoveStep(600, 300), ClickStep(1200, 500), MoveStep(-300, 700),
          MoveStep(-700, 450), MoveStep(-820, 430)});
    ASSERT_EQ(Tool().m_work1, 1);
    const QImage shown = View().BackBuffer().copy();
    // The line from the centre to the radius point may stay on screen beside the preview, so it is
    // passed as an allowed figure.
    const std::vector<Segment> radiusLine = LineBetween(Tool().m_anchor, Tool().m_current);
    MarkDrawing();
    Play({ClickStep(-820, 430)});
    ASSERT_EQ(Added().size(), 1u);
    // Seven vertices and the closing point, two values each.
    EXPECT_EQ(Added()[0]->values.size(), 16u);
    ExpectFeedbackIs(clean, shown, *Added()[0], radiusLine);
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(PolyToolTest, ThePolygonPreviewWaitsUntilTheCursorLeavesTheCentre)
{
    Choose(kPolygonTool, 2);
    Play({ClickStep(0, 0), Typed(1000)});
    // The radius is known, but a cursor on the centre gives no direction, so there is no polygon
    // to show yet.
    MoveTo(0, 0);
    EXPECT_EQ(Tool().m_work1, 0);
    EXPECT_FALSE(Tool().m_previewArmed);
    MoveTo(0, 500);
    EXPECT_EQ(Tool().m_work1, 1);
    // The line to the cursor, and the triangle pointing up at it.
    EXPECT_EQ(View().BackBuffer().pixel(At(0, 250)), Pixel(View().m_feedbackColour));
    // With radius 1000 and a vertex at 90 degrees, the other two lie at 210 and 330 degrees, both
    // at y = -500, so the lower edge crosses x = 0 at this pixel.
    EXPECT_EQ(View().BackBuffer().pixel(At(0, -500)), Pixel(View().m_feedbackColour));
}

TEST_F(PolyToolTest, TheDialogAsksForTheRadiusThenTheSlope)
{
    Choose(kPolygonTool, 2);
    EXPECT_EQ(RightClickForMenu(), nullptr) << "before the centre";
    Play({ClickStep(0, 0), Typed(500), Typed(30)});
    // Kind 1 is asked for with the radius and kind 4 with the slope.
    EXPECT_EQ(labelKinds_, (std::vector<std::int16_t>{1, 4}));
    for (const int mode : {0, 1}) {
        Choose(kPolygonTool, mode);
        Play({ClickStep(0, 0)});
        EXPECT_EQ(RightClickForMenu(), nullptr) << "mode " << mode;
        // Without a menu to offer, the right click itself ends the figure in these modes, so no
        // clicks are left counted.
        EXPECT_EQ(g_clickCount, 0) << "the right click dropped the figure";
    }
}

// Edit > Undo in the middle of a figure ends it first: its feedback goes, and
// the undo takes back the figure added before.
TEST_F(PolyToolTest, AnUndoInTheMiddleOfAFigureEndsItAndTakesBackTheLastFigure)
{
    // The cases are built from mouse clicks; by box, the first click would already place a figure.
    g_shapeByMouse = 1;
    const struct {
        int mode;
        std::vector<PolyStep> started;
        const char* prompt;
    } cases[] = {
        {0, {ClickStep(-500, -500), MoveStep(300, 200), MoveStep(400, 300)}, kBoxPrompt},
        {1, {ClickStep(-500, -500), MoveStep(300, 200), MoveStep(400, 300)}, kParallelogramPrompt},
        {1,
         {ClickStep(-500, -500), ClickStep(500, -500), MoveStep(0, 200), MoveStep(0, 300)},
         kParallelogramPrompt},
        {2, {ClickStep(-500, -500), MoveStep(300, 200), MoveStep(400, 300)}, kPolygonPrompt},
        {2, {ClickStep(-500, -500), Typed(400), MoveStep(0, 200), MoveStep(0, 300)}, kPolygonPrompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.started.size()) + " steps");
        Choose(kPolygonTool, 0);
        // A finished rectangle for each case, so that the undo has something to take back. It is
        // counted in `before`, and the figure begun afterwards is not, hence before - 1.
        Play({ClickStep(1000, 1000), ClickStep(2000, 2000)});
        const std::size_t before = Elements().size();
        Choose(kPolygonTool, c.mode);
        Play(c.started);
        // Makes sure a figure really is under way, or the undo would be an ordinary one and the
        // case would prove nothing.
        ASSERT_GT(g_clickCount, 0);
        Play({UndoStep()});
        EXPECT_EQ(Elements().size(), before - 1);
        EXPECT_EQ(g_clickCount, 0);
        EXPECT_EQ(LastPrompt(), c.prompt);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

TEST_F(PolyToolTest, AToolCommandInTheMiddleOfAPolygonWipesItsFeedback)
{
    Choose(kPolygonTool, 2);
    Play({ClickStep(0, 0), ClickStep(1000, 0), MoveStep(0, 300), MoveStep(100, 300)});
    // The preview must be on screen before the command, or the check that nothing is left would
    // pass without testing the wipe.
    ASSERT_EQ(Tool().m_work1, 1);
    Run(kCmdToolSelect);
    EXPECT_EQ(g_currentToolId, kToolSelect);
    EXPECT_EQ(g_clickCount, 0);
    ExpectNoFeedbackLeft();
}

// The box's "マウス入力" switched off between the corners: the rectangle under
// way is finished by its second corner all the same.
TEST_F(PolyToolTest, AFigureUnderWayEndsAsItBeganWhateverTheSwitchSays)
{
    Choose(kPolygonTool, 0);
    MarkDrawing();
    Play({ClickStep(0, 0), MoveStep(300, 300)});
    // Had the switch been off from the start, one click would have placed a kShaped box. The
    // expected polygon is kDrawn, with the clicked points as its corners.
    g_shapeByMouse = 0;
    Play({ClickStep(600, 400)});
    ExpectElements(Added(), {Polygon(kDrawn, {0, 0, 0, 400, 600, 400, 600, 0, 0, 0})});
    MoveAway();
    ExpectNoFeedbackLeft();
    // The polygon's count is taken at its radius point.
    g_shapeByMouse = 1;
    // In force when the radius is typed. The 8 set after it comes too late, and the figure keeps 4
    // vertices.
    g_polyVertexCount = 4;
    Choose(kPolygonTool, 2);
    MarkDrawing();
    Play({ClickStep(0, 0), Typed(500)});
    g_polyVertexCount = 8;
    g_shapeByMouse = 0;
    // A slope of 0 is a valid answer, unlike a radius of 0, and puts the first vertex to the right
    // of the centre.
    Play({Typed(0)});
    ExpectElements(Added(), {Regular(0, 0, 500, 0, 4)});
}

TEST_F(PolyToolTest, TabFocusesTheBoxOfTheModesThatHaveOne)
{
    // The count runs on through the loop: mode 0 focuses its box and makes it 1, mode 1 has none
    // and leaves it at 1, and mode 2 makes it 2. The order of the pairs therefore matters.
    for (const auto& [mode, focused] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}}) {
        Choose(kPolygonTool, mode);
        Play({TabStep()});
        EXPECT_EQ(boxFocuses_, focused) << "mode " << mode;
    }
}

}  // namespace
