// "建具距離指定" for an opening laid along a room's walls: where it starts on
// the first wall, how long it runs on the last from that wall's corner, and
// how many walls it spans; all start at 0.
#pragma once

#include "dialogs/panels/distance_dialog.h"
#include "view/state/view_dialogs.h"

#include <cstdint>
#include <optional>

class QLineEdit;

class Ckaikou2Dlg : public DistanceDialog {
    Q_OBJECT
public:
    Ckaikou2Dlg(UserServices& services, QWidget* parent = nullptr);

    float m_startDistance = 0.0f;      // "始端からの距離" (edit 1443)
    float m_lengthFromEndWall = 0.0f;  // "長さ（終壁から）" (edit 1444)
    std::int32_t m_wallsSpanned = 0;   // "壁またぎ数" (edit 1445)

    QLineEdit* StartDistanceField() const { return startDistance_; }
    QLineEdit* LengthField() const { return length_; }
    QLineEdit* WallsField() const { return walls_; }

protected:
    void ValuesToControls() override;
    bool ValuesFromControls() override;

private:
    QLineEdit* startDistance_;
    QLineEdit* length_;
    QLineEdit* walls_;
};

// Runs the dialog modally: the distances on OK.
std::optional<OpeningDistances> RunKaikou2Dlg(UserServices& services, QWidget* parent);
