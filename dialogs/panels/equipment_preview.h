// The equipment picker's preview of a symbol: its outline from the
// equipment catalogue, in the table orientation (y downwards) scaled and
// shifted to pixels by a placement per item, paint fills in the category's
// two paint colours under black outlines. Drawn through a device context,
// so that it is the same on the screen and in the tests.
#pragma once

#include "platform/device_context.h"
#include "symbols/symbol_path.h"

#include <cstdint>

// A preview point is (scale x + dx, scale y + dy) for a symbol point (x, y)
// in millimetres, cut toward zero to whole pixels.
struct PreviewPlacement {
    double scale = 0.05;
    int dx = 0;
    int dy = 0;
    friend bool operator==(const PreviewPlacement&, const PreviewPlacement&) = default;
};

// The placement of an item in the picker's preview; an item the category
// does not have gets scale 0.05 and no offset.
PreviewPlacement EquipmentPreviewPlacement(int category, int item);

// The item's symbol at its placement.
void DrawEquipmentSample(DeviceContext& dc, std::int16_t category, std::int16_t item);
// CPopSetubiDlg::OnPaint's drawing in a client area of `client` pixels:
// clears all but its one-pixel edge to white and draws the item's symbol at
// its placement.
void DrawEquipmentPreview(DeviceContext& dc, IntSize client, std::int16_t category, std::int16_t item);

// The fills and outlines of a symbol built in the table orientation, at a
// placement: fill codes 1 and 2 gather polygon vertices, -1 closes and fills
// the polygon in the category's first paint colour (when the entry before
// was a 1) or its second; 10 paints a disc in the first colour, as wide as
// the trunk disc the symbol gets when placed (the next entry's x). Then the
// outline with a one-pixel black pen, dotted for a dotted symbol: moves,
// lines, circles filled white, and arcs clockwise as the drawing holds them.
void DrawSymbolPath(DeviceContext& dc, const SymbolPath& path, int category, PreviewPlacement placement);
