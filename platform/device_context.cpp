/*
 * Turns drawing calls in logical units into device-unit primitives for a backend that supplies the
 * Dev... methods. Lines, curves and outlined figures are shifted by the two origins, then either
 * handed to the backend at once or, while a path is open, flattened and collected through
 * AddToPath. A path needs BeginPath, the figures, EndPath and StrokePath in that order. Fills,
 * pixels, text and images go straight to the backend even while a path is open. The current
 * position is kept in logical units, whereas the clip and the collected path are in device units,
 * so a later origin change moves only the former.
 */
#include "platform/device_context.h"

#include "platform/curve_flattening.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

std::uint32_t ApplyRasterOp(RasterOp op, std::uint32_t pen, std::uint32_t destination)
{
    // GDI numbers the operations so that code - 1 is a truth table: bit
    // (2 * pen bit + destination bit) holds the result bit.
    const unsigned table = unsigned(op) - 1;
    // XorPen is 7, so table is 6 (binary 0110): the middle two terms apply and together give pen
    // XOR destination. CopyPen is 13, table 12, and the last two terms reduce to pen.
    std::uint32_t result = 0;
    if (table & 1) result |= ~pen & ~destination;
    if (table & 2) result |= ~pen & destination;
    if (table & 4) result |= pen & ~destination;
    if (table & 8) result |= pen & destination;
    // The complements also set the top eight bits; the mask keeps the result a 24-bit colour.
    return result & 0xFFFFFF;
}

