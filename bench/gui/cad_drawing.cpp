// The CAD-drawing switch on a plan of 2,000 rooms and 5,000 walls, against
// its floor: appending as many lines, at the same places, with
// EntityList::AddEntity and SnapPointList::RegisterEntity in a plain loop.
// The floor is measured in the same run, each the best of as many rounds; the
// counters give both and their ratio (goal: the switch under one second and
// within 5 times the floor).
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

constexpr int kColumns = 50;
constexpr int kRows = 40;  // 2,000 rooms
constexpr int kWalls = 5000;
// Enough for one round of each to run undisturbed on a shared machine.
constexpr int kRounds = 10;
constexpr float kRoomWidth = 3640.0f;
constexpr float kRoomDepth = 2730.0f;

// Rooms on a grid, walls along every grid edge and, to reach the number of
// walls, partitions from the middle of rooms' lower edges (T-junctions).
void BuildPlan(CQuendol2Doc& doc)
{
    const std::array<std::int16_t, 10> roomCodes = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const float x = c * kRoomWidth, y = r * kRoomDepth;
            const std::array<float, 10> ring = {
                x, y, x + kRoomWidth, y, x + kRoomWidth, y + kRoomDepth, x, y + kRoomDepth, x, y};
            const auto type = std::int16_t((r + c) % 4);
            doc.AddRoom("", {EK_ROOM_RECT, 0, 11, type, 0, 0, 10}, 0, 0xD2FFFF, 150.0f, 2400.0f, 9.94f, 0, 0,
                        300.0f, roomCodes, ring);
        }
    }
    int walls = 0;
    const auto wall = [&](float x1, float y1, float x2, float y2) {
        if (walls++ >= kWalls) return;
        const std::array<float, 4> values = {x1, y1, x2, y2};
        doc.AddEntity({EK_WALL, 0, 0, 2, 0, 0, 4}, 0, 2400.0f, values, 120.0f);
    };
    for (int r = 0; r <= kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            wall(c * kRoomWidth, r * kRoomDepth, (c + 1) * kRoomWidth, r * kRoomDepth);
    }
    for (int c = 0; c <= kColumns; ++c) {
        for (int r = 0; r < kRows; ++r)
            wall(c * kRoomWidth, r * kRoomDepth, c * kRoomWidth, (r + 1) * kRoomDepth);
    }
    for (int i = 0; walls < kWalls; ++i) {
        const float x = (i % kColumns + 0.5f) * kRoomWidth, y = float(i / kColumns) * kRoomDepth;
        wall(x, y, x, y + kRoomDepth / 2);
    }
}

std::vector<std::array<float, 4>> LinesOf(const EntityList& list)
{
    std::vector<std::array<float, 4>> lines;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->kind == EK_LINE) lines.push_back({e->values[0], e->values[1], e->values[2], e->values[3]});
    }
    return lines;
}

// Appends the lines as the plain loop would, and frees them again; the
// seconds the appending took.
double AppendLines(CQuendol2Doc& doc, const std::vector<std::array<float, 4>>& lines)
{
    const std::array<std::int16_t, 4> codes = {10, 20, 11, 22};
    const auto start = std::chrono::steady_clock::now();
    for (const auto& values : lines) {
        doc.m_entities.AddEntity({EK_LINE, 0, 0, 2, 0, 0, 4}, codes, 0, values);
        doc.m_snapPoints.RegisterEntity(*doc.m_entities.last());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    for (EntityRecord* e = doc.m_entities.first(); e; e = e->next) {
        if (e->kind == EK_LINE) e->state = ES_MARKED_FOR_REMOVAL;
    }
    doc.m_entities.PurgeMarked(doc.m_snapPoints);
    return took.count();
}

void BM_CadDrawingSwitchOn(benchmark::State& state)
{
    ScriptedUserServices services;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quendol-bench-cad";
    std::filesystem::create_directories(folder);
    ApplySettingStartValues();
    g_dataFolder = folder;
    CQuendol2Doc doc(services);
    doc.OnNewDocument();
    doc.AddModuleRecordIfEmpty();
    BuildPlan(doc);

    std::vector<std::array<float, 4>> lines;
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        doc.ToggleCadDrawing();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        fastest = std::min(fastest, took.count());
        lines = LinesOf(doc.m_entities);
        doc.ToggleCadDrawing();
    }

    // The floor, on the same plan with its bands.
    double floor = 1e9;
    for (int i = 0; i < kRounds; ++i) floor = std::min(floor, AppendLines(doc, lines));
    state.counters["lines"] = double(lines.size());
    state.counters["switch_ms"] = fastest * 1000.0;
    state.counters["floor_ms"] = floor * 1000.0;
    state.counters["ratio"] = fastest / floor;
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_CadDrawingSwitchOn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kRounds);
