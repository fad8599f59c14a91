// The device context over Qt: the view's back buffer and other images, and
// printers or any other paint device.
//
// On an image, every raster operation is exact on the colour bits (alpha
// untouched), as GDI applies it; that is what lets inverting feedback be wiped
// by drawing it again. One-pixel lines on an opaque image go through Qt's
// raster composition modes, which are exact there; any other figure (fills
// under outlines, wide pens, text) is first drawn into a coverage mask and the
// operation is then applied once per covered pixel. On other devices the
// operation maps onto Qt's raster composition modes, as far as the device
// supports them.
//
// On an image, one painter draws every figure that goes straight onto it,
// from the first to the context's end: opening a painter for each figure
// would cost more than drawing most of them. It paints on the image's pixels
// through a QImage of its own, so that the image stays free to be read,
// filled, copied (the copy is detached before the next figure) or replaced
// while the context lives, and so that several contexts may draw on one
// image in turn, as several device contexts of one window do. The owner of
// an image drawn on by many short-lived contexts (a window's back buffer, at
// every mouse move and click) hands them one QtImagePainterSlot: they then
// share its painter, which stays open between them, and the Qt pens, brush
// and font made for them, since opening a painter or making a pen costs
// more than the few figures such a context draws.
//
// An image with a device pixel ratio above 1 (a back buffer on a scaled
// desktop) is drawn in its device-independent pixels: coordinates, sizes and
// clipping are in those, while one-pixel pens and text use every physical
// pixel, so that the picture stays sharp.
//
// Figures far larger than the surface (a circle of a kilometre seen up close)
// neither hang Qt's rasteriser nor make it allocate without bound: a
// primitive whose bounds (with its pen's reach) miss the target (the surface
// within the clip) is skipped, and QPainter is handed only coordinates within
// kGuardMargin pixels of the target. A primitive that reaches further is cut
// first: lines to the target widened by the pen's reach (at most the guard
// margin), fills as polygons to the target, curves flattened finely only
// where they come near; a wide solid pen is stroked from its outline, made
// in doubles and cut to the target, so that its band shows even when its
// centre line lies beyond any cut, and at any width (a QPen refuses widths
// from 32768 on). What shows is unchanged but for the dash phase of one-pixel
// lines that start outside (Qt restarts it where a line enters anyway); a
// primitive within the bound is handed over as it is.
#pragma once

#include "platform/device_context.h"
#include "platform/figure_clipping.h"
#include "platform/qt/qt_gdi_objects.h"

#include <QGlyphRun>
#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// Where the contexts of one image keep the painter they share.
class QtImagePainterSlot;
class QtShapedText;
struct CosmeticLine;

class QtDeviceContext : public DeviceContext {
public:
    // How far beyond the target QPainter may be given coordinates.
    // Within this, Qt also keeps the dashes of wide pens: beyond some ten
    // thousand repetitions it draws them solid.
    static constexpr int kGuardMargin = 1 << 14;

    // A slot for the contexts of a window's back buffer. It also keeps a
    // stencil of the buffer's size for their inverting segments (see
    // InvertSegmentOnBackBuffer).
    static std::shared_ptr<QtImagePainterSlot> MakeImagePainterSlot();

    // Draws into image, which must outlive the context. With a scroll position
    // the viewport origin is its negative, so logical coordinates of the
    // scrolled view land on the visible image (the view's prepared context).
    // With a slot, the painter is the one kept there for the image.
    explicit QtDeviceContext(QImage& image, IntPoint scrollPosition = {},
                             std::shared_ptr<QtImagePainterSlot> painterSlot = nullptr);
    // Draws on a printer (printing = true) or another device through a painter
    // that stays open for the context's lifetime (for a printer: the job).
    QtDeviceContext(QPaintDevice& device, bool printing);
    ~QtDeviceContext() override;

    QtDeviceContext(const QtDeviceContext&) = delete;
    QtDeviceContext& operator=(const QtDeviceContext&) = delete;

