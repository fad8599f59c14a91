/*
 * Checks a group of number fields and stores their values as a unit. The first loop looks for
 * empty fields across the whole group, so an empty last field is reported before a malformed first
 * one; the second parses, and a final loop writes the results.
 */
#include "dialogs/numeric_field_check.h"

#include "geometry/half_width_digits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

std::optional<float> ReadNumericText(std::string_view typed)
{
    const std::string text = HalfWidthDigits(typed);
    // from_chars would also take "inf" and "nan"; this filter stops them, along with blanks, plus
    // signs and exponents.
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '-' && c != '.') return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(value);
}

std::optional<std::size_t> CheckNumericFields(std::span<const NumericField> group, UserServices& services)
{
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (!group[i].text.empty()) continue;
        services.ShowMessage(group[i].emptyMessage);
        return i;
    }
    // Numbers wait here until the last field has passed, so a refusal leaves every target
    // unchanged.
    std::vector<float> numbers;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const std::optional<float> number = ReadNumericText(group[i].text);
        if (!number) {
            services.ShowMessage(group[i].badMessage);
            return i;
        }
        numbers.push_back(*number);
    }
    for (std::size_t i = 0; i < group.size(); ++i) *group[i].value = numbers[i];
    return std::nullopt;
}
