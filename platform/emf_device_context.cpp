/*
 * Turns drawing primitives into the records of a metafile. Each drawing method first brings the
 * metafile's state up to date through the Sync methods, which compare the wanted pen, brush, font,
 * modes and clipping with what was last written and add a record only for a difference. It then
 * hands its geometry to the record writer, which appends the record and keeps the picture's
 * bounds. The remembered state is therefore a mirror of the metafile, and a state record written
 * past the Sync methods would break it. Finish closes the picture, after which the drawing methods
 * return at once.
 */
#include "platform/emf_device_context.h"

#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

// The share of a text's height above its baseline, for the bounds of text
// placed on its baseline (the records' bounds need not be exact).
constexpr double kAscentShare = 0.8;

// A font of height -16 and width 0 gives 8 per byte, so five bytes measure 40 by 16. A double-byte
// character counts twice and so comes out as wide as the font is high.
IntSize MeasureByBytes(const FontSpec& font, std::string_view cp932)
{
    // The sign of a font height only tells cell height from character height, so the size alone is
    // used here; a height of 0 takes 16 in its place.
    const int height = font.height == 0 ? 16 : std::abs(font.height);
    const int perByte = font.width == 0 ? height / 2 : std::abs(font.width);
    return {perByte * int(cp932.size()), height};
}

const PenSpec kNullPen = MakePen(PenStyle::Null, 0, 0);

}  // namespace

// An empty function is replaced here, so measure_ can be called later without a test.
EmfDeviceContext::EmfDeviceContext(const EmfReference& reference, TextMeasure measure)
    : reference_(reference),
      measure_(measure ? std::move(measure) : TextMeasure(MeasureByBytes)),
      writer_(reference)
{
}

int EmfDeviceContext::GetLogPixelsX() const
{
    // There are 25.4 mm to the inch: 1920 pixels over 508 mm give 96. The lower limit of 1 keeps a
    // width of 0 mm from dividing by zero.
    return int(std::lround(reference_.pixels.cx * 25.4 / std::max(reference_.millimetres.cx, 1)));
}

std::vector<std::uint8_t> EmfDeviceContext::Finish()
{
    finished_ = true;
    // The handle table never shrinks, so its size is the highest handle ever given out plus one,
    // with handle 0 counted. It is capped to what the 16-bit field holds.
    return writer_.Finish(std::uint16_t(std::min<std::size_t>(handlesInUse_.size(), 0xFFFF)));
}

// --- state ---

std::uint32_t EmfDeviceContext::NewHandle()
{
    // The lowest free handle is reused, which keeps the table short. The search starts at 1
    // because handle 0 is never given out.
    const auto free = std::find(handlesInUse_.begin() + 1, handlesInUse_.end(), false);
    // Worked out before the table can grow, since push_back may invalidate the iterator.
    const auto handle = std::uint32_t(free - handlesInUse_.begin());
    if (free == handlesInUse_.end()) {
        handlesInUse_.push_back(true);
    } else {
        *free = true;
    }
    return handle;
}

// The new object takes its handle while the old one still holds its own, so the two always differ.
// If only pens change, the first gets handle 1, the second 2, and the third 1 again, freed by the
// second.
template <typename Spec, typename Create>
void EmfDeviceContext::Replace(Selected<Spec>& selected, const Spec& spec, Create create)
{
    if (selected.spec && *selected.spec == spec) return;
    const std::uint32_t handle = NewHandle();
    create(handle);
    writer_.Value(emf::kSelectObject, handle);
    // An object is deleted only once another one is selected in its place.
    if (selected.spec) {
        writer_.Value(emf::kDeleteObject, selected.handle);
        handlesInUse_[selected.handle] = false;
    }
    selected.spec = spec;
    selected.handle = handle;
}

void EmfDeviceContext::SyncPen(const PenSpec& pen)
{
    Replace(pen_, pen, [&](std::uint32_t handle) { writer_.CreatePen(handle, pen); });
}

void EmfDeviceContext::SyncBrush(const BrushSpec& brush)
{
    Replace(brush_, brush, [&](std::uint32_t handle) { writer_.CreateBrush(handle, brush); });
}

void EmfDeviceContext::SyncFont(const FontSpec& font)
{
    Replace(font_, font, [&](std::uint32_t handle) { writer_.CreateFont(handle, font); });
}

void EmfDeviceContext::SyncValue(std::optional<std::uint32_t>& written, emf::RecordType type,
                                 std::uint32_t value)
{
    // An empty optional equals no value, so the first use always writes its record and nothing is
    // assumed about the state a reader starts with.
    if (written == value) return;
    writer_.Value(type, value);
    written = value;
}

