// The numbers of the dialogs' edit fields that are bound to a float or an
// integer member: written in the general form with six significant digits
// (910, 2.5, 0.25), read back only when the whole text is a number, and
// checked against the field's range. Both ways in the C locale, whatever the
// desktop's decimal separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The inclusive range of a field.
struct NumberRange {
    double low;
    double high;
};

// The one table of the messages that refuse a number: a float or an integer
// out of its range (the range named), a text that is no number, and a text
// longer than its field holds in CP932 bytes.
std::string FloatRangeMessage(std::optional<NumberRange> range);
std::string IntegerRangeMessage(NumberRange range);
std::string TextTooLongMessage(int limitBytes);

// "%.6g" in the C locale.
std::string FormatFloatField(double value);
std::string FormatIntegerField(long value);

// What reading a field gave: the value, or the message that refuses it.
struct FieldReading {
    double value = 0.0;
    std::string refusal;  // UTF-8; empty when the text was taken
    bool Taken() const { return refusal.empty(); }
};

// Both readers take full-width digits, minus and point as their ASCII forms.
// A float field: blanks around the number are allowed, anything else makes
// the text no number; so does a value a float cannot hold. A range names its
// bounds in the message.
FieldReading ReadFloatField(std::string_view text, std::optional<NumberRange> range = std::nullopt);
// An integer field: a whole decimal number within range (a 16-bit field
// passes its type's bounds when it has no range of its own).
FieldReading ReadIntegerField(std::string_view text, NumberRange range);
