#include "dialogs/number_fields.h"

#include "geometry/half_width_digits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kSignificantDigits = 6;

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no plus sign, which a typed number may have.
std::string_view WithoutPlus(std::string_view text)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// The number a field's text holds, ready for from_chars: typed full-width
// digits as ASCII, without the blanks around it and a leading plus.
std::string NumberText(std::string_view text)
{
    return std::string(WithoutPlus(TrimBlanks(HalfWidthDigits(text))));
}

// A bound in its shortest form, so that 9999999 is named whole.
std::string BoundText(double bound)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bound);
    return std::string(buffer, result.ptr);
}

std::string RangeText(NumberRange range)
{
    return BoundText(range.low) + " から " + BoundText(range.high) + " まで";
}

}  // namespace

std::string FloatRangeMessage(std::optional<NumberRange> range)
{
    return range ? RangeText(*range) + "の数値を入力してください。" : "数値を入力してください。";
}

std::string IntegerRangeMessage(NumberRange range)
{
    return RangeText(range) + "の整数を入力してください。";
}

std::string TextTooLongMessage(int limitBytes)
{
    return "半角 " + std::to_string(limitBytes) + " 文字（全角 " + std::to_string(limitBytes / 2) +
           " 文字）以内で入力してください。";
}

std::string FormatFloatField(double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
    return std::string(buffer, result.ptr);
}

std::string FormatIntegerField(long value)
{
    return std::to_string(value);
}

FieldReading ReadFloatField(std::string_view text, std::optional<NumberRange> range)
{
    const std::string number = NumberText(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool whole = !number.empty() && error == std::errc() && end == number.data() + number.size();
    // Infinity, NaN and values beyond a float are no number for a float member.
    if (!whole || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return {0.0, FloatRangeMessage(range)};
    if (range && (value < range->low || value > range->high)) return {value, FloatRangeMessage(range)};
    return {value, {}};
}

FieldReading ReadIntegerField(std::string_view text, NumberRange range)
{
    const std::string number = NumberText(text);
    long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool whole = !number.empty() && error == std::errc() && end == number.data() + number.size();
    if (!whole || value < range.low || value > range.high) return {double(value), IntegerRangeMessage(range)};
    return {double(value), {}};
}
