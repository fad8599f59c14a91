// Where the tools' previews of elements are drawn: a device context of the
// view's back buffer in device units, inverting (R2_NOTXORPEN) so that the
// same figure drawn again wipes it, every pen and brush in one colour (the
// select tool's drag previews: that of selected entities, palette entry 17).
// World points are converted through the view's logical units, as the
// painters convert them. When the canvas goes, the context gets back its
// pen and brush and the raster operation saved at the last press.
#pragma once

#include "geometry/point2.h"
#include "model/circle_figure.h"
#include "platform/device_context.h"

#include <cstdint>
#include <span>

class ViewState;

// The width of a line type's preview pen (pen code / 10): 2, 4 and 8 pixels
// for types 5, 6 and 7, one pixel for the others.
int LineTypePenWidth(std::int16_t penCode);

class PreviewCanvas {
public:
    // In the colour of selected entities.
    PreviewCanvas(const ViewState& view, DeviceContext& dc);
    PreviewCanvas(const ViewState& view, DeviceContext& dc, COLORREF colour);
    ~PreviewCanvas();
    PreviewCanvas(const PreviewCanvas&) = delete;
    PreviewCanvas& operator=(const PreviewCanvas&) = delete;

    const ViewState& View() const { return view_; }
    IntPoint Device(Point2 world) const;
    IntPoint DeviceOfLogical(IntPoint logical) const;

    // The pen of the figures that follow: solid and one pixel wide unless
    // chosen otherwise.
    void SetPen(PenStyle style, int width);
    // The pen of an entity's line type (pen code / 10): dotted and dashed
    // types 1 to 4 one pixel wide, types 5, 6, 7 solid and 2, 4, 8 wide.
    void SetLineTypePen(std::int16_t penCode);

    void Polyline(std::span<const Point2> world);
    void Segment(Point2 a, Point2 b);
    void DeviceSegment(IntPoint a, IntPoint b);
    // Separate segments between device points, from ends[2i] to ends[2i + 1].
    void DeviceSegments(std::span<const IntPoint> ends);
    void DeviceSquare(IntPoint centre, int half);
    void DeviceCircle(IntPoint centre, int radius);
    // A circle or arc as the circle painter places it.
    void Circle(const CircleFigure& figure);
    // A cross of `half` pixels each way about the point.
    void Cross(Point2 centre, int half);
    // Filled with the brush and outlined with the pen.
    void FilledPolygon(std::span<const Point2> world);
    void FilledCircle(Point2 centre, double radius);
    void FilledDeviceRectangle(const IntRect& box);

private:
    const ViewState& view_;
    DeviceContext& dc_;
    PenSpec previousPen_;
    BrushSpec previousBrush_;
    COLORREF colour_;
};
