// What the benchmarks that time the window's paints share: the window, shown
// off screen, and the median of repeated calls.
#pragma once

#include "view/window/quendol_view.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// Shows the view off screen with a client area of width x height (no scroll
// bars take from it) and gives it its first update.
inline void ShowOffscreen(CQuendolView& view, int width, int height)
{
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(width, height);
    view.show();
    view.OnInitialUpdate();
}

// The median and the slowest time of `runs` calls, in milliseconds.
struct RunTimes {
    double median = 0.0;
    double slowest = 0.0;
};
inline RunTimes TimeRuns(int runs, const std::function<void()>& call)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// The median time of `runs` calls, in milliseconds.
inline double MedianMs(int runs, const std::function<void()>& call)
{
    return TimeRuns(runs, call).median;
}
