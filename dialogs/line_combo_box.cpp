/*
 * Turns a sample code into a pen and a shape and paints it as a combo entry. The code travels as
 * the entry's item data: AddItem stores it, and DrawItem, called by the base class for the open
 * list and the closed box, reads it back and passes it to DrawLineItem. No entry has text, so the
 * drawing is all the user sees.
 */
#include "dialogs/line_combo_box.h"

#include "platform/qt/qt_gdi_objects.h"

#include <QPainter>

namespace {

constexpr std::int32_t kFirstWideLine = 30001;
constexpr std::int32_t kFirstDot = 40001;
constexpr std::int32_t kDotCodes = 40000;  // this and above draw the dot
constexpr int kSampleWidths[] = {1, 2, 4, 8};
constexpr int kDotHalf = 2;

}  // namespace

// Codes are tested from the special ranges down to plain pen styles. 30002 takes index 2 of the
// widths and gives a solid line of 4 pixels; 30004 lies past the range and falls through to a
// solid line of 1.
LineSample LineSampleOf(std::int32_t code)
{
    // The wide lines are 2, 4 and 8 pixels; the dots 1, 2, 4 and 8.
    if (code >= kFirstWideLine && code < kFirstWideLine + 3)
        return {false, PenStyle::Solid, kSampleWidths[code - kFirstWideLine + 1]};
    if (code >= kFirstDot && code < kFirstDot + 4)
        return {true, PenStyle::Solid, kSampleWidths[code - kFirstDot]};
    // Reached with 40000 or 40005 and above, this still gives a dot, with a one-pixel pen.
    const bool dot = code >= kDotCodes;
    // A code that is no pen style makes no pen: the default, solid one, draws.
    if (code >= int(PenStyle::Solid) && code <= int(PenStyle::InsideFrame)) return {dot, PenStyle(code), 1};
    return {dot, PenStyle::Solid, 1};
}

void DrawLineItem(QPainter& painter, const QRect& rect, std::int32_t code, bool selected, bool focused,
                  const QPalette& palette)
{
    painter.save();
    painter.fillRect(rect, selected ? palette.color(QPalette::Highlight) : QColor(Qt::white));
    const QColor ink =
        selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText);
    const LineSample sample = LineSampleOf(code);
    PenSpec pen;
    pen.style = sample.style;
    pen.width = sample.width;
    pen.colour = ToColorRef(ink);
    painter.setPen(ToQPen(pen));
    painter.setBrush(ink);
    // Ends of the item as its rectangle gives them: the bottom is exclusive.
    const int top = rect.top();
    // QRect::bottom() would be one less than this.
    const int bottom = rect.top() + rect.height();
    const int cy = (top + bottom) / 2;
    if (sample.dot) {
        const int cx = rect.left() + rect.width() / 2;
        painter.drawRect(QRect(cx - kDotHalf, cy - kDotHalf, 2 * kDotHalf, 2 * kDotHalf));
    } else {
        // Two lines on neighbouring rows make the sample one row thicker than its pen: a rectangle
        // with top 0 and height 18 gives rows 9 and 10.
        for (const int y : {cy, (top + bottom + 2) / 2})
            painter.drawLine(QPoint(rect.left(), y), QPoint(rect.left() + rect.width(), y));
    }
    painter.restore();
    if (focused) {
        painter.save();
        painter.setPen(QPen(palette.color(QPalette::WindowText), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline drawn with a thin pen reaches one pixel past the rectangle's width and
        // height, so it is shrunk to stay inside the entry.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

CLineComboBox::CLineComboBox(QWidget* parent) : OwnerDrawnComboBox(parent) {}

void CLineComboBox::AddItem(std::int32_t code)
{
    addItem(QString(), QVariant::fromValue(int(code)));
}

std::int32_t CLineComboBox::ItemCode(int index) const
{
    // An index without an entry yields an invalid variant and so code 0, the solid line.
    return itemData(index, Qt::UserRole).toInt();
}

void CLineComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused,
                             const QPalette& palette) const
{
    DrawLineItem(painter, rect, ItemCode(index), selected, focused, palette);
}
