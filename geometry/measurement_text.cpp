/*
 * Rounds to one decimal with std::to_chars, then trims the text from its back.
 */
#include "geometry/measurement_text.h"

#include <charconv>

std::string FormatMeasurement(double value)
{
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // A number too long for the buffer, such as 1e70, gives an empty string.
    if (error != std::errc()) return {};
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}
