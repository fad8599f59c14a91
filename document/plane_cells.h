// Cells of a uniform grid over the plane, for the spatial lookups of the
// outline builder. Indices saturate, so that any finite coordinate (a stored
// drawing may hold very large ones) has a cell.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The cell index of a coordinate along one axis.
inline std::int32_t CellIndex(double coordinate, double cellSize)
{
    const double cell = std::floor(coordinate / cellSize);
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (!(cell > kLowest)) return std::numeric_limits<std::int32_t>::min();
    if (cell >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cell);
}

inline std::uint64_t CellKey(std::int32_t column, std::int32_t row)
{
    return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
}
