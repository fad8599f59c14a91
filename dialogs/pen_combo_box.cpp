/*
 * Draws each combo box entry as a block of its pen colour with a numbered label. AddItem stores
 * the colour as the entry's data, and DrawItem reads it back and passes it to DrawPenItem, which
 * needs no combo box.
 */
#include "dialogs/pen_combo_box.h"

#include "platform/qt/qt_gdi_objects.h"

#include <QPainter>

namespace {

constexpr int kPenLabels = 8;
constexpr int kLabelLeft = 5;
constexpr int kLabelTop = 3;

}  // namespace

COLORREF InvertedColour(COLORREF colour)
{
    // Each channel is mirrored on its own: RGB(255, 0, 100) becomes RGB(0, 255, 155).
    return RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
}

void DrawPenItem(QPainter& painter, const QRect& rect, int index, COLORREF colour, bool selected)
{
    painter.save();
    painter.fillRect(rect, ToQColor(colour));
    const QColor inverted = ToQColor(InvertedColour(colour));
    if (selected) {
        painter.setPen(QPen(inverted, 0));
        painter.setBrush(Qt::NoBrush);
        // drawRect's outline reaches one pixel beyond the rectangle's width and height, so it is
        // shrunk by one to stay inside the entry.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (index >= 0 && index < kPenLabels) {
        painter.setPen(inverted);
        const QFontMetrics metrics(painter.font());
        // drawText takes the baseline, so the ascent is added to put the top of the text at
        // kLabelTop.
        painter.drawText(QPoint(rect.left() + kLabelLeft, rect.top() + kLabelTop + metrics.ascent()),
                         QString("Pen №%1").arg(index + 1));
    }
    painter.restore();
}

CPenComboBox::CPenComboBox(QWidget* parent) : OwnerDrawnComboBox(parent) {}

void CPenComboBox::AddItem(COLORREF colour)
{
    addItem(QString(), QVariant::fromValue(uint(colour)));
}

COLORREF CPenComboBox::ItemColour(int index) const
{
    // An index without an entry yields an empty variant, which reads as 0, that is, black.
    return itemData(index, Qt::UserRole).toUInt();
}

void CPenComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool,
                            const QPalette&) const
{
    DrawPenItem(painter, rect, index, ItemColour(index), selected);
}
