#include "platform/qt/qt_device_context.h"
#include "platform/cp932.h"
#include "platform/qt/qt_raster_image.h"
#include "support/image_pixels.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

QImage WhiteImage(int width = 200, int height = 150)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A background where every pixel differs from its neighbours, so that an
// operation applied twice, or not at all, somewhere shows.
QImage PatternedImage(int width = 200, int height = 150)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    }
    return image;
}

// A back buffer drawn on through its slot's contexts beside an image drawn on
// by plain contexts of Qt's own, each figure by a context of its own.
class BackBufferBesideQt {
public:
    explicit BackBufferBesideQt(int width = 200, int height = 150)
        : buffer_(PatternedImage(width, height)), qt_(PatternedImage(width, height))
    {
    }
    // Draws on both; whether their pixels are still the same.
    template <typename Draw>
    bool DrawOnBoth(const Draw& draw)
    {
        {
            QtDeviceContext dc(buffer_, {}, slot_);
            draw(dc);
        }
        QtDeviceContext dc(qt_);
        draw(dc);
        return buffer_ == qt_;
    }

private:
    QImage buffer_;
    QImage qt_;
    std::shared_ptr<QtImagePainterSlot> slot_ = QtDeviceContext::MakeImagePainterSlot();
};

int CountNot(const QImage& image, QRgb colour, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) != colour;
    }
    return n;
}

FontSpec JapaneseFont(int height)
{
    FontSpec font;
    font.height = height;
    font.faceName = Utf8ToCp932("ＭＳゴシック");
    return font;
}

// Runs of equal "inked" state along row y from x = 0 to x = length - 1.
std::vector<int> Runs(const QImage& image, int y, int length, QRgb background)
{
    std::vector<int> runs;
    bool inked = true;
    int run = 0;
    for (int x = 0; x < length; ++x) {
        const bool here = image.pixel(x, y) != background;
        if (here != inked) {
            runs.push_back(run);
            inked = here;
            run = 0;
        }
        ++run;
    }
    runs.push_back(run);
    return runs;
}

}  // namespace

TEST(QtDeviceContext, InvertingFiguresDrawnTwiceLeaveTheImageAsItWas)
{
    const std::string japanese = Utf8ToCp932("６帖 和室");
    const struct {
        const char* name;
        std::function<void(DeviceContext&)> draw;
    } figures[] = {
        {"line",
         [](DeviceContext& dc) {
             dc.MoveTo({3, 4});
             dc.LineTo({180, 97});
         }},
        {"polyline with a doubling back",
         [](DeviceContext& dc) {
             const IntPoint points[] = {{10, 10}, {150, 10},  {150, 100}, {10, 100},
                                        {10, 10}, {150, 100}, {80, 10}};
             dc.Polyline(points);
         }},
        {"dotted rectangle edges",
         [](DeviceContext& dc) {
             dc.SelectPen(MakePen(PenStyle::Dot, 0, RGB(255, 0, 0)));
             dc.MoveTo({20, 20});
             dc.LineTo({120, 20});
             dc.LineTo({120, 90});
             dc.LineTo({20, 90});
             dc.LineTo({20, 20});
         }},
        {"filled rectangle",
         [](DeviceContext& dc) {
             dc.SelectBrush({BrushStyle::Hatched, RGB(0, 128, 255), HatchStyle::DiagCross});
             dc.Rectangle({15, 25, 130, 110});
         }},
        {"ellipse with white brush",
         [](DeviceContext& dc) {
             dc.Ellipse({30, 20, 171, 121});
         }},
        {"full-circle arc",
         [](DeviceContext& dc) {
             dc.Arc({40, 30, 101, 91}, {40, 30}, {40, 30});
         }},
        {"pie",
         [](DeviceContext& dc) {
             dc.Pie({40, 30, 141, 131}, {200, 80}, {90, 0});
         }},
        {"thick geometric path",
         [](DeviceContext& dc) {
             dc.SelectPen(MakeGeometricPen(7, RGB(0, 0, 255), PenEndCap::Square, PenJoin::Miter));
             dc.BeginPath();
             const IntPoint points[] = {{20, 20}, {150, 30}, {40, 120}, {160, 130}};
             dc.Polyline(points);
             dc.EndPath();
             dc.StrokePath();
         }},
        {"opaque text",
         [](DeviceContext& dc) {
             dc.SelectFont(JapaneseFont(-24));
             dc.TextOut({10, 40}, "Ag 12");
         }},
        {"rotated Japanese text",
         [&](DeviceContext& dc) {
             FontSpec font = JapaneseFont(-20);
             font.escapement = 300;
             dc.SelectFont(font);
             dc.SetBkMode(BackgroundMode::Transparent);
             dc.SetTextColour(RGB(200, 0, 0));
             dc.TextOut({20, 120}, japanese);
         }},
    };
    for (RasterOp op : {RasterOp::NotXorPen, RasterOp::XorPen, RasterOp::Not}) {
        for (const auto& figure : figures) {
            QImage image = PatternedImage();
            const QImage before = image;
            QtDeviceContext dc(image);
            dc.SetRop2(op);
            dc.SelectPen(
                MakePen(PenStyle::Solid, 0, RGB(40, 200, 90)));  // black would leave XorPen invisible
            figure.draw(dc);
            EXPECT_NE(image, before) << figure.name << " drew nothing, op " << int(op);
            dc.SetRop2(op);
            figure.draw(dc);
            EXPECT_EQ(image, before) << figure.name << ", op " << int(op);
        }
    }
}

