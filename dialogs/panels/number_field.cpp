/*
 * Turns numbers into short field text and field text back into numbers. ReadFieldNumber strips
 * blanks, parses, then checks the range, and returns either the number or the message for the
 * user. FormatFieldNumber also writes the bounds into that message.
 */
#include "dialogs/panels/number_field.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 6;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string FormatFieldNumber(double value)
{
    char buffer[32];
    // Six digits cannot fill the 32 characters (1234567 becomes "1.23457e+06"), so the error code
    // needs no test.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
    return std::string(buffer, result.ptr);
}

std::variant<double, std::string> ReadFieldNumber(std::string_view text, double min, double max)
{
    std::string_view number = Trimmed(text);
    // A plus sign is taken as C's strtod takes it; from_chars knows only the minus.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up, so "12abc" fails, as "1e999" does by overflow. from_chars
    // accepts "nan", which would pass both range comparisons below, hence the finiteness test.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(value))
        return std::string("数値を入力してください。");
    if (value < min || value > max)
        return FormatFieldNumber(min) + " から " + FormatFieldNumber(max) + " までの数値を入力してください。";
    return value;
}
