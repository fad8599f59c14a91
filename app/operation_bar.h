// The operation bar "オペレーション": a bar at the top or bottom of the main
// window that shows the numeric-entry box of the current drawing tool, and is
// hidden while there is none.
#pragma once

#include "dialogs/panels/operation_box.h"

#include <QToolBar>

class OperationBar : public QToolBar {
    Q_OBJECT
public:
    explicit OperationBar(QWidget* parent = nullptr);

    void SetBoxFactory(OperationBoxFactory factory) { factory_ = std::move(factory); }

    // Shows the box of a kind 0..14 (0 none). The same kind again changes
    // nothing, so a box keeps what was typed but not yet taken. Otherwise the
    // new box is made before the old one takes its controls' values and goes,
    // and the bar is shown for a box and hidden for none.
    void ShowBox(int kind);
    // Gives the focus to the current box (its focus proxy: its first field).
    void FocusBox();

    int CurrentKind() const { return currentKind_; }
    OperationBox* CurrentBox() const { return box_; }

private:
    OperationBoxFactory factory_;
    QWidget* host_;
    int currentKind_ = 0;
    OperationBox* box_ = nullptr;
};
