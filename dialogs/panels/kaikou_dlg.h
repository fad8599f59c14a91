// "建具距離指定" for a door or window on a room edge: where it starts along
// the edge and how long it is, both starting at 0.
#pragma once

#include "dialogs/panels/distance_dialog.h"
#include "view/state/view_dialogs.h"

#include <optional>

class QLineEdit;

class CKaikouDlg : public DistanceDialog {
    Q_OBJECT
public:
    CKaikouDlg(UserServices& services, QWidget* parent = nullptr);

    float m_startDistance = 0.0f;  // "始端からの距離" (edit 1414)
    float m_length = 0.0f;         // "建具長さ" (edit 1415)

    QLineEdit* StartDistanceField() const { return startDistance_; }
    QLineEdit* LengthField() const { return length_; }

protected:
    void ValuesToControls() override;
    bool ValuesFromControls() override;

private:
    QLineEdit* startDistance_;
    QLineEdit* length_;
};

// Runs the dialog modally: the distances on OK.
std::optional<FittingDistances> RunKaikouDlg(UserServices& services, QWidget* parent);
