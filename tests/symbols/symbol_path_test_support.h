// Helpers of the symbol outline tests: an outline built in either
// orientation, and the box of what it draws.
#pragma once

#include "symbols/symbol_path.h"

#include <algorithm>
#include <cstdint>

namespace symbol_path_test {

constexpr std::int16_t kDrawing = 0;  // y upwards
constexpr std::int16_t kDevice = 1;   // y downwards, as the tables

inline SymbolPath Built(std::int16_t orientation, std::int16_t category, std::int16_t item,
                        std::int16_t referencePoint = SP_REF_TOP_LEFT, float dx = 0.0f, float dy = 0.0f)
{
    SymbolPath path;
    path.Build(orientation, category, item, referencePoint, dx, dy);
    return path;
}

struct Box {
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
};

// Bounding box of everything the outline draws: points, and circles with
// their radius (radius entries are not points).
inline Box DrawnBox(const SymbolPath& path)
{
    Box box;
    auto include = [&](double x, double y) {
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    };
    for (std::int32_t i = 0; i < path.count; ++i) {
        const auto c = path.commands[i];
        if (c == SP_CMD_RADIUS || c == SP_CMD_ARC_RADIUS) {
            continue;
        }
        include(path.xs[i], path.ys[i]);
        if (c == SP_CMD_CIRCLE) {
            const double r = path.xs[i + 1];
            include(path.xs[i] - r, path.ys[i] - r);
            include(path.xs[i] + r, path.ys[i] + r);
        }
    }
    return box;
}

}  // namespace symbol_path_test
