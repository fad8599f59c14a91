#include "platform/qt/qt_gdi_objects.h"

#include "platform/font_faces.h"
#include "platform/hatch_pattern.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// GDI's default mitre limit: a mitre at most ten times the line width long.
constexpr double kMiterLimit = 10.0;
// Size of a font whose height is 0 (GDI's default font).
constexpr int kDefaultPixelSize = 16;
// Glyphs larger than this are not worth rasterising (and a damaged height
// could otherwise ask for gigantic glyph images).
constexpr int kMaxPixelSize = 16384;

QList<qreal> CosmeticRuns(PenStyle style)
{
    switch (style) {
        case PenStyle::Dash:
            return {18, 6};
        case PenStyle::Dot:
            return {3, 3};
        case PenStyle::DashDot:
            return {9, 6, 3, 6};
        case PenStyle::DashDotDot:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

// Qt measures dashes in pen widths and wants an even number of positive runs.
QList<qreal> UserRuns(const std::vector<std::uint32_t>& dashes, int width)
{
    QList<qreal> runs;
    for (std::uint32_t run : dashes) runs.push_back(std::max(double(run), 0.01) / std::max(width, 1));
    if (runs.size() % 2 == 1) runs.append(runs);
    return runs;
}

Qt::PenCapStyle ToCap(PenEndCap cap)
{
    switch (cap) {
        case PenEndCap::Square:
            return Qt::SquareCap;
        case PenEndCap::Flat:
            return Qt::FlatCap;
        default:
            return Qt::RoundCap;
    }
}

Qt::PenJoinStyle ToJoin(PenJoin join)
{
    switch (join) {
        case PenJoin::Bevel:
            return Qt::BevelJoin;
        case PenJoin::Miter:
            return Qt::MiterJoin;
        default:
            return Qt::RoundJoin;
    }
}

Qt::PenStyle GeometricStyle(PenStyle style)
{
    switch (style) {
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::Dot:
            return Qt::DotLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
        case PenStyle::DashDotDot:
            return Qt::DashDotDotLine;
        default:
            return Qt::SolidLine;
    }
}

QImage HatchTexture(HatchStyle style, QColor colour, QColor background)
{
    // In the formats Qt blends from without converting each pixel: a hatched
    // room fill covers much of a window seen close up. Every pixel is fully
    // opaque or fully transparent, the same in any of them.
    const QImage::Format format =
        background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage texture(8, 8, format);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            texture.setPixelColor(x, y, HatchPixelSet(style, x, y) ? colour : background);
    }
    return texture;
}

}  // namespace

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF ToColorRef(const QColor& colour)
{
    return RGB(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue()));
}

QPen ToQPen(const PenSpec& spec)
{
    if (spec.style == PenStyle::Null) return QPen(Qt::NoPen);
    QPen pen(ToQColor(spec.colour));
    if (!spec.geometric && spec.width <= 1) {
        pen.setWidth(0);
        pen.setCosmetic(true);
        // A flat cap leaves out the last pixel of every segment, as GDI does.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        const QList<qreal> runs =
            spec.style == PenStyle::UserStyle ? UserRuns(spec.userDashes, 1) : CosmeticRuns(spec.style);
        if (!runs.isEmpty()) pen.setDashPattern(runs);
        return pen;
    }
    // A QPen refuses widths from 32768 on (and would stay one pixel wide);
    // the device context strokes wider pens from their outline itself.
    constexpr int kWidestQtPen = (1 << 15) - 1;
    pen.setWidth(std::min(spec.width, kWidestQtPen));
    if (!spec.geometric) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    pen.setWidth(std::clamp(spec.width, 1, kWidestQtPen));
    pen.setCapStyle(ToCap(spec.cap));
    pen.setJoinStyle(ToJoin(spec.join));
    pen.setMiterLimit(kMiterLimit);
    if (spec.style == PenStyle::UserStyle && !spec.userDashes.empty()) {
        pen.setDashPattern(UserRuns(spec.userDashes, pen.width()));
    } else {
        pen.setStyle(GeometricStyle(spec.style));
    }
    return pen;
}

QBrush ToQBrush(const BrushSpec& brush, BackgroundMode bkMode, COLORREF bkColour)
{
    switch (brush.style) {
        case BrushStyle::Null:
            return QBrush(Qt::NoBrush);
        case BrushStyle::Hatched:
            return QBrush(HatchTexture(
                brush.hatch, ToQColor(brush.colour),
                bkMode == BackgroundMode::Opaque ? ToQColor(bkColour) : QColor(Qt::transparent)));
        default:
            return QBrush(ToQColor(brush.colour));
    }
}

QtFont ToQtFont(const FontSpec& spec)
{
    QtFont result;
    QFont& font = result.font;
    font.setFamily(QString::fromStdString(InstalledFontFamily(spec.faceName)));
    // Exact inverting text needs every glyph pixel fully on or off.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(QFont::Weight(spec.weight <= 0 ? int(QFont::Normal) : std::clamp(spec.weight, 1, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);

    int pixelSize = kDefaultPixelSize;
    if (spec.height < 0) {
        pixelSize = -spec.height;  // character height: the em size
    } else if (spec.height > 0) {
        // Cell height: ascent plus descent, which is larger than the em.
        constexpr int kProbeSize = 100;
        font.setPixelSize(kProbeSize);
        const QFontMetricsF probe(font);
        const double cell = probe.ascent() + probe.descent();
        // In double and held to the largest size: a drawing's text seen close
        // up asks for heights whose product with the probe overflows an int.
        pixelSize =
            cell > 0
                ? int(std::lround(std::min(double(spec.height) * kProbeSize / cell, double(kMaxPixelSize))))
                : spec.height;
    }
    font.setPixelSize(std::clamp(pixelSize, 1, kMaxPixelSize));

    if (spec.width != 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0) result.horizontalScale = std::abs(spec.width) / natural;
    }
    return result;
}

QPainter::CompositionMode ToCompositionMode(RasterOp op)
{
    switch (op) {
        case RasterOp::Black:
            return QPainter::RasterOp_ClearDestination;
        case RasterOp::NotMergePen:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case RasterOp::MaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case RasterOp::NotCopyPen:
            return QPainter::RasterOp_NotSource;
        case RasterOp::MaskPenNot:
            return QPainter::RasterOp_SourceAndNotDestination;
        case RasterOp::Not:
            return QPainter::RasterOp_NotDestination;
        case RasterOp::XorPen:
            return QPainter::RasterOp_SourceXorDestination;
        case RasterOp::NotMaskPen:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case RasterOp::MaskPen:
            return QPainter::RasterOp_SourceAndDestination;
        case RasterOp::NotXorPen:
            return QPainter::RasterOp_NotSourceXorDestination;
        case RasterOp::Nop:
            return QPainter::CompositionMode_Destination;
        case RasterOp::MergeNotPen:
            return QPainter::RasterOp_NotSourceOrDestination;
        case RasterOp::MergePenNot:
            return QPainter::RasterOp_SourceOrNotDestination;
        case RasterOp::MergePen:
            return QPainter::RasterOp_SourceOrDestination;
        case RasterOp::White:
            return QPainter::RasterOp_SetDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}