TEST(QtDeviceContext, RasterOperationsApplyOncePerPixelAndLineToLeavesOutTheLastPixel)
{
    const COLORREF pen = RGB(0x33, 0xCC, 0xF0);
    const QRgb background = qRgb(0xA5, 0x55, 0xAA);
    for (int code = 1; code <= 16; ++code) {
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(background);
        QtDeviceContext dc(image);
        dc.SetRop2(RasterOp(code));
        dc.SelectPen(MakePen(PenStyle::Solid, 0, pen));
        dc.MoveTo({5, 5});
        dc.LineTo({30, 5});
        // Colour bits of the image are 0xRRGGBB, of a COLORREF 0xBBGGRR; a
        // bitwise operation works the same on both layouts.
        const QRgb penRgb = qRgb(GetRValue(pen), GetGValue(pen), GetBValue(pen));
        const QRgb expected =
            0xFF000000u | ApplyRasterOp(RasterOp(code), penRgb & 0xFFFFFF, background & 0xFFFFFF);
        EXPECT_EQ(image.pixel(5, 5), expected) << code;
        EXPECT_EQ(image.pixel(29, 5), expected) << code;
        EXPECT_EQ(image.pixel(30, 5), background) << code;
        EXPECT_EQ(image.pixel(4, 5), background) << code;
    }

    // Inverting keeps the alpha of an image with transparency.
    QImage translucent(20, 5, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 0x80));
    QtDeviceContext dc(translucent);
    dc.SetRop2(RasterOp::XorPen);
    dc.SelectPen(MakePen(PenStyle::Solid, 0, RGB(255, 255, 255)));
    dc.MoveTo({0, 2});
    dc.LineTo({10, 2});
    EXPECT_EQ(translucent.pixel(3, 2), qRgba(245, 235, 225, 0x80));
}

