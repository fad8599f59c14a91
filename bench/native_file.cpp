// Saving and opening a drawing of 100,000 elements in the native format: in
// memory (the bytes alone, decoding alone, and the whole open with the entity
// list and snap points) and through a file beside the system's temporary
// folder. The save is also measured at 1,000,000 elements, each size beside
// its floor, a raw write and fsync of the same bytes in the same loop; the
// save at 1,000,000 also gives its ratio to the save at 100,000 (goals: at
// most 5 times the floor, at most 12 times the smaller save). The open from
// the file, and its reading and checking alone, stand beside theirs, a raw
// read of the same file in the same loop.
#include "bench/elapsed.h"
#include "bench/native_drawing.h"
#include "formats/native/native_drawing_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/cp932.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Drawing {
    EntityList list;
    std::vector<std::uint8_t> bytes;
    explicit Drawing(int elements)
    {
        BuildNativeDrawing(list, elements);
        bytes = WriteNativeDrawing({}, list.first()).value();
    }
};

const Drawing& SharedDrawing()
{
    static const Drawing drawing(kNativeDrawingElements);
    return drawing;
}

// The drawing of `elements` elements; the larger one is made only when asked for.
const Drawing& DrawingOf(int elements)
{
    if (elements == kNativeDrawingElements) return SharedDrawing();
    static std::map<int, std::unique_ptr<Drawing>> drawings;
    auto& drawing = drawings[elements];
    if (!drawing) drawing = std::make_unique<Drawing>(elements);
    return *drawing;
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

std::filesystem::path FloorFile()
{
    return std::filesystem::temp_directory_path() / "quendol_bench_native_file_floor.bin";
}

// The floor of a save: the same bytes written to a file and synced to disk.
void RawWriteAndSync(const std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(FloorFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Seconds per save at each size, for the ratio of the larger to the smaller.
std::map<int, double> g_saveSeconds;

// The document's save (SaveNativeDrawingFile) of the drawing of state.range(0)
// elements, the raw write of its bytes with fsync timed in the same loop.
void BM_SaveFile(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    const Drawing& drawing = DrawingOf(elements);
    double save = 0, floor = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto result = SaveNativeDrawingFile(BenchFile(), {}, drawing.list.first());
        const double took = SecondsSince(start);
        if (!result.ok) state.SkipWithError(result.message.c_str());
        start = std::chrono::steady_clock::now();
        RawWriteAndSync(drawing.bytes);
        floor += SecondsSince(start);
        save += took;
        state.SetIterationTime(took);
    }
    const double runs = static_cast<double>(state.iterations());
    g_saveSeconds[elements] = save / runs;
    state.counters["floor_ms"] = floor / runs * 1e3;
    state.counters["save/floor"] = save / floor;
    if (elements > kNativeDrawingElements && g_saveSeconds.count(kNativeDrawingElements)) {
        state.counters["save/save_100k"] = g_saveSeconds[elements] / g_saveSeconds[kNativeDrawingElements];
    }
    state.counters["bytes"] = static_cast<double>(drawing.bytes.size());
    std::filesystem::remove(BenchFile());
    std::filesystem::remove(FloorFile());
}

// The floor of an open: the file's bytes read whole in one read.
std::size_t RawRead(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(file));
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    if (fd >= 0) ::close(fd);
    benchmark::DoNotOptimize(bytes.data());
    return done;
}

// Times `open` on the drawing's file, the raw read of the file in the same
// loop beside it.
template <typename Open>
void MeasureOpen(benchmark::State& state, Open open)
{
    const Drawing& drawing = SharedDrawing();
    if (!SaveNativeDrawingFile(BenchFile(), {}, drawing.list.first()).ok) state.SkipWithError("cannot save");
    double opened = 0, floor = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double took = 0;
        {
            // What the open made is let go untimed.
            auto made = open();
            took = SecondsSince(start);
        }
        start = std::chrono::steady_clock::now();
        if (RawRead(BenchFile()) != drawing.bytes.size()) state.SkipWithError("cannot read");
        floor += SecondsSince(start);
        opened += took;
        state.SetIterationTime(took);
    }
    state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
    state.counters["open/floor"] = opened / floor;
    state.counters["bytes"] = static_cast<double>(drawing.bytes.size());
    std::filesystem::remove(BenchFile());
}

// The file read and checked, as the document does before it touches its
// drawing.
void BM_CheckFile(benchmark::State& state)
{
    MeasureOpen(state, [] { return LoadCheckedNativeDrawingFile(BenchFile()); });
}

// The whole open: the file read and checked, then appended to the entity
// list with the snap points, as the document opens it.
void BM_OpenFile(benchmark::State& state)
{
    MeasureOpen(state, [] {
        auto opened = std::make_pair(std::make_unique<EntityList>(), std::make_unique<SnapPointList>());
        auto refused =
            AppendNativeDrawing(LoadCheckedNativeDrawingFile(BenchFile()), *opened.first, *opened.second);
        benchmark::DoNotOptimize(refused);
        return opened;
    });
}

BENCHMARK(BM_WriteToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)
    ->Arg(kNativeDrawingElements)
    ->Arg(10 * kNativeDrawingElements)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