namespace {

template <typename T>
T Exchange(T& field, T value)
{
    return std::exchange(field, std::move(value));
}

IntRect Intersection(const IntRect& a, const IntRect& b)
{
    IntRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    // Disjoint boxes would come out inverted: spans 0..10 and 20..30 give left 20, right 10.
    // Pulling right back to 20 makes the result empty, with width 0 rather than -10.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// The outline of a box as drawn, right and bottom edges excluded, closed.
std::vector<IntPoint> RectangleFigure(const IntRect& box)
{
    // A box from 0 to 10 has its last drawn column at 9. The max keeps an empty box from turning
    // inside out: with left = right = 5 the figure stays at 5 instead of reaching 4.
    const int r = std::max(box.left, box.right - 1);
    const int b = std::max(box.top, box.bottom - 1);
    return {{box.left, box.top}, {r, box.top}, {r, b}, {box.left, b}, {box.left, box.top}};
}

std::span<const IntPoint> WholeBezierSegments(std::span<const IntPoint> points)
{
    // Besides rejecting an incomplete first segment, this keeps size() - 1 below from wrapping
    // around for an empty span. With 9 points, (9 - 1) % 3 = 2 are dropped and 7 remain, which is
    // two segments.
    if (points.size() < 4) return {};
    return points.first(points.size() - (points.size() - 1) % 3);
}

}  // namespace

// --- attributes ---

RasterOp DeviceContext::SetRop2(RasterOp op)
{
    return Exchange(m_rop, op);
}

PenSpec DeviceContext::SelectPen(PenSpec pen)
{
    return Exchange(m_pen, std::move(pen));
}

BrushSpec DeviceContext::SelectBrush(const BrushSpec& brush)
{
    return Exchange(m_brush, brush);
}

FontSpec DeviceContext::SelectFont(const FontSpec& font)
{
    return Exchange(m_font, font);
}

COLORREF DeviceContext::SetTextColour(COLORREF colour)
{
    return Exchange(m_textColour, colour);
}

COLORREF DeviceContext::SetBkColour(COLORREF colour)
{
    return Exchange(m_bkColour, colour);
}

BackgroundMode DeviceContext::SetBkMode(BackgroundMode mode)
{
    return Exchange(m_bkMode, mode);
}

PolyFillMode DeviceContext::SetPolyFillMode(PolyFillMode mode)
{
    return Exchange(m_fillMode, mode);
}

unsigned DeviceContext::SetTextAlign(unsigned align)
{
    return Exchange(m_textAlign, align);
}

// --- mapping ---

IntPoint DeviceContext::SetViewportOrg(IntPoint origin)
{
    return Exchange(m_viewportOrg, origin);
}

IntPoint DeviceContext::SetWindowOrg(IntPoint origin)
{
    return Exchange(m_windowOrg, origin);
}

// Exact inverse of LPtoDP. With a viewport origin of -100 and a window origin of 0, device x 5 is
// logical x 105.
IntPoint DeviceContext::DPtoLP(IntPoint device) const
{
    return {device.x - m_viewportOrg.x + m_windowOrg.x, device.y - m_viewportOrg.y + m_windowOrg.y};
}

// Callers may give the corners in either order; the result is normalised, so code working on
// device boxes can rely on left <= right and top <= bottom.
IntRect DeviceContext::ToDevice(const IntRect& r) const
{
    const IntPoint a = LPtoDP({r.left, r.top});
    const IntPoint b = LPtoDP({r.right, r.bottom});
    return NormalizedRect({a.x, a.y, b.x, b.y});
}

// --- clipping ---

void DeviceContext::IntersectClipRect(const IntRect& rect)
{
    const IntRect device = ToDevice(rect);
    // Without a clip m_clip may hold a stale rectangle, so the first one replaces it; further ones
    // can only shrink the area until ResetClip.
    m_clip = m_hasClip ? Intersection(m_clip, device) : device;
    m_hasClip = true;
}

void DeviceContext::ResetClip()
{
    m_hasClip = false;
}

IntRect DeviceContext::GetClipBox() const
{
    if (!m_hasClip) return GetSurfaceBox();
    const IntSize size = GetDeviceSize();
    // The stored clip is not limited to the surface when it is set, so that happens here. A clip
    // wholly outside gives an empty box.
    const IntRect device = Intersection({0, 0, size.cx, size.cy}, m_clip);
    const IntPoint a = DPtoLP({device.left, device.top});
    const IntPoint b = DPtoLP({device.right, device.bottom});
    return {a.x, a.y, b.x, b.y};
}

IntRect DeviceContext::GetSurfaceBox() const
{
    const IntSize size = GetDeviceSize();
    const IntRect device{0, 0, size.cx, size.cy};
    const IntPoint a = DPtoLP({device.left, device.top});
    const IntPoint b = DPtoLP({device.right, device.bottom});
    return {a.x, a.y, b.x, b.y};
}

// --- lines and curves ---

IntPoint DeviceContext::MoveTo(IntPoint p)
{
    // Ends the open figure, so a following LineTo starts a new one even if p is exactly where the
    // last figure ended.
    m_figureOpen = false;
    return Exchange(m_position, p);
}

void DeviceContext::LineTo(IntPoint p)
{
    // Both ends are converted before m_position changes. If an origin was changed since the last
    // LineTo, the converted start no longer matches the figure's end and AddToPath begins a new
    // figure.
    const IntPoint points[2] = {LPtoDP(m_position), LPtoDP(p)};
    m_position = p;
    if (InPath()) {
        AddToPath(points, true);
    } else {
        DevPolyline(points);
    }
}

void DeviceContext::Polyline(std::span<const IntPoint> points)
{
    if (points.size() < 2) return;
    std::vector<IntPoint> device;
    device.reserve(points.size());
    for (IntPoint p : points) device.push_back(LPtoDP(p));
    // The current position is neither used nor moved, and the figure is added as one that a later
    // LineTo does not continue.
    if (InPath()) {
        AddToPath(device, false);
    } else {
        DevPolyline(device);
    }
}

void DeviceContext::Segments(std::span<const IntPoint> ends)
{
    ends = ends.first(ends.size() / 2 * 2);
    if (ends.empty()) return;
    m_figureOpen = false;
    m_position = ends.back();
    // Converted a block at a time, without allocating: feedback draws its
    // few segments at every mouse move.
    constexpr std::size_t kBlock = 64;
    // The block size is even and so is the number of ends left, so no segment is split between two
    // blocks.
    std::array<IntPoint, kBlock> device;
    while (!ends.empty()) {
        const std::size_t n = std::min(kBlock, ends.size());
        for (std::size_t i = 0; i < n; ++i) device[i] = LPtoDP(ends[i]);
        if (InPath()) {
            // As MoveTo and LineTo: each segment a figure of its own, the last
            // one continued by a LineTo that follows.
            for (std::size_t i = 0; i < n; i += 2) {
                // Without this, a segment starting where the previous one ended would be merged
                // into its figure.
                m_figureOpen = false;
                AddToPath(std::span(device).subspan(i, 2), true);
            }
        } else {
            DevSegments(std::span(device).first(n));
        }
        ends = ends.subspan(n);
    }
}

void DeviceContext::DevSegments(std::span<const IntPoint> ends)
{
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) DevPolyline(ends.subspan(i, 2));
}

