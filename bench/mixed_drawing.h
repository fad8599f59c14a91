// The drawing that the snapping, picking and exchange benchmarks share.
#pragma once

#include "model/entity_list.h"
#include "platform/cp932.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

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

// The name of a room as a plan's text holds it (CP932), the i-th of a few.
inline std::string RoomName(int i)
{
    constexpr std::array<const char*, 4> kRooms = {"洋室 6帖 9.94㎡", "和室 8帖", "ｷｯﾁﾝ", "①玄関"};
    return Utf8ToCp932(kRooms[std::size_t(i) % kRooms.size()]);
}

// `count` elements of the mixed figures, of which one in `textEvery` is a
// room's name instead: the drawing the exchange benchmarks read.
inline void AppendMixedWithRoomTexts(EntityList& list, MixedDrawing& figures, int count, int textEvery)
{
    constexpr std::array<std::int16_t, 5> kTextCodes = {10, 20, 30, 40, 50};
    for (int i = 0; i < count; ++i) {
        if (i % textEvery == 0) {
            const std::array<float, 5> values = {figures.Uniform(-150000, 150000),
                                                 figures.Uniform(-150000, 150000), 250, 250, 0};
            list.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, kTextCodes, 0, values, RoomName(i / textEvery));
        } else {
            figures.AppendTo(list);
        }
    }
}
