/*
 * Asks the user for a colour and paints a push button as a swatch of the colour it holds.
 */
#include "dialogs/colour_button.h"

#include "model/global_settings.h"
#include "platform/qt/qt_gdi_objects.h"

#include <QPainter>

namespace {

constexpr COLORREF kDialogStartColour = 0;
constexpr int kSwatchInset = 3;

}  // namespace

std::optional<COLORREF> ChooseColour(UserServices& services)
{
    return services.ChooseColour(kDialogStartColour, g_customColours);
}

CColourButton::CColourButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    // In a dialog, push buttons are auto-default, so Enter could otherwise press this one.
    setAutoDefault(false);
}

void CColourButton::SetColour(COLORREF colour)
{
    colour_ = colour;
    repaint();
}

void CColourButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    // The inset leaves the button's own edge visible.
    painter.fillRect(rect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset, -kSwatchInset),
                     ToQColor(colour_));
}
