// The font a text's height and width ask for: the plain arithmetic of the
// text painters (where the text lies is model/text_frame.h).
#pragma once

#include "geometry/point2.h"
#include "model/text_frame.h"
#include "platform/device_context.h"

#include <string_view>

// The cell of a text's font in logical units, from the text's height and
// width already scaled to logical units (so within the saturated logical
// range, where twice the width still fits in an int): text style 0 keeps the height and
// takes half the width per (half-width) character, any other style sizes the
// font by the width alone, twice as high as wide.
struct TextCellSize {
    int height = 0;
    int width = 0;
};
TextCellSize TextCellSizeOf(int textStyle, int scaledHeight, int scaledWidth);

// The font of a text: the cell above, the escapement, default weight,
// Shift-JIS, fixed pitch and the text's face (cp932); an empty face name is
// the default face "ＭＳゴシック".
FontSpec TextFont(TextCellSize cell, int escapement, std::string_view faceName);