    // False when the painter of a device could not be opened (a printer
    // that cannot print, a PDF file that cannot be written).
    bool IsOpen() const { return m_image != nullptr || m_painter->isActive(); }
    IntSize GetDeviceSize() const override;
    bool IsPrinting() const override { return m_printing; }
    int GetLogPixelsX() const override;
    // On an image with a device pixel ratio, its physical pixels.
    IntSize ImagePixelsOf(const IntRect& dest) const override;
    // The Qt font that text is drawn with now (for callers that measure or
    // list fonts).
    const QtFont& CurrentQtFont();
    // Whether a thread's cache of fonts or laid-out texts has been emptied
    // since the last call, having grown full (a fit-all of thousands of
    // different texts): the memory its entries held is then free, but kept
    // by the heap of the thread that drew them.
    static bool TakeCachesEmptied();
    // From now on each figure that meets the clip is drawn on the image in
    // the very pixels a context without the clip draws it in: cut by the
    // clip where Qt's pixels stay the same under a cut (nearly all
    // figures), drawn whole otherwise (Qt lays the pixels of a wide segment
    // or a stretched image out from where a clip cuts it). For the bands
    // of a picture, each painted on an image of its own (qt_image_bands.h).
    void DrawAsIfUnclipped() { m_asIfUnclipped = true; }
    // From now on one-pixel segments that follow each other in one pen are
    // handed to Qt together, at the next other figure or the context's end:
    // Qt starts each segment afresh (its dashes, its first pixel), so the
    // pixels are the same, and a segment costs a fraction of what one call
    // for it costs. For a context on an image that nothing else reads,
    // draws on or replaces while the context lives (a picture painted in
    // bands): the image's surface and the painter on its pixels are then
    // found once.
    void DrawSegmentsTogether() { m_segmentsTogether = true; }
    // The rectangle (device units) that holds every pixel drawn through the
    // context so far, within the surface and the clip it was drawn under:
    // what a window must show again of its back buffer once the context has
    // drawn on it. Empty while nothing was drawn.
    QRect DrawnRect() const;

protected:
    void DevPolyline(std::span<const IntPoint> points) override;
    void DevSegments(std::span<const IntPoint> ends) override;
    void DevBezier(std::span<const IntPoint> points) override;
    void DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind) override;
    void DevRectangle(const IntRect& box) override;
    void DevEllipse(const IntRect& box) override;
    void DevPolygon(std::span<const IntPoint> points) override;
    void DevFillRect(const IntRect& rect, const BrushSpec& brush) override;
    void DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode, const BrushSpec& brush) override;
    void DevSetPixel(IntPoint p, COLORREF colour) override;
    void DevText(IntPoint p, std::string_view cp932) override;
    IntSize DevTextExtent(std::string_view cp932) override;
    void DevImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity) override;
    void DevStrokePath(const std::vector<std::vector<IntPoint>>& figures) override;

