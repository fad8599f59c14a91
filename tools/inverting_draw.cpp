/*
 * Draws figures that a second identical drawing takes off again, through one client context whose
 * pen and raster operation are set on construction and put back on destruction.
 */
#include "tools/inverting_draw.h"

#include "platform/qt/qt_device_context.h"
#include "view/quendol_view.h"
#include "view/shared_tool_state.h"

InvertingDraw::InvertingDraw(CQuendolView& view, PenStyle style, COLORREF colour)
    : view_(view), dc_(view.ClientDc())
{
    dc_->SetRop2(RasterOp::NotXorPen);
    previousPen_ = dc_->SelectPen(MakePen(style, 1, colour));
}

InvertingDraw::~InvertingDraw()
{
    dc_->SelectPen(previousPen_);
    dc_->SetRop2(SavedRop2());
}

DeviceContext& InvertingDraw::Dc()
{
    return *dc_;
}

IntPoint InvertingDraw::Device(IntPoint logical) const
{
    return view_.LogicalToDevice(logical);
}

IntPoint InvertingDraw::Device(WorldPoint world) const
{
    return Device(view_.WorldToLogical(world.x, world.y));
}

void InvertingDraw::Segment(IntPoint from, IntPoint to)
{
    dc_->MoveTo(from);
    dc_->LineTo(to);
}

RasterOp SavedRop2()
{
    const int op = g_savedRop2;
    // The stored value is a plain int, so one outside Black to White falls back to CopyPen instead
    // of being cast.
    return op >= int(RasterOp::Black) && op <= int(RasterOp::White) ? RasterOp(op) : RasterOp::CopyPen;
}
