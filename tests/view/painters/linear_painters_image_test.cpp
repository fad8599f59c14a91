// The painters of points, lines, curves, outline bands, circles and arcs on a
// real image: inverting feedback wiped by drawing it again, figures
// kilometres large seen up close, and a picture of them all.
#include "view/painters/entity_painters.h"

#include "model/entity_list.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kX = 150000;  // the world point at the image's (0, 400)
constexpr float kY = 70000;
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);

class LinearPaintersImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        view_.m_extentX = kCanvasWidth;
        view_.m_extentY = kCanvasHeight;
        // One pixel per millimetre, the world point (kX + x, kY + y) at (x, 400 - y).
        view_.SetTransform({100.0f, 100.0f, 150000, 70000 + 400 - kCanvasHeight, kCanvasHeight});
        view_.m_visibleRect = {kX, kY, kX + 600, kY + 400};  // the image
        view_.m_drawing = &list_;
        view_.m_snapPoints = &snaps_;
    }

    EntityRecord& Add(std::int16_t kind, std::vector<float> values, std::int16_t penCode = 0,
                      std::int16_t subkind = 0, COLORREF colour = kRed, std::vector<std::int16_t> codes = {})
    {
        if (codes.empty())
            for (std::size_t i = 0; i < values.size(); ++i) codes.push_back(i % 2 == 0 ? 10 : 20);
        list_.AddEntity({kind, subkind, 0, penCode, 0, 0, std::int16_t(values.size())}, codes, colour,
                        values);
        snaps_.RegisterEntity(*list_.last());
        return *list_.last();
    }
    EntityRecord& Circle(std::int16_t kind, float x, float y, float r, float start, float end,
                         std::int16_t direction, std::int16_t penCode = 0, COLORREF colour = kRed)
    {
        return Add(kind, {x, y, r, start, end}, penCode, direction, colour, {10, 20, 40, 50, 51});
    }

    void Paint(QImage& image, const EntityRecord& e, int drawMode = kDrawNormal)
    {
        QtDeviceContext dc(image);
        dc.SetRop2(rop_);
        const EntityPainter painter = DispatchPainterOf(e.kind);
        ASSERT_NE(painter, nullptr) << e.kind;
        painter(view_, dc, e, drawMode, 0);
    }

    EntityList list_;
    SnapPointList snaps_;
    ViewState view_;
    RasterOp rop_ = RasterOp::CopyPen;
};

QImage PatternedImage(int width = 600, int height = 400)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    }
    return image;
}

TEST_F(LinearPaintersImageTest, EveryKindPaintedTwiceInvertingLeavesTheImageAsItWas)
{
    const std::vector<float> ring = {kX + 100, kY + 100, kX + 100, kY + 300, kX + 400,
                                     kY + 300, kX + 400, kY + 100, kX + 100, kY + 100};
    std::vector<EntityRecord*> entities = {
        &Add(EK_POINT, {kX + 50, kY + 50}),
        &Add(EK_POINT, {kX + 60, kY + 50}, 61),
        &Add(EK_LINE, {kX + 10, kY + 20, kX + 590, kY + 380}, 13),
        &Add(EK_LINE, {kX + 10, kY + 20, kX + 5000, kY + 350}, 61),  // cut at the window's edge
        &Add(EK_LINE, {kX + 10, kY + 300, kX + 500, kY + 300}, 43),
        &Add(EK_HORIZONTAL_LINE, {kX, kY + 120, 9999999, 9999999}, 23),
        &Add(EK_VERTICAL_LINE, {kX + 120, kY, 9999999, 9999999}, 71),
        &Add(EK_SPLINE, {kX + 20, kY, kX + 200, kY + 300, kX + 400, kY + 50, kX + 580, kY + 100}, 13),
        &Add(EK_FREE_CURVE, {kX + 30, kY + 30, kX + 300, kY + 50, kX + 30, kY + 370}, 33),
        &Circle(EK_CIRCLE, kX + 300, kY + 200, 150, 0, 0, 0, 13),
        &Circle(EK_ARC, kX + 300, kY + 200, 250, 0, 90, -1, 51),
        &Circle(EK_ARC, kX + 300, kY + 200, 180, 30, 200, 1),
    };
    for (std::int16_t roomType = 0; roomType <= 3; ++roomType) {
        EntityRecord& band = Add(EK_WIDE_LINE, ring, 0, roomType);
        band.widthValue = 60;
        entities.push_back(&band);
    }
    rop_ = RasterOp::NotXorPen;
    for (EntityRecord* e : entities) {
        for (const std::int16_t state : {ES_NORMAL, ES_SELECTED}) {
            e->state = state;
            QImage image = PatternedImage();
            const QImage before = image;
            Paint(image, *e, state);
            EXPECT_NE(image, before) << "kind " << e->kind << " pen " << e->penCode << " drew nothing";
            Paint(image, *e, state);
            EXPECT_EQ(image, before) << "kind " << e->kind << " pen " << e->penCode << " state " << state;
        }
    }
}

