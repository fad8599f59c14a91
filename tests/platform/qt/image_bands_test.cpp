#include "platform/qt/qt_image_bands.h"

#include "platform/qt/qt_device_context.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace {

using std::chrono::microseconds;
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

// A light picture is painted once, on the calling thread, straight into the
// image (a context without a clip); a forced count is taken all the same.
TEST(ImageBandPlanner, LightPictureIsPaintedOnTheCallingThread)
{
    QImage image(64, 48, QImage::Format_RGB32);
    ImageBandPlanner planner;
    const auto paintings = [&](bool light) {
        std::vector<std::thread::id> threads;
        std::vector<IntRect> clips;
        std::mutex mutex;
        planner.Paint(image, {}, 1.0, light, [&](QtDeviceContext& dc) {
            const std::lock_guard<std::mutex> lock(mutex);
            threads.push_back(std::this_thread::get_id());
            clips.push_back(dc.GetClipBox());
        });
        return std::pair(threads, clips);
    };
    for (int picture = 0; picture < 3; ++picture) {
        const auto [threads, clips] = paintings(true);
        ASSERT_EQ(threads.size(), 1u);
        EXPECT_EQ(threads.front(), std::this_thread::get_id());
        EXPECT_EQ(clips.front(), (IntRect{0, 0, 64, 48}));
    }
    ForceImageBandCount(3);
    EXPECT_EQ(paintings(true).first.size(), 3u);
    ForceImageBandCount(0);
}

// A machine as the planner sees it: a picture of `work` processor time in
// `bands` bands takes what `time(bands)` says, each band an equal share of
// the work.
struct Machine {
    nanoseconds work;
    std::function<nanoseconds(int bands)> time;
};

// Paints `pictures` pictures at one scale as the planner plans them, and
// gives the band count of each.
std::vector<int> Plan(ImageBandPlanner& planner, const Machine& machine, int pictures, double scale = 1.0)
{
    std::vector<int> counts;
    for (int i = 0; i < pictures; ++i) {
        const int bands = planner.BandsFor(scale, 8);
        const std::vector<nanoseconds> processor(std::size_t(bands), machine.work / bands);
        planner.Took(scale, bands, machine.time(bands), processor);
        counts.push_back(bands);
    }
    return counts;
}

// Bands that get their cores (the work shared among them, a little added)
const Machine kQuiet{milliseconds(800),
                     [](int bands) { return milliseconds(800) / bands + milliseconds(2); }};
// Bands that wait for cores other work holds: together they get little
// more than one core, less than the one thread gets alone, and each waits
// to be woken.
const Machine kBusy{milliseconds(40), [](int bands) {
                        return bands == 1 ? milliseconds(45) : milliseconds(40) * 3 / 2 + milliseconds(10);
                    }};

// The planner counts the processor time the bands got: where they got their
// cores it keeps one per core; where other work holds the cores it uses
// fewer, down to one thread when that is quickest, so that a repaint is
// never much slower than on one thread; and it finds the cores again once
// the other work is done.
TEST(ImageBandPlanner, BandsFollowTheProcessorTimeTheyGet)
{
    ImageBandPlanner quiet;
    const std::vector<int> onEveryCore = Plan(quiet, kQuiet, 40);
    EXPECT_TRUE(std::all_of(onEveryCore.begin(), onEveryCore.end(), [](int b) { return b == 8; }));

    ImageBandPlanner busy;
    const std::vector<int> counts = Plan(busy, kBusy, 41);
    // Halved at each picture until one thread, which stays but for a try of
    // two bands now and then.
    EXPECT_EQ(std::vector<int>(counts.begin(), counts.begin() + 5), (std::vector<int>{8, 4, 2, 1, 1}));
    std::vector<nanoseconds> times;
    for (const int bands : counts) times.push_back(kBusy.time(bands));
    std::sort(times.begin(), times.end());
    EXPECT_LE(times[times.size() / 2], kBusy.time(1) * 11 / 10) << "the median picture";
    EXPECT_LE(std::count(counts.begin() + 4, counts.end(), 2), 3);

    // The other work ends: the next try of more bands finds them quicker,
    // and the count climbs back to every core at once.
    const std::vector<int> after = Plan(busy, kQuiet, 24);
    EXPECT_EQ(after.back(), 8);
    EXPECT_LE(std::find(after.begin(), after.end(), 8) - after.begin(),
              ImageBandPlanner::kTriedAgainAfter + 3);
}

// A small picture, whose bands spend about what they save on waking, ends
// on as many bands as are quickest; each scale keeps what it learnt while a
// zoom goes to and fro; a new scale starts at the count the last picture
// took, and a forced count is always taken.
TEST(ImageBandPlanner, EachScaleKeepsTheCountThatWasQuickest)
{
    // Quickest on two bands: waking more costs more than they save.
    const Machine small{milliseconds(4),
                        [](int bands) { return milliseconds(4) / bands + microseconds(700) * bands; }};
    ImageBandPlanner planner;
    for (int i = 0; i < 12; ++i) {
        Plan(planner, small, 1, 1.0);
        Plan(planner, kQuiet, 1, 2.0);
    }
    EXPECT_EQ(Plan(planner, small, 1, 1.0).front(), 2);
    EXPECT_EQ(Plan(planner, kQuiet, 1, 2.0).front(), 8);
    EXPECT_EQ(planner.BandsFor(3.0, 8), 8);  // after a picture on every core

    ForceImageBandCount(3);
    QImage image(40, 30, QImage::Format_RGB32);
    planner.Paint(image, {}, 3.0, false, [](QtDeviceContext&) {});
    EXPECT_EQ(planner.LastBands(), 3);
    ForceImageBandCount(0);
}

// Figures of every pen, many crossing several bands or reaching beyond the
// image, come out in bands in the pixels one context over the whole image
// draws them in: those a band cuts (fills, polylines, paths of figures) as
// well as those it draws whole (wide segments, which Qt moves where a clip
// cuts them, alone or as a path of lone segments, and stretched images).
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
    RasterImage tile{12, 9, {}, true};
    for (int i = 0; i < tile.width * tile.height; ++i) tile.pixels.push_back(0xFF000000u | (0x1F3A5Bu * i));
    for (int i = 0; i < 288; ++i) {
        Figure f{i % 6, std::size_t(i / 6) % pens.size(), {}};
        // A path of lone segments: two of them.
        const int count = f.kind == 0 || f.kind == 5 ? 2 : f.kind == 3 ? 4 : 3 + i % 4;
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
                case 5: {  // an image stretched, as far as ten times the image
                    const IntPoint a = f.points[0], b = f.points[1];
                    const int reach = f.pen % 2 ? 10 : 1;
                    dc.DrawImage({a.x, a.y, a.x + 1 + reach * std::abs(b.x - a.x),
                                  a.y + 1 + reach * std::abs(b.y - a.y)},
                                 tile, BlitOp::SrcCopy, f.pen % 3 ? 1.0 : 0.5);
                    break;
                }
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
    for (const int bands : {2, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(picture(bands) == whole) << bands << " bands";
}

}  // namespace
