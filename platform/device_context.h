// A GDI-shaped drawing surface. Painters and tools draw only through this
// interface; the screen back buffer, the printer, image files, metafiles and
// the recording context of the tests are its sinks.
//
// Coordinates are integer logical units. The mapping is the plain text mode of
// the view: one logical unit is one device pixel, shifted by the window and
// viewport origins (the viewport origin carries the scroll position).
//
// Like GDI, the context keeps a current pen, brush, font, raster operation,
// text colour, background colour and mode, fill mode, text alignment and
// current position; selecting a new object returns the previous one so that a
// caller can put it back.
#pragma once

#include "platform/colour.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct IntPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

struct IntSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const IntSize&, const IntSize&) = default;
};

// Right and bottom edges are exclusive, as in GDI.
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

// The sixteen binary raster operations, numbered as GDI numbers them.
enum class RasterOp : int {
    Black = 1,
    NotMergePen = 2,
    MaskNotPen = 3,
    NotCopyPen = 4,
    MaskPenNot = 5,
    Not = 6,
    XorPen = 7,
    NotMaskPen = 8,
    MaskPen = 9,
    NotXorPen = 10,
    Nop = 11,
    MergeNotPen = 12,
    CopyPen = 13,
    MergePenNot = 14,
    MergePen = 15,
    White = 16,
};

// Result of RasterOp on one pixel value (all 24 colour bits at once).
std::uint32_t ApplyRasterOp(RasterOp op, std::uint32_t pen, std::uint32_t destination);

enum class PenStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    InsideFrame = 6,
    UserStyle = 7,  // dash runs from PenSpec::userDashes (geometric pens only)
};

enum class PenEndCap : int { Round, Square, Flat };
enum class PenJoin : int { Round, Bevel, Miter };

// A cosmetic pen (geometric = false) is always one device pixel wide whatever
// its width says below 2, with GDI's short dash runs; a geometric pen has a
// real width, caps and joins.
struct PenSpec {
    PenStyle style = PenStyle::Solid;
    int width = 0;
    COLORREF colour = 0;
    bool geometric = false;
    PenEndCap cap = PenEndCap::Round;
    PenJoin join = PenJoin::Round;
    std::vector<std::uint32_t> userDashes;  // on, off, on, off ... in logical units
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// A pen as CreatePen makes it: width 0 or 1 is a one-pixel styled pen, a wider
// one draws solid with round ends.
inline PenSpec MakePen(PenStyle style, int width, COLORREF colour)
{
    PenSpec pen;
    pen.style = style;
    pen.width = width;
    pen.colour = colour;
    return pen;
}

// A geometric pen as ExtCreatePen makes it with a solid brush.
inline PenSpec MakeGeometricPen(int width, COLORREF colour, PenEndCap cap, PenJoin join,
                                PenStyle style = PenStyle::Solid)
{
    PenSpec pen = MakePen(style, width, colour);
    pen.geometric = true;
    pen.cap = cap;
    pen.join = join;
    return pen;
}

enum class HatchStyle : int {
    Horizontal = 0,
    Vertical = 1,
    FDiagonal = 2,  // "\\\\"
    BDiagonal = 3,  // "////"
    Cross = 4,
    DiagCross = 5,
};

enum class BrushStyle : int { Solid, Null, Hatched };

struct BrushSpec {
    BrushStyle style = BrushStyle::Solid;
    COLORREF colour = RGB(255, 255, 255);
    HatchStyle hatch = HatchStyle::Horizontal;
    friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

inline constexpr std::uint8_t kShiftJisCharset = 128;
inline constexpr int kFontWeightNormal = 400;
inline constexpr int kFontWeightBold = 700;

// A logical font as the drawings describe it. A negative height asks for the
// character height, a positive one for the cell height; width 0 means the
// face's natural width. Escapement is in tenths of a degree, counter-clockwise.
// The face name is cp932 bytes, as drawings store it.
struct FontSpec {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = kFontWeightNormal;
    bool italic = false;
    bool underline = false;
    std::uint8_t charSet = kShiftJisCharset;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class BackgroundMode : int { Transparent = 1, Opaque = 2 };
enum class PolyFillMode : int { Alternate = 1, Winding = 2 };

// Text alignment flags, combinable as in GDI.
namespace TextAlign {
inline constexpr unsigned Left = 0;
inline constexpr unsigned Right = 2;
inline constexpr unsigned Center = 6;
inline constexpr unsigned Top = 0;
inline constexpr unsigned Bottom = 8;
inline constexpr unsigned Baseline = 24;
inline constexpr unsigned HorizontalMask = 6;
inline constexpr unsigned VerticalMask = 24;
}  // namespace TextAlign

// Block transfers of a raster image onto the surface.
enum class BlitOp : int {
    SrcCopy,    // destination = source
    SrcInvert,  // destination = source XOR destination
    SrcAnd,     // destination = source AND destination
    SrcPaint,   // destination = source OR destination
};

// A plain 32-bit raster, 0xAARRGGBB per pixel, rows top to bottom.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Known to have every alpha at 0xFF: drawn without blending, which costs
    // less. False says nothing.
    bool opaque = false;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // --- attributes; each setter returns the previous value ---
    // The raster operation every context starts with.
    static constexpr RasterOp kInitialRop2 = RasterOp::CopyPen;
    RasterOp SetRop2(RasterOp op);
    RasterOp GetRop2() const { return m_rop; }
    PenSpec SelectPen(PenSpec pen);
    const PenSpec& GetPen() const { return m_pen; }
    BrushSpec SelectBrush(const BrushSpec& brush);
    const BrushSpec& GetBrush() const { return m_brush; }
    FontSpec SelectFont(const FontSpec& font);
    const FontSpec& GetFont() const { return m_font; }
    COLORREF SetTextColour(COLORREF colour);
    COLORREF GetTextColour() const { return m_textColour; }
    COLORREF SetBkColour(COLORREF colour);
    COLORREF GetBkColour() const { return m_bkColour; }
    BackgroundMode SetBkMode(BackgroundMode mode);
    BackgroundMode GetBkMode() const { return m_bkMode; }
    PolyFillMode SetPolyFillMode(PolyFillMode mode);
    PolyFillMode GetPolyFillMode() const { return m_fillMode; }
    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const { return m_textAlign; }