void DeviceContext::PolyBezier(std::span<const IntPoint> points)
{
    points = WholeBezierSegments(points);
    if (points.empty()) return;
    std::vector<IntPoint> device;
    device.reserve(points.size());
    for (IntPoint p : points) device.push_back(LPtoDP(p));
    if (InPath()) {
        AddToPath(FlattenBeziers(device), false);
    } else {
        DevBezier(device);
    }
}

void DeviceContext::PolyBezierTo(std::span<const IntPoint> points)
{
    // The current position supplies the first control point, so whole segments take three points
    // each: of 8 points 6 are used, making 7 control points.
    points = points.first(points.size() - points.size() % 3);
    if (points.empty()) return;
    std::vector<IntPoint> device{LPtoDP(m_position)};
    for (IntPoint p : points) device.push_back(LPtoDP(p));
    m_position = points.back();
    if (InPath()) {
        AddToPath(FlattenBeziers(device), true);
    } else {
        DevBezier(device);
    }
}

void DeviceContext::DrawOrCollectArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind)
{
    const IntRect deviceBox = ToDevice(box);
    const IntPoint deviceStart = LPtoDP(start);
    const IntPoint deviceEnd = LPtoDP(end);
    if (!InPath()) {
        DevArc(deviceBox, deviceStart, deviceEnd, kind);
        return;
    }
    std::vector<IntPoint> figure = FlattenEllipseArc(deviceBox, deviceStart, deviceEnd);
    if (kind == ArcKind::Pie) {
        // With the centre in front, the closing point added below is the centre too, which yields
        // both radii of the pie. For a chord the closing point is the arc's own start.
        figure.insert(figure.begin(), EllipseCentre(deviceBox));
    }
    if (kind != ArcKind::Open) figure.push_back(figure.front());
    AddToPath(figure, false);
}

void DeviceContext::Arc(const IntRect& box, IntPoint start, IntPoint end)
{
    DrawOrCollectArc(box, start, end, ArcKind::Open);
}

void DeviceContext::ArcTo(const IntRect& box, IntPoint start, IntPoint end)
{
    const IntRect deviceBox = ToDevice(box);
    // Flattened even when no path is open, because the arc's last point is what sets the new
    // current position.
    std::vector<IntPoint> arc = FlattenEllipseArc(deviceBox, LPtoDP(start), LPtoDP(end));
    const IntPoint lead[2] = {LPtoDP(m_position), arc.front()};
    m_position = DPtoLP(arc.back());
    if (InPath()) {
        // Starting the points at the old position lets AddToPath join them to the open figure; the
        // test avoids a doubled point.
        if (lead[0] != lead[1]) arc.insert(arc.begin(), lead[0]);
        AddToPath(arc, true);
        return;
    }
    if (lead[0] != lead[1]) DevPolyline(lead);
    DevArc(deviceBox, LPtoDP(start), LPtoDP(end), ArcKind::Open);
}

// --- closed figures ---

void DeviceContext::Rectangle(const IntRect& box)
{
    const IntRect device = ToDevice(box);
    if (InPath()) {
        AddToPath(RectangleFigure(device), false);
    } else {
        DevRectangle(device);
    }
}

void DeviceContext::Ellipse(const IntRect& box)
{
    const IntRect device = ToDevice(box);
    if (InPath()) {
        // The same point for both rays gives equal rays, which FlattenEllipseArc takes as the
        // whole ellipse.
        const IntPoint corner{device.left, device.top};
        AddToPath(FlattenEllipseArc(device, corner, corner), false);
    } else {
        DevEllipse(device);
    }
}

void DeviceContext::Pie(const IntRect& box, IntPoint start, IntPoint end)
{
    DrawOrCollectArc(box, start, end, ArcKind::Pie);
}

