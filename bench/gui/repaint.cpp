// A full repaint of a large drawing into the view's back buffer of
// 1920 x 1080, at fit-all and at a close zoom of 16 x 9 m about the middle
// of the drawing, against a floor: the same picture (the painters'
// primitives as a recording context takes them down) drawn by Qt in the
// calls the repaint makes of it, with one painter on one thread
// (repaint_floor.h), and that floor shared among the cores for the repaint
// in bands; the floor's picture is compared with the repaint's, pixel by
// pixel. The floor's texts are also timed alone. At the close zoom also a scroll by 40 pixels and one zoom
// step, each with its repaint; and the resident memory of the process with the drawing alone and with the
// view painted and picked in.
//
// The drawing has some 100,000 records at a density at which 1,000,000 fill
// the world, in a block about its middle (every record is checked to lie
// inside the world): houses of a tatami room and a hatched room with their
// walls, a door, a window and labels, lines, arcs and texts around them; or
// with --drawing mixed the program's mix that the file benchmark opens. The
// paint pass's walks and painters are also timed alone, on a device that
// draws nothing.
//
// Run it in a release build. Options: --records N (another size), --drawing
// houses or mixed, --only fit or --only close, --runs N (repaints timed,
// median kept), --save FOLDER (keeps the pictures as fit-all.png and
// close-zoom.png, and the floor's beside them), --check FOLDER (counts the pixels that differ from the
// pictures kept there: a change meant to leave the picture as it was must
// show none), --bands N (the repaint in N bands, each on a thread of its
// own; one per core by default), --band-counts on (the repaint again in
// 1, 2, 4 and 8 bands, each against the floor and the one-band repaint, its
// pixels against the default's) and --busy on (the repaint as planned and in
// one band while a busy loop holds every core).
#include "bench/gui/houses_drawing.h"
#include "bench/gui/repaint_floor.h"
#include "bench/gui/view_timing.h"
#include "bench/mixed_plan_drawing.h"
#include "bench/world_check.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/freed_memory.h"
#include "platform/qt/qt_image_bands.h"
#include "platform/recording_device_context.h"
#include "platform/scripted_user_services.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A device that draws nothing: the paint pass's walks and painters alone.
class NullDeviceContext : public DeviceContext {
public:
    IntSize GetDeviceSize() const override { return {kWidth, kHeight}; }
    int GetLogPixelsX() const override { return 96; }

protected:
    void DevPolyline(std::span<const IntPoint>) override {}
    void DevBezier(std::span<const IntPoint>) override {}
    void DevArc(const IntRect&, IntPoint, IntPoint, ArcKind) override {}
    void DevRectangle(const IntRect&) override {}
    void DevEllipse(const IntRect&) override {}
    void DevPolygon(std::span<const IntPoint>) override {}
    void DevFillRect(const IntRect&, const BrushSpec&) override {}
    void DevFillPolygon(std::span<const IntPoint>, PolyFillMode, const BrushSpec&) override {}
    void DevSetPixel(IntPoint, COLORREF) override {}
    void DevText(IntPoint, std::string_view) override {}
    IntSize DevTextExtent(std::string_view) override { return {}; }
    void DevImage(const IntRect&, const RasterImage&, BlitOp, double) override {}
    void DevStrokePath(const std::vector<std::vector<IntPoint>>&) override {}
};

// The resident memory of this process now, in megabytes.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// 16 x 9 m about the middle of the drawing, which is the middle of the
// world.
void ShowCloseZoom(CQuendolView& view)
{
    const IntPoint from = view.WorldToLogical(kMiddleX - 8000, kMiddleY + 4500);
    const IntPoint to = view.WorldToLogical(kMiddleX + 8000, kMiddleY - 4500);
    view.ScrollToPosition({(from.x + to.x - kWidth) / 2, (from.y + to.y - kHeight) / 2});
    view.m_bandRect = {from.x, from.y, to.x, to.y};
    view.ZoomToRect(BandFit::Whole);
}

// At the close zoom: a scroll by 40 pixels and one zoom step, each with the
// repaint it makes, to and fro.
void MeasureMoves(CQuendolView& view, int runs)
{
    const IntPoint at = view.GetScrollPosition();
    int step = 0;
    // The scroll repaints the window, as the scroll bar's move does.
    const RunTimes scroll = TimeRuns(runs, [&] {
        view.ScrollToPosition({at.x + (++step % 2 ? 40 : 0), at.y});
    });
    view.ScrollToPosition(at);
    const ViewTransform close = view.Transform();
    const RunTimes zoom =
        TimeRuns(runs, [&] { view.OnViewZoom(++step % 2 ? ZoomDirection::In : ZoomDirection::Out); });
    view.SetTransform(close);
    view.ScrollToPosition(at);
    // The slowest shows a pause the median hides.
    std::printf(
        "close zoom: scroll by 40 px %.2f ms (slowest %.2f ms), one zoom step %.2f ms (slowest %.2f ms) (a "
        "frame at 60 Hz: 16.7 ms)\n",
        scroll.median, scroll.slowest, zoom.median, zoom.slowest);
}

