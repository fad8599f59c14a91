// Numbers typed into the edit fields of the pickers: shown in the general
// form of six significant digits ("910", "0.5", "1e+06"), read back whole in
// the C locale, with the message that refuses a text that is not a number
// or a number out of the field's range.
#pragma once

#include <string>
#include <string_view>
#include <variant>

std::string FormatFieldNumber(double value);

// The number in `text` (spaces around it allowed) when it lies within
// [min, max]; otherwise the message to show, and nothing is to be written.
std::variant<double, std::string> ReadFieldNumber(std::string_view text, double min, double max);
