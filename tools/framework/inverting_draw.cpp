/*
 * Sets up the view's client context for an inverting figure on construction and puts the pen and
 * raster operation back on destruction, so the drawing state lasts as long as the object.
 */
#include "tools/framework/inverting_draw.h"

#include "platform/qt/qt_device_context.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>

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

void InvertingDraw::Box(IntPoint a, IntPoint b)
{
    const IntPoint lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const IntPoint hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    // With the corners sorted the sides run round in one direction, and as LineTo leaves out its
    // end point, each corner of a box with width and height is inverted once; twice would cancel
    // it.
    Segment(lo, {hi.x, lo.y});
    Segment({hi.x, lo.y}, hi);
    Segment(hi, {lo.x, hi.y});
    Segment({lo.x, hi.y}, lo);
}

RasterOp SavedRop2()
{
    const int op = g_savedRop2;
    // Checked before the cast, so a value outside Black to White becomes CopyPen.
    return op >= int(RasterOp::Black) && op <= int(RasterOp::White) ? RasterOp(op) : RasterOp::CopyPen;
}
