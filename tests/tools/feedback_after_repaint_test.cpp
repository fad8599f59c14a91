// Every tool's inverting feedback through repaints of the whole window: an
// operation started, the window scrolled, zoomed in and out with the cursor
// moving in between, and the operation ended leave the window as a fresh
// repaint of the drawing shows it, pixel for pixel. Between the repaints the
// tool draws its figures afresh from its state, in the view's coordinates
// of the moment.
#include "tools/framework/drafting_tool_fixture.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/state/shared_tool_state.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// An element of the drawing before the operation, with its group codes.
struct Figure {
    std::int16_t kind;
    std::vector<float> values;  // user millimetres for the x, y pairs
    std::vector<std::int16_t> codes;
};
Figure LineAt(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {x1, y1, x2, y2}, {10, 20, 11, 22}};
}
Figure CircleAt(float cx, float cy, float r)
{
    return {EK_CIRCLE, {cx, cy, r}, {10, 20, 40}};
}

struct Operation {
    std::string name{};
    // A tool command, or 0 for the general tool `toolKind` in `mode`.
    int command = 0;
    int toolKind = 0;
    int mode = 0;
    bool grid = false;
    std::vector<Figure> drawing{};
    std::vector<Step> start{};
    std::vector<Step> end{};
    int endCommand = 0;  // run after `end`
    // The cursor moves with the left button held (a drag under way).
    bool drag = false;
    // Zoomed in and out too; a zoom resets the tool, which drops a
    // selection that the operation is about.
    bool zooms = true;
};

void PrintTo(const Operation& op, std::ostream* os)
{
    *os << op.name;
}

class FeedbackAfterRepaintTest : public DraftingToolFixture, public ::testing::WithParamInterface<Operation> {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        g_radiusByMouse = 1;
        g_shapeByMouse = 1;
        g_fittingIndex = 0;
    }
    void TearDown() override
    {
        g_radiusByMouse = 0;
        g_shapeByMouse = 0;
        g_fittingIndex = 0;
        DraftingToolFixture::TearDown();
    }
    void Start(const Operation& op)
    {
        View().m_gridOn = op.grid ? 1 : 0;
        for (const Figure& f : op.drawing) {
            std::vector<float> values = f.values;
            values[0] = X(values[0]);
            values[1] = Y(values[1]);
            if (f.kind == EK_LINE) {
                values[2] = X(values[2]);
                values[3] = Y(values[3]);
            }
            AddElement(f.kind, values, f.codes);
        }
        Show(0.1f);
        Take(op.command, op.toolKind, op.mode);
        Play(op.start);
    }
    void MoveOn(const Operation& op, float x, float y) { Play({op.drag ? DragStep(x, y) : MoveStep(x, y)}); }
};

TEST_P(FeedbackAfterRepaintTest, AScrollAndAZoomMidOperationLeaveNoTrace)
{
    const Operation& op = GetParam();
    Start(op);
    MoveOn(op, 1500, 800);
    const IntPoint scroll = View().GetScrollPosition();
    View().ScrollToPosition({scroll.x + 40, scroll.y + 30});
    MoveOn(op, 1600, 900);
    if (op.zooms) {
        Run(kCmdViewZoomIn);
        MoveOn(op, 1700, 700);
        Run(kCmdViewZoomOut);
    }
    MoveOn(op, 1800, 1000);
    const QImage shown = View().BackBuffer().copy();
    // Once more a repaint, right before the operation ends: its figures
    // are on the screen only as the tool drew them again.
    View().FullRedraw();
    EXPECT_NE(shown, View().BackBuffer()) << "the operation showed nothing";
    Play(op.end);
    if (op.endCommand != 0) Run(op.endCommand);
    MoveAway();
    // The marker a grid tool shows at any point goes with the tool.
    Run(kCmdToolSelect);
    ExpectNoFeedbackLeft();
}

// The window scrolled by the mouse wheel under a cursor that stays where it
// is: the figures that follow the cursor are drawn afresh where it is, and
// none stays where the drawing was.
TEST_P(FeedbackAfterRepaintTest, AWheelScrollMidOperationLeavesNoTrace)
{
    const Operation& op = GetParam();
    Start(op);
    MoveOn(op, 1500, 800);
    const IntPoint scroll = View().GetScrollPosition();
    Wheel(At(1500, 800), -120);
    ASSERT_NE(View().GetScrollPosition(), scroll);
    MoveOn(op, 1600, 900);
    Wheel(At(1600, 900), 120);
    MoveOn(op, 1800, 1000);
    Play(op.end);
    if (op.endCommand != 0) Run(op.endCommand);
    MoveAway();
    Run(kCmdToolSelect);
    ExpectNoFeedbackLeft();
}

const std::vector<Figure> kCrossingLines = {LineAt(-2000, 0, 2000, 0), LineAt(0, -2000, 1000, 2000)};

