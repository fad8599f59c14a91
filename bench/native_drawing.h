// The drawing of 100,000 elements that the native-file benchmark saves and
// opens, shared with the benchmarks that edit it.
#pragma once

#include "model/entity_list.h"
#include "platform/cp932.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline constexpr int kNativeDrawingElements = 100000;

// Lines, circles, arcs, texts, free curves and rooms spread over a 300 m
// square, as many drawings of the program put together would be: `elements`
// of them, the module record included.
inline void BuildNativeDrawing(EntityList& list, int elements)
{
    // The constant seed makes repeated builds with one standard library give the same drawing, so
    // timings stay comparable; adding, removing or reordering a draw changes every figure after
    // it.
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const std::array<std::int16_t, 5> codes = {10, 20, 40, 50, 51};
    const std::array<std::int16_t, 10> roomCodes = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    const std::string text = Utf8ToCp932("洋室");
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 30}, 0,
                   std::array<float, 3>{0, 0, 910});
    // Starts at 1 because the module record above is the first element: 100,000 elements means
    // 99,999 figures.
    for (int i = 1; i < elements; ++i) {
        const float x = uniform(-150000, 150000), y = uniform(-150000, 150000);
        // Each run of 20 indices gives one curve, one room, two texts, two circles, two arcs and
        // twelve lines.
        switch (i % 20) {
            case 0: {
                std::vector<float> curve;
                // Twenty points of two values fill the 40 that the record below declares; x
                // advances 50 a step, so a curve spans 950.
                for (int k = 0; k < 20; ++k)
                    curve.insert(curve.end(), {x + 50.0f * k, y + uniform(-100, 100)});
                list.AddEntity({EK_FREE_CURVE, 0, 0, 1, 0, 0, 40}, {}, 0, curve);
                break;
            }
            case 1: {
                const float w = uniform(900, 5000), h = uniform(900, 5000);
                // Four corners with the first repeated to close the ring: five points, ten values.
                // A room starting near the square's edge can reach up to 5,000 beyond it.
                const std::array<float, 10> ring = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
                list.AddEntity({EK_ROOM_RECT, 0, 111, 2, 0, 0, 10}, roomCodes, 0xD2FFFF, ring);
                break;
            }
            case 2:
            case 3:
                list.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, std::array<std::int16_t, 5>{10, 20, 30, 40, 50},
                               0, std::array<float, 5>{x, y, 250, 250, 0}, text);
                break;
            case 4:
            case 5:
                list.AddEntity({EK_CIRCLE, 0, 0, 1, 0, 0, 3}, codes, 0,
                               std::array<float, 3>{x, y, uniform(10, 500)});
                break;
            case 6:
            case 7:
                // Braces evaluate their values left to right, which keeps the order of the draws
                // fixed. The last two are independent, so the second may be the smaller.
                list.AddEntity(
                    {EK_ARC, 1, 0, 1, 0, 0, 5}, codes, 0,
                    std::array<float, 5>{x, y, uniform(10, 500), uniform(0, 360), uniform(0, 360)});
                break;
            default:
                list.AddEntity(
                    {EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 22}, 0,
                    std::array<float, 4>{x, y, x + uniform(-3000, 3000), y + uniform(-3000, 3000)});
                break;
        }
    }
}

inline void BuildNativeDrawing(EntityList& list)
{
    BuildNativeDrawing(list, kNativeDrawingElements);
}