TEST(QtDeviceContext, CosmeticLineStylesHaveGdiRunLengths)
{
    const struct {
        PenStyle style;
        std::vector<int> runs;  // on, off, on ... from x = 0 over 60 pixels
    } cases[] = {
        {PenStyle::Solid, {60}},
        {PenStyle::Dash, {18, 6, 18, 6, 12}},
        {PenStyle::Dot, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {PenStyle::DashDot, {9, 6, 3, 6, 9, 6, 3, 6, 9, 3}},
        {PenStyle::DashDotDot, {9, 3, 3, 3, 3, 3, 9, 3, 3, 3, 3, 3, 9, 3}},
        {PenStyle::Null, {0, 60}},
    };
    for (const auto& c : cases) {
        QImage image = WhiteImage(80, 5);
        QtDeviceContext dc(image);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.SelectPen(MakePen(c.style, 1, kBlack));
        dc.MoveTo({0, 2});
        dc.LineTo({61, 2});  // 61 pixels; the first 60 are checked
        EXPECT_EQ(Runs(image, 2, 60, qRgb(255, 255, 255)), c.runs) << int(c.style);
    }

    // In opaque mode the gaps take the background colour.
    QImage image = WhiteImage(80, 5);
    QtDeviceContext dc(image);
    dc.SetBkColour(RGB(0, 255, 0));
    dc.SelectPen(MakePen(PenStyle::Dash, 0, kBlack));
    dc.MoveTo({0, 2});
    dc.LineTo({40, 2});
    EXPECT_EQ(image.pixel(20, 2), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(10, 2), qRgb(0, 0, 0));
}

TEST(QtDeviceContext, ArcsRunCounterClockwiseFromStartRayToEndRay)
{
    const IntRect box{20, 20, 121, 121};  // centre (70, 70)
    const IntPoint right{200, 70}, top{70, -50};
    const QRgb white = qRgb(255, 255, 255);
    const QRect upperRight(72, 18, 55, 50), upperLeft(14, 18, 55, 50), lower(14, 72, 114, 55);

    QImage quarter = WhiteImage();
    QtDeviceContext(quarter).Arc(box, right, top);
    EXPECT_GT(CountNot(quarter, white, upperRight), 50);
    EXPECT_EQ(CountNot(quarter, white, upperLeft), 0);
    EXPECT_EQ(CountNot(quarter, white, lower), 0);

    QImage rest = WhiteImage();
    QtDeviceContext(rest).Arc(box, top, right);
    EXPECT_EQ(CountNot(rest, white, upperRight), 0);
    EXPECT_GT(CountNot(rest, white, upperLeft), 50);
    EXPECT_GT(CountNot(rest, white, lower), 100);
}

TEST(QtDeviceContext, RectangleAndEllipseLeaveOutTheRightAndBottomEdges)
{
    for (bool ellipse : {false, true}) {
        QImage image = WhiteImage(40, 40);
        QtDeviceContext dc(image);
        dc.SelectBrush({BrushStyle::Solid, kBlack});
        const IntRect box{10, 10, 20, 20};
        ellipse ? dc.Ellipse(box) : dc.Rectangle(box);
        EXPECT_EQ(InkBounds(image, qRgb(255, 255, 255)), QRect(10, 10, 10, 10)) << ellipse;
    }
}

TEST(QtDeviceContext, JapaneseTextRendersWithTheMappedIpaFace)
{
    QImage image = WhiteImage(300, 80);
    QtDeviceContext dc(image);
    dc.SelectFont(JapaneseFont(-32));
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.TextOut({10, 10}, Utf8ToCp932("６帖 和室"));
    // The face by the family its file gives, which no locale translates
    // (QFontInfo answers "IPAゴシック" under a Japanese one).
    EXPECT_EQ(QRawFont::fromFont(dc.CurrentQtFont().font).familyName(), "IPAGothic");
    const QRect ink = InkBounds(image, qRgb(255, 255, 255));
    // Five full- and half-width cells of a 32-pixel font, top-left anchored.
    EXPECT_GE(ink.left(), 10);
    EXPECT_GE(ink.top(), 10);
    EXPECT_GT(ink.width(), 120);
    EXPECT_GT(CountNot(image, qRgb(255, 255, 255), QRect(10, 10, 32, 40)), 40);  // ６
    EXPECT_GT(CountNot(image, qRgb(255, 255, 255), QRect(42, 10, 32, 40)), 60);  // 帖
    EXPECT_EQ(dc.GetTextExtent(Utf8ToCp932("６帖 和室")).cx, 32 * 4 + 16);
}

// Every family the font lists offer, in the names of the locale they are
// listed in ("IPA P明朝" under a Japanese one), paints in its own face once a
// text has stored its name.
TEST(QtDeviceContext, AListedFamilyPaintsInItsOwnFace)
{
    QImage image = WhiteImage(10, 10);
    QtDeviceContext dc(image);
    int checked = 0;
    for (const QString& family : QFontDatabase::families()) {
        const std::string utf8 = family.toStdString();
        const std::string stored = Utf8ToCp932(utf8);
        if (Cp932ToUtf8(stored) != utf8) continue;  // a name no drawing can hold
        FontSpec font = JapaneseFont(-20);
        font.faceName = stored;
        dc.SelectFont(font);
        // Both named as the locale names them.
        EXPECT_EQ(QFontInfo(dc.CurrentQtFont().font).family().toStdString(),
                  QFontInfo(QFont(family)).family().toStdString())
            << utf8;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(QtDeviceContext, TextFollowsAlignmentEscapementAndWidth)
{
    const QRgb white = qRgb(255, 255, 255);
    FontSpec font = JapaneseFont(-20);
    QImage centred = WhiteImage();
    {
        QtDeviceContext dc(centred);
        dc.SelectFont(font);
        dc.SetTextAlign(TextAlign::Center | TextAlign::Bottom);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.TextOut({100, 100}, "HHHH");
    }
    const QRect ink = InkBounds(centred, white);
    EXPECT_LE(ink.bottom(), 99);
    EXPECT_NEAR(ink.center().x(), 100, 2);

    font.escapement = 900;  // reads upwards
    QImage rotated = WhiteImage();
    {
        QtDeviceContext dc(rotated);
        dc.SelectFont(font);
        dc.TextOut({100, 120}, "HHHH");
    }
    const QRect up = InkBounds(rotated, white);
    EXPECT_GT(up.height(), 2 * up.width());
    EXPECT_LE(up.bottom(), 120);
    EXPECT_GE(up.left(), 100);

    font.escapement = 0;
    font.height = 24;  // a positive height asks for the cell height
    QImage measure = WhiteImage();
    QtDeviceContext cell(measure);
    cell.SelectFont(font);
    EXPECT_NEAR(cell.GetTextExtent("H").cy, 24, 1);
    font.height = -24;  // a negative one for the character (em) height
    cell.SelectFont(font);
    EXPECT_GT(cell.GetTextExtent("H").cy, 25);

    font.height = -20;
    font.width = 20;  // twice the natural half-width cell
    QImage wide = WhiteImage();
    QtDeviceContext dc(wide);
    dc.SelectFont(font);
    EXPECT_EQ(dc.GetTextExtent("HHHH").cx, 80);
    dc.TextOut({0, 0}, "HHHH");
    EXPECT_GT(InkBounds(wide, white).width(), 70);
}

TEST(QtDeviceContext, HatchBrushesDifferAndFillGapsOnlyWhenOpaque)
{
    std::vector<QImage> fills;
    for (int style = 0; style < 6; ++style) {
        QImage image = WhiteImage(32, 32);
        QtDeviceContext dc(image);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.FillRect({0, 0, 32, 32}, {BrushStyle::Hatched, kBlack, HatchStyle(style)});
        for (const QImage& other : fills) EXPECT_NE(image, other) << style;
        EXPECT_GT(CountNot(image, qRgb(255, 255, 255), image.rect()), 0);
        EXPECT_GT(CountNot(image, qRgb(0, 0, 0), image.rect()), 0);
        fills.push_back(image);
    }

    QImage opaque = WhiteImage(32, 32);
    QtDeviceContext dc(opaque);
    dc.SetBkColour(RGB(255, 0, 0));
    dc.FillPolygonRegion(std::vector<IntPoint>{{0, 0}, {32, 0}, {32, 32}, {0, 32}}, PolyFillMode::Winding,
                         {BrushStyle::Hatched, kBlack, HatchStyle::Horizontal});
    EXPECT_EQ(CountNot(opaque, qRgb(255, 255, 255), opaque.rect()), 32 * 32);
    EXPECT_EQ(opaque.pixel(5, 3), qRgb(0, 0, 0));
    EXPECT_EQ(opaque.pixel(5, 4), qRgb(255, 0, 0));
}

// Hatched polygons are filled on an image without Qt's texture fill: the
// pixels must be those Qt's fill gives, for every style, fill mode,
// background mode and clip, with polygons crossing themselves and the edges.
TEST(QtDeviceContext, HatchedPolygonsFillThePixelsQtsTextureFillDoes)
{
    std::mt19937 random(31);
    const auto coordinate = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    for (int i = 0; i < 300; ++i) {
        std::vector<IntPoint> points(std::size_t(coordinate(3, 9)));
        for (IntPoint& p : points) p = {coordinate(-40, 240), coordinate(-40, 190)};
        const BrushSpec brush{BrushStyle::Hatched, RGB(coordinate(0, 255), 0, 200), HatchStyle(i % 6)};
        const PolyFillMode mode = i % 2 ? PolyFillMode::Winding : PolyFillMode::Alternate;
        const bool opaque = i % 3 == 0;
        const bool clipped = i % 4 == 0;
        const IntRect clip{coordinate(0, 90), coordinate(0, 70), coordinate(100, 200), coordinate(80, 150)};

        QImage image = PatternedImage();
        QImage expected = image.copy();
        {
            QtDeviceContext dc(image);
            dc.SetBkMode(opaque ? BackgroundMode::Opaque : BackgroundMode::Transparent);
            dc.SetBkColour(RGB(250, 240, 10));
            if (clipped) dc.IntersectClipRect(clip);
            dc.FillPolygonRegion(points, mode, brush);
        }
        {
            QPainter painter(&expected);
            if (clipped) painter.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQBrush(brush, opaque ? BackgroundMode::Opaque : BackgroundMode::Transparent,
                                      RGB(250, 240, 10)));
            QPolygon polygon;
            for (const IntPoint& p : points) polygon.append(QPoint(p.x, p.y));
            painter.drawPolygon(polygon, mode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
        }
        ASSERT_EQ(image, expected) << "polygon " << i;
    }
}

TEST(QtDeviceContext, ScrollOriginAndClipPlaceTheDrawing)
{
    QImage image = WhiteImage(100, 100);
    QtDeviceContext dc(image, {30, 40});
    EXPECT_EQ(dc.LPtoDP({35, 45}), (IntPoint{5, 5}));
    dc.SetPixel({35, 45}, kBlack);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    image.fill(Qt::white);

    dc.IntersectClipRect({40, 40, 80, 80});  // device (10, 0) to (50, 40)
    dc.SelectPen(MakePen(PenStyle::Solid, 3, RGB(0, 0, 255)));
    dc.MoveTo({30, 60});
    dc.LineTo({130, 60});
    EXPECT_EQ(InkBounds(image, qRgb(255, 255, 255)), QRect(10, 19, 40, 3));
}

TEST(QtDeviceContext, ImageBlits)
{
    // A label with and without an alpha channel: only the second is known opaque.
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
        SCOPED_TRACE(format);
        QImage label(6, 4, format);
        label.fill(qRgb(0, 0, 0));
        label.setPixel(2, 1, qRgb(255, 255, 255));
        const RasterImage raster = ToRasterImage(label);
        EXPECT_EQ(raster.opaque, format == QImage::Format_RGB32);

        QImage image = PatternedImage();
        const QImage before = image;
        QtDeviceContext dc(image);
        dc.DrawImage({10, 10, 16, 14}, raster, BlitOp::SrcInvert);
        EXPECT_EQ(image.pixel(12, 11), 0xFF000000u | ~before.pixel(12, 11));
        EXPECT_EQ(image.pixel(11, 11), before.pixel(11, 11));  // black leaves the view alone
        dc.DrawImage({10, 10, 16, 14}, raster, BlitOp::SrcInvert);
        EXPECT_EQ(image, before);

        QImage canvas = WhiteImage(20, 20);
        QtDeviceContext copy(canvas);
        copy.DrawImage({0, 0, 12, 8}, raster, BlitOp::SrcCopy, 0.5);  // stretched twice, half opaque
        EXPECT_NEAR(qRed(canvas.pixel(1, 1)), 128, 2);
        EXPECT_EQ(canvas.pixel(15, 15), qRgb(255, 255, 255));
    }
    // A raster not known opaque keeps its transparent pixels.
    QImage canvas = WhiteImage(20, 20);
    QtDeviceContext dc(canvas);
    dc.DrawImage({0, 0, 4, 4}, RasterImage{1, 1, {0x00FF0000u}}, BlitOp::SrcCopy);
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 255, 255));
}

