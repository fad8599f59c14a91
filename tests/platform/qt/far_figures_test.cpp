// Figures reaching millions of pixels beyond the image: cut before Qt sees
// them, they draw what the same figure within reach draws.
#include "platform/qt/qt_device_context.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// 2 * kFar, used below, is 800,000,000 and fits a 32-bit int; a kFar above 1,073,741,823 would
// overflow there.
constexpr int kFar = 400'000'000;

using Draw = std::function<void(DeviceContext&)>;

// Draws on a white 200 x 150 image unless one is given. It is taken by value, so the caller's copy
// keeps its pixels for comparison.
QImage Drawn(const Draw& draw, RasterOp op = RasterOp::CopyPen, QImage image = {})
{
    if (image.isNull()) {
        image = QImage(200, 150, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    QtDeviceContext dc(image);
    dc.SetRop2(op);
    draw(dc);
    return image;
}

// Every inked pixel of one image has one within a pixel in the other.
bool SameInkWithinAPixel(const QImage& a, const QImage& b)
{
    // For each pixel of image that is not white, looks for the same colour in the 3 x 3 pixels
    // around that place in by; valid() skips places off the edge.
    const auto covered = [](const QImage& image, const QImage& by) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = by.valid(x + dx, y + dy) && by.pixel(x + dx, y + dy) == image.pixel(x, y);
                }
                if (!near) return false;
            }
        }
        return true;
    };
    // Both ways are needed: a blank image has no ink to look for and would pass against anything.
    return covered(a, b) && covered(b, a);
}

Draw Line(IntPoint a, IntPoint b, PenSpec pen)
{
    return [=](DeviceContext& dc) {
        dc.SelectPen(pen);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.MoveTo(a);
        dc.LineTo(b);
    };
}

TEST(QtDeviceContextFarFigures, LinesDrawAsTheirPartWithinReachDraws)
{
    const PenSpec thin = MakePen(PenStyle::Solid, 0, kRed);
    const PenSpec wide = MakeGeometricPen(9, kBlue, PenEndCap::Flat, PenJoin::Miter);
    // Straight along a row the picture is the same to the pixel.
    EXPECT_EQ(Drawn(Line({-kFar, 40}, {kFar, 40}, thin)), Drawn(Line({-10, 40}, {210, 40}, thin)));
    // The flat caps at -20 and 220 lie outside columns 0 to 199, so the short line's ends cannot
    // show either.
    EXPECT_EQ(Drawn(Line({-kFar, 40}, {kFar, 40}, wide)), Drawn(Line({-20, 40}, {220, 40}, wide)));
    // On y = x / 2 + 10 the cut ends are rounded: within a pixel.
    for (const PenSpec& pen : {thin, wide}) {
        const QImage far = Drawn(Line({-kFar, -kFar / 2 + 10}, {kFar, kFar / 2 + 10}, pen));
        EXPECT_TRUE(SameInkWithinAPixel(far, Drawn(Line({-40, -10}, {400, 210}, pen))));
        EXPECT_EQ(far.pixel(100, 60), Drawn(Line({-40, -10}, {400, 210}, pen)).pixel(100, 60));
    }
    // The dots fall where the whole line has them: 2 * kFar = 152 modulo
    // the six pixels of a dot and a gap.
    const PenSpec dotted = MakePen(PenStyle::Dot, 0, kRed);
    EXPECT_EQ(Drawn(Line({-2 * kFar, 30}, {300, 30}, dotted)), Drawn(Line({-152, 30}, {300, 30}, dotted)));
    // Drawn the other way the dots count from the near end, so cutting the far one must not shift
    // them.
    EXPECT_EQ(Drawn(Line({300, 30}, {-2 * kFar, 30}, dotted)), Drawn(Line({300, 30}, {-152, 30}, dotted)));
}

