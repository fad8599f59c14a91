// The twenty colours of the system's default palette, which the program names
// by palette index (dimmed entities in entry 7, selected ones in entry 17,
// inverting labels in entry 15). Without a display palette these are the
// colours a palette index stands for.
#pragma once

#include "platform/colour.h"

#include <array>

inline constexpr std::array<COLORREF, 20> kDefaultPalette = {
    RGB(0x00, 0x00, 0x00), RGB(0x80, 0x00, 0x00), RGB(0x00, 0x80, 0x00), RGB(0x80, 0x80, 0x00),
    RGB(0x00, 0x00, 0x80), RGB(0x80, 0x00, 0x80), RGB(0x00, 0x80, 0x80), RGB(0xC0, 0xC0, 0xC0),
    RGB(0xC0, 0xDC, 0xC0), RGB(0xA6, 0xCA, 0xF0), RGB(0xFF, 0xFB, 0xF0), RGB(0xA0, 0xA0, 0xA4),
    RGB(0x80, 0x80, 0x80), RGB(0xFF, 0x00, 0x00), RGB(0x00, 0xFF, 0x00), RGB(0xFF, 0xFF, 0x00),
    RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0x00, 0xFF), RGB(0x00, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF),
};

// The colour of a palette index; an index outside the palette gives entry 0,
// as GDI does.
constexpr COLORREF PaletteIndexColour(int index)
{
    return index >= 0 && index < int(kDefaultPalette.size()) ? kDefaultPalette[std::size_t(index)]
                                                             : kDefaultPalette[0];
}