// The ink of a colour within a pixel of (x, y).
bool InkNear(const QImage& image, double x, double y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
            if (image.valid(px, py) && image.pixel(px, py) == colour) return true;
        }
    }
    return false;
}

TEST_F(LinearPaintersImageTest, AnArcOfAFractionOfADegreeIsDrawnAsTheShortArcItIs)
{
    // Half a degree, once a pixel long and once drawn by Arc (about 8
    // pixels), each through the image's middle.
    const struct {
        float radius;
        float centreX;
    } arcs[] = {{150, 150}, {1000, -700}};
    for (const auto& a : arcs) {
        SCOPED_TRACE(a.radius);
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        Paint(image, Circle(EK_ARC, kX + a.centreX, kY + 200, a.radius, 10.2f, 10.7f, 1));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, 0);
        EXPECT_LE(inked, int(a.radius * 0.5 * std::numbers::pi / 180.0) + 3);
        // Where it runs, near 10.45 degrees.
        const double t = 10.45 * std::numbers::pi / 180.0;
        const int x = int(std::lround(a.centreX + a.radius * std::cos(t)));
        const int y = int(std::lround(200 - a.radius * std::sin(t)));
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) near = near || image.pixel(x + dx, y + dy) == qRgb(220, 0, 0);
        EXPECT_TRUE(near);
    }
}

