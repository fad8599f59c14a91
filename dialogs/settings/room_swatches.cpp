/*
 * Paints the swatches and the sample room with a caller's QPainter and finds the swatch under a
 * point; it keeps no state between calls. RoomPatternBrush turns a pattern number into a brush for
 * both the pattern swatches and the sample. PaintRoomSample layers white ground, fill, type marks
 * and label in that order, each over the one before. Label and font face are CP932 and become
 * UTF-8 only when handed to Qt.
 */
#include "dialogs/settings/room_swatches.h"

#include "platform/cp932.h"
#include "platform/qt/qt_gdi_objects.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr Qt::BrushStyle kHatchStyles[kRoomPatternCount] = {
    Qt::SolidPattern, Qt::HorPattern,   Qt::VerPattern,       Qt::CrossPattern,
    Qt::BDiagPattern, Qt::FDiagPattern, Qt::DiagCrossPattern,
};

constexpr int kLabelHeight = 14;
constexpr int kLabelWidth = 7;

// The label of the sample: the name when it is drawn, then the size of an
// example room of 8 tatami as the size mode shows it. CP932.
std::string SampleLabel(const RoomPreset& preset)
{
    static const char* const kSizes[] = {"", "8", "8帖"};
    // An unknown size mode counts as 0 and adds no size; mode 2 with the name "LDK" drawn gives
    // "LDK8帖".
    const int mode = preset.sizeMode >= 0 && preset.sizeMode <= 2 ? preset.sizeMode : 0;
    return (preset.drawName != 0 ? preset.name : std::string()) + Utf8ToCp932(kSizes[mode]);
}

void PaintRoomTypeMarks(QPainter& painter, int l, int t, int r, int b, int roomType)
{
    painter.setBrush(Qt::NoBrush);
    if (roomType == 1) {
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPolygon(QPolygon(
            {QPoint(l + 8, t + 8), QPoint(l + 8, b - 8), QPoint(r - 8, b - 8), QPoint(r - 8, t + 8)}));
        return;
    }
    if (roomType != 2 && roomType != 3) return;
    // The 8-pixel line is centred 4 pixels inside the frame, so it covers the outer 8 pixels; the
    // mitre join keeps the corners square.
    painter.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolygon(
        QPolygon({QPoint(l + 4, t + 4), QPoint(l + 4, b - 4), QPoint(r - 4, b - 4), QPoint(r - 4, t + 4)}));
    if (roomType != 3) return;
    // The seams of the tatami mats.
    painter.setPen(QPen(Qt::black, 0));
    // These lines divide the room into eight mats: two in each 34-pixel side strip, one each at
    // the top and bottom of the middle part and two between them.
    painter.drawLine(l + 34, t, l + 34, b);
    painter.drawLine(r - 34, t, r - 34, b);
    painter.drawLine(r / 2 + l, t + 34, r / 2 + l, b - 34);
    painter.drawLine(l + 34, t + 34, r - 34, t + 34);
    painter.drawLine(l + 34, b - 34, r - 34, b - 34);
    painter.drawLine(l, b / 2 + t, l + 34, b / 2 + t);
    painter.drawLine(r, b / 2 + t, r - 34, b / 2 + t);
}

}  // namespace

QBrush RoomPatternBrush(int pattern, QColor colour)
{
    const bool hatched = pattern >= 1 && pattern < kRoomPatternCount;
    return QBrush(colour, hatched ? kHatchStyles[pattern] : Qt::SolidPattern);
}

void PaintPatternSwatch(QPainter& painter, const QRect& rect, int pattern)
{
    // Qt draws an outline one pixel beyond the rectangle's width and height, so a 40 by 42 swatch
    // is drawn as 39 by 41 to stay inside rect.
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(inner);
    // Pattern 0 stays white here, although RoomPatternBrush would give a solid brush. Hatching
    // leaves gaps, which show the white painted above.
    if (pattern > 0) {
        painter.setBrush(RoomPatternBrush(pattern, Qt::black));
        painter.drawRect(inner);
    }
}

SwatchHit HitTestSwatch(QPoint point, std::span<const QRect> colourSwatches,
                        std::span<const QRect> patternSwatches)
{
    // Strictly inside: the frame lines belong to no swatch.
    auto inside = [point](const QRect& rect) { return rect.adjusted(1, 1, -1, -1).contains(point); };
    for (std::size_t i = 0; i < colourSwatches.size(); ++i)
        if (inside(colourSwatches[i])) return {SwatchKind::Colour, int(i)};
    for (std::size_t i = 0; i < patternSwatches.size(); ++i)
        if (inside(patternSwatches[i])) return {SwatchKind::Pattern, int(i)};
    return {};
}

void PaintRoomSample(QPainter& painter, const QRect& frame, const RoomPreset& preset,
                     std::span<const COLORREF> palette, const std::string& fontName)
{
    const int l = frame.left();
    const int t = frame.top();
    const int r = frame.right();
    const int b = frame.bottom();
    // The index is checked against the swatch count and not against palette.size(), so palette
    // needs at least kRoomColourSwatchCount entries.
    const int slot =
        preset.colourIndex >= 0 && preset.colourIndex < kRoomColourSwatchCount ? preset.colourIndex : 0;
    painter.save();
    // A rectangle's outline lies inside the frame, as the frame's edges are.
    const QRect inside = frame.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(inside);
    painter.setBrush(RoomPatternBrush(preset.fillPattern, ToQColor(palette[std::size_t(slot)])));
    painter.drawRect(inside);
    PaintRoomTypeMarks(painter, l, t, r, b, preset.roomType);

    const std::string label = SampleLabel(preset);
    QFont font(QString::fromStdString(Cp932ToUtf8(fontName)));
    font.setPixelSize(kLabelHeight);
    font.setFixedPitch(true);
    font.setStretch(QFont::AnyStretch);
    painter.setFont(font);
    const QString text = QString::fromStdString(Cp932ToUtf8(label));
    // label is in CP932, so its size() counts a full-width character as two half-width cells. For
    // six bytes and r = 127, x0 is 63 - 18 - 2 = 43.
    const int x0 = r / 2 - 3 * int(label.size()) - 2;
    const QRect box(x0, t + b / 2 - 6, int(label.size()) * kLabelWidth * 2, kLabelHeight * 2);
    painter.setPen(Qt::white);
    painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}