struct Options {
    std::size_t records = 100000;
    std::string only;                // "fit" or "close": that zoom alone
    int runs = 0;                    // repaints measured; 0: 5 at fit-all and 21 close up
    QString saveFolder;              // keeps the pictures there
    QString checkFolder;             // compares the pictures with those kept there
    std::string drawing = "houses";  // or "mixed"
    bool bandCounts = false;         // also repaints in 1, 2, 4 and 8 bands
    bool busy = false;               // also repaints with every core held by a busy loop
    int bands = 0;                   // the band count of the repaint; 0: one per core
};

// The pixels in which two pictures of one size differ, and the box of
// them; the count and box printed as `what` differing from `other`.
int PrintDifferingPixels(const QImage& one, const QImage& another, const char* what, const char* other)
{
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = another.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QRect where;  // the box of the differing pixels
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++differing;
            where |= QRect(x, y, 1, 1);
        }
    std::printf("  %s: %d pixels differ from %s", what, differing, other);
    if (differing > 0)
        std::printf(", within %d x %d at (%d, %d)", where.width(), where.height(), where.left(), where.top());
    std::printf("\n");
    return differing;
}

// Keeps the back buffer as <name>.png in the save folder and compares it
// pixel by pixel with the one in the check folder; false when they differ.
bool KeepAndCheck(const QImage& picture, const QString& name, const Options& options)
{
    if (!options.saveFolder.isEmpty()) picture.save(options.saveFolder + "/" + name + ".png");
    if (options.checkFolder.isEmpty()) return true;
    const QImage kept = QImage(options.checkFolder + "/" + name + ".png");
    if (kept.size() != picture.size()) {
        std::printf("  %s: no picture of the same size to compare with\n", qPrintable(name));
        return false;
    }
    return PrintDifferingPixels(picture, kept, qPrintable(name), "the kept picture") == 0;
}

// Every core held by a busy loop while `measure` runs.
void WithCoresBusy(const std::function<void()>& measure)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> loops;
    for (int i = 0; i < QThread::idealThreadCount(); ++i)
        loops.emplace_back([&stop] {
            for (volatile std::uint64_t n = 0; !stop.load(std::memory_order_relaxed);) n = n + 1;
        });
    measure();
    stop = true;
    for (std::thread& loop : loops) loop.join();
}

// The repaint as its planner paints it (after a few pictures to learn the
// count from) and on one band, while every core is held by a busy loop:
// bands that do not get their cores must not make the repaint slower.
void MeasureBusy(CQuendolView& view, int runs)
{
    WithCoresBusy([&] {
        ForceImageBandCount(1);
        const RunTimes oneBand = TimeRuns(runs, [&] { view.FullRedraw(); });
        ForceImageBandCount(0);
        for (int i = 0; i < 6; ++i) view.FullRedraw();
        const RunTimes planned = TimeRuns(runs, [&] { view.FullRedraw(); });
        std::printf(
            "  every core busy: one band %.2f ms (slowest %.2f ms), as planned %.2f ms (slowest %.2f ms), "
            "ratio %.2f\n",
            oneBand.median, oneBand.slowest, planned.median, planned.slowest,
            planned.median / oneBand.median);
    });
}

