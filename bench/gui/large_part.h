// The part of the parts benchmarks: 58 x 58 cells 400 mm apart, each with a
// line, an arc and a text, 10,092 entities in all.
#pragma once

#include "model/entity_list.h"

#include <array>
#include <cstdint>

inline constexpr int kLargePartSide = 58;
inline constexpr float kLargePartCell = 400.0f;

inline void BuildLargePart(EntityList& part)
{
    for (int row = 0; row < kLargePartSide; ++row)
        for (int column = 0; column < kLargePartSide; ++column) {
            const float x = column * kLargePartCell, y = row * kLargePartCell;
            const float line[] = {x, y, x + 150, y + 50};
            part.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 22}, 0, line);
            const float arc[] = {x + 250, y + 250, 60, 10, 200};
            part.AddEntity({EK_ARC, 1, 0, 1, 0, 0, 5}, std::array<std::int16_t, 5>{10, 20, 40, 50, 51}, 0,
                           arc);
            const float text[] = {x, y + 120, 50, 25, 0};
            part.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, std::array<std::int16_t, 5>{10, 20, 30, 40, 50}, 0,
                           text, "PART");
        }
}
