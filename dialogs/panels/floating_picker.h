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
    EnterKey enterKey_;
    bool placed_ = false;
};
