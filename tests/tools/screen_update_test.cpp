// What the window shows of the tools' feedback. A figure drawn on the view's
// back buffer asks for a repaint of the rectangle it changed alone; after
// each step of the tools' operations (moves, clicks, drags, right clicks),
// the event loop run, the screen shows every pixel that a repaint of the
// whole window shows: no feedback left behind, none missing.
#include "tools/framework/drafting_tool_fixture.h"

#include "platform/qt/qt_device_context.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"

#include <QCoreApplication>
#include <QScreen>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kMoveKind = kToolMove - kToolPoint;
constexpr int kCircleKind = kToolCircle - kToolPoint;
constexpr int kDimensionKind = kToolDimension - kToolPoint;

class ScreenUpdateTest : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        // On the screen (the off-screen platform's), so that the window
        // keeps what it was last shown.
        View().hide();
        View().setAttribute(Qt::WA_DontShowOnScreen, false);
        View().show();
        SetSnap(true);
        AddElement(EK_LINE, {X(-2000), Y(-1500), X(2000), Y(-1500)});
        AddElement(EK_LINE, {X(1000), Y(-2000), X(1000), Y(1500)});
        AddElement(EK_CIRCLE, {X(-1000), Y(500), 800.0f}, {10, 20, 40});
    }

    // The window as the screen shows it now.
    QImage Screen() { return View().screen()->grabWindow(View().winId()).toImage(); }
    // What the screen shows once the events are done.
    QImage ShownNow()
    {
        QCoreApplication::processEvents();
        return Screen();
    }
    // Whether the view repaints parts of the window: not where the window's
    // pixels are not its units (a desktop scaled by a fraction), where a
    // change repaints it whole.
    bool InParts() { return View().BackBuffer().devicePixelRatio() == 1.0; }
    // What the screen shows after a repaint of the whole window from the
    // back buffer.
    QImage ShownWhole()
    {
        View().viewport()->update();
        return ShownNow();
    }
    // Plays the steps one at a time: after each, the screen is what the
    // whole window shows.
    void PlayShown(const std::vector<Step>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Play({steps[i]});
            const QImage shown = ShownNow();
            ASSERT_EQ(shown, ShownWhole()) << "after step " << i;
        }
    }
};

TEST_F(ScreenUpdateTest, AFigureDrawnUnseenLeavesTheScreenBehind)
{
    // The comparison sees pixels of the back buffer that the screen was not
    // given: a figure drawn past the view's contexts.
    const QImage before = ShownWhole();
    {
        QtDeviceContext bare(const_cast<QImage&>(View().BackBuffer()));
        bare.SetRop2(RasterOp::Not);
        bare.MoveTo({10, 200});
        bare.LineTo({900, 200});
    }
    EXPECT_EQ(ShownNow(), before);
    EXPECT_NE(ShownWhole(), before);
}

TEST_F(ScreenUpdateTest, ADrawingContextOfTheViewAsksForWhatItDrewAlone)
{
    ShownWhole();
    // Nothing drawn: nothing to show.
    View().ClientDc()->SetRop2(RasterOp::Not);
    const QImage before = ShownNow();
    EXPECT_EQ(before, ShownWhole());
    {
        const std::unique_ptr<QtDeviceContext> dc = View().ClientDc();
        dc->SetRop2(RasterOp::Not);
        dc->MoveTo({100, 100});
        dc->LineTo({200, 150});
        EXPECT_EQ(dc->DrawnRect().intersected(QRect(0, 0, 1000, 1000)), dc->DrawnRect());
        EXPECT_TRUE(dc->DrawnRect().contains(QRect(100, 100, 100, 50)));
        EXPECT_LT(dc->DrawnRect().width(), 120);
    }
    EXPECT_EQ(ShownNow(), ShownWhole());
}

// An element that joins the drawing while the snap marker or a rubber band
// shows: its repaint leaves the pixels of a whole repaint with the feedback
// drawn again over them, and no figure that the tool has forgotten.
TEST_F(ScreenUpdateTest, ChangesRepaintedUnderTheFeedbackLeaveTheWholeRepaintsPixels)
{
    const auto addLine = [&](float y) {
        const std::vector<float> values = {X(-2000), Y(y), X(2000), Y(y)};
        const std::vector<std::int16_t> codes = {10, 20, 11, 21};
        Doc().m_entities.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, codes, 0, values);
        Doc().m_snapPoints.RegisterEntity(*Doc().m_entities.last());
    };
    Take(0, 1, 0);
    ShownWhole();
    // The marker at a line's end, with a line added through it.
    Play({MoveStep(2000, -1500)});
    ASSERT_NE(g_snapMarkerKind, 0);
    addLine(-1500);
    std::uint64_t repaints = View().RepaintCount();
    RepaintChanges(View());
    EXPECT_EQ(View().RepaintCount(), repaints + (InParts() ? 0 : 1));
    EXPECT_EQ(g_snapMarkerKind != 0, InParts());
    const QImage part = View().BackBuffer().copy();
    EXPECT_EQ(ShownNow(), ShownWhole());
    View().InvalidateView();
    if (InParts()) Play({MoveStep(2000, -1500)});
    EXPECT_EQ(View().BackBuffer(), part);

    // A rubber band from a clicked point: the whole window, and the figures
    // come back at the next move.
    Play({ClickStep(-1500, -800), MoveStep(2000, -1500)});
    ASSERT_NE(g_rubberBandShown, 0);
    addLine(-1400);
    repaints = View().RepaintCount();
    RepaintChanges(View());
    EXPECT_EQ(View().RepaintCount(), repaints + 1);
    EXPECT_EQ(g_rubberBandShown, 0);
    EXPECT_EQ(g_snapMarkerKind, 0);
    PlayShown({MoveStep(2000, -1500), MoveStep(600, 300), RightClickStep()});
}

