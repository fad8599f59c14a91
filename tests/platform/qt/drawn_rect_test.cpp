// The rectangle a context reports drawn (what a window's back buffer asks
// the screen to show again): it holds every pixel the figures changed,
// whichever way they reach the pixels (Qt's painter, a mask under an
// inverting operation, a segment inverted straight on a back buffer or
// through its stencil, a hatch or a blit written pixel by pixel, a figure far larger than the image, segments
// drawn together), and stays near the figures.
#include "platform/cp932.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_raster_image.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// No channel is 0 or 255, so both the XOR and the inverted XOR with this colour change whatever
// they touch.
constexpr COLORREF kInk = RGB(200, 30, 60);

// Every pixel differs from its neighbours: any operation shows.
QImage Patterned(qreal ratio)
{
    // At ratio 1.5 the image has 450 x 300 pixels but still measures 300 x 200 units, so the cases
    // use the same coordinates at either ratio.
    QImage image(int(300 * ratio), int(200 * ratio), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    image.setDevicePixelRatio(ratio);
    return image;
}

// The box of the pixels that differ, in units of the image (its device-
// independent pixels).
QRect ChangedUnits(const QImage& before, const QImage& after)
{
    QRect box;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) box |= QRect(x, y, 1, 1);
    if (box.isNull()) return box;
    const qreal r = after.devicePixelRatio();
    // Rounds outward, so a pixel covering part of a unit claims the whole unit: at ratio 1.5 pixel
    // column 31 runs from 20.67 to 21.33, which gives units 20 and 21.
    return QRectF(box.x() / r, box.y() / r, box.width() / r, box.height() / r).toAlignedRect();
}

// A white bar on black. SrcInvert is an XOR, so the black leaves the destination alone and only
// the bar, columns 2 to 17 of row 5, shows up as changed.
RasterImage Label()
{
    QImage label(20, 10, QImage::Format_RGB32);
    label.fill(Qt::black);
    for (int x = 2; x < 18; ++x) label.setPixel(x, 5, qRgb(255, 255, 255));
    return ToRasterImage(label);
}

