/*
 * Draws a tool's preview figures in inverting mode on a device context the caller supplies, so
 * that repeating a figure takes it off again. World coordinates pass through the view to device
 * units before anything is drawn, while the device variants take their points as they are. The
 * constructor selects a one-pixel solid pen and a null brush, and the destructor restores the
 * earlier ones. In between, a pen set by one call stays for the figures that follow.
 */
#include "tools/framework/preview_canvas.h"

#include "platform/default_palette.h"
#include "tools/framework/inverting_draw.h"
#include "view/painters/entity_pen.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Selected entities are drawn in palette entry 17.
constexpr int kSelectedPaletteIndex = 17;

// Line types 0 to 4 as pen styles: solid, dotted, dashed, dash-dot,
// dash-dot-dot.
constexpr PenStyle kLineTypeStyles[] = {PenStyle::Solid, PenStyle::Dot, PenStyle::Dash, PenStyle::DashDot,
                                        PenStyle::DashDotDot};

IntRect BoxAbout(IntPoint centre, int radius)
{
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

}  // namespace

int LineTypePenWidth(std::int16_t penCode)
{
    const int type = SplitPenCode(penCode).lineType;
    // Types 5, 6 and 7 give 1 << 1, 1 << 2 and 1 << 3, that is widths 2, 4 and 8; every other type
    // is one pixel wide.
    return type >= 5 && type <= 7 ? 1 << (type - 4) : 1;
}

PreviewCanvas::PreviewCanvas(const ViewState& view, DeviceContext& dc)
    : PreviewCanvas(view, dc, PaletteIndexColour(kSelectedPaletteIndex))
{
}

PreviewCanvas::PreviewCanvas(const ViewState& view, DeviceContext& dc, COLORREF colour)
    : view_(view), dc_(dc), colour_(colour)
{
    dc_.SetRop2(RasterOp::NotXorPen);
    previousPen_ = dc_.SelectPen(MakePen(PenStyle::Solid, 1, colour_));
    previousBrush_ = dc_.SelectBrush({BrushStyle::Null, colour_});
}

PreviewCanvas::~PreviewCanvas()
{
    dc_.SelectBrush(previousBrush_);
    dc_.SelectPen(previousPen_);
    // The raster operation put back is the one g_savedRop2 stands for, not the one the constructor
    // found on the context.
    dc_.SetRop2(SavedRop2());
}

IntPoint PreviewCanvas::Device(Point2 world) const
{
    return view_.LogicalToDevice(view_.WorldToLogical(float(world.x), float(world.y)));
}

IntPoint PreviewCanvas::DeviceOfLogical(IntPoint logical) const
{
    return view_.LogicalToDevice(logical);
}

void PreviewCanvas::SetPen(PenStyle style, int width)
{
    // The pen this replaces is not kept: previousPen_ must stay the one from before the
    // constructor, which the destructor puts back.
    dc_.SelectPen(MakePen(style, width, colour_));
}

void PreviewCanvas::SetLineTypePen(std::int16_t penCode)
{
    const int type = SplitPenCode(penCode).lineType;
    // Types 5 to 7 have no entry in the style table: they are solid and told apart by width alone.
    SetPen(type >= 0 && type <= 4 ? kLineTypeStyles[type] : PenStyle::Solid, LineTypePenWidth(penCode));
}

void PreviewCanvas::Polyline(std::span<const Point2> world)
{
    if (world.size() < 2) return;
    std::vector<IntPoint> points;
    points.reserve(world.size());
    for (Point2 p : world) points.push_back(Device(p));
    dc_.Polyline(points);
}

void PreviewCanvas::Segment(Point2 a, Point2 b)
{
    DeviceSegment(Device(a), Device(b));
}

void PreviewCanvas::DeviceSegment(IntPoint a, IntPoint b)
{
    dc_.MoveTo(a);
    dc_.LineTo(b);
}

void PreviewCanvas::DeviceSegments(std::span<const IntPoint> ends)
{
    dc_.Segments(ends);
}

void PreviewCanvas::DeviceSquare(IntPoint c, int half)
{
    // The first corner is repeated at the end because a polyline does not close itself.
    const IntPoint corners[] = {{c.x - half, c.y - half},
                                {c.x + half, c.y - half},
                                {c.x + half, c.y + half},
                                {c.x - half, c.y + half},
                                {c.x - half, c.y - half}};
    dc_.Polyline(corners);
}

void PreviewCanvas::DeviceCircle(IntPoint centre, int radius)
{
    // Equal rays: the whole circle.
    const IntRect box = BoxAbout(centre, radius);
    dc_.Arc(box, {box.left, box.top}, {box.left, box.top});
}

void PreviewCanvas::Circle(const CircleFigure& f)
{
    const IntPoint a = Device({f.centreX - f.radius, f.centreY - f.radius});
    const IntPoint b = Device({f.centreX + f.radius, f.centreY + f.radius});
    // Sorted because the corner with the smaller world coordinates can land at the larger device
    // ones.
    const IntRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (f.fullCircle) {
        dc_.Arc(box, a, a);
        return;
    }
    const auto radial = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180.0;
        return Device({f.centreX + f.radius * std::cos(r), f.centreY + f.radius * std::sin(r)});
    };
    // As the painter places it: through its end points.
    if (TooShortForRays(f, double(view_.m_scale) / double(view_.m_zoom))) {
        DeviceSegment(radial(f.fromDegrees), radial(f.toDegrees));
        return;
    }
    dc_.Arc(box, radial(f.fromDegrees), radial(f.toDegrees));
}

void PreviewCanvas::Cross(Point2 centre, int half)
{
    const IntPoint c = Device(centre);
    // The extra 1 makes up for the end point LineTo leaves out: with c.x 10 and half 3 the line
    // covers 7 to 13. The two arms share the centre pixel, which is inverted twice and so keeps
    // its colour.
    DeviceSegment({c.x - half, c.y}, {c.x + half + 1, c.y});
    DeviceSegment({c.x, c.y - half}, {c.x, c.y + half + 1});
}

void PreviewCanvas::FilledPolygon(std::span<const Point2> world)
{
    if (world.size() < 3) return;
    std::vector<IntPoint> points;
    points.reserve(world.size());
    for (Point2 p : world) points.push_back(Device(p));
    // Selecting returns the brush that was in place, so the fill can leave the context's brush as
    // it found it.
    const BrushSpec brush = dc_.SelectBrush({BrushStyle::Solid, colour_});
    dc_.Polygon(points);
    dc_.SelectBrush(brush);
}

void PreviewCanvas::FilledCircle(Point2 centre, double radius)
{
    const IntPoint a = Device({centre.x - radius, centre.y - radius});
    const IntPoint b = Device({centre.x + radius, centre.y + radius});
    const BrushSpec brush = dc_.SelectBrush({BrushStyle::Solid, colour_});
    dc_.Ellipse({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    dc_.SelectBrush(brush);
}

void PreviewCanvas::FilledDeviceRectangle(const IntRect& box)
{
    const BrushSpec brush = dc_.SelectBrush({BrushStyle::Solid, colour_});
    dc_.Rectangle(box);
    dc_.SelectBrush(brush);
}