private:
    friend class QtImagePainterSlot;
    struct ImagePainter;
    struct FontEntry;
    // Where a figure of these bounds (device units, pen included) lies.
    enum class Reach { Misses, Fits, Far };
    Reach ReachOf(const ClipBox& bounds) const;
    struct Surface;
    // The same on an image, whose surface is `surface` (CurrentSurface);
    // null on another device.
    Reach ReachOf(const ClipBox& bounds, const Surface* surface) const;
    // The surface within the clip, device units.
    ClipBox TargetBox() const;
    // The whole surface, device units. Whether a figure is far, and where a
    // far one is cut, go by the surface rather than the clip, so that a
    // repaint of part of the surface (an area, a band) cuts a dashed figure
    // where the whole repaint does, and its dashes fall on the same pixels.
    ClipBox SurfaceBox() const;
    // The surface widened by the pen's reach, at most the guard margin: what
    // the figures of a far primitive are cut to, so that the cut ends and
    // their caps and joins lie outside the surface.
    ClipBox CutBox() const;
    // The surface widened by all of the pen's reach: where a far curve is
    // flattened finely.
    ClipBox ReachBox() const;
    // One figure of a far primitive, device units; closed: back to its first
    // point.
    struct FarFigure {
        std::vector<PointF> points;
        bool closed = false;
    };
    // How the figures of a far primitive are stroked on the target: cut to
    // CutBox() and drawn with the pen; with a wide solid pen (which may reach
    // the target from beyond any cut), the pen's outline of the whole
    // figures cut to the target and filled.
    struct FarStroke {
        std::vector<std::pair<QPolygonF, QPen>> lines;
        QPainterPath outline;
        QColor outlineColour;
        bool Empty() const { return lines.empty() && outline.isEmpty(); }
        void Draw(QPainter& painter) const;
    };
    FarStroke MakeFarStroke(const std::vector<FarFigure>& figures) const;
    bool DrawsRingAsPolyline(const std::vector<std::vector<IntPoint>>& figures, const QPen& pen) const;
    // A lone closed ring stroked by a wide solid mitring pen, as the polygon
    // that fills the same pixels, where it does.
    std::optional<QPolygonF> MitredOutlineOf(const std::vector<std::vector<IntPoint>>& figures,
                                             const QPen& pen) const;
    void StrokeFar(const std::vector<FarFigure>& figures);
    // A far closed figure: its fill cut to the target, its outline stroked.
    void PaintFarPolygon(std::vector<PointF> ring);
    // A polygon filled with a hatched brush straight on an image of 32-bit
    // pixels (false on any other surface, which Qt fills): Qt fills from a
    // texture pixel by pixel, some twenty times slower than a solid fill,
    // and a hatched room fill covers much of a window seen close up. The
    // pixels Qt's fill covers are found by a solid fill into a mask, and
    // those of the hatch set in the brush's colour (the others in the
    // background colour in opaque mode).
    bool FillHatchedOnImage(const QPolygon& polygon, Qt::FillRule rule, const BrushSpec& brush);
    // What Paint may take for granted of a figure. singleStroke: Qt touches
    // each of its pixels once, so that Qt's own raster composition is exact
    // on an opaque image. movedByCut: Qt puts its pixels elsewhere where a
    // clip cuts it (a wide segment drawn as Qt's line, which Qt cuts to the
    // clip before it rasterises; a stretched image); every other figure
    // comes out in the same pixels, cut or not.
    struct Figure {
        bool singleStroke = false;
        bool movedByCut = false;
    };
    // Runs draw(QPainter&) with the painter set up for the context's state,
    // under raster operation op; bounds (device units) must contain everything
    // draw touches. draw sets the pen and brush it uses, and puts back any
    // other state of the painter that it changes.
    template <typename Draw>
    void Paint(const QRect& bounds, RasterOp op, const Draw& draw, Figure figure = {});
    template <typename Draw>
    void PaintThroughMask(const QRect& bounds, RasterOp op, const Draw& draw);
    // A one-pixel segment under a raster operation other than the copy, on
    // a back buffer of 32-bit pixels whose slot keeps a stencil: Qt's own
    // raster modes spread a long line's pixels over its thread pool, some
    // twenty times slower on a window's feedback. A solid segment with both
    // ends on the image (nearly every line of a tool's feedback) has its
    // pixels worked out as Qt lays them (qt_cosmetic_line.h) and the
    // operation applied to them straight: StraightInversionOn finds what
    // that takes (none unless the pen and operation allow it), once for
    // any number of segments, and InvertStraight changes a segment's
    // pixels (false, and nothing drawn, for one with an end off the image).
    class BitwiseRop;
    struct StraightInversion;
    std::optional<StraightInversion> StraightInversionOn(const Surface& surface);
    bool InvertStraight(const StraightInversion& on, IntPoint a, IntPoint b);
    // Any other such segment (styled, or reaching off the image, which Qt
    // cuts first) is drawn by Qt on the stencil (all black before and
    // after) in its quick opaque way, to the very pixels it would change,
    // and the operation is then applied to those found in a band about the
    // segment, each cleared again. False, and nothing drawn, for a segment
    // that is not inverting on such a buffer, and for short segments, which
    // Qt draws quicker.
    bool InvertSegmentOnBackBuffer(IntPoint a, IntPoint b, const Surface& surface);
    // The outline of a rectangle within the image, drawn as a closed
    // polyline of its corners in a solid pen (the snap marker's square),
    // under the same conditions: its pixels changed straight, as Qt's
    // stroker sets them. False, and nothing drawn, for any other figure.
    bool InvertRectangleOutlineOnBackBuffer(std::span<const IntPoint> points, const Surface& surface);
    // Whether the pen and raster operation let a figure's pixels on the
    // back buffer be changed straight, and the pixels it may change.
    bool InvertsOnBackBuffer() const;
    static QRect InvertedArea(const Surface& surface);
    // The operation of a pen's colour on each pixel's colour bits, bit by
    // bit: a bit becomes the result's for a set or for a clear bit, so a
    // pixel becomes (pixel & keep) ^ flip, its alpha byte kept.
    class BitwiseRop {
    public:
        BitwiseRop(RasterOp op, COLORREF pen);
        QRgb operator()(QRgb was) const { return (was & keep_) ^ flip_; }
        // Whether every colour bit is kept or flipped (the inverting
        // operations, and the nop): the pixel is then (pixel ^ flip).
        bool Flips() const { return keep_ == 0xFFFFFFFFu; }
        QRgb Flip() const { return flip_; }

    private:
        QRgb keep_ = 0;
        QRgb flip_ = 0;
    };
    // The operation of the current pen's colour under the current raster
    // operation, made again only when either changes.
    const BitwiseRop& CurrentBitwiseRop();
    struct StraightInversion {
        uchar* bits = nullptr;  // the image's
        qsizetype stride = 0;
        QRect image;
        QRect area;  // the pixels a figure may change
        BitwiseRop rop;
    };
    // Applies the operation to the pixels of line within the area; box
    // holds them.
    void InvertCosmeticLine(const StraightInversion& on, const CosmeticLine& line, const QRect& box);
    bool InvertThroughStencil(IntPoint a, IntPoint b, const QRect& area, const BitwiseRop& rop);
    // Adds pixels about to be drawn (device units; the clip is applied
    // here) to DrawnRect. Every way a figure reaches the pixels notes them.
    void NoteDrawn(QRect bounds);
    void Prepare(QPainter& painter) const;
    // What the image's painter is set up with for a figure.
    struct PainterSetup {
        Qt::BGMode bkMode = Qt::TransparentMode;
        COLORREF bkColour = 0;
        QRect clip;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        friend bool operator==(const PainterSetup&, const PainterSetup&) = default;
    };
    // The setup for the context's state under op on the surface (the
    // current one), clipped to the whole image for a figure drawn whole.
    PainterSetup SetupFor(const Surface& surface, RasterOp op, bool whole) const;
    // The painter kept open on the image, set up so; null when the image
    // has no pixels.
    QPainter* ImagePainterWith(const PainterSetup& setup);
    QPainter* ImagePainterFor(RasterOp op, bool whole)
    {
        return ImagePainterWith(SetupFor(CurrentSurface(), op, whole));
    }
    // Takes the segment into the segments drawn together on the image's
    // surface (after drawing those before when its pen or setup differs);
    // false, taking nothing, for a segment Qt draws otherwise than as one
    // of its one-pixel lines straight on the image.
    bool TakeSegment(IntPoint a, IntPoint b, const Surface& surface);
    // Draws the segments taken, before anything else touches the image.
    void DrawSegmentsTaken();
    // Pen, brush and fill rule of the current state, for the figures.
    void SelectOutlineAndFill(QPainter& painter);
    // The current pen and brush as Qt draws them: the pen made once while it
    // is among the latest kept, the brush again only when it changes. The
    // reference holds until the next call.
    const QPen& CurrentQPen();
    const QBrush& CurrentQBrush();
    const QBrush& QBrushOf(const BrushSpec& brush);
    // The pen of texts, in the text colour: made again only when that
    // changes, not for every text.
    const QPen& TextQPen();
    // The points as Qt takes them, in a polygon kept from figure to figure
    // (most figures are small, and making one would cost more than drawing
    // it). The reference holds until the next call.
    const QPolygon& QPolygonOf(std::span<const IntPoint> points);
    // The current font with its metrics on this device.
    const FontEntry& CurrentFontEntry();
    // Gives the painter the current font (after CurrentFontEntry()), unless
    // it is the image's painter and has it already.
    void SetFont(QPainter& painter);
    static std::shared_ptr<const FontEntry> FontOf(const FontSpec& spec, const QPaintDevice& device);
    // The text (cp932) laid out in the current font (after
    // CurrentFontEntry()), kept for the next time it is written in that font.
    // The reference holds until the next call.
    const QtShapedText& ShapedTextOf(std::string_view cp932);
    int PenMargin() const;
    // A one-pixel pen without background-filled gaps, which Qt draws in one pass.
    bool IsSingleStrokePen() const;
    // The image's area in device-independent pixels, and a rectangle of
    // those as the physical pixels it covers.
    QRect ImageRect() const;
    QRect ToImagePixels(const QRect& area) const;
    // The image's area and the target as last worked out, with what they
    // were worked out from: every figure asks for them, and they change only
    // with the clip or the image's size.
    struct Surface {
        QSize pixels;
        qreal ratio = 0.0;
        bool hasClip = false;
        IntRect clip;
        QRect imageRect;
        ClipBox surface;  // imageRect's
        QRect clipRect;   // the clip's pixels, with hasClip
        ClipBox target;
    };
    const Surface& CurrentSurface() const;

    QImage* m_image = nullptr;
    // Whether this context has found the image's surface (kept in the
    // slot) since it began.
    mutable bool m_surfaceFound = false;
    // The slot's painter last found on the image's pixels.
    const ImagePainter* m_painterOnImage = nullptr;
    bool m_asIfUnclipped = false;
    // The Qt objects made for the state of a context, kept from figure to
    // figure, and from context to context of one slot: the many short
    // contexts of a window's back buffer (one or two at every click) make
    // each pen once rather than each time.
    struct QtObjects {
        std::shared_ptr<const FontEntry> font;  // shared with the cache of fonts
        // The pens drawn with lately as Qt draws them, in the order they
        // were made (the oldest goes first): a drawing's lines alternate
        // between a few line types, and making a QPen (with its dash runs)
        // at each change would cost more than many a line.
        struct PenEntry {
            PenSpec spec;
            QPen pen;
        };
        static constexpr std::size_t kKeptPens = 16;
        std::vector<PenEntry> pens;
        std::size_t penIndex = 0;  // the one drawn with last
        struct BrushKey {
            BrushSpec brush;
            BackgroundMode bkMode;
            COLORREF bkColour;
            friend bool operator==(const BrushKey&, const BrushKey&) = default;
        };
        std::optional<BrushKey> brushKey;  // what brush was made from
        QBrush brush;
        std::optional<std::pair<COLORREF, QPen>> textPen;
        // The bitwise operation of the inverting pen drawn with last, and
        // what it was made from.
        std::optional<std::tuple<RasterOp, COLORREF, BitwiseRop>> bitwiseRop;
        // The image's surface as last worked out (images only): the
        // contexts of a slot draw on one image, and the next context
        // finds it worked out already.
        std::optional<Surface> surface;
        // What shaped texts hand their glyphs to the painter in.
        QGlyphRun glyphRun;
    };
    // Every context has a slot: a device's of its own, which keeps no painter.
    std::shared_ptr<QtImagePainterSlot> m_imagePainter;  // images: open from the first figure on
    QtObjects& m_qt;                                     // the slot's
    std::unique_ptr<QPainter> m_painter;                 // devices other than images
    QPaintDevice* m_device = nullptr;
    bool m_printing = false;
    QPolygon m_polygon;
    // The points of a curve that fits, kept from figure to figure likewise.
    std::vector<IntPoint> m_curve;
    // The segments taken to be drawn together, in one pen under one setup.
    struct TakenSegments {
        PainterSetup setup;
        PenSpec spec;
        QPen pen;
        bool solid = true;  // the pen's
        std::vector<QLine> lines;
        // The box of the lines' ends, their pixels inclusive.
        IntRect drawn;
        // Adds a line just taken, from a to b, to the box.
        void Note(IntPoint a, IntPoint b);
        // The pixels the lines change (device units), for DrawnRect.
        QRect DrawnRect() const;
        // The axis of the last line (0 across, 2 down) and 1 when it ran
        // back (left or up).
        int lastWay = 0;
    };
    bool m_segmentsTogether = false;
    TakenSegments m_segments;
    QRect m_drawn;  // DrawnRect, before it is cut to the surface
};
