// Reading a DXF file of 100,000 entities (the mixed figures of the snapping
// benchmarks and Japanese room texts) written by our writer: our whole read
// (the file, the parse, the texts, the entity list) beside its floor, a raw
// read of the same bytes, and beside ezdxf's readfile of the same file (timed
// inside Python, without the interpreter's start), all in the same run.
// Goals: at least 20 times faster than ezdxf, at most 30 times the raw read.
#include "formats/dxf/dxf_file.h"
#include "bench/elapsed.h"
#include "bench/mixed_drawing.h"
#include "formats/binary_file_io.h"
#include "model/entity_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kEntities = 100000;
constexpr int kTextEvery = 5;  // one element in five is a text

std::filesystem::path BenchFile()
{
    return std::filesystem::temp_directory_path() / "quendol_bench_dxf_file.dxf";
}

// Writes the drawing once; its size in bytes.
std::size_t WriteBenchFile()
{
    EntityList list;
    MixedDrawing figures(7, 150000.0f);
    AppendMixedWithRoomTexts(list, figures, kEntities, kTextEvery);
    const std::vector<std::uint8_t> bytes = CDxfFile::WriteFile(list, {}).bytes;
    std::ofstream(BenchFile(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes.size();
}

// ezdxf's readfile of the file, in seconds (best of three), or a negative
// number when Debian's python3-ezdxf is not there.
double EzdxfSeconds()
{
    const std::string command =
        "/usr/bin/python3 -c 'import sys, time, ezdxf\n"
        "best = 1e9\n"
        "for _ in range(3):\n"
        "    start = time.perf_counter(); ezdxf.readfile(sys.argv[1]); best = min(best, time.perf_counter() "
        "- start)\n"
        "print(best)' '" +
        BenchFile().string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    double seconds = -1;
    if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = -1;
    pclose(pipe);
    return seconds;
}

void BM_ReadDxfFile(benchmark::State& state)
{
    const std::size_t size = WriteBenchFile();
    double ours = 0, raw = 0;
    int elements = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            ReadableFile file(BenchFile());
            std::vector<std::uint8_t> bytes;
            file.ReadOn(bytes, kMaxDxfFileBytes);
            benchmark::DoNotOptimize(bytes.data());
        }
        raw += SecondsSince(start);

        auto list = std::make_unique<EntityList>();
        start = std::chrono::steady_clock::now();
        CDxfFile dxf;
        if (!dxf.ReadFile(true, BenchFile()).ok) state.SkipWithError("the file was not read");
        elements = int(dxf.Elements().size());
        dxf.AppendTo(*list);
        ours += SecondsSince(start);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    const double ezdxf = EzdxfSeconds();
    state.counters["bytes"] = double(size);
    state.counters["elements"] = elements;
    state.counters["ours_ms"] = 1000 * ours / n;
    state.counters["raw_read_ms"] = 1000 * raw / n;
    state.counters["ours_per_raw"] = ours / raw;
    std::string label =
        ours / raw <= 30 ? "at most 30x the raw read: met" : "at most 30x the raw read: NOT MET";
    if (ezdxf > 0) {
        state.counters["ezdxf_ms"] = 1000 * ezdxf;
        state.counters["ezdxf_per_ours"] = ezdxf / (ours / n);
        label += ezdxf / (ours / n) >= 20 ? "; at least 20x faster than ezdxf: met"
                                          : "; at least 20x faster than ezdxf: NOT MET";
    } else {
        label += "; ezdxf not installed (python3-ezdxf): not compared";
    }
    state.SetLabel(label);
    std::filesystem::remove(BenchFile());
}

BENCHMARK(BM_ReadDxfFile)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
