/*
 * Sorts and thins parallel arrays in place, up to the length of the shorter span.
 */
#include "geometry/point_sorting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSamePoint = 0.05;

}  // namespace

void SortWithCompanion(std::span<double> keys, std::span<double> companions)
{
    const std::size_t n = std::min(keys.size(), companions.size());
    for (std::size_t i = 1; i < n; ++i) {
        const double key = keys[i];
        const double companion = companions[i];
        std::size_t j = i;
        // The strict comparison stops at an equal key, which is what keeps ties in their order.
        for (; j > 0 && keys[j - 1] > key; --j) {
            keys[j] = keys[j - 1];
            companions[j] = companions[j - 1];
        }
        keys[j] = key;
        companions[j] = companion;
    }
}

std::size_t RemoveDuplicatePoints(std::span<double> xs, std::span<double> ys)
{
    const std::size_t n = std::min(xs.size(), ys.size());
    const auto isNew = [&](std::size_t i, std::size_t kept) {
        for (std::size_t k = 0; k < kept; ++k) {
            // Only kept points are compared: with equal ys, xs 0, 0.04, 0.08 keep 0 and 0.08,
            // since the dropped 0.04 no longer counts.
            if (std::fabs(xs[k] - xs[i]) < kSamePoint && std::fabs(ys[k] - ys[i]) < kSamePoint) return false;
        }
        return true;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!isNew(i, kept)) continue;
        // kept never passes i, so this cannot overwrite a point still to be read.
        xs[kept] = xs[i];
        ys[kept] = ys[i];
        ++kept;
    }
    return kept;
}