TEST(QtDeviceContextFarFigures, AWidePenReachesTheImageFromItsCentreLineFarAway)
{
    // A band 40100 pixels wide (wider than a QPen can be) whose centre line
    // runs 20000 pixels above the image: its lower edge crosses the image at
    // row 50.
    const auto band = [](int width, bool path) {
        return [=](DeviceContext& dc) {
            dc.SelectPen(MakeGeometricPen(width, kBlue, PenEndCap::Square, PenJoin::Miter));
            const IntPoint points[] = {{-kFar, -20000}, {kFar, -20000}};
            // With a path the polyline is only recorded here and painted by StrokePath, which has
            // to come after EndPath; both routes must give the same band.
            if (path) dc.BeginPath();
            dc.Polyline(points);
            if (!path) return;
            dc.EndPath();
            dc.StrokePath();
        };
    };
    for (const bool path : {false, true}) {
        const QImage edge = Drawn(band(40100, path));
        EXPECT_EQ(edge.pixel(0, 0), qRgb(0, 0, 255)) << path;
        // Rows 48 and 52 stay two off the edge at -20000 + 40100 / 2 = 50, which leaves room for
        // rounding.
        EXPECT_EQ(edge.pixel(199, 48), qRgb(0, 0, 255)) << path;
        EXPECT_EQ(edge.pixel(100, 52), qRgb(255, 255, 255)) << path;
        EXPECT_EQ(edge.pixel(199, 149), qRgb(255, 255, 255)) << path;
        // Half of this width reaches down to row 480,000, so the image lies wholly inside the
        // band.
        const QImage covered = Drawn(band(1'000'000, path));
        EXPECT_EQ(covered.pixel(0, 0), qRgb(0, 0, 255)) << path;
        EXPECT_EQ(covered.pixel(199, 149), qRgb(0, 0, 255)) << path;
    }
}

TEST(QtDeviceContextFarFigures, AnArcOfHundredsOfMillionsOfPixelsShowsWhereItRuns)
{
    // The circle's rightmost point is (100, 75): near it, over the image's
    // height, it is the column x = 100.
    const IntRect box{100 - 2 * kFar, 75 - kFar, 101, 75 + kFar + 1};
    const QImage arc = Drawn([&](DeviceContext& dc) {
        dc.SelectPen(MakePen(PenStyle::Solid, 0, kRed));
        // Equal start and end points stand for the whole ellipse, not an empty arc.
        dc.Arc(box, {box.left, box.top}, {box.left, box.top});
    });
    const QImage column = Drawn(Line({100, -10}, {100, 160}, MakePen(PenStyle::Solid, 0, kRed)));
    EXPECT_EQ(arc, column);

    // Filled, the circle covers what lies left of its edge.
    const QImage disc = Drawn([&](DeviceContext& dc) {
        dc.SelectPen(MakePen(PenStyle::Solid, 0, kRed));
        dc.SelectBrush({BrushStyle::Solid, kBlue});
        dc.Ellipse(box);
    });
    EXPECT_EQ(disc.pixel(99, 75), qRgb(0, 0, 255));
    EXPECT_EQ(disc.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(disc.pixel(100, 75), qRgb(255, 0, 0));
    EXPECT_EQ(disc.pixel(100, 0), qRgb(255, 0, 0));
    EXPECT_EQ(disc.pixel(101, 75), qRgb(255, 255, 255));

    // A circle round the whole image, far from it, shows nothing; its disc
    // covers it all.
    const IntRect around{100 - kFar, 75 - kFar, 100 + kFar, 75 + kFar};
    EXPECT_EQ(Drawn([&](DeviceContext& dc) {
                  dc.Arc(around, {0, 0}, {0, 0});
              }),
              Drawn([](DeviceContext&) {}));
    const QImage covered = Drawn([&](DeviceContext& dc) {
        dc.SelectBrush({BrushStyle::Solid, kBlue});
        // The arc runs counter-clockwise about (100, 75), from straight up round by the left and
        // the bottom to the right.
        dc.Pie(around, {100, 0}, {200, 75});  // all but the upper right quarter
    });
    EXPECT_EQ(covered.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(covered.pixel(199, 149), qRgb(0, 0, 255));
    EXPECT_EQ(covered.pixel(199, 0), qRgb(255, 255, 255));
}

TEST(QtDeviceContextFarFigures, FillsAndBoxesDrawAsTheirPartWithinReachDraws)
{
    // At reach 300 the other three sides are already outside the image. The hatch has to be laid
    // on the device grid, not counted from the corner at -reach, for the pictures to agree.
    const auto polygon = [](int reach) {
        return [reach](DeviceContext& dc) {
            dc.SelectPen(MakePen(PenStyle::Solid, 0, kRed));
            dc.SelectBrush({BrushStyle::Hatched, kBlue, HatchStyle::DiagCross});
            const IntPoint points[] = {{-reach, 75}, {reach, 75}, {reach, reach}, {-reach, reach}};
            dc.Polygon(points);
        };
    };
    EXPECT_EQ(Drawn(polygon(kFar)), Drawn(polygon(300)));

    // The long side lies on y = x for any reach, so the same half of the image is filled.
    const auto region = [](int reach) {
        return [reach](DeviceContext& dc) {
            const IntPoint points[] = {{-reach, -reach}, {reach, reach}, {-reach, reach}};
            dc.FillPolygonRegion(points, PolyFillMode::Alternate, {BrushStyle::Solid, kBlue});
        };
    };
    EXPECT_EQ(Drawn(region(kFar)), Drawn(region(300)));

    const auto boxes = [](int reach) {
        return [reach](DeviceContext& dc) {
            dc.SelectPen(MakePen(PenStyle::Solid, 0, kRed));
            dc.Rectangle({-reach, 50, reach, 100});
            dc.FillRect({20, -reach, 60, reach}, {BrushStyle::Solid, kBlue});
        };
    };
    EXPECT_EQ(Drawn(boxes(kFar)), Drawn(boxes(300)));

    // The corner at (100, 20) is in view, so cutting the far ends has to leave the two legs joined
    // there.
    const auto path = [](int reach) {
        return [reach](DeviceContext& dc) {
            dc.SelectPen(MakeGeometricPen(5, kBlue, PenEndCap::Flat, PenJoin::Miter));
            dc.BeginPath();
            const IntPoint points[] = {{-reach, 20}, {100, 20}, {100, reach}};
            dc.Polyline(points);
            dc.EndPath();
            dc.StrokePath();
        };
    };
    EXPECT_EQ(Drawn(path(kFar)), Drawn(path(300)));
}

TEST(QtDeviceContextFarFigures, AnImageStretchedFarShowsItsPartAndFiguresOutsideAreSkipped)
{
    // Top row red and green, bottom row blue and black. Each pixel is stretched to kFar on a side,
    // and all four meet at (100, 75), which is why the checks sit on either side of that point.
    RasterImage quarters{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u}};
    const IntRect dest{100 - kFar, 75 - kFar, 100 + kFar, 75 + kFar};
    // On white, a copy and an AND blit show the same.
    for (BlitOp op : {BlitOp::SrcCopy, BlitOp::SrcAnd}) {
        const QImage image = Drawn([&](DeviceContext& dc) { dc.DrawImage(dest, quarters, op); });
        EXPECT_EQ(image.pixel(99, 74), qRgb(255, 0, 0)) << int(op);
        EXPECT_EQ(image.pixel(100, 74), qRgb(0, 255, 0)) << int(op);
        EXPECT_EQ(image.pixel(99, 75), qRgb(0, 0, 255)) << int(op);
        EXPECT_EQ(image.pixel(100, 75), qRgb(0, 0, 0)) << int(op);
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0)) << int(op);
        EXPECT_EQ(image.pixel(199, 149), qRgb(0, 0, 0)) << int(op);
    }
    const QImage blank = Drawn([](DeviceContext&) {});
    // Each figure lies wholly beside the image, the pixel to the left and the others to the right,
    // so nothing may change.
    EXPECT_EQ(Drawn([&](DeviceContext& dc) {
                  dc.TextOut({kFar, kFar}, "far");
                  dc.SetPixel({-kFar, 3}, kRed);
                  dc.Ellipse({kFar, kFar, kFar + 100, kFar + 100});
                  dc.DrawImage({kFar, 0, 2 * kFar, 10}, quarters);
                  dc.MoveTo({kFar, -kFar});
                  dc.LineTo({kFar, kFar});
              }),
              blank);
}

