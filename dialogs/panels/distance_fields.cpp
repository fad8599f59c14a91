#include "dialogs/panels/distance_fields.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text as a number of type T, or none.
template <typename T>
std::optional<T> WholeNumber(std::string_view text)
{
    text = Trimmed(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseDistanceField(std::string_view text)
{
    const std::optional<double> value = WholeNumber<double>(text);
    // Written so that a value that is not a number is refused too.
    if (!value || !(*value >= 0.0 && *value <= kLargestDistance)) return std::nullopt;
    return float(*value);
}

std::optional<std::int32_t> ParseWallCountField(std::string_view text)
{
    const std::optional<std::int32_t> value = WholeNumber<std::int32_t>(text);
    if (!value || *value < 0 || *value > kMostWallsSpanned) return std::nullopt;
    return value;
}

std::string FormatDistanceField(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