// clang-format off
const Operation kOperations[] = {
    {.name = "SelectWindow", .command = kCmdToolSelect, .start = {PressStep(-3000, -1500)},
     .end = {ReleaseStep(1800, 1000)}, .drag = true},
    {.name = "SelectMove", .command = kCmdToolSelect, .drawing = {LineAt(-1000, 500, 1000, 500)},
     .start = {ClickStep(0, 500), PressStep(0, 500)}, .end = {ReleaseStep(1800, 1000)}, .drag = true,
     .zooms = false},
    {.name = "RoomByRectangle", .command = kCmdToolRoomRect, .grid = true, .start = {ClickStep(0, 0)},
     .end = {RightClickStep()}},
    {.name = "RoomByLines", .command = kCmdToolRoomLines, .grid = true,
     .start = {ClickStep(0, 0), ClickStep(1820, 0)}, .end = {RightClickStep(), RightClickStep()}},
    {.name = "Wall", .command = kCmdToolWall, .grid = true, .start = {ClickStep(0, 0), ClickStep(1820, 0)},
     .end = {RightClickStep(), RightClickStep()}},
    {.name = "Stairs", .command = kCmdToolStairs, .grid = true, .start = {ClickStep(0, 0), ClickStep(1820, 0)},
     .end = {RightClickStep(), RightClickStep()}},
    {.name = "Door", .command = kCmdToolFitting, .grid = true, .start = {ClickStep(0, 0), ClickStep(1820, 0)},
     .end = {RightClickStep(), RightClickStep()}},
    {.name = "Equipment", .command = kCmdToolEquipment, .grid = true, .start = {ClickStep(0, 0)},
     .end = {RightClickStep()}},
    {.name = "Parts", .command = kCmdToolParts, .grid = true},
    {.name = "DeleteWindow", .command = kCmdToolDelete, .start = {PressStep(-3000, -1500)},
     .end = {ReleaseStep(1800, 1000)}, .drag = true},
    {.name = "PointCrossings", .toolKind = 0, .mode = 2, .drawing = kCrossingLines,
     .start = {ClickStep(-1500, 0)}, .end = {RightClickStep()}},
    {.name = "StraightLine", .toolKind = 1, .mode = 0, .start = {ClickStep(0, 0)}, .end = {RightClickStep()}},
    {.name = "ParallelLine", .toolKind = 1, .mode = 3, .drawing = kCrossingLines,
     .start = {ClickStep(-1500, 0)}, .endCommand = kCmdToolSelect},
    {.name = "OrthoChain", .toolKind = 1, .mode = 6, .start = {ClickStep(0, 0), ClickStep(0, 1000)},
     .end = {RightClickStep()}},
    {.name = "Tangent", .toolKind = 1, .mode = 8, .drawing = {CircleAt(-2000, -1000, 500)},
     .start = {ClickStep(-2500, -1000)}, .endCommand = kCmdToolSelect},
    {.name = "Spline", .toolKind = 2, .mode = 0, .start = {ClickStep(0, 0), ClickStep(500, 500)},
     .end = {RightClickStep()}},
    {.name = "ArcChain", .toolKind = 2, .mode = 1, .start = {ClickStep(0, 0), ClickStep(500, 500)},
     .end = {RightClickStep()}},
    {.name = "FreeCurve", .toolKind = 2, .mode = 2, .start = {PressStep(0, 0)}, .end = {ReleaseStep(1800, 1000)},
     .drag = true},
    {.name = "CircleByDiameter", .toolKind = 3, .mode = 1, .start = {ClickStep(0, 0)},
     .endCommand = kCmdNumericCancel},
    {.name = "ArcByRadius", .toolKind = 3, .mode = 3,
     .start = {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000)}, .endCommand = kCmdNumericCancel},
    {.name = "ThreePointArc", .toolKind = 3, .mode = 5, .start = {ClickStep(0, 0), ClickStep(1000, 0)},
     .endCommand = kCmdNumericCancel},
    {.name = "Rectangle", .toolKind = 4, .mode = 0, .start = {ClickStep(0, 0)}, .end = {RightClickStep()}},
    {.name = "Parallelogram", .toolKind = 4, .mode = 1, .start = {ClickStep(0, 0), ClickStep(1000, 0)},
     .end = {RightClickStep()}},
    {.name = "RegularPolygon", .toolKind = 4, .mode = 2, .start = {ClickStep(0, 0), ClickStep(500, 0)},
     .endCommand = kCmdNumericCancel},
    {.name = "LeaderText", .toolKind = 5, .mode = 1, .start = {ClickStep(0, 0)}, .end = {RightClickStep()}},
    {.name = "DistanceDimension", .toolKind = 6, .mode = 0, .start = {ClickStep(0, 0), ClickStep(1000, 0)},
     .end = {RightClickStep()}},
    {.name = "ChainDimension", .toolKind = 6, .mode = 1,
     .start = {ClickStep(0, 0), ClickStep(500, 0), ClickStep(1000, 0), RightClickStep()},
     .end = {RightClickStep()}},
    {.name = "AngleDimension", .toolKind = 6, .mode = 6, .drawing = kCrossingLines,
     .start = {ClickStep(-1500, 0), ClickStep(750, 1500)}, .end = {RightClickStep()}},
    {.name = "RadiusDimension", .toolKind = 6, .mode = 4, .drawing = {CircleAt(-2000, -1000, 500)},
     .start = {ClickStep(-2500, -1000)}, .end = {RightClickStep()}},
    {.name = "Stretch", .toolKind = 7, .mode = 0, .drawing = kCrossingLines, .start = {ClickStep(-1500, 0)},
     .end = {RightClickStep()}},
    {.name = "Cut", .toolKind = 7, .mode = 2, .drawing = kCrossingLines,
     .start = {ClickStep(-1500, 0), ClickStep(-1000, 0)}, .end = {RightClickStep()}},
    {.name = "MoveBase", .toolKind = 9, .mode = 0, .drawing = kCrossingLines,
     .start = {ClickStep(-2500, -2200), ClickStep(2500, 2200), ClickStep(-4000, 0)}, .end = {RightClickStep()}},
    {.name = "MirrorAxis", .toolKind = 9, .mode = 2, .drawing = kCrossingLines,
     .start = {ClickStep(-2500, -2200), ClickStep(2500, 2200)}, .end = {RightClickStep()}},
    {.name = "Image", .toolKind = 11, .mode = 0, .start = {ClickStep(0, 0)}, .end = {RightClickStep()}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryTool, FeedbackAfterRepaintTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) { return info.param.name; });

}  // namespace