bool Measure(CQuendolView& view, const char* name, const QString& fileName, int runs, const Options& options)
{
    RecordingDeviceContext recording({kWidth, kHeight});
    view.m_redrawMode = 1;
    view.OnDraw(recording);
    view.m_redrawMode = 0;
    const RepaintFloor floor(recording.primitives, QSize(kWidth, kHeight));

    const double repaint = MedianMs(runs, [&] { view.FullRedraw(); });
    const double passes = MedianMs(runs, [&] {
        NullDeviceContext dc;
        view.m_redrawMode = 1;
        view.OnDraw(dc);
        view.m_redrawMode = 0;
    });
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double texts = MedianMs(runs, [&] { floor.DrawTexts(image); });
    const double floorMs = MedianMs(runs, [&] { floor.Draw(image); });
    // The floor of a repaint in bands: the one-thread floor shared among
    // as many cores.
    const int cores = std::clamp(QThread::idealThreadCount(), 1, kMostImageBands);
    const int bands = ImageBandCount();
    const double bandsFloor = floorMs / std::min(bands, cores);
    std::printf(
        "%-10s %zu primitives: %zu segments, %zu polylines, %zu texts, %zu fills, %zu images\n"
        "  floor %.2f ms (its texts alone %.2f ms); on %d cores %.2f ms\n"
        "  repaint %.2f ms in %d bands (walks and painters %.2f ms): ratio %.2f to the floor, %.2f to the "
        "floor on as many cores\n",
        name, recording.primitives.size(), floor.Segments(), floor.Polylines(), floor.Texts(), floor.Fills(),
        floor.Images(), floorMs, texts, cores, floorMs / cores, repaint, bands, passes, repaint / floorMs,
        repaint / bandsFloor);
    if (!options.saveFolder.isEmpty()) image.save(options.saveFolder + "/" + fileName + "-floor.png");
    // The floor draws the repaint's own picture: none but the pixels
    // repaint_floor.h names (images, figures cut far out) may differ.
    PrintDifferingPixels(image, view.BackBuffer(), "the floor", "the repaint");
    // The repaint in bands on as many threads, against the one-thread
    // floor, the floor on as many cores and the one-band repaint; each
    // picture checked as the default's.
    bool same = KeepAndCheck(view.BackBuffer(), fileName, options);
    if (options.busy && options.bands == 0) MeasureBusy(view, runs);
    if (!options.bandCounts) return same;
    const QImage picture = view.BackBuffer().copy();
    double oneBand = 0.0;
    for (const int count : {1, 2, 4, 8}) {
        ForceImageBandCount(count);
        const double banded = MedianMs(runs, [&] { view.FullRedraw(); });
        if (count == 1) oneBand = banded;
        const bool samePixels = view.BackBuffer() == picture;
        same &= samePixels;
        std::printf(
            "  %d bands: repaint %.2f ms, ratio %.2f to the floor, %.2f to the floor on as many cores, "
            "speed-up %.2f, %s pixels\n",
            count, banded, banded / floorMs, banded / (floorMs / std::min(count, cores)), oneBand / banded,
            samePixels ? "same" : "OTHER");
    }
    ForceImageBandCount(options.bands);
    return same;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does.
    ReturnLargeBlocksWhenFreed();
    QApplication application(argc, argv);
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--records") options.records = std::size_t(std::strtoul(argv[i + 1], nullptr, 10));
        if (option == "--only") options.only = argv[i + 1];
        if (option == "--runs") options.runs = std::atoi(argv[i + 1]);
        if (option == "--save") options.saveFolder = argv[i + 1];
        if (option == "--check") options.checkFolder = argv[i + 1];
        if (option == "--drawing") options.drawing = argv[i + 1];
        if (option == "--bands") options.bands = std::atoi(argv[i + 1]);
        if (option == "--band-counts") options.bandCounts = std::string(argv[i + 1]) == "on";
        if (option == "--busy") options.busy = std::string(argv[i + 1]) == "on";
    }
    ForceImageBandCount(options.bands);

    QTemporaryDir folder;
    ApplySettingStartValues();
    g_dataFolder = folder.path().toStdString() + "/data";
    g_partsFolder = folder.path().toStdString() + "/parts";
    g_wallWidth = options.drawing == "mixed" ? 150.0f : 150.0f * kPlanScale;
    g_wallColour = kWalls;
    ScriptedUserServices services;
    CQuendol2Doc doc(services);
    doc.OnNewDocument();
    if (options.drawing == "mixed") {
        BuildMixedDrawing(doc, options.records);
    } else {
        BuildHouses(doc, options.records);
    }
    const std::size_t records = RecordsAfter(doc.m_entities, nullptr);
    // What the document holds, without what building it freed.
    ReleaseFreedMemory();
    const double documentMB = ResidentMB();
    std::printf("%zu records (%s)\n", records, options.drawing.c_str());

    CQuendolView view(doc);
    ShowOffscreen(view, kWidth, kHeight);
    if (view.ClientSize() != IntSize{kWidth, kHeight}) {
        std::fprintf(stderr, "the window is %d x %d\n", view.ClientSize().cx, view.ClientSize().cy);
        return 1;
    }

    // What the running program holds besides the document, before the
    // measures below record what the painters draw: the view with its back
    // buffer and index after a repaint at fit-all and close up, and after a
    // pick (which reads the same index).
    view.OnViewFitAll();
    view.FullRedraw();
    ShowCloseZoom(view);
    const double paintedMB = ResidentMB();
    float wx = 0.0f, wy = 0.0f;
    view.PickEntity(0, view.GetScrollPosition().x + kWidth / 2, view.GetScrollPosition().y + kHeight / 2, wx,
                    wy);
    const double runningMB = ResidentMB();
    std::printf(
        "memory: document alone %.1f MB; with the view painted %.1f MB, ratio %.3f; picked in %.1f MB, ratio "
        "%.3f\n",
        documentMB, paintedMB, paintedMB / documentMB, runningMB, runningMB / documentMB);

    bool same = true;
    view.OnViewFitAll();
    if (options.only != "close")
        same &= Measure(view, "fit all", "fit-all", options.runs > 0 ? options.runs : 5, options);
    if (options.only == "fit") return same ? 0 : 1;

    ShowCloseZoom(view);
    same &= Measure(view, "close zoom", "close-zoom", options.runs > 0 ? options.runs : 21, options);
    MeasureMoves(view, options.runs > 0 ? options.runs : 21);
    return same ? 0 : 1;
}