void DeviceContext::Chord(const IntRect& box, IntPoint start, IntPoint end)
{
    DrawOrCollectArc(box, start, end, ArcKind::Chord);
}

void DeviceContext::Polygon(std::span<const IntPoint> points)
{
    if (points.size() < 2) return;
    std::vector<IntPoint> device;
    device.reserve(points.size() + 1);
    for (IntPoint p : points) device.push_back(LPtoDP(p));
    if (InPath()) {
        // Only a collected polygon needs its first point repeated, since a path holds plain
        // polylines; DevPolygon receives the points unclosed.
        device.push_back(device.front());
        AddToPath(device, false);
    } else {
        DevPolygon(device);
    }
}

// --- fills ---

void DeviceContext::FillRect(const IntRect& rect, const BrushSpec& brush)
{
    DevFillRect(ToDevice(rect), brush);
}

void DeviceContext::FillPolygonRegion(std::span<const IntPoint> points, PolyFillMode mode,
                                      const BrushSpec& brush)
{
    if (points.size() < 3) return;
    std::vector<IntPoint> device;
    device.reserve(points.size());
    for (IntPoint p : points) device.push_back(LPtoDP(p));
    DevFillPolygon(device, mode, brush);
}

void DeviceContext::SetPixel(IntPoint p, COLORREF colour)
{
    DevSetPixel(LPtoDP(p), colour);
}

// --- paths ---

void DeviceContext::BeginPath()
{
    // Starting again drops whatever was collected and not yet stroked.
    m_path.clear();
    m_figureOpen = false;
    m_pathState = PathState::Open;
}

void DeviceContext::EndPath()
{
    if (m_pathState == PathState::Open) m_pathState = PathState::Closed;
}

void DeviceContext::StrokePath()
{
    // Like GDI, a path is stroked once: stroking discards it.
    if (m_pathState != PathState::Closed) return;
    // The path is taken out and the state reset before the backend is called, so the context is
    // ready for a new path by then. The pen used is the one selected now, not those selected while
    // collecting.
    std::vector<std::vector<IntPoint>> figures = std::move(m_path);
    m_path.clear();
    m_pathState = PathState::None;
    if (!figures.empty()) DevStrokePath(figures);
}

void DeviceContext::AddToPath(std::span<const IntPoint> devicePoints, bool continuesFigure)
{
    if (devicePoints.empty()) return;
    // Reading back().back() is sound because empty input has returned above, so no stored figure
    // is empty.
    if (continuesFigure && m_figureOpen && !m_path.empty() && m_path.back().back() == devicePoints.front()) {
        // Skips the shared point: (0,0)-(10,0) followed by (10,0)-(10,5) becomes one figure of
        // three points.
        m_path.back().insert(m_path.back().end(), devicePoints.begin() + 1, devicePoints.end());
    } else {
        m_path.emplace_back(devicePoints.begin(), devicePoints.end());
    }
    m_figureOpen = continuesFigure;
}

// --- text and images ---

void DeviceContext::TextOut(IntPoint p, std::string_view cp932)
{
    if (!cp932.empty()) DevText(LPtoDP(p), cp932);
}

IntSize DeviceContext::GetTextExtent(std::string_view cp932)
{
    return DevTextExtent(cp932);
}

IntSize DeviceContext::ImagePixelsOf(const IntRect& dest) const
{
    // A dest with swapped corners has negative extents but covers as many pixels. This base
    // version counts one pixel per logical unit.
    return {std::abs(dest.Width()), std::abs(dest.Height())};
}

void DeviceContext::DrawImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity)
{
    // A raster whose pixel array does not match its size is not drawn rather
    // than read out of bounds.
    if (image.Empty() || image.pixels.size() < std::size_t(image.width) * std::size_t(image.height)) return;
    // Normalising means a dest with swapped corners reaches the backend as an ordinary box, with
    // nothing left to tell it the corners were reversed.
    const IntRect device = ToDevice(dest);
    if (device.Width() == 0 || device.Height() == 0) return;
    DevImage(device, image, op, std::clamp(opacity, 0.0, 1.0));
}