TEST(QtDeviceContextFarFigures, FarFiguresInvertedTwiceLeaveTheImageAsItWas)
{
    QImage background(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, 90));
    }
    const Draw figures = [](DeviceContext& dc) {
        dc.SelectPen(MakePen(PenStyle::Dash, 0, RGB(40, 200, 90)));
        dc.MoveTo({-kFar, -kFar / 3});
        dc.LineTo({kFar, kFar / 3});
        dc.SelectPen(MakeGeometricPen(6, RGB(40, 200, 90), PenEndCap::Square, PenJoin::Miter));
        dc.Arc({100 - 2 * kFar, 75 - kFar, 101, 75 + kFar + 1}, {0, 0}, {0, 0});
        dc.SelectBrush({BrushStyle::Solid, RGB(200, 40, 40)});
        dc.Ellipse({-kFar, 100, kFar, 100 + kFar});
        // Half the width is 20000, so with the centre line at -19990 the band's lower edge falls
        // at row 10; the second leg stays out of sight at kFar.
        dc.SelectPen(MakeGeometricPen(40000, RGB(40, 200, 90), PenEndCap::Square, PenJoin::Miter));
        const IntPoint band[] = {{-kFar, -19990}, {kFar, -19990}, {kFar, kFar}};
        dc.Polyline(band);
    };
    // An inverted XOR undoes itself: pen blue 90 on background blue 90 gives 255, and the second
    // pass gives 90 again. This needs both passes to touch the same pixels.
    const QImage once = Drawn(figures, RasterOp::NotXorPen, background);
    // Without this a context that drew nothing would pass the check that follows.
    EXPECT_NE(once, background);
    EXPECT_EQ(Drawn(figures, RasterOp::NotXorPen, once), background);
}

}  // namespace
