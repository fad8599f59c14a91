// The checks of the distance dialogs' fields: a length of 0 to 9999999 mm
// and a number of walls from 0 to 99. A refused entry keeps the dialog open
// with its message, which names both bounds.
#pragma once

#include "dialogs/number_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr double kLargestDistance = 9999999.0;
inline constexpr std::int32_t kMostWallsSpanned = 99;
inline constexpr NumberRange kDistanceRange{0.0, kLargestDistance};
inline constexpr NumberRange kWallCountRange{0.0, double(kMostWallsSpanned)};

// The field's text as a length within the bounds (a float field of the
// range); none for anything else.
std::optional<float> ParseDistanceField(std::string_view text);
// The field's text as a whole number within the bounds; none for anything
// else.
std::optional<std::int32_t> ParseWallCountField(std::string_view text);
// A length as the field shows it: its shortest form, "0" for 0.
std::string FormatDistanceField(float value);
