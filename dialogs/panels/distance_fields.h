// The checks of the distance dialogs' fields: a length of 0 to 9999999 mm
// and a number of walls from 0 to 99. A refused entry keeps the dialog open
// with its message, which names both bounds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr double kLargestDistance = 9999999.0;
inline constexpr std::int32_t kMostWallsSpanned = 99;
inline constexpr char kDistanceRangeMessage[] = "0 から 9999999 までの数値を入力してください。";
inline constexpr char kWallCountRangeMessage[] = "0 から 99 までの整数を入力してください。";

// The field's text (blanks around it allowed, a point as the decimal sign
// whatever the locale) as a length within the bounds; none for anything
// else.
std::optional<float> ParseDistanceField(std::string_view text);
// The field's text as a whole number within the bounds; none for anything
// else.
std::optional<std::int32_t> ParseWallCountField(std::string_view text);
// A length as the field shows it: its shortest form, "0" for 0.
std::string FormatDistanceField(float value);
