// The hatching and the image tool, each beside its floor in the same run.
//
// The image tool's size read of a 6000 x 4000 JPEG (the size from the file's
// header, as the tool reads it) against QImageReader::read() of the same
// file, which decodes the picture. Goal: at least 50 times faster.
//
// Adding a grid hatching over a boundary of 19 overlong lines 100 m across
// at 50 mm spacing, in a 1920 x 1080 window showing it whole: the closing
// pick of the hatching tool (the boundary closed, the line cap counted, the
// undo step closed, the hatching added with its snap points and painted).
// Its floor: the hatch painter drawing that hatching once into the same back
// buffer. Goal: within 1.5 times.
#include "bench/gui/native_drawing_window.h"
#include "bench/gui/tool_timing.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/annotation/hatch_tool.h"
#include "tools/annotation/image_placement.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSides = 19;
constexpr double kRadius = 50000.0;  // 100 m across
constexpr int kHatchRounds = 7;
constexpr int kReadRounds = 5;
constexpr int kSizeReads = 200;

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A photograph's worth of pixels that do not compress to nothing.
std::filesystem::path WritePhoto(const std::filesystem::path& folder)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x / 24 + int(random() % 16), y / 16, 128);
    }
    const std::filesystem::path file = folder / "photo.jpg";
    photo.save(QString::fromStdString(file.string()), "JPG", 85);
    return file;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("hatch-image-tools", kWidth, kHeight, [](EntityList&) {});
    CQuendolView& view = window.view;
    const IntPoint scroll = view.GetScrollPosition();
    const WorldPoint middle = view.LogicalToWorld(scroll.x + kWidth / 2, scroll.y + kHeight / 2);
    const Point2 centre{middle.x, middle.y};
    AddOverlongPolygonSides(window.doc.m_entities, centre, kRadius, kSides);
    window.doc.RebuildSnapPoints();
    view.FullRedraw();

    // --- The image tool's size read.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quendol-bench-image-size";
    std::filesystem::create_directories(folder);
    const std::string photo = WritePhoto(folder).string();
    int sized = 0;
    const double sizeRead = BestMicroseconds(kReadRounds, kSizeReads, [&] {
        for (int i = 0; i < kSizeReads; ++i) sized += ReadImageSize(photo).pixels == IntSize{6000, 4000};
    });
    int decoded = 0;
    const double decode = BestMicroseconds(kReadRounds, 1, [&] {
        QImageReader reader(QString::fromStdString(photo));
        decoded += reader.read().width() == 6000;
    });
    std::filesystem::remove_all(folder);

    // --- The hatching.
    g_snapEnabled = 1;
    g_currentToolId = kToolHatch;
    g_toolSubMode = CHatchiTool::kHatchingMode;
    g_hatchPattern = 2;
    g_hatchSpacingX = 50.0f;
    g_hatchSpacingY = 50.0f;
    g_hatchAngle = 30.0f;
    CHatchiTool tool;
    tool.m_rubberColour = view.m_feedbackColour;
    tool.m_markerColour = view.m_highlightColour;
    std::vector<IntPoint> picks = PolygonSidePicks(view, centre, kRadius, kSides);
    const IntPoint closing = picks.back();
    picks.pop_back();
    double adding = 1e300;
    int added = 0;
    for (int r = 0; r < kHatchRounds; ++r) {
        const EntityRecord* last = window.doc.m_entities.last();
        for (const IntPoint& p : picks) Click(tool, view, p);
        const auto start = Clock::now();
        Click(tool, view, closing);
        adding = std::min(adding, Microseconds(start));
        added += window.doc.m_entities.last() != last;
    }
    const EntityRecord* hatching = window.doc.m_entities.last();
    const double painting = BestMicroseconds(kHatchRounds, 1, [&] {
        const std::unique_ptr<QtDeviceContext> dc = view.ClientDc();
        DrawEntity(view, *dc, hatching, kDrawNormal);
    });

    std::printf(
        "photo: 6000 x 4000 JPEG; boundary: %d overlong lines, %.0f m across, grid at 50 mm; window %d x "
        "%d\n",
        kSides, 2 * kRadius / 1000.0, kWidth, kHeight);
    std::printf(
        "%d of %d size reads and %d of %d decodes gave the photo's size; %d of %d rounds added a hatching\n",
        sized, kReadRounds * kSizeReads, decoded, kReadRounds, added, kHatchRounds);
    std::printf("%-52s %10s %10s %9s\n", "", "time (us)", "floor (us)", "ratio");
    std::printf("%-52s %10.1f %10.1f %8.1fx  (goal: at least 50x faster)\n",
                "image size from the header / QImageReader::read()", sizeRead, decode, decode / sizeRead);
    std::printf("%-52s %10.1f %10.1f %8.2fx  (goal: within 1.5x)\n",
                "hatching added (closing pick) / painted once", adding, painting, adding / painting);
    return added == kHatchRounds ? 0 : 1;
}