// A line added and taken back by Undo before anything repaints: the Undo
// repaints where the line was, in the pixels of a whole repaint.
TEST_F(ScreenUpdateTest, UndoOfALineJustAddedRepaintsWhereItWas)
{
    Take(0, 1, 0);
    ShownWhole();
    Play({ClickStep(-1500, -800), ClickStep(1000, -1500), MoveStep(2000, -1500), MoveStep(2000, -1500)});
    ASSERT_NE(g_snapMarkerKind, 0);
    const std::uint64_t repaints = View().RepaintCount();
    Play({UndoStep()});
    EXPECT_EQ(View().RepaintCount(), repaints + (InParts() ? 0 : 1));
    EXPECT_EQ(ShownNow(), ShownWhole());
    const QImage part = View().BackBuffer().copy();
    View().InvalidateView();
    EXPECT_EQ(View().BackBuffer(), part);
}

struct ScreenRow {
    const char* name;
    int command;  // a tool command, or 0 for the general tool kind and mode
    int kind;
    int mode;
    std::vector<Step> steps;
    bool grid = false;  // on, every 910 mm: the corner tools label the segment ending at a grid point
};

void PrintTo(const ScreenRow& row, std::ostream* out)
{
    *out << row.name;
}

class ScreenRowTest : public ScreenUpdateTest, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(ScreenRowTest, EveryStepShowsWhatTheWholeWindowShows)
{
    const ScreenRow& row = GetParam();
    View().m_gridOn = row.grid ? 1 : 0;
    View().FullRedraw();
    Take(row.command, row.kind, row.mode);
    ShownWhole();
    PlayShown(row.steps);
}

const std::vector<Step> kWalk = {MoveStep(-300, -200),  MoveStep(600, -1400), MoveStep(990, -1490),
                                 MoveStep(1000, -1500), MoveStep(1600, 900),  MoveStep(-1700, 500)};

std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ScreenRowTest,
    ::testing::Values(
        ScreenRow{"line", 0, 1, 0,
                  Then(Then({ClickStep(-1500, -800)}, kWalk), {ClickStep(1000, -1500), MoveStep(200, 200)})},
        ScreenRow{"line_undone_under_the_marker",
                  0,
                  1,
                  0,
                  {ClickStep(-1500, -800), ClickStep(1000, -1500), MoveStep(2000, -1500), UndoStep(),
                   MoveStep(2000, -1500), MoveStep(1000, -1500), UndoStep(), MoveStep(990, -1490)}},
        ScreenRow{"line_cancelled", 0, 1, 0, Then(Then({ClickStep(0, 0)}, kWalk), {RightClickStep()})},
        ScreenRow{"circle", 0, kCircleKind, 0,
                  Then(Then({ClickStep(200, -300)}, kWalk), {ClickStep(900, 900)})},
        ScreenRow{"dimension", 0, kDimensionKind, 0,
                  Then({ClickStep(-2000, -1500), ClickStep(2000, -1500)}, Then(kWalk, {ClickStep(0, 400)}))},
        ScreenRow{"room_by_lines", kCmdToolRoomLines, 0, 0,
                  Then(Then({ClickStep(-1800, -1000)}, kWalk), {ClickStep(1800, -1000), ClickStep(1800, 1200),
                                                                MoveStep(-500, 1000), RightClickStep()})},
        ScreenRow{"room_by_lines_on_the_grid",
                  kCmdToolRoomLines,
                  0,
                  0,
                  {ClickStep(0, 0), MoveStep(1000, 30), MoveStep(1820, 20), MoveStep(1830, 10),
                   MoveStep(2700, 30), MoveStep(2730, 900), ClickStep(2730, 0), MoveStep(2700, 1820),
                   MoveStep(2740, 1810), RightClickStep(), RightClickStep()},
                  true},
        ScreenRow{"move_box_and_preview", 0, kMoveKind, 0,
                  Then({PressStep(-2200, -1800), DragStep(0, 0), DragStep(2200, 1800),
                        ReleaseStep(2200, 1800), ClickStep(0, 0)},
                       Then(kWalk, {RightClickStep()}))},
        ScreenRow{"view_range_zoom_band", kCmdViewRangeZoom, 0, 0,
                  Then(Then({ClickStep(-1500, -1000)}, kWalk), {ClickStep(1500, 1000)})},
        ScreenRow{"select_window",
                  kCmdToolSelect,
                  0,
                  0,
                  {PressStep(-2300, -2300), DragStep(-500, 0), DragStep(2300, 2000), ReleaseStep(2300, 2000),
                   MoveStep(100, 100), PressStep(1000, 0), DragStep(1300, 300), ReleaseStep(1300, 300)}}),
    [](const ::testing::TestParamInfo<ScreenRow>& info) { return std::string(info.param.name); });

}  // namespace