// An intersection can only shrink the clipping, so a changed rectangle must be preceded by a
// reset. Going from the left half straight to the right half would otherwise leave nothing
// visible.
void EmfDeviceContext::SyncClip()
{
    const std::optional<IntRect> wanted = HasClip() ? std::optional(DeviceClip()) : std::nullopt;
    if (clip_ == wanted) return;
    if (clip_) writer_.ResetClip();
    if (wanted) writer_.IntersectClip(*wanted);
    clip_ = wanted;
}

void EmfDeviceContext::SyncBackground()
{
    // The gaps of styled pens, hatches and the cells of text in opaque mode.
    SyncValue(bkMode_, emf::kSetBkMode, std::uint32_t(GetBkMode()));
    SyncValue(bkColour_, emf::kSetBkColor, GetBkColour());
}

// A line has no interior, so brush and fill mode are left as they are.
void EmfDeviceContext::SyncLine()
{
    SyncPen(GetPen());
    SyncValue(rop_, emf::kSetRop2, std::uint32_t(GetRop2()));
    SyncBackground();
    SyncClip();
}

// Pen, brush, operation and fill mode are parameters, not read from the context, so that the plain
// fills can pass their own without disturbing the current ones.
void EmfDeviceContext::SyncFigure(const PenSpec& pen, const BrushSpec& brush, RasterOp rop,
                                  PolyFillMode fillMode)
{
    SyncPen(pen);
    SyncBrush(brush);
    SyncValue(rop_, emf::kSetRop2, std::uint32_t(rop));
    SyncValue(fillMode_, emf::kSetPolyFillMode, std::uint32_t(fillMode));
    SyncBackground();
    SyncClip();
}

// The raster operation is not written, because it governs pens and fills but not text.
void EmfDeviceContext::SyncText()
{
    SyncFont(GetFont());
    SyncValue(textColour_, emf::kSetTextColor, GetTextColour());
    SyncValue(textAlign_, emf::kSetTextAlign, GetTextAlign());
    SyncBackground();
    SyncClip();
}

int EmfDeviceContext::PenMargin() const
{
    const int width = GetPen().width;
    // Half the width, rounded down, plus one for rounding: a pen of width 5 gives 3, and one of
    // width 1 or less gives 0.
    return width > 1 ? width / 2 + 1 : 0;
}

// --- primitives ---

void EmfDeviceContext::DevPolyline(std::span<const IntPoint> points)
{
    // The test comes before the state is synchronised, since that alone would append records to a
    // finished metafile.
    if (!Open()) return;
    SyncLine();
    writer_.Points(emf::kPolyline, points, PenMargin());
}

void EmfDeviceContext::DevBezier(std::span<const IntPoint> points)
{
    if (!Open()) return;
    SyncLine();
    writer_.Points(emf::kPolyBezier, points, PenMargin());
}

void EmfDeviceContext::DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind)
{
    if (!Open()) return;
    // Only the pie and the chord enclose an area, so only they need the brush and the fill mode.
    if (kind == ArcKind::Open) {
        SyncLine();
    } else {
        SyncFigure(GetPen(), GetBrush(), GetRop2(), GetPolyFillMode());
    }
    const emf::RecordType type = kind == ArcKind::Pie     ? emf::kPie
                                 : kind == ArcKind::Chord ? emf::kChord
                                                          : emf::kArc;
    writer_.Arc(type, box, start, end, PenMargin());
}

void EmfDeviceContext::DevRectangle(const IntRect& box)
{
    if (!Open()) return;
    SyncFigure(GetPen(), GetBrush(), GetRop2(), GetPolyFillMode());
    writer_.Box(emf::kRectangle, box, PenMargin());
}

void EmfDeviceContext::DevEllipse(const IntRect& box)
{
    if (!Open()) return;
    SyncFigure(GetPen(), GetBrush(), GetRop2(), GetPolyFillMode());
    writer_.Box(emf::kEllipse, box, PenMargin());
}

void EmfDeviceContext::DevPolygon(std::span<const IntPoint> points)
{
    if (!Open()) return;
    SyncFigure(GetPen(), GetBrush(), GetRop2(), GetPolyFillMode());
    writer_.Points(emf::kPolygon, points, PenMargin());
}

void EmfDeviceContext::DevFillRect(const IntRect& rect, const BrushSpec& brush)
{
    if (!Open() || brush.style == BrushStyle::Null || rect.Width() <= 0 || rect.Height() <= 0) return;
    // A rectangle without an outline fills one pixel less to the right and
    // below: the box is widened by it, to fill the whole rectangle.
    SyncFigure(kNullPen, brush, RasterOp::CopyPen, GetPolyFillMode());
    // A rectangle from 10 to 20 is written as 10 to 21 and covers pixels 10 to 19. The margin is 0
    // because the null pen draws nothing outside the box.
    writer_.Box(emf::kRectangle, {rect.left, rect.top, rect.right + 1, rect.bottom + 1}, 0);
}

