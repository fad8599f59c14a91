// The label that CDrawTool::DrawXorLabel inverts onto the view: a text in the
// system's title font, white on black, so that combining it with the view by
// SRCINVERT inverts the text's pixels alone and a second time restores them.
#pragma once

#include "platform/device_context.h"

#include <QImage>

#include <string_view>

struct XorLabel {
    IntRect place;  // device units of the view
    QImage image;   // covers `place` in the device's own pixels
};

// The label of `text` whose 60 x 15 box has its upper-left corner at `at`,
// for a device of `pixelRatio` device pixels per unit. The text stands
// centred on x = 25 of the box, its bottom on the box's bottom edge. The box
// grows, about that point, where the font's glyphs would not fit in it.
XorLabel MakeXorLabel(IntPoint at, std::string_view text, double pixelRatio);

// Inverts the label of `text` onto `dc`, a context in device units of a
// device of `pixelRatio`: the text's pixels are inverted, the others left as
// they are, and a second call restores them.
void InvertXorLabel(DeviceContext& dc, double pixelRatio, IntPoint at, std::string_view text);