    // --- mapping: device = logical - windowOrg + viewportOrg ---
    IntPoint SetViewportOrg(IntPoint origin);
    IntPoint GetViewportOrg() const { return m_viewportOrg; }
    IntPoint SetWindowOrg(IntPoint origin);
    IntPoint LPtoDP(IntPoint logical) const
    {
        return {logical.x - m_windowOrg.x + m_viewportOrg.x, logical.y - m_windowOrg.y + m_viewportOrg.y};
    }
    IntPoint DPtoLP(IntPoint device) const;

    // --- clipping (none by default). As in GDI the rectangle is mapped to
    // device units when it is set, so a later origin change does not move it ---
    void IntersectClipRect(const IntRect& rect);
    void ResetClip();
    bool HasClip() const { return m_hasClip; }
    // The clip rectangle in logical units, or the whole surface when unclipped.
    IntRect GetClipBox() const;
    // The whole surface in logical units, whatever the clip.
    IntRect GetSurfaceBox() const;

    // --- lines and curves with the current pen ---
    IntPoint MoveTo(IntPoint p);  // returns the previous position
    IntPoint GetCurrentPosition() const { return m_position; }
    void LineTo(IntPoint p);  // GDI leaves out the end pixel
    void Polyline(std::span<const IntPoint> points);
    // Separate segments, from ends[2i] to ends[2i + 1], each drawn as a
    // MoveTo to its first end and a LineTo to its second; the current
    // position ends at the last end. An odd last point is left out.
    void Segments(std::span<const IntPoint> ends);
    // Cubic Beziers: 1 + 3n points; PolyBezierTo starts at the current position.
    void PolyBezier(std::span<const IntPoint> points);
    void PolyBezierTo(std::span<const IntPoint> points);
    // Elliptic arc inside box, counter-clockwise (as seen on the device, y down)
    // from the ray through start to the ray through end. Equal rays draw the
    // whole ellipse.
    void Arc(const IntRect& box, IntPoint start, IntPoint end);
    // As Arc, but a line first joins the current position to the arc's start,
    // and the current position ends at the arc's end.
    void ArcTo(const IntRect& box, IntPoint start, IntPoint end);

    // --- closed figures: outlined with the pen, filled with the brush ---
    void Rectangle(const IntRect& box);
    void Ellipse(const IntRect& box);
    void Pie(const IntRect& box, IntPoint start, IntPoint end);
    void Chord(const IntRect& box, IntPoint start, IntPoint end);
    void Polygon(std::span<const IntPoint> points);

