/*
 * Maps coordinates to numbered square cells, packs a cell's column and row into one 64-bit key and
 * back, and picks a cell side from how densely the points lie.
 */
#include "view/grid_cells.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Keeps the floored quotient within what the cast to a 64-bit integer can hold.
constexpr double kCellNumberLimit = 4294967296.0;

// The value at the given fraction of the sorted values (which it reorders).
double Quantile(std::vector<double>& values, double fraction)
{
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

std::int64_t CellNumber(double coordinate, double cellSize)
{
    const double n = std::floor(coordinate / cellSize);
    return std::int64_t(std::clamp(n, -kCellNumberLimit, kCellNumberLimit));
}

std::uint64_t PackCell(std::int64_t column, std::int64_t row)
{
    const auto biased = [](std::int64_t n) {
        // Shifts the signed range to start at 0, so -1 becomes 2147483647; numbers outside 32 bits
        // share the outermost cell.
        return std::uint64_t(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX) - std::int64_t(INT32_MIN));
    };
    return biased(row) << 32 | biased(column);
}

std::int64_t ColumnOf(std::uint64_t key)
{
    return std::int64_t(key & 0xFFFFFFFFu) + INT32_MIN;
}

std::int64_t RowOf(std::uint64_t key)
{
    return std::int64_t(key >> 32) + INT32_MIN;
}

double PointsPerArea(std::vector<double>& xs, std::vector<double>& ys, std::size_t few)
{
    if (xs.size() < few || xs.empty()) return 0.0;
    const double width = std::max(1.0, Quantile(xs, 0.95) - Quantile(xs, 0.05));
    const double height = std::max(1.0, Quantile(ys, 0.95) - Quantile(ys, 0.05));
    // The middle 90% on each axis holds about 0.9 * 0.9 of evenly spread points, and outliers
    // cannot stretch the area.
    return 0.81 * double(xs.size()) / (width * height);
}

double CellSideFor(double pointsPerArea, double perCell, double smallest, double largest, double whenUnknown)
{
    if (pointsPerArea <= 0.0) return whenUnknown;
    const double side = std::clamp(std::sqrt(perCell / pointsPerArea), smallest, largest);
    // Snaps to smallest times a power of two: with smallest 100, a side of 300 becomes 400.
    return smallest * std::exp2(std::round(std::log2(side / smallest)));
}
