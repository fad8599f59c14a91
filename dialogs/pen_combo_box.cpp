#include "dialogs/pen_combo_box.h"

#include "platform/qt/qt_gdi_objects.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kPenLabels = 8;
constexpr int kLabelLeft = 5;
constexpr int kLabelTop = 3;

class PenItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const COLORREF colour = index.data(Qt::UserRole).toUInt();
        DrawPenItem(*painter, option.rect, index.row(), colour, option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kOwnerDrawnItemHeight};
    }
};

}  // namespace

COLORREF InvertedColour(COLORREF colour)
{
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
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (index >= 0 && index < kPenLabels) {
        painter.setPen(inverted);
        const QFontMetrics metrics(painter.font());
        painter.drawText(QPoint(rect.left() + kLabelLeft, rect.top() + kLabelTop + metrics.ascent()),
                         QString("Pen №%1").arg(index + 1));
    }
    painter.restore();
}

CPenComboBox::CPenComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new PenItemDelegate(this));
}

void CPenComboBox::AddItem(COLORREF colour)
{
    addItem(QString(), QVariant::fromValue(uint(colour)));
}

COLORREF CPenComboBox::ItemColour(int index) const
{
    return itemData(index, Qt::UserRole).toUInt();
}

void CPenComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The closed list shows its entry selected while it has the focus.
    DrawPenItem(painter, field, currentIndex(), ItemColour(currentIndex()), hasFocus());
}
