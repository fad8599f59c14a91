/*
 * Turns each device call into one entry of the public primitives list instead of drawing it. The
 * Dev methods go through Record, which appends an entry and copies the current drawing state into
 * it; they then add their own geometry and data. Text extents are computed from the font's numbers
 * alone, so results do not depend on installed fonts.
 */
#include "platform/recording_device_context.h"

#include <cstdlib>

using Kind = RecordedPrimitive::Kind;

RecordingDeviceContext::RecordingDeviceContext(IntSize deviceSize, bool printing, int logPixelsX)
    : m_deviceSize(deviceSize), m_printing(printing), m_logPixelsX(logPixelsX)
{
}

// The reference points into the primitives vector and holds only until the next Record, which may
// move the elements. Fill in one entry before starting another.
RecordedPrimitive& RecordingDeviceContext::Record(Kind kind)
{
    RecordedPrimitive& r = primitives.emplace_back();
    r.kind = kind;
    r.pen = GetPen();
    r.brush = GetBrush();
    r.font = GetFont();
    r.rop = GetRop2();
    r.textColour = GetTextColour();
    r.bkColour = GetBkColour();
    r.bkMode = GetBkMode();
    r.fillMode = GetPolyFillMode();
    r.textAlign = GetTextAlign();
    r.hasClip = HasClip();
    // Without a clip the rectangle keeps its default value, so read hasClip first.
    if (r.hasClip) r.clip = DeviceClip();
    return r;
}

void RecordingDeviceContext::DevPolyline(std::span<const IntPoint> points)
{
    // The points are copied, because a span does not own what it shows.
    Record(Kind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDeviceContext::DevBezier(std::span<const IntPoint> points)
{
    Record(Kind::Bezier).points.assign(points.begin(), points.end());
}

void RecordingDeviceContext::DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind)
{
    RecordedPrimitive& r = Record(kind == ArcKind::Pie     ? Kind::Pie
                                  : kind == ArcKind::Chord ? Kind::Chord
                                                           : Kind::Arc);
    r.box = box;
    r.points = {start, end};
}

void RecordingDeviceContext::DevRectangle(const IntRect& box)
{
    Record(Kind::Rectangle).box = box;
}

void RecordingDeviceContext::DevEllipse(const IntRect& box)
{
    Record(Kind::Ellipse).box = box;
}

void RecordingDeviceContext::DevPolygon(std::span<const IntPoint> points)
{
    Record(Kind::Polygon).points.assign(points.begin(), points.end());
}

void RecordingDeviceContext::DevFillRect(const IntRect& rect, const BrushSpec& brush)
{
    RecordedPrimitive& r = Record(Kind::FillRect);
    r.box = rect;
    // Replaces the selected brush that Record has just stored, so this must come after it.
    r.brush = brush;
}

void RecordingDeviceContext::DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode,
                                            const BrushSpec& brush)
{
    RecordedPrimitive& r = Record(Kind::FillPolygon);
    r.points.assign(points.begin(), points.end());
    // The mode and brush come from the call and override the state taken by Record.
    r.fillMode = mode;
    r.brush = brush;
}

void RecordingDeviceContext::DevSetPixel(IntPoint p, COLORREF colour)
{
    RecordedPrimitive& r = Record(Kind::SetPixel);
    r.points = {p};
    r.pixelColour = colour;
}

void RecordingDeviceContext::DevText(IntPoint p, std::string_view cp932)
{
    RecordedPrimitive& r = Record(Kind::Text);
    r.points = {p};
    r.text = std::string(cp932);
}

IntSize RecordingDeviceContext::DevTextExtent(std::string_view cp932)
{
    // Height -20 and width 0 give 10 per byte, so three bytes measure 30 by 20. The halving rounds
    // down: height 15 gives 7.
    const int height = GetFont().height == 0 ? 16 : std::abs(GetFont().height);
    const int perByte = GetFont().width == 0 ? height / 2 : std::abs(GetFont().width);
    return {perByte * int(cp932.size()), height};
}

void RecordingDeviceContext::DevImage(const IntRect& dest, const RasterImage& image, BlitOp op,
                                      double opacity)
{
    RecordedPrimitive& r = Record(Kind::Image);
    r.box = dest;
    r.blitOp = op;
    r.opacity = opacity;
    // Only the size of the image is kept, not its pixels.
    r.imageSize = {image.width, image.height};
}

void RecordingDeviceContext::DevStrokePath(const std::vector<std::vector<IntPoint>>& figures)
{
    Record(Kind::StrokePath).figures = figures;
}
