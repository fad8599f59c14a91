// The view's in-place text box (child id 1000): the one-line edit that the
// text tool moves to where the user writes a text into the drawing. An empty
// rectangle hides it; it is disabled while no tool types into it.
//
// Alt+Backspace undoes its last edit, as Ctrl+Z does: the window's Edit >
// Undo carries that key too, and must never take a step of the drawing back
// while the user is typing here.
#pragma once

#include "view/state/view_coordinates.h"

#include <QLineEdit>

class InPlaceTextBox : public QLineEdit {
public:
    // A box on viewport, hidden; `view` takes the focus back when it hides.
    InPlaceTextBox(QWidget* viewport, QWidget* view);

    // The box's width in pixels wherever it is placed.
    static constexpr int kWidth = 300;

    // Shows the box kWidth wide with its lower edge on the device point and
    // as high as its font needs, enabled and with the keyboard focus.
    void PlaceAt(IntPoint device);
    // Hides and disables the box; the focus, when the box had it, goes back
    // to the view (not on to a field of some other window part).
    void Hide();
    bool IsPlaced() const { return !geometry().isEmpty(); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* view_;
};
