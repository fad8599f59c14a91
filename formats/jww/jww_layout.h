// What the JWW reader and writer share of the format: its 16 layer groups of
// 16 layers, and the value of pi its angles are converted with.
#pragma once

#include <cstddef>

inline constexpr std::size_t kJwwLayerGroups = 16;
inline constexpr std::size_t kJwwLayersPerGroup = 16;
inline constexpr double kJwwPi = 3.14159265358979;