    // --- fills without an outline; like GDI's block fills they ignore the
    // raster operation and draw with the given brush ---
    void FillRect(const IntRect& rect, const BrushSpec& brush);
    // A polygon region filled with a brush (CreatePolygonRgn + FillRgn).
    void FillPolygonRegion(std::span<const IntPoint> points, PolyFillMode mode, const BrushSpec& brush);
    void SetPixel(IntPoint p, COLORREF colour);

    // --- paths: figures drawn between BeginPath and EndPath are collected,
    // not drawn; StrokePath then draws them with the current pen ---
    void BeginPath();
    void EndPath();
    void StrokePath();
    bool InPath() const { return m_pathState == PathState::Open; }

    // --- text: cp932 bytes in the selected font, placed by the alignment.
    // Unlike GDI, text follows the raster operation too, so that inverting
    // feedback that includes text can be wiped by drawing it again ---
    void TextOut(IntPoint p, std::string_view cp932);
    IntSize GetTextExtent(std::string_view cp932);

    // --- raster images, scaled into dest (logical); opacity 0..1 ---
    void DrawImage(const IntRect& dest, const RasterImage& image, BlitOp op = BlitOp::SrcCopy,
                   double opacity = 1.0);
    // The pixels of the surface that an image drawn into dest covers: all
    // the detail a picture can show there. More than dest's logical size on
    // a surface whose pixels are finer than its units.
    virtual IntSize ImagePixelsOf(const IntRect& dest) const;

    // Size of the whole surface in device pixels.
    virtual IntSize GetDeviceSize() const = 0;
    // True for a printer (painters skip the grid and use print pens).
    virtual bool IsPrinting() const { return false; }
    // The device's horizontal resolution in pixels per inch (LOGPIXELSX).
    virtual int GetLogPixelsX() const = 0;

protected:
    // One primitive in device coordinates. The base class has converted every
    // point, resolved the current position and collected paths; the backend
    // reads the current pen, brush, font, raster operation, colours and clip
    // from the getters above.
    enum class ArcKind { Open, Pie, Chord };
    virtual void DevPolyline(std::span<const IntPoint> points) = 0;
    // Separate segments, pairs of ends; each a polyline of its own unless
    // the backend draws them together.
    virtual void DevSegments(std::span<const IntPoint> ends);
    virtual void DevBezier(std::span<const IntPoint> points) = 0;
    virtual void DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind) = 0;
    virtual void DevRectangle(const IntRect& box) = 0;
    virtual void DevEllipse(const IntRect& box) = 0;
    virtual void DevPolygon(std::span<const IntPoint> points) = 0;
    virtual void DevFillRect(const IntRect& rect, const BrushSpec& brush) = 0;
    virtual void DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode,
                                const BrushSpec& brush) = 0;
    virtual void DevSetPixel(IntPoint p, COLORREF colour) = 0;
    virtual void DevText(IntPoint p, std::string_view cp932) = 0;
    virtual IntSize DevTextExtent(std::string_view cp932) = 0;
    virtual void DevImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity) = 0;
    // The collected path, as device polylines (Beziers already flattened),
    // stroked with the current pen.
    virtual void DevStrokePath(const std::vector<std::vector<IntPoint>>& figures) = 0;

    // Clip rectangle in device units (valid when HasClip()).
    IntRect DeviceClip() const { return m_clip; }

private:
    enum class PathState { None, Open, Closed };
    IntRect ToDevice(const IntRect& r) const;
    // Appends to the open figure when continuesFigure and the points start where
    // it ends; otherwise the points make a figure of their own.
    void AddToPath(std::span<const IntPoint> devicePoints, bool continuesFigure);
    void DrawOrCollectArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind);

    RasterOp m_rop = kInitialRop2;
    PenSpec m_pen;
    BrushSpec m_brush;
    FontSpec m_font;
    COLORREF m_textColour = 0;
    COLORREF m_bkColour = RGB(255, 255, 255);
    BackgroundMode m_bkMode = BackgroundMode::Opaque;
    PolyFillMode m_fillMode = PolyFillMode::Alternate;
    unsigned m_textAlign = TextAlign::Left | TextAlign::Top;
    IntPoint m_viewportOrg;
    IntPoint m_windowOrg;
    IntPoint m_position;
    bool m_hasClip = false;
    IntRect m_clip;  // device units
    PathState m_pathState = PathState::None;
    std::vector<std::vector<IntPoint>> m_path;  // device units
    bool m_figureOpen = false;                  // the last path figure may be continued from its end
};
