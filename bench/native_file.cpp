// Saving and opening a drawing of 100,000 elements in the native format: in
// memory (the bytes alone, decoding alone, and the whole open with the entity
// list and snap points) and through a file beside the system's temporary
// folder.
#include "formats/native_drawing_file.h"
#include "model/entity_list.h"
#include "model/snap_point_list.h"
#include "platform/cp932.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kElements = 100000;

// Lines, circles, arcs, texts, free curves and rooms spread over a 300 m
// square, as many drawings of the program put together would be.
void BuildDrawing(EntityList& list)
{
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const std::array<std::int16_t, 5> codes = {10, 20, 40, 50, 51};
    const std::array<std::int16_t, 10> roomCodes = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    const std::string text = Utf8ToCp932("洋室");
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 30}, 0,
                   std::array<float, 3>{0, 0, 910});
    for (int i = 1; i < kElements; ++i) {
        const float x = uniform(-150000, 150000), y = uniform(-150000, 150000);
        switch (i % 20) {
            case 0: {
                std::vector<float> curve;
                for (int k = 0; k < 20; ++k)
                    curve.insert(curve.end(), {x + 50.0f * k, y + uniform(-100, 100)});
                list.AddEntity({EK_FREE_CURVE, 0, 0, 1, 0, 0, 40}, {}, 0, curve);
                break;
            }
            case 1: {
                const float w = uniform(900, 5000), h = uniform(900, 5000);
                const std::array<float, 10> ring = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
                list.AddEntity({EK_ROOM_RECT, 0, 111, 2, 0, 0, 10}, roomCodes, 0xD2FFFF, ring);
                break;
            }
            case 2:
            case 3:
                list.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, std::array<std::int16_t, 5>{10, 20, 30, 40, 50},
                               0, std::array<float, 5>{x, y, 250, 250, 0}, text);
                break;
            case 4:
            case 5:
                list.AddEntity({EK_CIRCLE, 0, 0, 1, 0, 0, 3}, codes, 0,
                               std::array<float, 3>{x, y, uniform(10, 500)});
                break;
            case 6:
            case 7:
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

struct Drawing {
    EntityList list;
    std::vector<std::uint8_t> bytes;
    Drawing()
    {
        BuildDrawing(list);
        bytes = WriteNativeDrawing({}, list.first()).value();
    }
};

const Drawing& SharedDrawing()
{
    static const Drawing drawing;
    return drawing;
}

void BM_WriteToBytes(benchmark::State& state)
{
    const Drawing& drawing = SharedDrawing();
    for (auto _ : state) {
        auto bytes = WriteNativeDrawing({}, drawing.list.first());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(drawing.bytes.size());
}

void BM_DecodeFromBytes(benchmark::State& state)
{
    const Drawing& drawing = SharedDrawing();
    for (auto _ : state) {
        auto decoded = DecodeNativeDrawing(drawing.bytes);
        benchmark::DoNotOptimize(decoded);
    }
}

// The whole open: decoding, the entity list and the snap points.
void BM_ReadFromBytes(benchmark::State& state)
{
    const Drawing& drawing = SharedDrawing();
    for (auto _ : state) {
        auto list = std::make_unique<EntityList>();
        auto snapPoints = std::make_unique<SnapPointList>();
        DrawingHeaderBlock header;
        auto result = ReadNativeDrawing(drawing.bytes, header, *list, *snapPoints);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        snapPoints.reset();
        list.reset();
        state.ResumeTiming();
    }
}

std::filesystem::path BenchFile()
{
    return std::filesystem::temp_directory_path() / "quendol_bench_native_file.qnd";
}

void BM_SaveFile(benchmark::State& state)
{
    const Drawing& drawing = SharedDrawing();
    for (auto _ : state) {
        auto result = SaveNativeDrawingFile(BenchFile(), {}, drawing.list.first());
        if (!result.ok) state.SkipWithError(result.message.c_str());
    }
    std::filesystem::remove(BenchFile());
}

void BM_OpenFile(benchmark::State& state)
{
    const Drawing& drawing = SharedDrawing();
    if (!SaveNativeDrawingFile(BenchFile(), {}, drawing.list.first()).ok) state.SkipWithError("cannot save");
    for (auto _ : state) {
        auto list = std::make_unique<EntityList>();
        auto snapPoints = std::make_unique<SnapPointList>();
        auto decoded = LoadNativeDrawingFile(BenchFile());
        auto refused = AppendNativeDrawing(decoded.drawing, *list, *snapPoints);
        benchmark::DoNotOptimize(refused);
        state.PauseTiming();
        snapPoints.reset();
        list.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(BenchFile());
}

BENCHMARK(BM_WriteToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

}  // namespace
