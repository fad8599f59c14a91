/*
 * Offers the fittings as a grid of buttons with a wall allowance check box, reading both settings
 * from globals on opening and writing them back on each click.
 */
#include "dialogs/panels/pop_tategu_dlg.h"

#include "dialogs/panels/fitting_icon.h"
#include "model/global_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

CPopTateguDlg::CPopTateguDlg(QWidget* parent)
    : FloatingPicker("建具作図", EnterKey::Ignored, parent),
      m_wallCheck(new QCheckBox("壁厚を考慮")),
      m_fittings(new QButtonGroup(this))
{
    QGridLayout* grid = NewFittingButtonGrid(m_fittings, m_buttons, devicePixelRatioF());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_wallCheck);
    // The clicked button's id is stored unchanged as the fitting index.
    connect(m_fittings, &QButtonGroup::idClicked, this,
            [](int index) { g_fittingIndex = std::int16_t(index); });
    connect(m_wallCheck, &QCheckBox::clicked, this,
            [](bool ticked) { g_allowForWallThickness = ticked ? 1 : 0; });

    Place();
    // An index out of range checks no button here and stays in g_fittingIndex until a button is
    // clicked.
    if (g_fittingIndex >= 0 && g_fittingIndex < kFittingCount)
        m_buttons[std::size_t(g_fittingIndex)]->setChecked(true);
    m_wallCheck->setChecked(g_allowForWallThickness != 0);
}