// A device whose engine keeps the images it is given, as a print preview's
// engine keeps them until it shows its pages.
class KeepingEngine : public QPaintEngine {
public:
    KeepingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        kept.push_back(image);
    }
    Type type() const override { return User; }

    std::vector<QImage> kept;
};

class KeepingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable KeepingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 100;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmWidthMM:
            case PdmHeightMM:
                return 26;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }
};

TEST(QtDeviceContext, ADeviceThatKeepsAnImageKeepsItsOwnPixels)
{
    KeepingDevice device;
    {
        RasterImage raster{2, 1, {0xFFFF0000u, 0xFF0000FFu}, true};
        QtDeviceContext dc(device, false);
        dc.DrawImage({0, 0, 2, 1}, raster);
        raster.pixels.assign(2, 0xFF00FF00u);
    }
    ASSERT_EQ(device.engine.kept.size(), 1u);
    EXPECT_EQ(device.engine.kept[0].pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(device.engine.kept[0].pixel(1, 0), 0xFF0000FFu);
}

TEST(QtDeviceContext, OtherDevicesDrawThroughAPainterKeptOpen)
{
    // An image taken as a plain paint device: Qt's raster modes invert it.
    QImage image = PatternedImage();
    const QImage before = image;
    {
        QtDeviceContext dc(static_cast<QPaintDevice&>(image), false);
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceSize(), (IntSize{200, 150}));
        dc.SetRop2(RasterOp::NotXorPen);
        dc.SelectPen(MakePen(PenStyle::Solid, 0, RGB(255, 0, 0)));
        for (int pass = 0; pass < 2; ++pass) {
            dc.MoveTo({10, 10});
            dc.LineTo({150, 90});
        }
    }
    EXPECT_EQ(image, before);

    QTemporaryDir folder;
    const QString file = folder.filePath("page.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QtDeviceContext dc(printer, true);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_GT(dc.GetDeviceSize().cx, 1000);
        dc.SelectPen(MakeGeometricPen(12, kBlack, PenEndCap::Flat, PenJoin::Miter));
        dc.MoveTo({100, 100});
        dc.LineTo({2000, 100});
        dc.SelectFont(JapaneseFont(-200));
        dc.TextOut({100, 300}, Utf8ToCp932("６帖 和室"));
    }
    EXPECT_GT(QFile(file).size(), 1000);
}

TEST(QtDeviceContext, AScaledImageIsDrawnInItsDeviceIndependentPixels)
{
    // A back buffer at 200 %: 100 x 80 pixels of the desktop in 200 x 160.
    QImage image(200, 160, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QtDeviceContext dc(image, {5, 0});
    EXPECT_EQ(dc.GetDeviceSize(), (IntSize{100, 80}));

    // A one-pixel line stays one physical pixel wide, at twice the position.
    dc.MoveTo({15, 10});
    dc.LineTo({55, 10});
    EXPECT_EQ(InkBounds(image, qRgb(255, 255, 255)), QRect(20, 20, 80, 1));

    // Inverting figures drawn through the coverage mask cancel out, and the
    // clip is in device-independent pixels as well.
    image.fill(Qt::white);
    const QImage before = image;
    dc.IntersectClipRect({5, 0, 45, 40});  // device (0, 0) to (40, 40)
    dc.SetRop2(RasterOp::NotXorPen);
    dc.SelectPen(MakeGeometricPen(5, RGB(255, 0, 0), PenEndCap::Flat, PenJoin::Miter));
    const IntPoint points[] = {{10, 5}, {90, 60}};
    for (int pass = 0; pass < 2; ++pass) {
        dc.BeginPath();
        dc.Polyline(points);
        dc.EndPath();
        dc.StrokePath();
        if (pass == 0) {
            EXPECT_NE(image, before);
            EXPECT_LE(InkBounds(image, qRgb(255, 255, 255)).right(), 79);
        }
    }
    EXPECT_EQ(image, before);
}

TEST(QtDeviceContext, AnImageCoversThePhysicalPixelsOfItsDestination)
{
    QImage image(200, 160, QImage::Format_RGB32);
    EXPECT_EQ(QtDeviceContext(image).ImagePixelsOf({5, 5, 105, 55}), (IntSize{100, 50}));
    image.setDevicePixelRatio(2.0);
    EXPECT_EQ(QtDeviceContext(image).ImagePixelsOf({5, 5, 105, 55}), (IntSize{200, 100}));
    image.setDevicePixelRatio(1.5);
    EXPECT_EQ(QtDeviceContext(image).ImagePixelsOf({0, 0, 3, 3}), (IntSize{5, 5}));
}

TEST(QtDeviceContext, ReportsTheDevicesHorizontalResolution)
{
    QImage image = WhiteImage();
    image.setDotsPerMeterX(3780);  // 96 dots per inch
    EXPECT_EQ(QtDeviceContext(image).GetLogPixelsX(), 96);

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("page.pdf"));
    printer.setResolution(600);
    EXPECT_EQ(QtDeviceContext(printer, true).GetLogPixelsX(), 600);
}

