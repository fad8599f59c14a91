// The cells of the view's place index (place_index.h):
// squares of a power-of-two side, numbered by column and row from the world
// origin, and the side that suits a drawing's density.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The number of the cell of `cellSize` that holds `coordinate`, held within
// twice the 32-bit range (what lies further is never placed in a cell).
// These four run several times for each level of every query: inline.
inline std::int64_t CellNumber(double coordinate, double cellSize)
{
    constexpr double kCellNumberLimit = 4294967296.0;
    // A cell's side is a power of two: the product by its reciprocal is the
    // quotient, and calls that share the side share one division.
    const double n = std::floor(coordinate * (1.0 / cellSize));
    return std::int64_t(std::clamp(n, -kCellNumberLimit, kCellNumberLimit));
}

// Keys in row-major order: sorting them sorts the cells row by row.
inline std::uint64_t PackCell(std::int64_t column, std::int64_t row)
{
    const auto biased = [](std::int64_t n) {
        return std::uint64_t(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX) - std::int64_t(INT32_MIN));
    };
    return biased(row) << 32 | biased(column);
}
inline std::int64_t ColumnOf(std::uint64_t key)
{
    return std::int64_t(key & 0xFFFFFFFFu) + INT32_MIN;
}
inline std::int64_t RowOf(std::uint64_t key)
{
    return std::int64_t(key >> 32) + INT32_MIN;
}

// The points (x and y side by side, which it reorders) per unit of area in
// the box of the middle 90 % of them; 0 for fewer than `few` points.
double PointsPerArea(std::vector<double>& xs, std::vector<double>& ys, std::size_t few);

// The power of two nearest to the side of a square that holds `perCell`
// points at that density, held between `smallest` and `largest` (powers of
// two themselves); `whenUnknown` for no density. Cells of powers of two make
// the cell arithmetic exact.
double CellSideFor(double pointsPerArea, double perCell, double smallest, double largest, double whenUnknown);
