#include "view/window/in_place_text_box.h"

#include <QKeyEvent>
#include <QStyle>

namespace {

bool IsAltBackspace(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Backspace && key.modifiers() == Qt::AltModifier;
}

}  // namespace

InPlaceTextBox::InPlaceTextBox(QWidget* viewport, QWidget* view) : QLineEdit(viewport), view_(view)
{
    setGeometry(0, 0, 0, 0);
    show();
}

void InPlaceTextBox::PlaceAt(IntPoint device)
{
    // The font's cell and the edge of the box's frame on either side, and
    // the lines the frame leaves for the text beyond them.
    const int cell = fontMetrics().height();
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int height = cell + 2 * edge + 3;
    setGeometry(device.x, device.y - (height - 1), kWidth, height);
    setEnabled(true);
    setFocus(Qt::OtherFocusReason);
}

void InPlaceTextBox::Hide()
{
    if (hasFocus() && view_) view_->setFocus(Qt::OtherFocusReason);
    setGeometry(0, 0, 0, 0);
    setEnabled(false);
}

bool InPlaceTextBox::event(QEvent* event)
{
    // Claimed before the window's shortcuts see it.
    if (event->type() == QEvent::ShortcutOverride && IsAltBackspace(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void InPlaceTextBox::keyPressEvent(QKeyEvent* event)
{
    if (IsAltBackspace(*event)) {
        undo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
