/*
 * Applies the distance and wall-count ranges to the general field readers and drops their message,
 * leaving the caller to build its own.
 */
#include "dialogs/panels/distance_fields.h"

#include <charconv>

std::optional<float> ParseDistanceField(std::string_view text)
{
    const FieldReading reading = ReadFloatField(text, kDistanceRange);
    if (!reading.Taken()) return std::nullopt;
    return float(reading.value);
}

std::optional<std::int32_t> ParseWallCountField(std::string_view text)
{
    const FieldReading reading = ReadIntegerField(text, kWallCountRange);
    if (!reading.Taken()) return std::nullopt;
    // Exact, as the reader has already limited the value to whole numbers from 0 to 99.
    return std::int32_t(reading.value);
}

std::string FormatDistanceField(float value)
{
    char buffer[32];
    // Passing the float itself matters: 0.1f gives "0.1", while the same value widened to double
    // would show many more digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