// One figure and the limit for its report. The limit is x, y, width, height, while the rectangles
// given to the context are left, top, right, bottom.
struct DrawnCase {
    std::string name;
    std::function<void(QtDeviceContext&)> draw;
    QRect within;  // where the rectangle reported must lie
    qreal ratio = 1.0;
    bool together = false;  // segments drawn together
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// DrawnCase; a failure then shows the name instead of raw bytes.
void PrintTo(const DrawnCase& c, std::ostream* out)
{
    *out << c.name;
}

void Segment(QtDeviceContext& dc, RasterOp op, PenSpec pen, IntPoint a, IntPoint b)
{
    dc.SetRop2(op);
    dc.SelectPen(pen);
    dc.MoveTo(a);
    dc.LineTo(b);
}

class DrawnRectTest : public ::testing::TestWithParam<DrawnCase> {};

// The report is held from two sides: it must contain the box of changed pixels and must itself lie
// in the case's limit. The first alone would pass a context that reports the whole image each
// time.
TEST_P(DrawnRectTest, HoldsEveryPixelChangedAndStaysNearTheFigures)
{
    const DrawnCase& c = GetParam();
    QImage image = Patterned(c.ratio);
    const QImage before = image.copy();
    QRect drawn;
    {
        // A back buffer's contexts, which invert segments themselves.
        QtDeviceContext dc(image, {}, QtDeviceContext::MakeImagePainterSlot());
        if (c.together) dc.DrawSegmentsTogether();
        EXPECT_TRUE(dc.DrawnRect().isEmpty());
        c.draw(dc);
        // Read while dc exists; the pixels are compared after the block, when its destructor has
        // run, so anything written that late must be in the report already.
        drawn = dc.DrawnRect();
    }
    const QRect changed = ChangedUnits(before, image);
    ASSERT_FALSE(changed.isEmpty()) << "the figures changed nothing";
    EXPECT_TRUE(drawn.contains(changed)) << "changed " << changed.x() << "," << changed.y() << " "
                                         << changed.width() << "x" << changed.height();
    EXPECT_TRUE(c.within.contains(drawn))
        << "reported " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
}

const PenSpec kThin = MakePen(PenStyle::Solid, 0, kInk);
const PenSpec kDashed = MakePen(PenStyle::Dash, 1, kInk);
// The square caps reach 2.5 pixels past the ends and mitred corners further, hence the loose
// limits of the cases that use this pen.
const PenSpec kWide = MakeGeometricPen(5, kInk, PenEndCap::Square, PenJoin::Miter);

// The last argument makes each case's name part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Figures, DrawnRectTest,
    ::testing::Values(DrawnCase{"segment",
                                [](auto& dc) {
                                    Segment(dc, RasterOp::CopyPen, kThin, {20, 30}, {150, 90});
                                },
                                {18, 28, 135, 65}},
                      DrawnCase{"long_segment_inverted",
                                [](auto& dc) {
                                    Segment(dc, RasterOp::Not, kThin, {20, 30}, {250, 90});
                                },
                                {16, 26, 239, 69}},
                      DrawnCase{"short_segment_inverted",
                                [](auto& dc) {
                                    Segment(dc, RasterOp::XorPen, kThin, {100, 100}, {120, 95});
                                },
                                {96, 92, 29, 12}},
                      DrawnCase{"segment_inverted_up_and_back",
                                [](auto& dc) {
                                    // Runs left and up, so the corners have to be put in order;
                                    // the limit is that of long_segment_inverted, whose ends these
                                    // are, swapped.
                                    Segment(dc, RasterOp::NotXorPen, kThin, {250, 90}, {20, 30});
                                },
                                {16, 26, 239, 69}},
                      DrawnCase{"segment_off_the_image_inverted_on_the_stencil",
                                [](auto& dc) {
                                    // Leaves through the last column, 299, near row 77. The limit
                                    // goes on to column 303 and up to row 56, so a report may or
                                    // may not be cut at the image.
                                    Segment(dc, RasterOp::Not, kThin, {40, 150}, {360, 60});
                                },
                                {36, 56, 268, 98}},
                      DrawnCase{"dashed_segment_inverted",
                                [](auto& dc) {
                                    Segment(dc, RasterOp::Not, kDashed, {10, 180}, {280, 20});
                                },
                                {6, 16, 279, 169}},
                      DrawnCase{"segments_drawn_together",
                                [](auto& dc) {
                                    // Two segments that do not touch: the report must be their
                                    // union, columns 10 to 60 and rows 40 to 120, by the time
                                    // DrawnRect is called.
                                    Segment(dc, RasterOp::CopyPen, kThin, {40, 40}, {40, 90});
                                    Segment(dc, RasterOp::CopyPen, kThin, {60, 120}, {10, 120});
                                },
                                {8, 38, 54, 86},
                                1.0,
                                true},
                      DrawnCase{"wide_polyline_inverted",
                                [](auto& dc) {
                                    dc.SetRop2(RasterOp::Not);
                                    dc.SelectPen(kWide);
                                    const IntPoint points[] = {{50, 50}, {120, 60}, {90, 140}};
                                    dc.Polyline(points);
                                },
                                {0, 0, 200, 200}},
                      DrawnCase{"rectangle_filled_xor",
                                [](auto& dc) {
                                    dc.SetRop2(RasterOp::XorPen);
                                    dc.SelectPen(kThin);
                                    dc.SelectBrush({BrushStyle::Solid, RGB(0, 90, 200)});
                                    dc.Rectangle({30, 40, 90, 70});
                                },
                                {27, 37, 66, 36}},
                      DrawnCase{"ellipse",
                                [](auto& dc) {
                                    dc.Ellipse({200, 20, 260, 100});
                                },
                                {197, 17, 66, 86}},
                      DrawnCase{"text_inverted",
                                [](auto& dc) {
                                    // The extent of the glyphs depends on the font found, so the
                                    // limit is wide: from 50 pixels left of and above the anchor
                                    // to the image's far edges.
                                    FontSpec font;
                                    font.height = -14;
                                    font.faceName = Utf8ToCp932("ＭＳゴシック");
                                    dc.SelectFont(font);
                                    dc.SetBkMode(BackgroundMode::Transparent);
                                    dc.SetRop2(RasterOp::Not);
                                    dc.TextOut({150, 150}, Utf8ToCp932("寸法 1820"));
                                },
                                {100, 100, 200, 100}},
                      DrawnCase{"text_centred_opaque_turned",
                                [](auto& dc) {
                                    FontSpec font;
                                    font.height = -12;
                                    // Tenths of a degree: 300 turns the text by 30 degrees, so its
                                    // box grows in height; the limit is a square of 120 about the
                                    // anchor.
                                    font.escapement = 300;
                                    dc.SelectFont(font);
                                    dc.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
                                    dc.TextOut({150, 100}, "1820");
                                },
                                {90, 40, 120, 120}},
                      DrawnCase{"label_inverted",
                                [](auto& dc) {
                                    dc.DrawImage({60, 60, 100, 80}, Label(), BlitOp::SrcInvert);
                                },
                                {60, 60, 40, 20}},
                      DrawnCase{"label_far_larger_than_the_image",
                                [](auto& dc) {
                                    // Each label column is 10000 units wide here, so the image
                                    // lies within column 10, part of the white bar, and row 63
                                    // changes over its full width. The limit demands a report cut
                                    // to the image.
                                    dc.DrawImage({-100000, 58, 100000, 68}, Label(), BlitOp::SrcInvert);
                                },
                                {0, 58, 300, 10}},
                      DrawnCase{"fill",
                                [](auto& dc) {
                                    dc.FillRect({10, 10, 20, 25}, {BrushStyle::Solid, kInk});
                                },
                                {9, 9, 13, 18}},
                      DrawnCase{"hatched_polygon",
                                [](auto& dc) {
                                    const IntPoint points[] = {{150, 20}, {190, 30}, {170, 80}};
                                    dc.FillPolygonRegion(points, PolyFillMode::Alternate,
                                                         {BrushStyle::Hatched, kInk, HatchStyle::DiagCross});
                                },
                                {148, 18, 45, 65}},
                      DrawnCase{"pixel",
                                [](auto& dc) {
                                    // The limit is the one pixel changed, so the report has to
                                    // match it exactly.
                                    dc.SetPixel({5, 7}, kInk);
                                },
                                {5, 7, 1, 1}},
                      DrawnCase{"line_far_larger_than_the_image",
                                [](auto& dc) {
                                    Segment(dc, RasterOp::Not, kWide, {-90000, 100}, {90000, 110});
                                },
                                {0, 0, 300, 200}},
                      DrawnCase{"clipped",
                                [](auto& dc) {
                                    // The diagonal crosses the clip only near its lower left
                                    // corner, from about (100, 67) to (105, 70); the report may
                                    // not leave the clip.
                                    dc.IntersectClipRect({100, 50, 140, 70});
                                    Segment(dc, RasterOp::Not, kThin, {0, 0}, {299, 199});
                                },
                                {100, 50, 40, 20}},
                      DrawnCase{"on_a_scaled_image",
                                [](auto& dc) {
                                    // The report is in units: in pixels the label's right edge
                                    // would be 220 x 1.5 = 330, far past the limit's 221.
                                    Segment(dc, RasterOp::Not, kThin, {20, 20}, {120, 80});
                                    dc.DrawImage({200, 100, 220, 110}, Label(), BlitOp::SrcInvert);
                                },
                                {16, 16, 205, 95},
                                1.5}),
    [](const ::testing::TestParamInfo<DrawnCase>& info) { return info.param.name; });

TEST(DrawnRect, NothingDrawnOnTheImageIsNothing)
{
    QImage image = Patterned(1.0);
    QtDeviceContext dc(image);
    dc.SetRop2(RasterOp::Not);
    dc.MoveTo({-50, -50});
    dc.LineTo({-10, -20});  // beside the image
    dc.IntersectClipRect({0, 0, 10, 10});
    dc.Ellipse({100, 100, 150, 150});  // beside the clip
    // This rectangle lies inside both image and clip; only the operation, which leaves pixels as
    // they are, keeps it out of the report.
    dc.SetRop2(RasterOp::Nop);
    dc.Rectangle({0, 0, 5, 5});
    EXPECT_TRUE(dc.DrawnRect().isEmpty());
}

}  // namespace
