// Timing an import beside its floor, the native open: each runs into a fresh
// entity list and snap-point list, which are freed outside the time.
#pragma once

#include "bench/elapsed.h"
#include "formats/native/native_drawing_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

// The snap points of every element at once, as an import builds them.
inline void RegisterSnapPointsInBulk(EntityList& list, SnapPointList& snapPoints)
{
    std::vector<EntityRecord*> records;
    for (EntityRecord* e = list.first(); e; e = e->next) records.push_back(e);
    snapPoints.RegisterInBulk(records);
}

// The seconds `fill` takes to fill a fresh list and its snap points.
template <typename Fill>
double SecondsIntoFreshLists(benchmark::State& state, Fill&& fill)
{
    auto list = std::make_unique<EntityList>();
    auto snapPoints = std::make_unique<SnapPointList>();
    const auto start = std::chrono::steady_clock::now();
    fill(*list, *snapPoints);
    const double seconds = SecondsSince(start);
    state.PauseTiming();
    snapPoints.reset();
    list.reset();
    state.ResumeTiming();
    return seconds;
}

// The native open of a drawing file.
inline double NativeOpenSeconds(benchmark::State& state, const std::filesystem::path& file)
{
    return SecondsIntoFreshLists(state, [&file](EntityList& list, SnapPointList& snapPoints) {
        auto decoded = LoadNativeDrawingFile(file);
        benchmark::DoNotOptimize(AppendNativeDrawing(decoded.drawing, list, snapPoints));
    });
}
