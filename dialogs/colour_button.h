// The colour button of the dialogs and pickers: a flat button whose face is
// a swatch of its colour. Pressing it is left to its dialog, which asks for
// a colour with ChooseColour: the colour dialog starts at black on the
// program's custom colours (g_customColours), which keep whatever the dialog
// leaves in them.
#pragma once

#include "platform/colour.h"
#include "platform/user_services.h"

#include <QPushButton>

#include <optional>

// The colour the user chose, or nothing on Cancel.
std::optional<COLORREF> ChooseColour(UserServices& services);

class CColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColourButton(QWidget* parent = nullptr);

    COLORREF Colour() const { return colour_; }
    // Paints the swatch at once.
    void SetColour(COLORREF colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF colour_ = 0;
};
