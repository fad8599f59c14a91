// The paint pass of a 100,000-element drawing, fitted into a window of
// 1920 x 1080, into an enhanced metafile (the copy and the metafile save)
// against the same pass into the window's back buffer, the floor, measured in
// the same run. The counters give both and their ratio (goal: within 2 times).
#include "bench/elapsed.h"
#include "bench/native_drawing.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "platform/scripted_user_services.h"
#include "view/window/quendol_view.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void BM_MetafileOfTheDrawing(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_view_output";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    ScriptedUserServices services;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quendol-bench-view-output";
    std::filesystem::create_directories(folder);
    ApplySettingStartValues();
    g_dataFolder = folder;
    CQuendol2Doc doc(services);
    doc.OnNewDocument();
    CQuendolView view(doc);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(1920, 1080);
    view.show();
    view.OnInitialUpdate();
    doc.m_entities.Clear();
    BuildNativeDrawing(doc.m_entities);
    view.OnViewFitAll();

    std::size_t bytes = 0;
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view.m_copying = 1;
        bytes = view.RenderMetafile().size();
        view.m_copying = 0;
        const double took = SecondsSince(start);
        state.SetIterationTime(took);
        fastest = std::min(fastest, took);
    }

    // The floor: the paint pass into the back buffer of the window.
    QImage buffer(1920, 1080, QImage::Format_RGB32);
    double floor = 1e9;
    for (int i = 0; i < 3; ++i) {
        buffer.fill(Qt::white);
        const auto start = std::chrono::steady_clock::now();
        QtDeviceContext dc(buffer, view.GetScrollPosition());
        view.OnDraw(dc);
        floor = std::min(floor, SecondsSince(start));
    }
    state.counters["megabytes"] = double(bytes) / 1e6;
    state.counters["emf_ms"] = fastest * 1000.0;
    state.counters["floor_ms"] = floor * 1000.0;
    state.counters["ratio"] = fastest / floor;
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_MetafileOfTheDrawing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
