/*
 * A fitting is previewed by generating its real figure along a horizontal opening and laying it
 * over two bands, wall and gap, which DrawFigureIcon scales to the button. The grid builder runs
 * this for the entries of TateguKindTable, so a button's id is an index into that table.
 */
#include "dialogs/panels/fitting_icon.h"

#include "dialogs/panels/figure_icon.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

namespace {

constexpr float kOpening = 910.0f;
constexpr float kWall = 150.0f;
constexpr double kWallStretch = 200.0;
constexpr int kColumns = 4;

}  // namespace

QPixmap FittingIcon(const FittingVariant& fitting, qreal pixelRatio)
{
    const float opening[] = {0.0f, 0.0f, kOpening, 0.0f};
    EntityList figure;
    AddElementWithFigure(figure, {fitting.kind, fitting.subkind, 0, 0, 0, 0, 4}, kWall, opening);
    // The wall runs from -200 to 1110, and the white band then clears 0 to 910 out of it. Swapping
    // the two would hide the opening.
    const IconBand bands[] = {{{-kWallStretch, 0.0}, {kOpening + kWallStretch, 0.0}, kWall, false},
                              {{0.0, 0.0}, {kOpening, 0.0}, kWall, true}};
    return DrawFigureIcon(figure, bands, kFittingIconSize, pixelRatio);
}

QGridLayout* NewFittingButtonGrid(QButtonGroup* group, std::span<QToolButton*, kFittingVariantCount> buttons,
                                  qreal pixelRatio)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int index = 0; index < kFittingVariantCount; ++index) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIconSize(kFittingIconSize);
        button->setIcon(FittingIcon(TateguKindTable[std::size_t(index)], pixelRatio));
        buttons[std::size_t(index)] = button;
        group->addButton(button, index);
        // Index 5 lands in row 1, column 1.
        grid->addWidget(button, index / kColumns, index % kColumns);
    }
    return grid;
}
