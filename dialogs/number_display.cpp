#include "dialogs/number_display.h"

#include <charconv>

std::string FormatNumberDisplay(double value)
{
    char buffer[400];  // a double's largest fixed form with two decimals
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // The first character always stays, so that nothing is emptied.
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
    if (text == "-0") return "0";  // a small negative rounds to no sign
    return text;
}
