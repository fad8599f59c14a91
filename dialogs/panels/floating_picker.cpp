#include "dialogs/panels/floating_picker.h"

#include "model/global_settings.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMoveEvent>

namespace {

// The x of a picker whose remembered x lies beyond the screen.
constexpr int kFallbackPickerX = 100;
// How far inside the display's right edge a shifted picker ends.
constexpr int kDisplayMargin = 20;

}  // namespace

IntPoint PickerOrigin(int pickerX, int pickerY, int screenWidth)
{
    return {pickerX > screenWidth ? kFallbackPickerX : pickerX, pickerY};
}

ShiftedPickerPlace ShiftedPickerOrigin(int pickerX, int pickerY, int width, int displayWidth)
{
    const int shift = pickerX + width > displayWidth ? pickerX + width - (displayWidth - kDisplayMargin) : 0;
    return {{pickerX - shift, pickerY}, shift};
}

FloatingPicker::FloatingPicker(const QString& caption, EnterKey enterKey, QWidget* parent)
    : QDialog(parent, Qt::Tool), enterKey_(enterKey)
{
    setWindowTitle(caption);
}

void FloatingPicker::Place()
{
    if (layout() != nullptr) layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    MoveClientTo(PickerOrigin(g_pickerX, g_pickerY, g_screenWidth));
}

void FloatingPicker::PlaceShiftedLeft()
{
    if (layout() != nullptr) layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    const ShiftedPickerPlace place = ShiftedPickerOrigin(g_pickerX, g_pickerY, width(), g_displayWidth);
    shift_ = place.shift;
    MoveClientTo(place.origin);
}

void FloatingPicker::MoveClientTo(IntPoint origin)
{
    // The geometry of a window is its client area, without the frame.
    setGeometry(origin.x, origin.y, width(), height());
    placed_ = true;
}

void FloatingPicker::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (m_positioned == 0) return;
    const QPoint client = geometry().topLeft();
    g_pickerX = client.x() + shift_;
    g_pickerY = client.y();
}

void FloatingPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt hands a window the move of its placing only when it is first shown,
    // just before this; that move is the picker's own. Taking it would store
    // the fallback x of a position beyond the screen.
    if (placed_) m_positioned = 1;
}

void FloatingPicker::closeEvent(QCloseEvent* event)
{
    // The close box ends the picker for good; the next tool switch to its
    // kind makes a new one.
    event->accept();
    deleteLater();
}

void FloatingPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (enterKey_ == EnterKey::Hides) hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Esc hides
}