TEST_F(LinearPaintersImageTest, ACircleAndALineAMillionKilometresLongSeenUpClose)
{
    // A circle of radius 1e9 mm and a line 2e9 mm long, at 20 pixels per
    // millimetre in a window of 400 x 300 through which they pass.
    const int width = 400, height = 300;
    double perMm = 20.0;
    std::int32_t originX = 0, originY = 0;
    const auto centreOn = [&](double wx, double wy, int w, int h) {
        originX = std::int32_t(std::lround(perMm * wx)) - w / 2;
        originY = h / 2 - kCanvasHeight + std::int32_t(std::lround(perMm * wy));
        view_.SetTransform({float(perMm * view_.m_zoom), view_.m_zoom, originX, originY, kCanvasHeight});
        view_.m_visibleRect.left = float(originX / perMm);
        view_.m_visibleRect.top = float((kCanvasHeight + originY) / perMm);
        view_.m_visibleRect.right = view_.m_visibleRect.left + float(w / perMm);
        view_.m_visibleRect.bottom = view_.m_visibleRect.top - float(h / perMm);
    };
    const auto deviceX = [&](double wx) { return perMm * wx - originX; };
    const auto deviceY = [&](double wy) { return double(kCanvasHeight) + originY - perMm * wy; };

    const float radius = 1.0e9f;
    const double s = std::sqrt(0.5);
    const float cx = float(kX - radius * s), cy = float(kY - radius * s);
    // Where the stored circle passes at 45 degrees.
    const double px = cx + radius * s, py = cy + radius * s;
    // Records as a drawing file may bring them (a line this long it no
    // longer reads back; its figure is the same within 100 km).
    const auto record = [](std::int16_t kind, std::int16_t subkind, std::vector<float> values,
                           std::vector<std::int16_t> codes, COLORREF colour) {
        EntityRecord e;
        e.kind = kind;
        e.subkind = subkind;
        e.values = std::move(values);
        e.codes = std::move(codes);
        e.colour = colour;
        return e;
    };
    EntityRecord circle = record(EK_CIRCLE, 0, {cx, cy, radius}, {10, 20, 40}, kRed);
    EntityRecord arc = record(EK_ARC, 1, {cx, cy, radius, 40, 50}, {10, 20, 40, 50, 51}, kRed);
    const float x1 = float(kX - 1e9), y1 = float(kY - 0.3e9), x2 = float(kX + 1e9), y2 = float(kY + 0.3e9);
    const auto lineY = [&](double wx) { return y1 + (wx - x1) * (double(y2) - y1) / (double(x2) - x1); };
    EntityRecord line = record(EK_LINE, 0, {x1, y1, x2, y2}, {10, 20, 11, 21}, kBlue);

    const auto inked = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        }
        return n;
    };
    const QRgb red = qRgb(220, 0, 0), blue = qRgb(0, 0, 220);
    for (const EntityRecord* figure : {&circle, &arc}) {
        centreOn(px, py, width, height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        Paint(image, *figure);
        // Across the window at 45 degrees, a pixel wide.
        EXPECT_NEAR(inked(image, red), height, 4);
        for (int row = 3; row < height - 3; row += 7) {
            const double wy = (kCanvasHeight + originY - row) / perMm;
            const double wx = cx + std::sqrt(double(radius) * radius - (wy - cy) * (wy - cy));
            EXPECT_TRUE(InkNear(image, deviceX(wx), row, red)) << "row " << row << " x " << deviceX(wx);
        }
    }
    centreOn(kX, lineY(kX), width, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    Paint(image, line);
    EXPECT_NEAR(inked(image, blue), width, 4);
    for (int column = 3; column < width - 3; column += 7)
        EXPECT_TRUE(InkNear(image, column, deviceY(lineY((column + originX) / perMm)), blue))
            << "column " << column;
    // So is a free curve along the same line.
    EntityRecord curve = record(EK_FREE_CURVE, 0, {x1, y1, x2, y2}, {}, kBlue);
    image.fill(Qt::white);
    Paint(image, curve);
    EXPECT_NEAR(inked(image, blue), width, 4);
    for (int column = 3; column < width - 3; column += 7)
        EXPECT_TRUE(InkNear(image, column, deviceY(lineY((column + originX) / perMm)), blue))
            << "column " << column;

    // In print, dotted on a page of 5000 pixels at 1:100, both are cut to
    // the page before their dots are counted out.
    view_.m_printing = 1;
    view_.m_printerPixelsPerMm = 600.0f / 25.4f;
    perMm = view_.m_printerPixelsPerMm / 100.0;
    circle.penCode = 13;
    line.penCode = 13;
    curve.penCode = 13;
    for (const EntityRecord* figure : {&circle, &line, &curve}) {
        if (figure == &circle) centreOn(px, py, 5000, 5000);
        if (figure != &circle) centreOn(kX, lineY(kX), 5000, 5000);
        RecordingDeviceContext page({5000, 5000}, true, 600);
        DispatchPainterOf(figure->kind)(view_, page, *figure, kDrawNormal, 0);
        ASSERT_EQ(page.primitives.size(), 1u);
        const auto& dots = page.primitives[0].figures;
        EXPECT_GT(dots.size(), 100u);
        EXPECT_LT(dots.size(), 1000u);
        for (const auto& dot : dots) {
            for (IntPoint p : dot) {
                EXPECT_GE(p.x, -1100);
                EXPECT_LE(p.x, 6100);
                EXPECT_GE(p.y, -1100);
                EXPECT_LE(p.y, 6100);
            }
        }
    }
}

TEST_F(LinearPaintersImageTest, APictureOfEveryKind)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto paint = [&](EntityRecord& e) { Paint(image, e); };
    // World offsets (x, y) from (kX, kY) land on (x, 400 - y).
    const auto at = [](float x, float y) { return std::vector<float>{kX + x, kY + y}; };
    const auto join = [](std::initializer_list<std::vector<float>> points) {
        std::vector<float> values;
        for (const std::vector<float>& p : points) values.insert(values.end(), p.begin(), p.end());
        return values;
    };
    // The bands of a porch, a balcony and a normal room: rows 20 to 180.
    for (const std::int16_t type : {0, 1, 2}) {
        const float x = 20.0f + 200.0f * type;
        EntityRecord& band =
            Add(EK_WIDE_LINE, join({at(x, 220), at(x, 380), at(x + 160, 380), at(x + 160, 220), at(x, 220)}),
                0, type, RGB(0, 0, 0));
        band.widthValue = 20;
        paint(band);
    }
    // Lines in every line type, rows 210 to 294.
    for (std::int16_t type = 0; type <= 7; ++type) {
        const float y = 190.0f - 12.0f * type;
        paint(Add(EK_LINE, join({at(20, y), at(280, y)}), std::int16_t(type * 10), 0, RGB(0, 0, 160),
                  {10, 20, 11, 21}));
    }
    // A circle round a point, and inside it an arc of direction -1 from 0
    // to 90 degrees: the three quarters from 90 on.
    paint(Circle(EK_CIRCLE, kX + 520, kY + 110, 70, 0, 0, 0, 0, RGB(0, 140, 0)));
    paint(Circle(EK_ARC, kX + 520, kY + 110, 50, 0, 90, -1, 0, RGB(200, 0, 0)));
    paint(Add(EK_POINT, at(520, 110), 0, 0, RGB(0, 0, 0)));
    // A spline with its clicked points selected, a dashed free curve, a
    // dotted endless vertical line.
    EntityRecord& spline =
        Add(EK_SPLINE, join({at(20, 10), at(120, 90), at(220, 20), at(320, 80)}), 0, 0, RGB(120, 0, 160));
    spline.state = ES_SELECTED;
    paint(spline);
    paint(Add(EK_FREE_CURVE, join({at(340, 10), at(370, 90), at(400, 10), at(430, 90)}), 23, 0,
              RGB(0, 120, 120)));
    paint(Add(EK_VERTICAL_LINE, join({at(595, 0), {9999999, 9999999}}), 13, 0, RGB(128, 128, 128)));
    // Kept beside the test program for a look.
    ASSERT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath("linear_painters.png")));

    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    // A porch shows its outline; a balcony two rings half a wall width
    // either side of it, nothing between; a normal room a solid band.
    EXPECT_EQ(image.pixel(20, 100), black);
    EXPECT_EQ(image.pixel(220, 100), white);
    EXPECT_EQ(image.pixel(210, 100), black);
    EXPECT_EQ(image.pixel(230, 100), black);
    EXPECT_EQ(image.pixel(420, 100), black);
    EXPECT_EQ(image.pixel(425, 100), black);
    // The arc leaves out the upper right quarter.
    const QRgb red = qRgb(200, 0, 0);
    EXPECT_FALSE(InkNear(image, 520 + 35.4, 290 - 35.4, red));
    EXPECT_TRUE(InkNear(image, 520 - 35.4, 290 - 35.4, red));
    EXPECT_TRUE(InkNear(image, 520 + 35.4, 290 + 35.4, red));
    // The spline's markers sit on its clicked points.
    EXPECT_EQ(image.pixel(120, 310), qRgb(0, 255, 0));
    // A thick line of type 7 is 8 pixels wide.
    int thick = 0;
    for (int y = 288; y < 310; ++y) thick += image.pixel(150, y) == qRgb(0, 0, 160);
    EXPECT_EQ(thick, 8);
}

}  // namespace
