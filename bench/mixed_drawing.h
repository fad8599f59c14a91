// The drawing that the snapping and picking benchmarks share.
#pragma once

#include "model/entity_list.h"

#include <array>
#include <cstdint>
#include <random>

// Lines up to 3 m, circles and arcs up to 0.5 m in radius, spread over a
// square (10,000 of them over 300 m give a few crossings per element).
class MixedDrawing {
public:
    MixedDrawing(unsigned seed, float halfSide) : random_(seed), halfSide_(halfSide) {}

    void AppendTo(EntityList& list)
    {
        const float x = Uniform(-halfSide_, halfSide_), y = Uniform(-halfSide_, halfSide_);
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
    float halfSide_;
    std::uniform_int_distribution<int> kind_{0, 3};
};
