// Snap points of a large drawing: registering elements one at a time as the
// tools add them, and the nearest-point search the view runs on every mouse
// move. Registration is measured on a fixed area (denser as the drawing grows)
// and at a fixed density (the area grows with the drawing), where the cost per
// element should stay flat. The plain walk over every earlier element is
// measured on a smaller drawing for comparison.
#include "bench/mixed_drawing.h"
#include "model/entity_list.h"
#include "model/snap_point_list.h"

#include <benchmark/benchmark.h>

#include <array>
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
