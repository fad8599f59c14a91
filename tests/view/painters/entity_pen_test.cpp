/*
 * Checks how a pen code and a draw mode become a pen, and how a stroke draws with it. The tens of
 * the code are the line type and the units the pen number; the screen uses styled pens, while
 * print builds dots and dashes itself as figures of a path. Ending an EntityStroke puts the
 * context's earlier state back.
 */
#include "view/painters/entity_pen.h"

#include "model/global_settings.h"
#include "platform/recording_device_context.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordedPrimitive::Kind;

TEST(EntityPen, ScreenPensByLineType)
{
    struct Case {
        std::int16_t penCode;
        int drawMode;
        PenStyle style;
        int width;
    } const cases[] = {
        {13, 0, PenStyle::Dot, 0},        {23, 0, PenStyle::Dash, 0},   {33, 0, PenStyle::DashDot, 0},
        {43, 0, PenStyle::DashDotDot, 0}, {13, -1, PenStyle::Solid, 0},  // a wipe covers the gaps
        {51, 0, PenStyle::Solid, 2},      {67, 0, PenStyle::Solid, 4},  {70, -1, PenStyle::Solid, 8},
        {93, 0, PenStyle::Solid, 0},  // an unknown type draws solid
    };
    for (const Case& c : cases) {
        // Code 67 is type 6 with pen 7: here the type alone gives the width, 4.
        const PenSpec pen = ScreenPenOf(c.penCode, c.drawMode, 0x123456);
        EXPECT_EQ(pen.style, c.style) << c.penCode;
        EXPECT_EQ(pen.width, c.width) << c.penCode;
        EXPECT_FALSE(pen.geometric);
        EXPECT_EQ(pen.colour, 0x123456u);
    }
}

TEST(EntityPen, PrintedWidthsAndRunsAt600Dpi)
{
    ApplySettingStartValues();
    const float pixelsPerMm = 600.0f / 25.4f;
    EXPECT_EQ(PrintedPenWidth(13, pixelsPerMm), 12);  // pen 3, 0.5 mm
    EXPECT_EQ(PrintedPenWidth(61, pixelsPerMm), 21);  // type 6, 0.9 mm whatever the pen
    EXPECT_EQ(PrintedPenWidth(9, pixelsPerMm), PrintedPenWidth(0, pixelsPerMm));  // pen 9 is pen 0
    // Runs alternate between ink and gap. A millimetre is 23.6 pixels and is cut to 23 before it
    // is multiplied, so the long dash of type 4 is 3 * 23 = 69 and not 70. An empty list means a
    // solid line.
    EXPECT_EQ(PrintedDashRuns(1, pixelsPerMm), (std::vector<int>{23, 23}));
    EXPECT_EQ(PrintedDashRuns(4, pixelsPerMm), (std::vector<int>{69, 23, 23, 23, 23, 23}));
    EXPECT_TRUE(PrintedDashRuns(6, pixelsPerMm).empty());
}

TEST(EntityPen, PrintedDottedLineIsAPathOfOneMillimetreDots)
{
    ApplySettingStartValues();
    RecordingDeviceContext dc({5000, 5000}, true, 600);
    ViewState view;
    view.m_printerPixelsPerMm = 600.0f / 25.4f;
    // A known pen to find again after the stroke.
    dc.SelectPen(MakePen(PenStyle::Solid, 0, 0));
    {
        // The block ends the stroke before the checks.
        EntityStroke stroke(dc, view, 13, 0, 0x0000FF);
        stroke.MoveTo({0, 100});
        stroke.LineTo({230, 100});
    }
    ASSERT_EQ(dc.primitives.size(), 1u);
    const RecordedPrimitive& path = dc.primitives[0];
    EXPECT_EQ(path.kind, Kind::StrokePath);
    EXPECT_TRUE(path.pen.geometric);
    EXPECT_EQ(path.pen.width, 12);
    // Square ends would lengthen each dot by the pen's width, 12 pixels, and eat half of the
    // 23-pixel gap.
    EXPECT_EQ(path.pen.cap, PenEndCap::Flat);
    EXPECT_EQ(path.pen.join, PenJoin::Miter);
    ASSERT_EQ(path.figures.size(), 5u);  // five 23-pixel dots in 230 pixels
    for (const auto& dot : path.figures) {
        ASSERT_EQ(dot.size(), 2u);
        EXPECT_EQ(dot[1].x - dot[0].x, 23);
    }
    EXPECT_EQ(dc.GetPen(), MakePen(PenStyle::Solid, 0, 0));
}

TEST(EntityPen, ScreenStrokeDrawsAtOnceOverATransparentBackground)
{
    RecordingDeviceContext dc;
    ViewState view;
    {
        EntityStroke stroke(dc, view, 13, 0, 0x0000FF);
        const IntPoint points[] = {{0, 0}, {10, 0}, {10, 10}};
        stroke.Polyline(points);
    }
    // Three points give two primitives, one per segment.
    ASSERT_EQ(dc.primitives.size(), 2u);
    for (const RecordedPrimitive& line : dc.primitives) {
        EXPECT_EQ(line.kind, Kind::Polyline);
        EXPECT_EQ(line.pen.style, PenStyle::Dot);
        EXPECT_EQ(line.bkMode, BackgroundMode::Transparent);
    }
    // Transparent mode keeps the gaps of the styled pen unpainted; it must not outlast the stroke.
    EXPECT_EQ(dc.GetBkMode(), BackgroundMode::Opaque);
}

}  // namespace
