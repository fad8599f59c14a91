// Snap points of a large drawing: registering elements one at a time as the
// tools add them, and the nearest-point search the view runs on every mouse
// move. Registration is measured on a fixed area (denser as the drawing grows)
// and at a fixed density (the area grows with the drawing), where the cost per
// element should stay flat. The plain walk over every earlier element is
// measured on a smaller drawing for comparison. The search on the dense grid
// of crossing lines is measured beside the same search over the same lines
// apart, its floor, with the ratio.
#include "bench/elapsed.h"
#include "bench/line_grid.h"
#include "bench/mixed_drawing.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// The half side of the square the fixed-area drawings spread over: 300 m.
constexpr float kHalfSide = 150000;

void BuildDrawing(EntityList& list, SnapPointList& points, int elements, float halfSide, bool byWalk)
{
    MixedDrawing drawing(42, halfSide);
    for (int i = 0; i < elements; ++i) {
        drawing.AppendTo(list);
        EntityRecord& added = *list.last();
        if (!byWalk) {
            points.RegisterEntity(added);
            continue;
        }
        points.AddOwnPoints(added);
        for (EntityRecord* earlier = added.prev; earlier; earlier = earlier->prev) {
            points.AddIntersections(added, *earlier);
        }
    }
}

void RegisterDrawing(benchmark::State& state, float halfSide, bool byWalk)
{
    const int elements = int(state.range(0));
    std::size_t pointCount = 0;
    for (auto _ : state) {
        EntityList list;
        SnapPointList points;
        BuildDrawing(list, points, elements, halfSide, byWalk);
        pointCount = points.size();
        state.PauseTiming();
        points.RemoveAll();
        list.Clear();
        state.ResumeTiming();
    }
    state.counters["points"] = double(pointCount);
    state.counters["per_element"] = benchmark::Counter(
        double(elements), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RegisterIndexed(benchmark::State& state)
{
    RegisterDrawing(state, kHalfSide, false);
}
// The density of 10,000 elements over 300 m at every size.
void BM_RegisterConstantDensity(benchmark::State& state)
{
    RegisterDrawing(state, kHalfSide * float(std::sqrt(double(state.range(0)) / 10000.0)), false);
}
void BM_RegisterByWalk(benchmark::State& state)
{
    RegisterDrawing(state, kHalfSide, true);
}

void BM_NearestSnapPoint(benchmark::State& state)
{
    EntityList list;
    SnapPointList points;
    BuildDrawing(list, points, 100000, kHalfSide, false);
    MixedDrawing cursor(7, kHalfSide);
    std::vector<std::array<double, 2>> positions;
    for (int i = 0; i < 10000; ++i)
        positions.push_back({cursor.Uniform(-kHalfSide, kHalfSide), cursor.Uniform(-kHalfSide, kHalfSide)});
    const double radius = double(state.range(0));
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const auto& [x, y] : positions) found += points.FindNearest(x, y, radius).point != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
    state.counters["per_search"] =
        benchmark::Counter(double(positions.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A drawing of lines registered in one go, as an opened drawing is, and
// cursor positions spread over it.
struct LineDrawing {
    EntityList list;
    SnapPointList points;
    std::vector<std::array<double, 2>> cursors;
};

std::unique_ptr<LineDrawing> DenseGrid(bool apart, int cursors)
{
    auto d = std::make_unique<LineDrawing>();
    constexpr std::array<std::int16_t, 4> kCodes = {10, 20, 11, 22};
    std::vector<EntityRecord*> records;
    for (const LineValues& v : CrossingGrid(kDenseGridLines, kDenseGridPitch, kDenseGridGap, apart)) {
        d->list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, kCodes, 0, v);
        records.push_back(d->list.last());
    }
    d->points.RegisterInBulk(records);
    const double side = kDenseGridLines * double(kDenseGridPitch);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(0, apart ? 2 * side + kDenseGridGap : side), y(0, side);
    for (int i = 0; i < cursors; ++i) d->cursors.push_back({x(random), y(random)});
    return d;
}

// Seconds for the nearest snap point within 100 mm at every cursor position.
double SearchEverywhere(LineDrawing& d, std::size_t& found)
{
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [x, y] : d.cursors) found += d.points.FindNearest(x, y, 100.0).point != nullptr;
    return SecondsSince(start);
}

// The dense grid (every line crossing every other) against the same lines
// apart (none crossing): microseconds per search on each, and their ratio
// (the goal: at most 3).
void BM_DenseGridSearch(benchmark::State& state)
{
    const int cursors = int(state.range(0));
    const std::unique_ptr<LineDrawing> grid = DenseGrid(false, cursors);
    const std::unique_ptr<LineDrawing> apart = DenseGrid(true, cursors);
    double gridSeconds = 0, apartSeconds = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        gridSeconds += SearchEverywhere(*grid, found);
        apartSeconds += SearchEverywhere(*apart, found);
    }
    const double searches = double(state.iterations()) * cursors;
    state.counters["grid_us"] = gridSeconds / searches * 1e6;
    state.counters["apart_us"] = apartSeconds / searches * 1e6;
    state.counters["ratio"] = gridSeconds / apartSeconds;
    state.counters["found"] = double(found) / (2 * double(state.iterations()));
    state.SetLabel(gridSeconds <= 3 * apartSeconds ? "ratio goal (at most 3) met"
                                                   : "ratio goal (at most 3) NOT MET");
}

}  // namespace

BENCHMARK(BM_RegisterIndexed)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterConstantDensity)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterByWalk)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestSnapPoint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenseGridSearch)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);
