// One inverting figure of a tool on the view: a client context of the view's
// back buffer in device units, raster operation R2_NOTXORPEN and a
// one-pixel pen, so that drawing the same figure again restores every pixel.
// What is drawn shows at once, without repainting the drawing. When the
// figure is done the raster operation saved at the last button-down
// (g_savedRop2) is put back, as every tool's figure leaves it.
#pragma once

#include "platform/device_context.h"
#include "view/state/view_coordinates.h"

#include <memory>

class CQuendolView;
class QtDeviceContext;

class InvertingDraw {
public:
    InvertingDraw(CQuendolView& view, PenStyle style, COLORREF colour);
    ~InvertingDraw();
    InvertingDraw(const InvertingDraw&) = delete;
    InvertingDraw& operator=(const InvertingDraw&) = delete;

    DeviceContext& Dc();
    // Device units of a logical point (through the view's prepared context)
    // and of a world point (converted to logical units first).
    IntPoint Device(IntPoint logical) const;
    IntPoint Device(WorldPoint world) const;
    // A segment between two device points, with a move of its own.
    void Segment(IntPoint from, IntPoint to);
    // The rectangle between two device corners as its four sides, each a
    // segment of its own.
    void Box(IntPoint a, IntPoint b);

private:
    CQuendolView& view_;
    std::unique_ptr<QtDeviceContext> dc_;
    PenSpec previousPen_;
};

// The raster operation g_savedRop2 stands for (the plain copy when nothing
// was saved yet).
RasterOp SavedRop2();
