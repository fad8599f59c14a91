// What the benchmarks of the drawing tools share: the best time per call of
// repeated rounds, a click as the view hands it to a tool, a boundary of
// overlong lines for the tools that chain one, and the floors' plain drawing
// of a tool's feedback on the view's back buffer.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "platform/qt/qt_cosmetic_line.h"
#include "tools/framework/draw_tool.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

// The best of `rounds` rounds, in microseconds per call of the `perRound`
// calls a round makes.
inline double BestMicroseconds(int rounds, int perRound, const std::function<void()>& round)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        round();
        best = std::min(
            best,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                perRound);
    }
    return best;
}

// The left button pressed and released at p.
inline void Click(CDrawTool& tool, CQuendolView& view, IntPoint p)
{
    tool.OnLButtonDown(view, 0, p);
    tool.OnLButtonUp(view, 0, p);
}

// Corner k of the regular polygon of `sides` about the centre.
inline Point2 PolygonCorner(Point2 centre, double radius, int sides, int k)
{
    const double a = 2.0 * std::numbers::pi * k / sides;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// The polygon's sides as lines, each running a tenth of its length past
// both corners.
inline void AddOverlongPolygonSides(EntityList& list, Point2 centre, double radius, int sides)
{
    for (int k = 0; k < sides; ++k) {
        const Point2 a = PolygonCorner(centre, radius, sides, k);
        const Point2 b = PolygonCorner(centre, radius, sides, k + 1);
        const double dx = (b.x - a.x) / 10.0;
        const double dy = (b.y - a.y) / 10.0;
        const std::array<float, 4> values = {float(a.x - dx), float(a.y - dy), float(b.x + dx),
                                             float(b.y + dy)};
        list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 21}, 0, values);
    }
}

// Where a tool picks the polygon's sides: each side's middle, and the first
// side again three tenths along, which closes the boundary.
inline std::vector<IntPoint> PolygonSidePicks(const CQuendolView& view, Point2 centre, double radius,
                                              int sides)
{
    std::vector<IntPoint> picks;
    for (int k = 0; k < sides; ++k) {
        const Point2 a = PolygonCorner(centre, radius, sides, k);
        const Point2 b = PolygonCorner(centre, radius, sides, k + 1);
        picks.push_back(view.WorldToLogical(float((a.x + b.x) / 2), float((a.y + b.y) / 2)));
    }
    const Point2 a = PolygonCorner(centre, radius, sides, 0);
    const Point2 b = PolygonCorner(centre, radius, sides, 1);
    picks.push_back(view.WorldToLogical(float(a.x + 0.3 * (b.x - a.x)), float(a.y + 0.3 * (b.y - a.y))));
    return picks;
}

inline QPoint ToQ(IntPoint p)
{
    return {p.x, p.y};
}

inline QPen PlainPen(COLORREF colour)
{
    return QPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), 1);
}

// What one move of a tool drew of the snap marker: nothing, or the marker
// (drawn or wiped) in its shape at its device point.
struct MarkerFigure {
    bool drawn = false;
    bool circle = false;
    QPoint at;
};

// The marker figure of the tool's last move, when the move drew or wiped
// it (the marker kind changed).
inline MarkerFigure MarkerFigureOfMove(const CDrawTool& tool, const CQuendolView& view, bool changed)
{
    if (!changed) return {};
    return {true, tool.m_markerShape == MarkerShape::IntersectionCircle,
            ToQ(view.LogicalToDevice(tool.m_markerPoint))};
}

// The tool's marker figures: a closed square of +-4 pixels, a circle of 5.
inline void DrawMarkerFigure(QPainter& painter, const MarkerFigure& m)
{
    if (m.circle) {
        painter.drawEllipse(m.at, 5, 5);
        return;
    }
    const QPoint corners[] = {m.at + QPoint(-4, -4), m.at + QPoint(4, -4), m.at + QPoint(4, 4),
                              m.at + QPoint(-4, 4), m.at + QPoint(-4, -4)};
    painter.drawPolyline(corners, 5);
}

// The box of the pixels a floor's move wrote (its lines and marker
// figures), widened by a pixel.
inline QRect BoxOfFigures(std::span<const QLine> lines, const MarkerFigure& marker)
{
    QRect box;
    for (const QLine& line : lines) box |= QRect(line.p1(), line.p2()).normalized();
    if (marker.drawn) box |= QRect(marker.at - QPoint(5, 5), marker.at + QPoint(5, 5));
    return box.adjusted(-1, -1, 1, 1);
}

// What a floor's move adds to show its pixels: a bare request for the
// window's repaint of their box, and the event loop run, as it runs after
// each move of the mouse.
inline void ShowOnScreen(CQuendolView& view, const QRect& drawn)
{
    view.viewport()->update(drawn);
    QApplication::processEvents();
}

// A bare QPainter kept open over the view's back buffer, as the view keeps
// its own, clipped to the whole image (Qt then writes one-pixel lines
// straight to the pixels). A floor writes a feedback's pixels with a plain
// pen through it, Qt's quickest way to set a line's pixels: inverting them
// also reads them. The view is repainted afterwards, since those pixels are
// no picture of the drawing.
class BackBufferPainter {
public:
    explicit BackBufferPainter(CQuendolView& view)
        : view_(view),
          surface_(const_cast<uchar*>(view.BackBuffer().constBits()), view.BackBuffer().width(),
                   view.BackBuffer().height(), view.BackBuffer().bytesPerLine(), view.BackBuffer().format()),
          painter_(&surface_)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        painter_.setClipRect(surface_.rect());
    }
    ~BackBufferPainter()
    {
        painter_.end();
        view_.InvalidateView();
    }
    BackBufferPainter(const BackBufferPainter&) = delete;
    BackBufferPainter& operator=(const BackBufferPainter&) = delete;

    QPainter& Painter() { return painter_; }
    // Sets the pixels Qt gives a one-pixel solid segment in one colour,
    // straight on the buffer, each written once with no painter between:
    // what the least inverting draw of the line costs but for reading the
    // pixels, now that the contexts of a back buffer change such a line's
    // pixels themselves. Pixels off the buffer are left out; a line within
    // it is written with no test at each pixel.
    void SetLinePixels(const QLine& line, COLORREF colour)
    {
        if (line.p1() == line.p2()) return;
        const QRgb pixel = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        const QRect area = surface_.rect();
        uchar* const bits = surface_.bits();
        const qsizetype stride = surface_.bytesPerLine();
        const CosmeticLine cosmetic = CosmeticLineOf({line.x1(), line.y1()}, {line.x2(), line.y2()});
        const auto set = [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel; };
        // The pixels lie within the box of the ends.
        if (area.contains(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()))) &&
            area.contains(QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())))) {
            ForEachCosmeticPixel(cosmetic, set);
            return;
        }
        ForEachCosmeticPixel(cosmetic, [&](int x, int y) {
            if (area.contains(x, y)) set(x, y);
        });
    }

private:
    CQuendolView& view_;
    QImage surface_;
    QPainter painter_;
};
