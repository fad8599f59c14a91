/*
 * Lets the user type a start distance and a length, and returns the pair only when the dialog is
 * accepted.
 */
#include "dialogs/panels/kaikou_dlg.h"

#include "dialogs/panels/distance_pictures.h"

CKaikouDlg::CKaikouDlg(UserServices& services, QWidget* parent)
    : DistanceDialog(services, FittingDistancePicture(), parent),
      startDistance_(AddField("始端からの距離", true)),
      length_(AddField("建具長さ", true))
{
    // This must follow the AddField calls above, since ShowDistance is given the fields they
    // return.
    ValuesToControls();
}

void CKaikouDlg::ValuesToControls()
{
    ShowDistance(startDistance_, m_startDistance);
    ShowDistance(length_, m_length);
}

bool CKaikouDlg::ValuesFromControls()
{
    // The length is read only once the start distance has been taken.
    return TakeDistance(startDistance_, m_startDistance) && TakeDistance(length_, m_length);
}

std::optional<FittingDistances> RunKaikouDlg(UserServices& services, QWidget* parent)
{
    CKaikouDlg dialog(services, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FittingDistances{dialog.m_startDistance, dialog.m_length};
}
