/*
 * Routes both ways a combo box shows an entry into the subclass's DrawItem. The delegate serves
 * the rows of the open list, and paintEvent draws the closed box's frame through the style and
 * then the current entry inside its edit field.
 */
#include "dialogs/owner_drawn_combo_box.h"

#include <QStylePainter>
#include <QStyledItemDelegate>

class OwnerDrawnComboBox::ItemDelegate : public QStyledItemDelegate {
public:
    // The combo is also the delegate's parent and so deletes it.
    explicit ItemDelegate(OwnerDrawnComboBox& combo) : QStyledItemDelegate(&combo), combo_(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        combo_.DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected,
                        option.state & QStyle::State_HasFocus, option.palette);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width stays the style's own; the height ignores font and content.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kOwnerDrawnItemHeight};
    }

private:
    const OwnerDrawnComboBox& combo_;
};

OwnerDrawnComboBox::OwnerDrawnComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ItemDelegate(*this));
}

void OwnerDrawnComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing selected the index is -1, which DrawItem never receives from here.
    if (currentIndex() < 0) return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, field, currentIndex(), hasFocus(), false, palette());
}
