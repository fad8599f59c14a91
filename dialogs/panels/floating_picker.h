// The floating pickers of the floor-plan tools: tool windows of the main
// window in which every control writes its setting at once. They all open
// where the user last moved any of them, and a move is remembered for the
// next one. The close box destroys a picker (the frame's pointer to it then
// clears itself); Esc only hides it.
#pragma once

#include "platform/device_context.h"

#include <QDialog>

// Where a picker's client area opens: (pickerX, pickerY), or x = 100 when
// pickerX lies beyond the screen's width, so that a position remembered on
// a wider screen does not open the picker out of sight.
IntPoint PickerOrigin(int pickerX, int pickerY, int screenWidth);

// Where the parts picker's client area opens: at (pickerX, pickerY), moved
// left when its right edge (x + width) would lie beyond displayWidth, until
// that edge lies at displayWidth - 20. `shift` is how far it moved; a move of
// the picker remembers its x with the shift added back, so that it opens
// where the user put it on a wider display.
struct ShiftedPickerPlace {
    IntPoint origin;
    int shift = 0;
};
ShiftedPickerPlace ShiftedPickerOrigin(int pickerX, int pickerY, int width, int displayWidth);

class FloatingPicker : public QDialog {
    Q_OBJECT
public:
    // What Enter does: nothing, or hide the picker as Esc does.
    enum class EnterKey { Ignored, Hides };

    FloatingPicker(const QString& caption, EnterKey enterKey, QWidget* parent);

protected:
    // Lays the picker out at its fixed size and moves its client area to
    // PickerOrigin of g_pickerX, g_pickerY and g_screenWidth. Called at the
    // end of each picker's constructor, once its controls are there.
    void Place();
    // The same at ShiftedPickerOrigin of g_pickerX, g_pickerY and
    // g_displayWidth, for the parts picker.
    void PlaceShiftedLeft();

    // The pickers' shared move handler: once placed, the client area's
    // screen position goes to g_pickerX and g_pickerY.
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // 0 until the picker stands where Place put it; moves before that are
    // the picker's own and are not remembered.
    int m_positioned = 0;

private:
    void MoveClientTo(IntPoint origin);

    EnterKey enterKey_;
    bool placed_ = false;
    int shift_ = 0;  // added back to the x a move remembers
};
