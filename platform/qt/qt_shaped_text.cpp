#include "platform/qt/qt_shaped_text.h"

#include "platform/cp932.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include <algorithm>
#include <cmath>

struct QtShapedText::Layout {
    QTextLayout layout;
    QTextLine line;

    // QTextLayout takes a device it does not change.
    Layout(const QString& text, const QFont& font, const QPaintDevice* device, Qt::LayoutDirection direction)
        : layout(text, font, const_cast<QPaintDevice*>(device))
    {
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        // Its glyphs kept: else the layout lets them go once laid out, and
        // shapes the text again at every draw.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
};

namespace {

QString ToQString(std::string_view cp932)
{
    return QString::fromStdU16String(Cp932ToUtf16(cp932));
}

// Whether QPainter::drawText lays the text out on one line as a text layout
// does: control characters (line breaks, tabs) it treats otherwise.
bool LaysOutAsOneLine(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

// Whether a layout takes the text as one item: its characters all of one
// script (no change of script splits it) and none written right to left.
bool OneItem(const QString& text)
{
    if (text.isEmpty()) return false;
    const QChar::Script script = text.front().script();
    return std::all_of(text.begin(), text.end(), [script](QChar c) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return false;
            default:
                return c.script() == script;
        }
    });
}

// Qt draws a text's glyphs from its cache of glyph images while the square
// of the glyph's pixel size, turned and stretched by the frame (times the
// determinant of the frame's matrix), stays under 64 x 64 pixels; larger
// glyphs it fills as outlines, by another road for a glyph run than for a
// layout. Kept well within it, as the products are rounded.
constexpr double kLargestCachedGlyphArea = 4000.0;

constexpr double kPlaceUnits = 64.0;  // a layout's places are in 64ths of a pixel

}  // namespace

QtShapedText::QtShapedText(std::string_view cp932, const QFont& font, const QPaintDevice* device,
                           Qt::LayoutDirection direction)
{
    const QString text = ToQString(cp932);
    length_ = int(text.size());
    // A text layout puts the line of an underlined or struck-out text
    // elsewhere on a turned text.
    byDrawText_ = !LaysOutAsOneLine(text) || font.underline() || font.strikeOut() || font.overline();
    if (byDrawText_) return;
    layout_ = std::make_unique<Layout>(text, font, device, direction);
    if (!OneItem(text)) return;
    // Glyphs from a fallback face make runs of their own, which Qt places
    // from where each face's run starts.
    const QList<QGlyphRun> runs = layout_->layout.glyphRuns();
    if (runs.size() != 1) return;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> places = runs.front().positions();
    if (indexes.size() != places.size()) return;
    // The layout's places are from its top left; the item's baseline runs
    // the line's ascent below.
    const double ascent = layout_->line.ascent();
    std::vector<std::uint32_t> glyphs(indexes.begin(), indexes.end());
    for (const QPointF& place : places) {
        const double x = place.x() * kPlaceUnits, y = (place.y() - ascent) * kPlaceUnits;
        // Whole 64ths, as a layout places glyphs; any other place stays
        // with the layout.
        if (x != std::round(x) || y != std::round(y) || std::abs(x) > INT32_MAX || std::abs(y) > INT32_MAX)
            return;
        glyphs.push_back(std::uint32_t(std::int32_t(x)));
        glyphs.push_back(std::uint32_t(std::int32_t(y)));
    }
    face_ = runs.front().rawFont();
    glyphs_ = std::move(glyphs);
    glyphs_.shrink_to_fit();
    layout_.reset();
}

QtShapedText::~QtShapedText() = default;

const QtShapedText::Layout& QtShapedText::LayoutOn(const QPainter& painter, std::string_view cp932,
                                                   const QFont& font) const
{
    if (!layout_)
        layout_ =
            std::make_unique<Layout>(ToQString(cp932), font, painter.device(), painter.layoutDirection());
    return *layout_;
}

int QtShapedText::Advance(const QFontMetrics& metrics, std::string_view cp932) const
{
    if (!advance_) advance_ = metrics.horizontalAdvance(ToQString(cp932));
    return *advance_;
}

bool QtShapedText::DrawsGlyphs(const QPainter& painter, const QFont& font) const
{
    if (glyphs_.empty()) return false;
    const QPaintDevice* device = painter.device();
    if (!device || device->devicePixelRatio() != 1.0 || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const double pixels = font.pixelSize();
    return pixels > 0 &&
           pixels * pixels * std::abs(painter.transform().determinant()) < kLargestCachedGlyphArea;
}

void QtShapedText::DrawGlyphs(QPainter& painter, QPoint baseline) const
{
    const std::size_t count = glyphs_.size() / 3;
    thread_local std::vector<QPointF> places;
    places.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        places[i] = QPointF(std::int32_t(glyphs_[count + 2 * i]) / kPlaceUnits,
                            std::int32_t(glyphs_[count + 2 * i + 1]) / kPlaceUnits);
    QGlyphRun run;
    run.setRawFont(face_);
    run.setRawData(glyphs_.data(), places.data(), int(count));
    // Qt draws a layout's item with the frame moved to the start of the
    // item's baseline and the glyphs' places from there mapped through it:
    // the same steps, so that the rounding is the same.
    const QTransform frame = painter.transform();
    painter.translate(baseline.x(), baseline.y());
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.setTransform(frame);
}

void QtShapedText::Draw(QPainter& painter, QPoint baseline, std::string_view cp932, const QFont& font) const
{
    if (byDrawText_) {
        painter.drawText(baseline, ToQString(cp932));
        return;
    }
    if (DrawsGlyphs(painter, font)) {
        DrawGlyphs(painter, baseline);
        return;
    }
    const QTextLine& line = LayoutOn(painter, cp932, font).line;
    line.draw(&painter, QPointF(baseline.x(), baseline.y() - line.ascent()));
}
