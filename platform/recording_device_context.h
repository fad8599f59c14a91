// A device context that draws nothing and records every device primitive with
// a snapshot of the state it was drawn in, so that tests of painters and tools
// can check what was drawn, with which pen, brush, font and raster operation.
#pragma once

#include "platform/device_context.h"

#include <string>
#include <vector>

struct RecordedPrimitive {
    enum class Kind {
        Polyline,
        Bezier,
        Arc,
        Pie,
        Chord,
        Rectangle,
        Ellipse,
        Polygon,
        FillRect,
        FillPolygon,
        SetPixel,
        Text,
        Image,
        StrokePath,
    };
    Kind kind = Kind::Polyline;
    std::vector<IntPoint> points;                // device units; arcs: start and end radial points
    IntRect box;                                 // device units: arcs, rectangles, ellipses, fills, images
    std::vector<std::vector<IntPoint>> figures;  // StrokePath only
    std::string text;                            // cp932 bytes (Text only)
    // State in force when the primitive was drawn; brush is the one given to
    // FillRect and FillPolygonRegion for those.
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
    RasterOp rop = RasterOp::CopyPen;
    COLORREF textColour = 0;
    COLORREF bkColour = 0;
    COLORREF pixelColour = 0;  // SetPixel only
    BackgroundMode bkMode = BackgroundMode::Opaque;
    PolyFillMode fillMode = PolyFillMode::Alternate;
    unsigned textAlign = 0;
    bool hasClip = false;
    IntRect clip;  // device units, when hasClip
    BlitOp blitOp = BlitOp::SrcCopy;
    double opacity = 1.0;
    IntSize imageSize;
};

class RecordingDeviceContext : public DeviceContext {
public:
    explicit RecordingDeviceContext(IntSize deviceSize = {1024, 768}, bool printing = false,
                                    int logPixelsX = 96);

    IntSize GetDeviceSize() const override { return m_deviceSize; }
    bool IsPrinting() const override { return m_printing; }
    int GetLogPixelsX() const override { return m_logPixelsX; }

    // Every primitive drawn so far, in order.
    std::vector<RecordedPrimitive> primitives;

protected:
    void DevPolyline(std::span<const IntPoint> points) override;
    void DevBezier(std::span<const IntPoint> points) override;
    void DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind) override;
    void DevRectangle(const IntRect& box) override;
    void DevEllipse(const IntRect& box) override;
    void DevPolygon(std::span<const IntPoint> points) override;
    void DevFillRect(const IntRect& rect, const BrushSpec& brush) override;
    void DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode, const BrushSpec& brush) override;
    void DevSetPixel(IntPoint p, COLORREF colour) override;
    void DevText(IntPoint p, std::string_view cp932) override;
    // Deterministic: every byte is |width| wide (|height| / 2 when the width is
    // 0), the text |height| high; a font of height 0 counts as 16.
    IntSize DevTextExtent(std::string_view cp932) override;
    void DevImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity) override;
    void DevStrokePath(const std::vector<std::vector<IntPoint>>& figures) override;

private:
    RecordedPrimitive& Record(RecordedPrimitive::Kind kind);

    IntSize m_deviceSize;
    bool m_printing;
    int m_logPixelsX;
};
