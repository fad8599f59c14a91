// The drawing of the pick-and-snap benchmark, which the tool benchmarks that
// pick and snap on every move share: the module record, 100,000 lines,
// circles and arcs of the snap-point benchmark over 300 m, and texts,
// polygons, walls and hatchings of house size, 5,000 each, spread over the
// same square.
#pragma once

#include "bench/mixed_drawing.h"
#include "model/entity_list.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline constexpr float kPickAndSnapHalfSide = 150000;
inline constexpr int kPickAndSnapMixedElements = 100000;
inline constexpr int kPickAndSnapEachPlanKind = 5000;
inline constexpr int kPickAndSnapElements = 1 + kPickAndSnapMixedElements + 4 * kPickAndSnapEachPlanKind;

// Appends the drawing to the list (its snap points are the caller's).
inline void BuildPickAndSnapDrawing(EntityList& list)
{
    constexpr float kHalfSide = kPickAndSnapHalfSide;
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 30}, 0,
                   std::array<float, 3>{0, 0, 910});
    MixedDrawing mixed(42, kHalfSide);
    for (int i = 0; i < kPickAndSnapMixedElements; ++i) mixed.AppendTo(list);

    std::mt19937 random(11);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    const auto add = [&](std::int16_t kind, std::int16_t subkind, const std::vector<float>& values,
                         std::vector<std::int16_t> codes, const std::string& text = {}) {
        if (codes.empty()) codes.assign(values.size(), 10);
        list.AddEntity({kind, subkind, 0, 1, 0, 0, std::int16_t(values.size())}, codes, 0, values, text);
    };
    for (int i = 0; i < kPickAndSnapEachPlanKind; ++i) {
        float x = uniform(-kHalfSide, kHalfSide), y = uniform(-kHalfSide, kHalfSide);
        add(EK_TEXT, 0, {x, y, uniform(100, 500), uniform(100, 500), i % 4 == 0 ? uniform(0, 360) : 0.0f},
            {10, 20, 30, 40, 50}, std::string(std::size_t(2 + i % 9), 'A'));

        x = uniform(-kHalfSide, kHalfSide), y = uniform(-kHalfSide, kHalfSide);
        const float w = uniform(500, 5000), h = uniform(500, 5000);
        add(EK_POLYGON, 0, {x, y, x + w, y, x + w, y + h, x, y + h, x, y}, {});

        x = uniform(-kHalfSide, kHalfSide), y = uniform(-kHalfSide, kHalfSide);
        add(EK_WALL, 0, {x, y, x + w, y, x + w, y + h}, {});

        x = uniform(-kHalfSide, kHalfSide), y = uniform(-kHalfSide, kHalfSide);
        add(EK_HATCH, 0, {100, 100, 0, x, y, x + w, y + h, x, y, x + w, y, x + w, y + h, x, y + h},
            {4, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20, 10, 20});
    }
}