TEST(QtDeviceContext, TheImageMayBeCopiedFilledOrReplacedWhileTheContextDrawsOnIt)
{
    QImage image = WhiteImage(60, 40);
    QtDeviceContext dc(image);
    dc.SetPixel({5, 5}, kBlack);
    // A copy taken between two figures keeps what it saw.
    const QImage copy = image;
    dc.SetPixel({6, 5}, kBlack);
    EXPECT_EQ(copy.pixel(6, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(6, 5), qRgb(0, 0, 0));

    // Filled, and then replaced by a larger image: the next figures land on
    // what the image is now.
    image.fill(Qt::white);
    dc.SetPixel({7, 5}, kBlack);
    EXPECT_EQ(InkBounds(image, qRgb(255, 255, 255)), QRect(7, 5, 1, 1));
    image = WhiteImage(120, 80);
    dc.SetPixel({100, 70}, kBlack);
    EXPECT_EQ(InkBounds(image, qRgb(255, 255, 255)), QRect(100, 70, 1, 1));
    EXPECT_EQ(dc.GetDeviceSize(), (IntSize{120, 80}));

    // Two contexts of one image draw on it in turn.
    image.fill(Qt::white);
    QtDeviceContext other(image);
    dc.SetPixel({1, 1}, kBlack);
    other.SetPixel({2, 1}, kBlack);
    dc.SetPixel({3, 1}, kBlack);
    EXPECT_EQ(InkBounds(image, qRgb(255, 255, 255)), QRect(1, 1, 3, 1));
}

TEST(QtDeviceContext, TextsReachingTheImageFromOutsideShow)
{
    // Texts whose reference point lies off the image but whose letters
    // reach into it, by their alignment or escapement; one entirely off it
    // draws nothing.
    const QRgb white = qRgb(255, 255, 255);
    const std::string text = "HHHHHHHHHH";  // some 100 pixels at 20
    const struct {
        const char* name;
        IntPoint at;
        unsigned align;
        int escapement;
        bool shows;
    } cases[] = {
        {"left-aligned from the left", {-60, 10}, TextAlign::Left, 0, true},
        {"right-aligned from the right", {160, 10}, TextAlign::Right, 0, true},
        {"centred from above", {50, -15}, TextAlign::Center | TextAlign::Top, 0, true},
        {"turned down into it from above", {30, -50}, TextAlign::Left, -900, true},
        {"left-aligned beyond the right", {101, 10}, TextAlign::Left, 0, false},
        {"right-aligned far off", {-20, 10}, TextAlign::Right, 0, false},
    };
    for (const auto& c : cases) {
        for (const BackgroundMode mode : {BackgroundMode::Transparent, BackgroundMode::Opaque}) {
            QImage image = WhiteImage(100, 40);
            QtDeviceContext dc(image);
            FontSpec font = JapaneseFont(-20);
            font.escapement = c.escapement;
            dc.SelectFont(font);
            dc.SetTextAlign(c.align);
            dc.SetBkMode(mode);
            dc.SetBkColour(RGB(255, 0, 0));
            dc.TextOut(c.at, text);
            EXPECT_EQ(InkBounds(image, white).isValid(), c.shows) << c.name << " " << int(mode);
        }
    }
}

TEST(QtDeviceContext, FiguresDrawnInTurnShowAsEachDrawnByAFreshContext)
{
    // One context keeps Qt's pens, fonts and painter settings from figure to
    // figure; a figure must show as it does from a context that kept nothing,
    // however pens (more of them than are kept), raster operations,
    // background modes, clips and fonts alternate; and so must it from two
    // contexts that share one painter and draw by turns, each finding it
    // set up for the other.
    std::vector<PenSpec> pens;
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot};
    for (int i = 0; i < 20; ++i) {
        // Pens drawn in turn (seven apart) mostly share their colour.
        const COLORREF colour = RGB((i % 7) * 30, 200 - (i % 7) * 25, 40);
        if (i % 5 == 4) {
            PenSpec pen = MakeGeometricPen(3, colour, PenEndCap::Flat, PenJoin::Miter, PenStyle::UserStyle);
            pen.userDashes = {6, 3};
            pens.push_back(pen);
        } else {
            pens.push_back(MakePen(styles[i % 4], i % 3 == 2 ? 3 : i % 2, colour));
        }
    }
    const RasterOp rops[] = {RasterOp::CopyPen, RasterOp::XorPen, RasterOp::CopyPen, RasterOp::NotXorPen,
                             RasterOp::MaskPen};
    const FontSpec fonts[] = {JapaneseFont(-14), JapaneseFont(-9)};
    const auto draw = [&](DeviceContext& dc, int i) {
        // All the pens in turn, more than are kept, and then a few again and again.
        dc.SelectPen(pens[std::size_t(i * 7) % (i < 30 ? pens.size() : 6)]);
        dc.SetRop2(rops[i % 5]);
        dc.SetBkMode(i % 3 == 0 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
        dc.SetBkColour(RGB(255, i * 4, 0));
        dc.ResetClip();
        if (i % 4 == 1) dc.IntersectClipRect({20 + i, 10, 150, 120});
        const int y = 5 + i * 2;
        dc.MoveTo({5, y});
        dc.LineTo({190, y + i % 9});
        if (i % 3 == 2) {
            dc.SelectFont(fonts[(i / 3) % 2]);
            dc.SetTextColour(RGB(0, 0, i * 4));
            dc.TextOut({10 + i * 2, y}, Utf8ToCp932("Qt 文字"));
        }
    };
    QImage together = PatternedImage();
    QImage apart = PatternedImage();
    {
        QtDeviceContext dc(together);
        for (int i = 0; i < 60; ++i) draw(dc, i);
    }
    for (int i = 0; i < 60; ++i) {
        QtDeviceContext fresh(apart);
        draw(fresh, i);
    }
    QImage shared = PatternedImage();
    {
        const std::shared_ptr<QtImagePainterSlot> slot = QtDeviceContext::MakeImagePainterSlot();
        QtDeviceContext first(shared, {}, slot);
        QtDeviceContext second(shared, {}, slot);
        for (int i = 0; i < 60; ++i) draw(i % 2 == 0 ? first : second, i);
    }
    EXPECT_EQ(together, apart);
    EXPECT_EQ(shared, apart);
}

TEST(QtDeviceContext, InvertingSegmentsOfABackBufferSlotChangeThePixelsQtsRasterModesDo)
{
    // The contexts of a back buffer invert one-pixel segments through their
    // slot's stencil; each must change exactly the pixels Qt's own raster
    // mode does: segments of every slope and length, reaching off the image,
    // clipped, styled, under several operations, one after another (a pixel
    // left on the stencil would show at a later segment).
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-60, 260);
    std::uniform_int_distribution<int> y(-60, 210);
    std::uniform_int_distribution<int> near(-6, 6);
    const RasterOp rops[] = {RasterOp::NotXorPen, RasterOp::XorPen, RasterOp::MaskPen, RasterOp::Not};
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dot, PenStyle::Solid, PenStyle::Dash,
                               PenStyle::DashDot};
    const auto draw = [&](DeviceContext& dc, int i, IntPoint a, IntPoint b) {
        dc.SelectPen(MakePen(styles[i % 5], i % 2, RGB(i * 37 % 256, 90, 200)));
        dc.SetRop2(rops[i % 4]);
        dc.ResetClip();
        if (i % 7 == 2) dc.IntersectClipRect({30, 20, 170, 120});
        dc.MoveTo(a);
        dc.LineTo(b);
    };
    BackBufferBesideQt images;
    for (int i = 0; i < 20000; ++i) {
        const IntPoint a{x(random), y(random)};
        // Long segments and short ones, some nearly level or upright.
        const IntPoint b = i % 3 == 0   ? IntPoint{a.x + near(random), a.y + near(random)}
                           : i % 3 == 1 ? IntPoint{x(random), a.y + near(random)}
                                        : IntPoint{x(random), y(random)};
        ASSERT_TRUE(images.DrawOnBoth([&](DeviceContext& dc) { draw(dc, i, a, b); }))
            << "segment " << i << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
}

