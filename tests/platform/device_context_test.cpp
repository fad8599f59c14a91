/*
 * Checks the drawing state, coordinate mapping, clipping and path collection of a device context
 * through a recording one, which keeps each drawn primitive in a list together with the pen,
 * brush, mode and clip in force. Calls take logical coordinates, while the recorded points and
 * clips are in device units, so the expected numbers differ by the window and viewport origins.
 * The raster operations and the flattening of arcs are free functions and are tested without a
 * context.
 */
#include "platform/device_context.h"
#include "platform/curve_flattening.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <algorithm>

using Kind = RecordedPrimitive::Kind;

TEST(ApplyRasterOp, AllSixteenOperationsAreTheirBitwiseFormulas)
{
    // The top bytes F0 and AA already pair pen and destination bits in all four combinations, so
    // two different operations cannot give the same result. Complementing also sets the unused
    // high byte, hence the mask: ~p is 0xFF0F33CC and becomes 0x0F33CC.
    const std::uint32_t p = 0x00F0CC33, d = 0x00AA55A5, m = 0xFFFFFF;
    const struct {
        RasterOp op;
        std::uint32_t expected;
    } cases[] = {
        {RasterOp::Black, 0},
        {RasterOp::NotMergePen, ~(p | d) & m},
        {RasterOp::MaskNotPen, ~p & d & m},
        {RasterOp::NotCopyPen, ~p & m},
        {RasterOp::MaskPenNot, p & ~d & m},
        {RasterOp::Not, ~d & m},
        {RasterOp::XorPen, p ^ d},
        {RasterOp::NotMaskPen, ~(p & d) & m},
        {RasterOp::MaskPen, p & d},
        {RasterOp::NotXorPen, ~(p ^ d) & m},
        {RasterOp::Nop, d},
        {RasterOp::MergeNotPen, (~p | d) & m},
        {RasterOp::CopyPen, p},
        {RasterOp::MergePenNot, (p | ~d) & m},
        {RasterOp::MergePen, p | d},
        {RasterOp::White, m},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyRasterOp(c.op, p, d), c.expected) << int(c.op);
}

