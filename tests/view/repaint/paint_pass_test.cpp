// The paint pass: at a printer's resolution, without the grid where none is
// wanted, and the world rectangle it leaves for the window.
#include "view/view_fixture.h"

#include "platform/recording_device_context.h"
#include "resources/command_ids.h"

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

class PaintPassTest : public ViewFixture {};

TEST_F(PaintPassTest, APrintAt600DotsPerInchIsAtOneToOneHundred)
{
    // 1000 mm at 1:100 are 10 mm of paper: 236.2 pixels at 600 dpi.
    AddLine(kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 1000, kDrawingOriginY, kRed);
    const ViewTransform screen = View().Transform();
    RecordingDeviceContext printer({4960, 7016}, true, 600);
    View().OnDraw(printer);

    std::vector<RecordedPrimitive> lines;
    for (const RecordedPrimitive& p : printer.primitives)
        if (p.pen.colour == kRed) lines.push_back(p);
    // Printed lines are stroked paths.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].kind, RecordedPrimitive::Kind::StrokePath);
    ASSERT_EQ(lines[0].figures.size(), 1u);
    const std::vector<IntPoint>& ends = lines[0].figures[0];
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(std::abs(ends[1].x - ends[0].x), 236, 1);
    // The window's upper-left corner is the page's: the line starts where it
    // lies from that corner on the screen, 100 times smaller.
    const IntPoint onScreen = DevicePoint(kDrawingOriginX, kDrawingOriginY);
    EXPECT_NEAR(ends[0].x, onScreen.x / kBaseScale * 600 / 25.4, 2);
    EXPECT_EQ(lines.size(), printer.primitives.size());  // no grid on paper
    EXPECT_EQ(View().Transform(), screen);
    EXPECT_FLOAT_EQ(View().m_printerPixelsPerMm, 600 / 25.4f);
    EXPECT_EQ(View().m_drawTarget, 2);
}

TEST_F(PaintPassTest, NoGridWhileCopyingOrWithTheGridOff)
{
    for (const bool copying : {false, true}) {
        View().m_copying = copying ? 1 : 0;
        RecordingDeviceContext dc(IntSize{1000, 500});
        dc.SetViewportOrg({-7253, -3626});
        View().OnDraw(dc);
        EXPECT_EQ(dc.primitives.empty(), copying);
    }
    View().m_copying = 0;
    Run(kCmdGrid);
    RecordingDeviceContext dc(IntSize{1000, 500});
    View().OnDraw(dc);
    EXPECT_TRUE(dc.primitives.empty());
}

TEST_F(PaintPassTest, ThePaintPassKeepsTheWorldRectangleOfTheWindow)
{
    Run(kCmdViewZoomIn);
    View().ScrollToPosition({7000, 3000});
    View().FullRedraw();
    const IntSize client = View().ClientSize();
    const WorldPoint corner = View().LogicalToWorld(7000, 3000);
    const WorldPoint far = View().LogicalToWorld(7000 + client.cx, 3000 + client.cy);
    const VisibleRect& r = View().m_visibleRect;
    EXPECT_FLOAT_EQ(r.left, corner.x);
    EXPECT_FLOAT_EQ(r.top, corner.y);
    EXPECT_NEAR(r.right, far.x, 0.01);
    EXPECT_NEAR(r.bottom, far.y, 0.01);
}

}  // namespace
