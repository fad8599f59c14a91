// The group codes of a text's values: position, height, width and angle; a
// leader text's leader points follow (the point it points at, its end beside
// the text and, with a tail, the tail's end).
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::int16_t kTextValueCodes[] = {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81};
inline constexpr std::size_t kPlainTextValues = 5;
