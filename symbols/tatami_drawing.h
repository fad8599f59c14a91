// Drawing a room's tatami layout through a device context, on screen and on
// the printer.
#pragma once

#include "geometry/point2.h"
#include "platform/device_context.h"
#include "symbols/tatami_layout.h"

#include <functional>
#include <span>

// What the drawing reads of the view.
struct TatamiView {
    // The view's world-to-logical mapping, rounded to whole logical units.
    std::function<IntPoint(Point2 world)> worldToLogical;
    float printerPixelsPerMm = 1.0f;  // read only when the context prints
    int drawTarget = 1;               // pen width on screen: 1 screen, 2 printer
    // The view's prepared client context that takes logical points to device
    // points when the device flag is set; null: points stay as they are.
    const DeviceContext* preparedDc = nullptr;
};

// Draws the layout of `room`, if it has one. The outline is not tested for
// right angles here; the room painter decides which rooms get a layout.
void DrawTatamiLayout(const TatamiView& view, DeviceContext& dc, const EntityRecord& room, bool deviceFlag);

// Draws `lines` placed from the lower-left corner of `bounds`: on a printer
// as one stroked path with the tatami pen's printed width, otherwise with a
// solid black pen of the view's draw-target width. The previous pen is
// selected again afterwards.
void DrawTatamiLines(const TatamiView& view, DeviceContext& dc, std::span<const TatamiLine> lines,
                     const OutlineBounds& bounds, bool deviceFlag);
