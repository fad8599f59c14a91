#include "dialogs/panels/pop_tategu_dlg.h"

#include "dialogs/panels/figure_icon.h"
#include "model/global_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kIconSize(48, 36);
constexpr int kColumns = 4;
// Every fitting is pictured in an opening of 910 mm in a wall of 150 mm,
// with a stretch of wall on either side.
constexpr float kOpening = 910.0f;
constexpr float kWall = 150.0f;
constexpr double kWallStretch = 200.0;

QPixmap FittingIcon(const FittingVariant& fitting, qreal pixelRatio)
{
    const float opening[] = {0.0f, 0.0f, kOpening, 0.0f};
    EntityList figure;
    AddElementWithFigure(figure, {fitting.kind, fitting.subkind, 0, 0, 0, 0, 4}, kWall, opening);
    const IconBand bands[] = {{{-kWallStretch, 0.0}, {kOpening + kWallStretch, 0.0}, kWall, false},
                              {{0.0, 0.0}, {kOpening, 0.0}, kWall, true}};
    return DrawFigureIcon(figure, bands, kIconSize, pixelRatio);
}

}  // namespace

CPopTateguDlg::CPopTateguDlg(QWidget* parent)
    : FloatingPicker("建具作図", EnterKey::Ignored, parent),
      m_wallCheck(new QCheckBox("壁厚を考慮")),
      m_fittings(new QButtonGroup(this))
{
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int index = 0; index < kFittingCount; ++index) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIconSize(kIconSize);
        button->setIcon(FittingIcon(TateguKindTable[std::size_t(index)], devicePixelRatioF()));
        m_buttons[std::size_t(index)] = button;
        m_fittings->addButton(button, index);
        grid->addWidget(button, index / kColumns, index % kColumns);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_wallCheck);
    connect(m_fittings, &QButtonGroup::idClicked, this,
            [](int index) { g_fittingIndex = std::int16_t(index); });
    connect(m_wallCheck, &QCheckBox::clicked, this,
            [](bool ticked) { g_allowForWallThickness = ticked ? 1 : 0; });

    Place();
    if (g_fittingIndex >= 0 && g_fittingIndex < kFittingCount)
        m_buttons[std::size_t(g_fittingIndex)]->setChecked(true);
    m_wallCheck->setChecked(g_allowForWallThickness != 0);
}
