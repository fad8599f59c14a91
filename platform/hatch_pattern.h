// The 8 x 8 pixel patterns of hatched brushes. Patterns are laid on the device
// grid (pattern pixel (x mod 8, y mod 8)), so neighbouring fills join up.
#pragma once

#include "platform/device_context.h"

#include <array>
#include <cstdint>

// One byte per row, top row first; bit 7 is the leftmost pixel.
using HatchRows = std::array<std::uint8_t, 8>;

HatchRows HatchPattern(HatchStyle style);

// True where the pattern draws the brush colour (elsewhere is background).
bool HatchPixelSet(HatchStyle style, int deviceX, int deviceY);
