#include "platform/qt/qt_image_bands.h"

#include "platform/qt/qt_device_context.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <span>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// The rows of the next repaint's bands, from the rows of the one before and
// what each of its bands took.
TEST(ImageBandRows, BandsShareWhatTheBandsBeforeTookEvenly)
{
    struct Case {
        const char* what;
        std::vector<int> rows;
        std::vector<int> tookMs;
        std::vector<int> balanced;
    };
    const Case cases[] = {
        {"even cost stays", {0, 25, 50, 75, 100}, {5, 5, 5, 5}, {0, 25, 50, 75, 100}},
        {"a margin above and below", {0, 25, 50, 75, 100}, {1, 10, 10, 1}, {0, 36, 50, 64, 100}},
        {"all in one band", {0, 50, 100}, {0, 8}, {0, 75, 100}},
        {"nothing timed: even", {0, 10, 100}, {0, 0}, {0, 50, 100}},
        {"at least a row each", {0, 1, 2, 3, 4}, {100, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"a band of no rows", {0, 0, 60}, {0, 6}, {0, 30, 60}},
    };
    for (const Case& c : cases) {
        std::vector<nanoseconds> took;
        for (const int ms : c.tookMs) took.push_back(milliseconds(ms));
        EXPECT_EQ(BalancedImageBandRows(c.rows, took), c.balanced) << c.what;
    }
    EXPECT_EQ(EvenImageBandRows(10, 4), (std::vector<int>{0, 2, 5, 7, 10}));
    EXPECT_EQ(EvenImageBandRows(2, 4), (std::vector<int>{0, 1, 2}));  // no more bands than rows
}

// Figures of every pen, many crossing several bands or reaching beyond the
// image, come out in bands in the pixels one context over the whole image
// draws them in: those a band cuts (fills, polylines, paths of figures) as
// well as those it draws whole (wide segments, which Qt moves where a clip
// cuts them, alone or as a path of lone segments).
TEST(ImageBands, FiguresComeOutAsOnOneContext)
{
    const std::array<PenSpec, 6> pens = {
        MakePen(PenStyle::Solid, 1, RGB(0, 0, 200)),
        MakePen(PenStyle::Dash, 1, RGB(0, 120, 0)),
        MakePen(PenStyle::Solid, 7, RGB(120, 0, 0)),
        MakeGeometricPen(9, RGB(0, 0, 0), PenEndCap::Flat, PenJoin::Miter),
        MakeGeometricPen(13, RGB(90, 0, 90), PenEndCap::Square, PenJoin::Miter),
        MakeGeometricPen(6, RGB(0, 90, 90), PenEndCap::Flat, PenJoin::Bevel, PenStyle::Dash),
    };
    std::mt19937 random(38);
    const auto point = [&] {
        return IntPoint{std::uniform_int_distribution<int>(-80, 320)(random),
                        std::uniform_int_distribution<int>(-80, 260)(random)};
    };
    struct Figure {
        int kind;
        std::size_t pen;
        std::vector<IntPoint> points;
    };
    std::vector<Figure> figures;
    for (int i = 0; i < 240; ++i) {
        Figure f{i % 5, std::size_t(i / 5) % pens.size(), {}};
        // A path of lone segments: two of them.
        const int count = f.kind == 0 ? 2 : f.kind == 3 ? 4 : 3 + i % 4;
        for (int k = 0; k < count; ++k) f.points.push_back(point());
        figures.push_back(f);
    }
    const auto paint = [&](QtDeviceContext& dc) {
        for (const Figure& f : figures) {
            dc.SelectPen(pens[f.pen]);
            dc.SelectBrush({BrushStyle::Solid, RGB(255, 230, 160)});
            switch (f.kind) {
                case 0:  // a segment
                case 1:  // a polyline
                    dc.Polyline(f.points);
                    break;
                case 2:  // a filled polygon with its outline
                    dc.Polygon(f.points);
                    break;
                case 3:  // a path of lone segments
                case 4:  // a path of one figure
                    dc.BeginPath();
                    if (f.kind == 3) {
                        dc.Polyline(std::span(f.points).first(2));
                        dc.Polyline(std::span(f.points).last(2));
                    } else {
                        dc.Polyline(f.points);
                    }
                    dc.EndPath();
                    dc.StrokePath();
                    break;
            }
        }
    };
    const auto picture = [&](int bands) {
        QImage image(240, 180, QImage::Format_RGB32);
        image.fill(Qt::white);
        PaintImageInBands(image, {}, bands, paint);
        return image;
    };
    const QImage whole = picture(1);
    for (const int bands : {2, 3, 7}) EXPECT_TRUE(picture(bands) == whole) << bands << " bands";
}

}  // namespace
