// Snap points of a large drawing: registering elements one at a time as the
// tools add them, and the nearest-point search the view runs on every mouse
// move. The plain walk over every earlier element is measured on a smaller
// drawing for comparison.
#include "model/entity_list.h"
#include "model/snap_point_list.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

namespace {

// Lines up to 3 m, circles and arcs up to 0.5 m in radius, spread over a
// 300 m square: a few crossings per element.
class MixedDrawing {
public:
    explicit MixedDrawing(unsigned seed) : random_(seed) {}

    void AppendTo(EntityList& list)
    {
        const float x = Uniform(-150000, 150000), y = Uniform(-150000, 150000);
        switch (kind_(random_)) {
            case 0:
            case 1: {
                const std::array<float, 4> values = {x, y, x + Uniform(-3000, 3000),
                                                     y + Uniform(-3000, 3000)};
                list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, kCodes, 0, values);
                break;
            }
            case 2: {
                const std::array<float, 3> values = {x, y, Uniform(10, 500)};
                list.AddEntity({EK_CIRCLE, 0, 0, 1, 0, 0, 3}, kCodes, 0, values);
                break;
            }
            default: {
                const std::array<float, 5> values = {x, y, Uniform(10, 500), Uniform(0, 360),
                                                     Uniform(0, 360)};
                list.AddEntity({EK_ARC, 1, 0, 1, 0, 0, 5}, kCodes, 0, values);
                break;
            }
        }
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

private:
    static constexpr std::array<std::int16_t, 5> kCodes = {10, 20, 40, 50, 51};
    std::mt19937 random_;
    std::uniform_int_distribution<int> kind_{0, 3};
};

void BuildDrawing(EntityList& list, SnapPointList& points, int elements, bool byWalk)
{
    MixedDrawing drawing(42);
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

void RegisterDrawing(benchmark::State& state, bool byWalk)
{
    const int elements = int(state.range(0));
    std::size_t pointCount = 0;
    for (auto _ : state) {
        EntityList list;
        SnapPointList points;
        BuildDrawing(list, points, elements, byWalk);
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
    RegisterDrawing(state, false);
}
void BM_RegisterByWalk(benchmark::State& state)
{
    RegisterDrawing(state, true);
}

void BM_NearestSnapPoint(benchmark::State& state)
{
    EntityList list;
    SnapPointList points;
    BuildDrawing(list, points, 100000, false);
    MixedDrawing cursor(7);
    std::vector<std::array<double, 2>> positions;
    for (int i = 0; i < 10000; ++i)
        positions.push_back({cursor.Uniform(-150000, 150000), cursor.Uniform(-150000, 150000)});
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
BENCHMARK(BM_RegisterByWalk)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestSnapPoint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
