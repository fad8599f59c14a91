// Writing a JWW file of the 100,000 elements of the native-file benchmark,
// beside its floor measured in the same run: writing the same list in the
// native format. Goal: at most twice the native write.
#include "bench/native_drawing.h"
#include "formats/jww_writer.h"
#include "formats/native_drawing_file.h"
#include "model/entity_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WriteJww(benchmark::State& state)
{
    EntityList list;
    BuildNativeDrawing(list);
    double jww = 0, native = 0;
    std::size_t jwwBytes = 0, nativeBytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const auto ours = CJwwWriter::WriteFile(list, {false, 100.0f});
        jww += Seconds(start);
        jwwBytes = ours.size();

        start = std::chrono::steady_clock::now();
        const auto floor = WriteNativeDrawing({}, list.first());
        native += Seconds(start);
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

}  // namespace
