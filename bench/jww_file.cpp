// Writing and importing a JWW file of the 100,000 elements of the native-file
// benchmark, beside floors measured in the same run. The write against
// writing the same list in the native format (goal: at most twice the
// native write). The import (the file read, the elements decoded and
// recentred, the entity list and the bulk snap build) against a raw read of
// the same file and against the native open of the drawing it gives, saved
// natively (goal: at most 1.5 times the native open).
#include "bench/import_timing.h"
#include "bench/native_drawing.h"
#include "formats/binary_file_io.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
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

void BM_WriteJww(benchmark::State& state)
{
    EntityList list;
    BuildNativeDrawing(list);
    double jww = 0, native = 0;
    std::size_t jwwBytes = 0, nativeBytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const auto ours = CJwwWriter::WriteFile(list, {}).bytes;
        jww += SecondsSince(start);
        jwwBytes = ours.size();

        start = std::chrono::steady_clock::now();
        const auto floor = WriteNativeDrawing({}, list.first());
        native += SecondsSince(start);
        nativeBytes = floor ? floor->size() : 0;
    }
    const double n = double(state.iterations());
    state.counters["jww_ms"] = 1000 * jww / n;
    state.counters["native_write_ms"] = 1000 * native / n;
    state.counters["jww_per_native"] = jww / native;
    state.counters["jww_bytes"] = double(jwwBytes);
    state.counters["native_bytes"] = double(nativeBytes);
    state.SetLabel(jww / native <= 2 ? "at most 2x the native write: met"
                                     : "at most 2x the native write: NOT MET");
}

BENCHMARK(BM_WriteJww)->Iterations(10)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchFile(const char* extension)
{
    return std::filesystem::temp_directory_path() / (std::string("quendol_bench_jww_file.") + extension);
}

// The import command's work on the file: read, append, snap points in bulk.
void ImportJww(const std::filesystem::path& file, EntityList& list, SnapPointList& snapPoints,
               benchmark::State& state)
{
    CJwwReader jww;
    if (!jww.ReadFile(file).ok) state.SkipWithError("the file was not read");
    jww.AppendTo(list);
    RegisterSnapPointsInBulk(list, snapPoints);
}

void BM_ImportJww(benchmark::State& state)
{
    const std::filesystem::path jwwFile = BenchFile("jww"), nativeFile = BenchFile("qnd");
    {
        EntityList drawing;
        BuildNativeDrawing(drawing);
        if (!WriteFileReplacing(jwwFile, CJwwWriter::WriteFile(drawing, {}).bytes))
            state.SkipWithError("cannot save");
        // The floor opens the same drawing: the one the import gives.
        EntityList imported;
        SnapPointList snapPoints;
        ImportJww(jwwFile, imported, snapPoints, state);
        if (!SaveNativeDrawingFile(nativeFile, {}, imported.first()).ok) state.SkipWithError("cannot save");
        double elements = 0;
        for (const EntityRecord* e = imported.first(); e; e = e->next) ++elements;
        state.counters["elements"] = elements;
    }
    double import = 0, raw = 0, nativeOpen = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadWholeFile(jwwFile, kMaxJwwFileBytes).bytes.data());
        raw += SecondsSince(start);

        import += SecondsIntoFreshLists(state, [&](EntityList& list, SnapPointList& snapPoints) {
            ImportJww(jwwFile, list, snapPoints, state);
    });
    nativeOpen += NativeOpenSeconds(state, nativeFile);
}
const double n = double(state.iterations());
state.counters["jww_import_ms"] = 1000 * import / n;
state.counters["native_open_ms"] = 1000 * nativeOpen / n;
state.counters["import_per_native_open"] = import / nativeOpen;
state.counters["raw_read_ms"] = 1000 * raw / n;
state.counters["import_per_raw_read"] = import / raw;
state.SetLabel(import / nativeOpen <= 1.5 ? "at most 1.5x the native open: met"
                                          : "at most 1.5x the native open: NOT MET");
std::filesystem::remove(jwwFile);
std::filesystem::remove(nativeFile);
}  // namespace

BENCHMARK(BM_ImportJww)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
