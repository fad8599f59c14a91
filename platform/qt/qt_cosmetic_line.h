// The pixels Qt's raster engine gives an aliased one-pixel segment of a
// solid flat-capped pen between two whole-pixel points (its cosmetic
// stroker), worked out here so that a context can apply a raster operation
// to them straight on an image's pixels. Qt steps along the longer axis
// (across when the two are equal), one pixel per step from the lower end up
// to, not including, the higher, and follows the other axis in 16.16 fixed
// point: the slope truncated, and half a step added to start with when the
// segment runs down (or right). The pixels are the same whichever end comes
// first. For a segment Qt does not cut first: both ends within the image.
#pragma once

#include "platform/device_context.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

struct CosmeticLine {
    bool upright = false;  // steps along y
    // The steps along the axis: [first, last).
    int first = 0;
    int last = 0;
    // The other coordinate at the first step and its change at each, 16.16.
    std::int64_t across = 0;
    std::int64_t step = 0;
};

// For two different points.
inline CosmeticLine CosmeticLineOf(IntPoint a, IntPoint b)
{
    CosmeticLine line;
    line.upright = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    int aAlong = line.upright ? a.y : a.x, aAcross = line.upright ? a.x : a.y;
    int bAlong = line.upright ? b.y : b.x, bAcross = line.upright ? b.x : b.y;
    if (aAlong > bAlong) {
        std::swap(aAlong, bAlong);
        std::swap(aAcross, bAcross);
    }
    line.first = aAlong;
    line.last = bAlong;
    // C++ division truncates toward zero, as Qt's does.
    line.step = (std::int64_t(bAcross - aAcross) << 16) / (bAlong - aAlong);
    line.across = (std::int64_t(aAcross) << 16) + (line.step > 0 ? line.step >> 1 : 0);
    return line;
}

// Calls visit(x, y) for each pixel of the segment, along its axis.
template <typename Visit>
void ForEachCosmeticPixel(const CosmeticLine& line, Visit&& visit)
{
    std::int64_t across = line.across;
    for (int along = line.first; along < line.last; ++along, across += line.step) {
        const int other = int(across >> 16);
        if (line.upright) {
            visit(other, along);
        } else {
            visit(along, other);
        }
    }
}
