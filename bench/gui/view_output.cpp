// The paint pass of a 100,000-element drawing, fitted into a window of
// 1920 x 1080, into an enhanced metafile (the copy and the metafile save)
// against the same pass into the window's back buffer, the floor, measured in
// the same run. The counters give both and their ratio (goal: within 2 times).
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "platform/scripted_user_services.h"
#include "view/quendol_view.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kElements = 100000;

// Lines, circles, arcs, texts and rooms spread over a 300 m square.
void BuildDrawing(EntityList& list)
{
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const std::array<std::int16_t, 5> codes = {10, 20, 40, 50, 51};
    const std::array<std::int16_t, 10> roomCodes = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    const std::string text = "\x97\x6d\x8e\xba";  // 洋室
    for (int i = 1; i < kElements; ++i) {
        const float x = uniform(-150000, 150000), y = uniform(-150000, 150000);
        switch (i % 10) {
            case 0: {
                const float w = uniform(900, 5000), h = uniform(900, 5000);
                const std::array<float, 10> ring = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
                list.AddEntity({EK_ROOM_RECT, 0, 111, 2, 0, 0, 10}, roomCodes, 0xD2FFFF, ring);
                break;
            }
            case 1:
                list.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, std::array<std::int16_t, 5>{10, 20, 30, 40, 50},
                               0, std::array<float, 5>{x, y, 1500, 1500, 0}, text);
                break;
            case 2:
            case 3:
                list.AddEntity({EK_CIRCLE, 0, 0, 1, 0, 0, 3}, codes, 0,
                               std::array<float, 3>{x, y, uniform(10, 500)});
                break;
            case 4:
                list.AddEntity(
                    {EK_ARC, 1, 0, 1, 0, 0, 5}, codes, 0,
                    std::array<float, 5>{x, y, uniform(10, 500), uniform(0, 360), uniform(0, 360)});
                break;
            default:
                list.AddEntity(
                    {EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 22}, 0,
                    std::array<float, 4>{x, y, x + uniform(-3000, 3000), y + uniform(-3000, 3000)});
                break;
        }
    }
}

double Seconds(const std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
    BuildDrawing(doc.m_entities);
    view.OnViewFitAll();

    std::size_t bytes = 0;
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view.m_copying = 1;
        bytes = view.RenderMetafile().size();
        view.m_copying = 0;
        const double took = Seconds(start);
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
        floor = std::min(floor, Seconds(start));
    }
    state.counters["megabytes"] = double(bytes) / 1e6;
    state.counters["emf_ms"] = fastest * 1000.0;
    state.counters["floor_ms"] = floor * 1000.0;
    state.counters["ratio"] = fastest / floor;
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_MetafileOfTheDrawing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