TEST(DeviceContext, SettersReturnThePreviousValue)
{
    RecordingDeviceContext dc;
    // The first call on each setting also pins its default, here CopyPen; the second proves that
    // the new value was stored.
    EXPECT_EQ(dc.SetRop2(RasterOp::NotXorPen), RasterOp::CopyPen);
    EXPECT_EQ(dc.SetRop2(RasterOp::CopyPen), RasterOp::NotXorPen);
    const PenSpec red = MakePen(PenStyle::Dot, 0, RGB(255, 0, 0));
    const PenSpec original = dc.SelectPen(red);
    EXPECT_EQ(dc.SelectPen(original), red);
    EXPECT_EQ(dc.SetBkMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(dc.SetTextAlign(TextAlign::Center | TextAlign::Bottom), TextAlign::Left | TextAlign::Top);
    EXPECT_EQ(dc.SetViewportOrg({-30, -40}), (IntPoint{0, 0}));
    EXPECT_EQ(dc.MoveTo({5, 6}), (IntPoint{0, 0}));
    EXPECT_EQ(dc.MoveTo({7, 8}), (IntPoint{5, 6}));
}

TEST(DeviceContext, MappingUsesWindowAndViewportOrigins)
{
    RecordingDeviceContext dc({640, 480});
    dc.SetViewportOrg({-100, -50});  // scrolled by (100, 50)
    // A device point is the logical point minus the window origin plus the viewport origin: 130 -
    // 0 - 100 = 30. With the window origin at (10, 5) below, it is 130 - 10 - 100 = 20.
    EXPECT_EQ(dc.LPtoDP({130, 70}), (IntPoint{30, 20}));
    dc.SetWindowOrg({10, 5});
    EXPECT_EQ(dc.LPtoDP({130, 70}), (IntPoint{20, 15}));
    EXPECT_EQ(dc.DPtoLP({20, 15}), (IntPoint{130, 70}));
    // With no clip set, the box is the whole 640 x 480 surface in logical units: the left edge is
    // 0 + 100 + 10 = 110 and the right edge 640 + 110 = 750.
    EXPECT_EQ(dc.GetClipBox(), (IntRect{110, 55, 750, 535}));

    // The clip is fixed in device units when it is set.
    dc.IntersectClipRect({130, 70, 230, 170});
    // The clip was stored as device (20, 15, 120, 115). Moving the window origin leaves that alone
    // but changes its logical reading, so the left edge is now 20 + 100 = 120.
    dc.SetWindowOrg({0, 0});
    EXPECT_EQ(dc.GetClipBox(), (IntRect{120, 65, 220, 165}));
    dc.LineTo({200, 100});
    ASSERT_EQ(dc.primitives.size(), 1u);
    EXPECT_TRUE(dc.primitives[0].hasClip);
    EXPECT_EQ(dc.primitives[0].clip, (IntRect{20, 15, 120, 115}));
    // The line starts at the untouched current position (0, 0), which maps to (-100, -50). The
    // points are recorded whole, not cut to the clip.
    EXPECT_EQ(dc.primitives[0].points, (std::vector<IntPoint>{{-100, -50}, {100, 50}}));
}

TEST(RecordingDeviceContext, RecordsTheStateInForceWithEachPrimitive)
{
    RecordingDeviceContext dc;
    dc.SelectPen(MakePen(PenStyle::Dash, 0, RGB(0, 0, 255)));
    dc.SetRop2(RasterOp::NotXorPen);
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.MoveTo({1, 2});
    dc.LineTo({10, 2});
    // The pen and mode change after the line is drawn, so the checks on the first primitive fail
    // if a record refers to the live state instead of keeping its own copy.
    dc.SelectPen(MakePen(PenStyle::Solid, 4, RGB(255, 0, 0)));
    dc.SetRop2(RasterOp::CopyPen);
    dc.SelectBrush({BrushStyle::Hatched, RGB(0, 255, 0), HatchStyle::Cross});
    dc.Rectangle({0, 0, 10, 10});
    FontSpec font;
    font.height = -20;
    font.faceName = "MS Gothic";
    dc.SelectFont(font);
    dc.SetTextColour(RGB(1, 2, 3));
    dc.TextOut({5, 5}, "ab\x82\xa0");

    ASSERT_EQ(dc.primitives.size(), 3u);
    const RecordedPrimitive& line = dc.primitives[0];
    EXPECT_EQ(line.kind, Kind::Polyline);
    EXPECT_EQ(line.pen.style, PenStyle::Dash);
    EXPECT_EQ(line.rop, RasterOp::NotXorPen);
    EXPECT_EQ(line.bkMode, BackgroundMode::Transparent);
    EXPECT_EQ(dc.GetCurrentPosition(), (IntPoint{10, 2}));
    const RecordedPrimitive& box = dc.primitives[1];
    EXPECT_EQ(box.kind, Kind::Rectangle);
    EXPECT_EQ(box.pen.width, 4);
    EXPECT_EQ(box.rop, RasterOp::CopyPen);
    EXPECT_EQ(box.brush.hatch, HatchStyle::Cross);
    const RecordedPrimitive& text = dc.primitives[2];
    EXPECT_EQ(text.kind, Kind::Text);
    EXPECT_EQ(text.text, "ab\x82\xa0");
    EXPECT_EQ(text.font.height, -20);
    EXPECT_EQ(text.textColour, RGB(1, 2, 3));
    // The expected width is 10 for each of the four bytes, half the font height, so the two-byte
    // character counts as two columns.
    EXPECT_EQ(dc.GetTextExtent("ab\x82\xa0"), (IntSize{40, 20}));
}

TEST(DeviceContext, PathCollectsFiguresAndIsStrokedOnce)
{
    RecordingDeviceContext dc;
    dc.SetViewportOrg({100, 0});
    dc.BeginPath();
    dc.MoveTo({0, 0});
    dc.LineTo({10, 0});
    const IntPoint bezier[3] = {{20, 0}, {30, 10}, {30, 20}};
    // The curve takes its first point from the current position, (10, 0), and adds three more;
    // that is why it continues the line's figure.
    dc.PolyBezierTo(bezier);
    dc.Rectangle({0, 0, 5, 5});
    dc.EndPath();
    EXPECT_TRUE(dc.primitives.empty());

    dc.StrokePath();
    dc.StrokePath();  // the path is gone after the first stroke
    ASSERT_EQ(dc.primitives.size(), 1u);
    const auto& figures = dc.primitives[0].figures;
    ASSERT_EQ(figures.size(), 2u);
    // Line and Bezier make one figure from (100, 0) to the curve's end.
    EXPECT_EQ(figures[0].front(), (IntPoint{100, 0}));
    EXPECT_EQ(figures[0][1], (IntPoint{110, 0}));
    EXPECT_EQ(figures[0].back(), (IntPoint{130, 20}));
    EXPECT_GT(figures[0].size(), 4u);  // flattened
    // The right and bottom edges are exclusive, so the 5-wide box ends at 100 + 4 = 104. The first
    // point is repeated to close the figure.
    EXPECT_EQ(figures[1], (std::vector<IntPoint>{{100, 0}, {104, 0}, {104, 4}, {100, 4}, {100, 0}}));
    // The position is logical, without the viewport's 100, and is the end of the curve: the
    // rectangle does not move it.
    EXPECT_EQ(dc.GetCurrentPosition(), (IntPoint{30, 20}));
}

TEST(DeviceContext, SegmentsAreEachAMoveToAndALineTo)
{
    // More segments than are converted at a time, one of no length, and an
    // odd last point left out; drawn and collected in a path (where a
    // LineTo after them continues the last), beside their moves and lines.
    std::vector<IntPoint> ends;
    for (int i = 0; i < 150; ++i) ends.push_back({i * 7 % 53, i * 11 % 41});
    // Points 40 and 41 are the two ends of one segment, as pairs start at even indexes.
    ends[41] = ends[40];
    ends.push_back({999, 999});
    for (const bool inPath : {false, true}) {
        RecordingDeviceContext together;
        RecordingDeviceContext apart;
        for (RecordingDeviceContext* dc : {&together, &apart}) {
            dc->SetViewportOrg({-30, 12});
            if (inPath) dc->BeginPath();
        }
        together.Segments(ends);
        // The bound i + 1 skips the unpaired 151st point, just as Segments is expected to.
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            apart.MoveTo(ends[i]);
            apart.LineTo(ends[i + 1]);
        }
        for (RecordingDeviceContext* dc : {&together, &apart}) {
            // Starts from wherever the segments left the current position, so a position wrongly
            // left at the odd point would show up here.
            dc->LineTo({5, 5});
            if (inPath) {
                dc->EndPath();
                dc->StrokePath();
            }
        }
        EXPECT_EQ(together.GetCurrentPosition(), apart.GetCurrentPosition());
        ASSERT_EQ(together.primitives.size(), apart.primitives.size());
        // Outside a path, the 75 segments and the closing LineTo give 76 primitives; in a path,
        // one stroke gives a single one.
        EXPECT_EQ(together.primitives.size(), inPath ? 1u : 76u);
        for (std::size_t i = 0; i < together.primitives.size(); ++i) {
            EXPECT_EQ(together.primitives[i].points, apart.primitives[i].points) << i;
            EXPECT_EQ(together.primitives[i].figures, apart.primitives[i].figures) << i;
        }
    }
}

