// The parts picker's preview of a part: the part scaled so that it fills
// four fifths of the preview on the side it fits least, centred, and drawn
// by kind through a device context, so that it is the same on the screen
// and in the tests. The size caption beside it.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "parts/part_extent.h"
#include "platform/device_context.h"

#include <optional>
#include <string>

struct PreviewMapping {
    double millimetresPerPixel = 1.0;
    double offsetX = 0.0;  // pixels from the rectangle's left to the extent's left
    double offsetY = 0.0;  // pixels from the rectangle's bottom to the extent's bottom
    PartExtent extent;
    IntRect rect;

    // The pixel of a world point, held within the device's range however
    // far outside the extent it lies.
    IntPoint Map(Point2 p) const;
    // A length in whole pixels.
    int Pixels(double millimetres) const;
};

// The mapping of the extent into the rectangle: the larger of the two side
// ratios, over 0.8. An extent without size on either side is shown one
// millimetre to the pixel about the rectangle's middle.
PreviewMapping MapPreview(const PartExtent& extent, const IntRect& rect);

// Draws the part's points, lines, splines, circles and arcs, texts and
// leader texts, solid fills, hatchings and polygons in their colours with
// one-pixel pens of their line types, clipped to the mapping's rectangle.
void DrawPartPreview(DeviceContext& dc, const EntityList& part, const PreviewMapping& mapping);

// "作図サイズ： 横幅 W 　縦幅 H" (UTF-8) of the extent at the scale, in
// whole millimetres; nothing without an extent.
std::optional<std::string> PartSizeCaption(const std::optional<PartExtent>& extent, double scale);
