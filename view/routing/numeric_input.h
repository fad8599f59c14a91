// The view's command "数値入力..." (32821, CQuendolView::OnNumericInput) of
// context menu 137: a radius, angle or length typed in the numeric-input
// dialog goes to the current tool in place of a click.
#pragma once

#include <cstdint>

// The label kind of the numeric-input dialog for the tool, its sub-mode and
// the points clicked so far: 1 radius, 2 start angle, 3 sweep angle, 4 slope
// angle, 0 length for anything else.
std::int16_t NumericInputKind(std::int32_t toolId, std::int32_t subMode, std::int32_t clickCount);
