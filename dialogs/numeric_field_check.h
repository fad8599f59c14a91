// The check of the attribute dialogs' coordinate and size fields on OK:
// first every field of a group for emptiness in screen order, then each
// field's text, which passes only when it holds digits, '-' and '.' alone
// and reads whole as one number. The first field that fails shows its
// message and is named for the focus.
#pragma once

#include "platform/user_services.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The number a field's whole text holds, or none; full-width digits, minus
// and point count as their ASCII forms.
std::optional<float> ReadNumericText(std::string_view text);

struct NumericField {
    std::string text;          // UTF-8, as the edit holds it
    const char* emptyMessage;  // UTF-8
    const char* badMessage;
    float* value;  // takes the number when the whole group passes
};

// The group's check: the index of the field that failed after its message
// went through services, or none when every field passed and took its
// number.
std::optional<std::size_t> CheckNumericFields(std::span<const NumericField> group, UserServices& services);
