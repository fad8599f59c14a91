// Saving and opening a drawing of 100,000 elements in the native format: in
// memory (the bytes alone, decoding alone, and the whole open with the entity
// list and snap points) and through a file beside the system's temporary
// folder.
#include "bench/native_drawing.h"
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

struct Drawing {
    EntityList list;
    std::vector<std::uint8_t> bytes;
    Drawing()
    {
        BuildNativeDrawing(list);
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
