// Writing and importing the drawing of 100,000 elements as TRL, beside the
// native format in the same run: the TRL write against WriteNativeDrawing of
// the same list, and the TRL import (the file read, the records decoded and
// recentred, the entity list and the bulk snap build) against a raw read of
// the same file and against the native open of the drawing from its file.
// Goals: write and import each at most 1.5 times the native figure.
#include "formats/trl/trl_file.h"
#include "bench/import_timing.h"
#include "bench/native_drawing.h"
#include "formats/binary_file_io.h"
#include "formats/native/native_drawing_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::filesystem::path BenchFile(const char* extension)
{
    return std::filesystem::temp_directory_path() / (std::string("quendol_bench_trl_file.") + extension);
}

std::string Goal(double ratio)
{
    return ratio <= 1.5 ? "met" : "NOT MET";
}

void BM_TrlWriteAndImport(benchmark::State& state)
{
    EntityList drawing;
    BuildNativeDrawing(drawing);
    const std::filesystem::path trlFile = BenchFile("trl"), nativeFile = BenchFile("qnd");
    if (!SaveNativeDrawingFile(nativeFile, {}, drawing.first()).ok) state.SkipWithError("cannot save");
    if (!WriteFileReplacing(trlFile, CTrlFile::WriteFile(drawing, {}).bytes))
        state.SkipWithError("cannot save");

    double trlWrite = 0, nativeWrite = 0, trlImport = 0, raw = 0, nativeOpen = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CTrlFile::WriteFile(drawing, {}).bytes);
        trlWrite += SecondsSince(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(WriteNativeDrawing({}, drawing.first()));
        nativeWrite += SecondsSince(start);

        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadWholeFile(trlFile, kMaxTrlFileBytes).bytes.data());
        raw += SecondsSince(start);

        trlImport += SecondsIntoFreshLists(state, [&](EntityList& list, SnapPointList& snapPoints) {
            CTrlFile trl;
            trl.Reset();
            if (!trl.ReadFile(true, trlFile).ok) state.SkipWithError("the file was not read");
            trl.AppendTo(list);
            RegisterSnapPointsInBulk(list, snapPoints);
        });
        nativeOpen += NativeOpenSeconds(state, nativeFile);
    }
    const double n = double(state.iterations());
    state.counters["trl_write_ms"] = 1000 * trlWrite / n;
    state.counters["native_write_ms"] = 1000 * nativeWrite / n;
    state.counters["write_ratio"] = trlWrite / nativeWrite;
    state.counters["trl_import_ms"] = 1000 * trlImport / n;
    state.counters["native_open_ms"] = 1000 * nativeOpen / n;
    state.counters["import_ratio"] = trlImport / nativeOpen;
    state.counters["raw_read_ms"] = 1000 * raw / n;
    state.counters["import_per_raw"] = trlImport / raw;
    state.SetLabel("write at most 1.5x native: " + Goal(trlWrite / nativeWrite) +
                   "; import at most 1.5x the native open: " + Goal(trlImport / nativeOpen));
    std::filesystem::remove(trlFile);
    std::filesystem::remove(nativeFile);
}

BENCHMARK(BM_TrlWriteAndImport)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