void EmfDeviceContext::DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode,
                                      const BrushSpec& brush)
{
    if (!Open() || brush.style == BrushStyle::Null) return;
    SyncFigure(kNullPen, brush, RasterOp::CopyPen, mode);
    writer_.Points(emf::kPolygon, points, 0);
}

void EmfDeviceContext::DevSetPixel(IntPoint p, COLORREF colour)
{
    if (!Open()) return;
    SyncClip();
    writer_.SetPixel(p, colour);
}

IntSize EmfDeviceContext::DevTextExtent(std::string_view cp932)
{
    // The same function gives the advances in DevText, so layout and output agree.
    return measure_(GetFont(), cp932);
}

void EmfDeviceContext::DevText(IntPoint p, std::string_view cp932)
{
    if (!Open()) return;
    SyncText();
    // Each character's advance as the text measures it, on the first
    // UTF-16 unit the character becomes.
    std::u16string text;
    std::vector<std::uint32_t> advances;
    // The index moves on by whole characters, which relies on a length of at least 1 for each.
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t length = Cp932CharLength(cp932, i);
        const std::string_view character = cp932.substr(i, length);
        const std::u16string units = Cp932ToUtf16(character);
        const auto advance = std::uint32_t(std::max(measure_(GetFont(), character).cx, 0));
        // There must be one advance per UTF-16 unit: a character that becomes two units adds its
        // advance and then 0, so its width is not counted twice.
        for (std::size_t k = 0; k < units.size(); ++k) advances.push_back(k == 0 ? advance : 0);
        text += units;
        i += length;
    }

    // What the text covers: its cell placed by the alignment and turned by
    // the escapement about the reference point.
    const IntSize extent = measure_(GetFont(), cp932);
    const unsigned align = GetTextAlign();
    // With a width of 100 the cell runs from -100 to 0 when aligned right and from -50 to 50 when
    // centred. On the baseline a height of 20 puts its top at -16.
    const double left = (align & TextAlign::HorizontalMask) == TextAlign::Right    ? -extent.cx
                        : (align & TextAlign::HorizontalMask) == TextAlign::Center ? -extent.cx / 2.0
                                                                                   : 0.0;
    const double top = (align & TextAlign::VerticalMask) == TextAlign::Baseline ? -kAscentShare * extent.cy
                       : (align & TextAlign::VerticalMask) == TextAlign::Bottom ? -double(extent.cy)
                                                                                : 0.0;
    // The escapement is in tenths of a degree, so 900 is a quarter turn.
    const double angle = GetFont().escapement / 10.0 * std::numbers::pi / 180.0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first corner sets all four extremes; starting from the zeros would draw the reference
    // point into the bounds even where the text lies away from it.
    bool first = true;
    for (const double x : {left, left + extent.cx}) {
        for (const double y : {top, top + extent.cy}) {
            // With y growing downwards this turns anticlockwise: at 90 degrees the corner (100, 0)
            // goes to (0, -100), straight up.
            const double rx = x * std::cos(angle) + y * std::sin(angle);
            const double ry = -x * std::sin(angle) + y * std::cos(angle);
            minX = first ? rx : std::min(minX, rx);
            maxX = first ? rx : std::max(maxX, rx);
            minY = first ? ry : std::min(minY, ry);
            maxY = first ? ry : std::max(maxY, ry);
            first = false;
        }
    }
    // Rounded outwards, so that no part of the turned cell is cut off.
    const IntRect bounds{p.x + int(std::floor(minX)), p.y + int(std::floor(minY)), p.x + int(std::ceil(maxX)),
                         p.y + int(std::ceil(maxY))};
    writer_.TextOut(bounds, p, text, advances);
}

void EmfDeviceContext::DevImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity)
{
    if (!Open()) return;
    SyncClip();
    writer_.StretchDiBits(dest, image, op, opacity);
}

void EmfDeviceContext::DevStrokePath(const std::vector<std::vector<IntPoint>>& figures)
{
    if (!Open()) return;
    // Each figure on its own, a closed one as an unfilled polygon so that
    // its corners are joined all round: readers of the format that close
    // every figure of a path (emf2svg among them) would otherwise draw an
    // open figure's closing side. The one stroke of a path matters only to
    // inverting operations, which a metafile does not replay.
    for (const std::vector<IntPoint>& figure : figures) {
        // A single point has no line to stroke.
        if (figure.size() < 2) continue;
        const bool closed = figure.size() > 2 && figure.front() == figure.back();
        if (closed) {
            SyncFigure(GetPen(), {BrushStyle::Null}, GetRop2(), GetPolyFillMode());
            // The polygon closes itself, so the repeated last point is dropped: A, B, C, A is
            // written as A, B, C.
            writer_.Points(emf::kPolygon, std::span(figure).first(figure.size() - 1), PenMargin());
        } else {
            SyncLine();
            writer_.Points(emf::kPolyline, figure, PenMargin());
        }
    }
}
