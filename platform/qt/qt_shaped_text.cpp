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

// Whether the text is written left to right alone: none of its characters
// is written right to left.
bool LeftToRight(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default:
                return false;
        }
    });
}

// Whether a place in pixels is a whole number of 64ths within the range kept.
bool WholePlaceUnits(double units)
{
    return units == std::round(units) && std::abs(units) <= INT32_MAX;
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
    KeepRuns(text, direction);
    if (!runs_.empty()) layout_.reset();
}

void QtShapedText::KeepRuns(const QString& text, Qt::LayoutDirection direction)
{
    if (text.isEmpty() || !LeftToRight(text)) return;
    // A layout draws each item of one face (a change of script or a glyph
    // from a fallback face starts another) from where it starts on the
    // line: the place of its first character, for a text of one glyph per
    // character laid out left to right.
    const QTextLine& line = layout_->line;
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.isEmpty() || (runs.size() > 1 && direction != Qt::LeftToRight)) return;
    // The layout's places are from its top left; the baseline runs the
    // line's ascent below.
    const double ascent = line.ascent();
    std::vector<Run> kept;
    std::vector<std::uint32_t> indexes, places;
    qsizetype character = 0;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> runIndexes = run.glyphIndexes();
        const QList<QPointF> runPlaces = run.positions();
        if (runIndexes.isEmpty() || runIndexes.size() != runPlaces.size() || runIndexes.size() > UINT16_MAX)
            return;
        const double start = character == 0 ? 0.0 : line.cursorToX(int(character)) * kPlaceUnits;
        character += runIndexes.size();
        // Whole 64ths, as a layout places glyphs; any other place stays
        // with the layout.
        if (!WholePlaceUnits(start)) return;
        indexes.insert(indexes.end(), runIndexes.begin(), runIndexes.end());
        for (const QPointF& place : runPlaces) {
            const double x = place.x() * kPlaceUnits, y = (place.y() - ascent) * kPlaceUnits;
            if (!WholePlaceUnits(x) || !WholePlaceUnits(y)) return;
            places.push_back(std::uint32_t(std::int32_t(x)));
            places.push_back(std::uint32_t(std::int32_t(y)));
        }
        const QRawFont face = run.rawFont();
        const bool sameFace = !kept.empty() && kept.back().face == face;
        kept.push_back({face, std::int32_t(start), std::uint16_t(runIndexes.size()), sameFace});
    }
    if (kept.size() > 1 && character != text.size()) return;
    runs_ = std::move(kept);
    runs_.shrink_to_fit();
    glyphs_ = std::move(indexes);
    glyphs_.insert(glyphs_.end(), places.begin(), places.end());
    glyphs_.shrink_to_fit();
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
    if (runs_.empty()) return false;
    const QPaintDevice* device = painter.device();
    if (!device || device->devicePixelRatio() != 1.0 || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const double pixels = font.pixelSize();
    return pixels > 0 &&
           pixels * pixels * std::abs(painter.transform().determinant()) < kLargestCachedGlyphArea;
}

void QtShapedText::DrawGlyphs(QPainter& painter, QPoint baseline, QGlyphRun& run) const
{
    // Qt draws a layout's item with the frame moved to the start of the
    // item's baseline and the glyphs' places from there mapped through it.
    // A frame that only moves by whole 64ths of a pixel maps every place
    // exactly, in whatever order the moves add up: such a frame is left as
    // it is, and the glyphs of each face drawn in one run from the start of
    // the text. Any other frame is moved to each run's start through the
    // same steps, so that the rounding is the same.
    const QTransform frame = painter.transform();
    const bool moved = frame.type() > QTransform::TxTranslate || !WholePlaceUnits(frame.dx() * kPlaceUnits) ||
                       !WholePlaceUnits(frame.dy() * kPlaceUnits);
    const std::size_t total = glyphs_.size() / 3;
    const std::uint32_t* const xy = glyphs_.data() + total;
    thread_local std::vector<QPointF> places;
    places.resize(total);
    std::size_t first = 0, from = 0;  // the first glyph of the run, and of those not drawn yet
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& kept = runs_[r];
        const double start = moved ? kept.start / kPlaceUnits : 0.0;
        const std::size_t end = first + kept.count;
        for (std::size_t i = first; i < end; ++i)
            places[i] = QPointF(std::int32_t(xy[2 * i]) / kPlaceUnits - start,
                                std::int32_t(xy[2 * i + 1]) / kPlaceUnits);
        first = end;
        if (!moved && r + 1 < runs_.size() && runs_[r + 1].sameFace) continue;
        run.setRawFont(kept.face);
        run.setRawData(glyphs_.data() + from, places.data() + from, int(end - from));
        from = end;
        if (moved) {
            painter.setTransform(frame);
            painter.translate(baseline.x() + start, baseline.y());
            painter.drawGlyphRun(QPointF(0, 0), run);
        } else {
            painter.drawGlyphRun(QPointF(baseline), run);
        }
    }
    if (moved) painter.setTransform(frame);
}

void QtShapedText::Draw(QPainter& painter, QPoint baseline, std::string_view cp932, const QFont& font,
                        QGlyphRun& run) const
{
    if (byDrawText_) {
        painter.drawText(baseline, ToQString(cp932));
        return;
    }
    if (DrawsGlyphs(painter, font)) {
        DrawGlyphs(painter, baseline, run);
        return;
    }
    const QTextLine& line = LayoutOn(painter, cp932, font).line;
    line.draw(&painter, QPointF(baseline.x(), baseline.y() - line.ascent()));
}
