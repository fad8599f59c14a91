/*
 * Lets the user type two distances and a wall count, and returns all three only when the dialog is
 * accepted.
 */
#include "dialogs/panels/kaikou2_dlg.h"

#include "dialogs/panels/distance_pictures.h"

#include <QLineEdit>

Ckaikou2Dlg::Ckaikou2Dlg(UserServices& services, QWidget* parent)
    : DistanceDialog(services, OpeningDistancePicture(), parent),
      startDistance_(AddField("始端からの距離", true)),
      length_(AddField("長さ（終壁から）", true)),
      walls_(AddField("壁またぎ数", false))
{
    // The members already hold their zeros here, and a virtual call in a constructor reaches this
    // class's own version, so the fields open filled.
    ValuesToControls();
}

void Ckaikou2Dlg::ValuesToControls()
{
    ShowDistance(startDistance_, m_startDistance);
    ShowDistance(length_, m_lengthFromEndWall);
    walls_->setText(QString::number(m_wallsSpanned));
}

bool Ckaikou2Dlg::ValuesFromControls()
{
    // The chain stops at the first field that gives false, so the fields after it are not read in
    // that pass.
    return TakeDistance(startDistance_, m_startDistance) && TakeDistance(length_, m_lengthFromEndWall) &&
           TakeWallCount(walls_, m_wallsSpanned);
}

std::optional<OpeningDistances> RunKaikou2Dlg(UserServices& services, QWidget* parent)
{
    Ckaikou2Dlg dialog(services, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return OpeningDistances{dialog.m_startDistance, dialog.m_lengthFromEndWall, dialog.m_wallsSpanned};
}