TEST(CurveFlattening, ArcsRunCounterClockwiseOnTheScreen)
{
    const IntRect box{0, 0, 101, 101};  // centre (50, 50), radius 50
    // The two points only set the directions of rays from the centre, so they may lie far off the
    // ellipse: right, then straight up, as y grows downwards.
    const auto quarter = FlattenEllipseArc(box, {200, 50}, {50, -300});
    EXPECT_EQ(quarter.front(), (IntPoint{100, 50}));
    EXPECT_EQ(quarter.back(), (IntPoint{50, 0}));
    for (IntPoint p : quarter) {
        EXPECT_GE(p.x, 50);
        EXPECT_LE(p.y, 50);
    }
    // Swapping the rays gives the other three quarters, which pass the leftmost column 0 and the
    // bottom row 100.
    const auto rest = FlattenEllipseArc(box, {50, -300}, {200, 50});
    EXPECT_EQ(rest.front(), (IntPoint{50, 0}));
    EXPECT_EQ(rest.back(), (IntPoint{100, 50}));
    EXPECT_TRUE(std::any_of(rest.begin(), rest.end(), [](IntPoint p) { return p.x == 0; }));
    EXPECT_TRUE(std::any_of(rest.begin(), rest.end(), [](IntPoint p) { return p.y == 100; }));

    // Equal rays mean a full turn, not an empty arc. Keeping within a quarter pixel of radius 50
    // takes steps of about 0.2 radians, so 32 segments.
    const auto full = FlattenEllipseArc(box, {0, 0}, {0, 0});
    EXPECT_EQ(full.front(), full.back());
    EXPECT_GT(full.size(), 24u);
}