TEST(QtDeviceContext, SolidSegmentsInvertedOnABackBufferChangeThePixelsQtsRasterModesDo)
{
    // Solid segments within the image have their pixels worked out rather
    // than drawn by Qt: of every slope (level, upright and the diagonals
    // among them), either way, from a pixel long, ending anywhere up to the
    // image's edge and across its clip's, one after another (a pixel missed
    // would show at a later segment).
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(0, 399);
    std::uniform_int_distribution<int> y(0, 299);
    std::uniform_int_distribution<int> length(1, 420);
    std::uniform_int_distribution<int> exact(0, 7);
    std::uniform_real_distribution<double> turn(0.0, 2.0 * std::numbers::pi);
    const auto draw = [&](DeviceContext& dc, int i, IntPoint a, IntPoint b) {
        dc.SelectPen(MakePen(PenStyle::Solid, i % 2, RGB(i * 37 % 256, 90, 200)));
        dc.SetRop2(i % 3 == 0 ? RasterOp::XorPen : RasterOp::NotXorPen);
        dc.ResetClip();
        if (i % 5 == 1) dc.IntersectClipRect({40, 30, 360, 270});
        dc.MoveTo(a);
        dc.LineTo(b);
    };
    BackBufferBesideQt images(400, 300);
    for (int i = 0; i < 6000; ++i) {
        const IntPoint a{x(random), y(random)};
        // One in four along one of the eight exact directions.
        const double angle = i % 4 == 0 ? exact(random) * std::numbers::pi / 4.0 : turn(random);
        const int reach = length(random);
        const IntPoint b{std::clamp(a.x + int(std::lround(reach * std::cos(angle))), 0, 399),
                         std::clamp(a.y + int(std::lround(reach * std::sin(angle))), 0, 299)};
        ASSERT_TRUE(images.DrawOnBoth([&](DeviceContext& dc) { draw(dc, i, a, b); }))
            << "segment " << i << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
}

TEST(QtDeviceContext, SegmentsInvertedTogetherOnABackBufferChangeThePixelsQtsRasterModesDo)
{
    // Several segments in one call: those a back buffer's context changes
    // straight (solid, within the image) among ones it leaves to Qt (ends
    // off the image, no length), under a clip or not, in a styled pen (all
    // left to Qt) and in the copy mode (none inverted).
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(-30, 229);
    std::uniform_int_distribution<int> y(-30, 179);
    const RasterOp rops[] = {RasterOp::NotXorPen, RasterOp::XorPen, RasterOp::MaskPen, RasterOp::CopyPen};
    BackBufferBesideQt images;
    for (int i = 0; i < 600; ++i) {
        std::vector<IntPoint> ends;
        for (int k = 0; k < 12; ++k) ends.push_back({x(random), y(random)});
        ends[3] = ends[2];
        const auto draw = [&](DeviceContext& dc) {
            dc.SelectPen(
                MakePen(i % 9 == 4 ? PenStyle::Dot : PenStyle::Solid, 1, RGB(i * 37 % 256, 90, 200)));
            dc.SetRop2(rops[i % 4]);
            if (i % 5 == 1) dc.IntersectClipRect({30, 20, 170, 120});
            dc.Segments(ends);
        };
        ASSERT_TRUE(images.DrawOnBoth(draw)) << "segments " << i;
    }
}

TEST(QtDeviceContext, RectangleOutlinesInvertedOnABackBufferChangeThePixelsQtsRasterModesDo)
{
    // A closed polyline round a rectangle's corners (the snap marker's
    // square) has its pixels worked out rather than drawn by Qt: from any
    // corner either way round, from a pixel wide, up to the image's edges
    // and across its clip's, past them (drawn by Qt), one after another.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(-8, 207);
    std::uniform_int_distribution<int> y(-8, 157);
    std::uniform_int_distribution<int> size(1, 12);
    const RasterOp rops[] = {RasterOp::NotXorPen, RasterOp::XorPen, RasterOp::MaskPen, RasterOp::Not};
    const auto draw = [&](DeviceContext& dc, int i, const std::vector<IntPoint>& corners) {
        dc.SelectPen(MakePen(PenStyle::Solid, i % 2, RGB(i * 37 % 256, 90, 200)));
        dc.SetRop2(rops[i % 4]);
        dc.ResetClip();
        if (i % 5 == 1) dc.IntersectClipRect({20, 15, 180, 135});
        dc.Polyline(corners);
    };
    BackBufferBesideQt images;
    for (int i = 0; i < 4000; ++i) {
        const int left = x(random), top = y(random);
        const int right = left + size(random), bottom = top + size(random);
        std::vector<IntPoint> corners = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        std::rotate(corners.begin(), corners.begin() + i % 4, corners.end());
        if (i / 4 % 2 == 1) std::reverse(corners.begin(), corners.end());
        corners.push_back(corners.front());
        ASSERT_TRUE(images.DrawOnBoth([&](DeviceContext& dc) { draw(dc, i, corners); }))
            << "rectangle " << i << " from " << left << "," << top << " to " << right << "," << bottom;
    }
}

TEST(QtDeviceContext, AnImagesFiguresArePixelsQtDrawsUnclipped)
{
    // An image context keeps its painter clipped to the image even where it
    // has no clip (Qt then writes one-pixel lines straight to the pixels):
    // its figures must be the ones a painter on the image without any clip
    // draws, for lines of every slope reaching off the image, styled pens in
    // both background modes, wide pens, arcs, outlines and fills.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(-80, 280);
    std::uniform_int_distribution<int> y(-80, 230);
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot};
    const auto draw = [&](DeviceContext& dc, int i, IntPoint a, IntPoint b) {
        dc.SelectPen(MakePen(styles[i % 4], i % 5 == 4 ? 3 : i % 2, RGB(i * 37 % 256, 90, 200)));
        dc.SetBkMode(i % 3 == 0 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
        dc.SetBkColour(RGB(255, 200, i % 256));
        dc.SelectBrush({i % 7 == 3 ? BrushStyle::Solid : BrushStyle::Null, RGB(20, i % 256, 60)});
        switch (i % 4) {
            case 0:
            case 1:
                dc.MoveTo(a);
                dc.LineTo(b);
                break;
            case 2:
                dc.Rectangle(
                    {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
                break;
            default:
                dc.Arc(
                    {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1},
                    a, b);
                break;
        }
    };
    QImage onImage = PatternedImage();
    QImage onDevice = PatternedImage();
    {
        QtDeviceContext image(onImage);
        QtDeviceContext device(static_cast<QPaintDevice&>(onDevice), false);
        for (int i = 0; i < 2000; ++i) {
            const IntPoint a{x(random), y(random)};
            const IntPoint b{x(random), y(random)};
            draw(image, i, a, b);
            draw(device, i, a, b);
            ASSERT_EQ(onImage, onDevice)
                << "figure " << i << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
        }
    }
}

// Texts keep their layout from one writing to the next; what they draw must
// stay what QPainter::drawText draws in the same font and frame, at a
// drawing's sizes from far below a pixel up, stretched, turned, underlined,
// with glyphs from fallback faces, and written again in another font.
TEST(QtDeviceContext, TextsWrittenAgainDrawWhatDrawTextDraws)
{
    struct Case {
        int height, width, escapement;
        bool underline;
        const char* utf8;
    };
    const Case cases[] = {
        {1, 0, 0, false, "収納"},       {2, 1, 0, false, "冷蔵庫"},     {3, 2, 0, false, "机 W1200"},
        {2, 0, 450, false, "本棚"},     {12, 0, 0, false, "６帖 和室"}, {12, 12, 0, false, "Ag 12"},
        {16, 6, 900, false, "ＰＳ ab"}, {20, 0, 0, true, "押入 αβ ①"},  {14, 9, 300, true, "Ж₩ 収納"},
        {1, 0, 0, false, "収納"},  // the first font's text again, after others
    };
    const QRgb white = qRgb(255, 255, 255);
    QImage written = WhiteImage(400, 500);
    QImage reference = WhiteImage(400, 500);
    QtDeviceContext dc(written);
    dc.SetBkMode(BackgroundMode::Transparent);
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    int y = 10;
    for (const Case& c : cases) {
        FontSpec font = JapaneseFont(c.height);
        font.width = c.width;
        font.escapement = c.escapement;
        font.underline = c.underline;
        dc.SelectFont(font);
        const std::string text = Utf8ToCp932(c.utf8);
        for (const int x : {20, 220}) dc.TextOut({x, y}, text);  // laid out, then kept

        const QtFont& qtFont = dc.CurrentQtFont();
        painter.setFont(qtFont.font);
        painter.setPen(Qt::black);
        const int ascent = QFontMetrics(qtFont.font, &reference).ascent();
        for (const int x : {20, 220}) {
            QTransform frame;
            frame.translate(x, y);
            frame.rotate(-c.escapement / 10.0);
            frame.scale(qtFont.horizontalScale, 1.0);
            painter.setTransform(frame);
            painter.drawText(QPoint(0, ascent), QString::fromStdU16String(Cp932ToUtf16(text)));
        }
        y += c.height + 30;
    }
    painter.end();
    EXPECT_GT(CountNot(written, white, written.rect()), 500);
    EXPECT_EQ(written, reference);
}

// Texts of one item in one face are drawn from their glyphs alone; they
// must still show what a text layout of their own shows (which is what
// drawText shows of glyphs Qt draws from its cache): at every size about the
// largest glyph Qt draws from its cache (64 pixels square, turned and
// stretched), stretched and turned by any amount, left-aligned or centred,
// clipped, and written again in the same font; texts of several scripts or
// faces, and the Mincho face, among them.
TEST(QtDeviceContext, TextsDrawnFromTheirGlyphsShowWhatDrawTextShows)
{
    const char* const texts[] = {"3640", "12.5", "-7,250", "和室",       "洋室",  "ﾊﾟｰﾂ",     "ABC xyz",
                                 "①②",   "ＰＳ", "㎡",     "玄関ホール", "3.5帖", "W1200 机", "浴室・洗面所"};
    const char* const faces[] = {"ＭＳゴシック", "ＭＳ明朝"};
    std::mt19937 random(49);
    const auto uniform = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (int i = 0; i < 1000; ++i) {
        FontSpec font = JapaneseFont(uniform(0, 3) == 0 ? uniform(40, 90) : uniform(1, 30));
        font.faceName = Utf8ToCp932(faces[uniform(0, 1)]);
        font.width = uniform(0, 4) == 0 ? 0 : uniform(1, font.height);
        font.escapement = uniform(0, 2) == 0 ? uniform(0, 3599) : 0;
        const std::string text = Utf8ToCp932(texts[uniform(0, std::size(texts) - 1)]);
        const IntPoint at{uniform(0, 200), uniform(0, 150)};
        const unsigned align =
            uniform(0, 1) ? TextAlign::Left | TextAlign::Top : TextAlign::Center | TextAlign::Top;
        const bool clipped = uniform(0, 3) == 0;

        const auto write = [&](QtDeviceContext& dc) {
            dc.SelectFont(font);
            dc.SetTextAlign(align);
            dc.SetBkMode(BackgroundMode::Transparent);
            dc.SetTextColour(RGB(0, 0, 160));
            if (clipped) dc.IntersectClipRect({60, 40, 180, 120});
        };
        QImage written = WhiteImage();
        {
            QtDeviceContext dc(written);
            write(dc);
            dc.TextOut(at, text);  // laid out
            dc.TextOut(at, text);  // and drawn again as kept
        }
        // The same through a text layout made for each writing.
        QImage reference = WhiteImage();
        {
            QtDeviceContext dc(reference);
            write(dc);
            const QtFont& qtFont = dc.CurrentQtFont();
            const QFontMetrics metrics(qtFont.font, &reference);
            const QString string = QString::fromStdU16String(Cp932ToUtf16(text));
            const int advance = metrics.horizontalAdvance(string);
            const int x = align == (TextAlign::Left | TextAlign::Top) ? 0 : -advance / 2;
            QPainter painter(&reference);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            if (clipped) painter.setClipRect(QRect(60, 40, 120, 80));
            QTransform frame;
            frame.translate(at.x, at.y);
            frame.rotate(-font.escapement / 10.0);
            frame.scale(qtFont.horizontalScale, 1.0);
            painter.setTransform(frame);
            painter.setFont(qtFont.font);
            painter.setPen(QColor(0, 0, 160));
            for (int twice = 0; twice < 2; ++twice) {
                QTextLayout layout(string, qtFont.font, &reference);
                layout.beginLayout();
                const QTextLine line = layout.createLine();
                layout.endLayout();
                line.draw(&painter, QPointF(x, metrics.ascent() - line.ascent()));
            }
        }
        ASSERT_EQ(written, reference) << "text " << i << " of " << font.height << " pixels, width "
                                      << font.width << ", escapement " << font.escapement;
    }
}

TEST(QtDeviceContext, SegmentsDrawnTogetherShowAsEachDrawnAlone)
{
    // Segments in every direction, back and forth along each axis and at
    // 45 degrees, short and long, some crossing the image's edge, in solid,
    // dashed and wide pens, with other figures, clips and background modes
    // between them: handed to Qt together they must show as drawn one by one.
    std::mt19937 random(7);
    const auto coordinate = [&](int most) {
        return std::uniform_int_distribution<int>(-20, most + 20)(random);
    };
    const PenSpec pens[] = {MakePen(PenStyle::Solid, 0, RGB(200, 0, 0)), MakePen(PenStyle::Dash, 1, kBlack),
                            MakePen(PenStyle::Dot, 0, RGB(0, 0, 200)), MakePen(PenStyle::Solid, 3, kBlack),
                            MakePen(PenStyle::DashDot, 1, RGB(0, 150, 0))};
    const auto draw = [&](QtDeviceContext& dc) {
        random.seed(7);
        dc.SelectFont(JapaneseFont(-12));
        for (int i = 0; i < 600; ++i) {
            if (i % 40 == 0) dc.SelectPen(pens[std::size_t(i / 40) % std::size(pens)]);
            if (i % 97 == 0) dc.SetBkMode(i % 2 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
            if (i % 150 == 60) dc.IntersectClipRect({10, 10, 180, 140});
            if (i % 150 == 120) dc.ResetClip();
            const IntPoint a{coordinate(200), coordinate(150)};
            IntPoint b{coordinate(200), coordinate(150)};
            switch (i % 6) {
                case 0:  // along an axis, the way back of the one before
                case 1:
                    b = i % 2 ? IntPoint{a.x, a.y + 40} : IntPoint{a.x, a.y - 40};
                    break;
                case 2:
                    b = {a.x - 30, a.y};
                    break;
                case 3:
                    b = {a.x + 25, a.y + 25};
                    break;
                default:
                    break;
            }
            dc.MoveTo(a);
            dc.LineTo(b);
            if (i % 50 == 25)
                dc.FillRect({a.x, a.y, a.x + 30, a.y + 20}, {BrushStyle::Solid, RGB(255, 255, 0)});
            if (i % 70 == 35) dc.TextOut(a, Utf8ToCp932("文字 12"));
        }
    };
    QImage together = WhiteImage();
    QImage apart = WhiteImage();
    {
        QtDeviceContext dc(together);
        dc.DrawSegmentsTogether();
        draw(dc);
    }
    {
        QtDeviceContext dc(apart);
        draw(dc);
    }
    EXPECT_EQ(together, apart);
}
