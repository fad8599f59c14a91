// The picture of a door or window fitting: the fitting built in an opening
// of 910 mm in a wall of 150 mm, with a stretch of wall on either side, as
// the picker and the fitting dialog show it.
#pragma once

#include "symbols/fitting_variants.h"

#include <QPixmap>

#include <span>

class QButtonGroup;
class QGridLayout;
class QToolButton;

inline constexpr QSize kFittingIconSize(48, 36);

QPixmap FittingIcon(const FittingVariant& fitting, qreal pixelRatio);

// The 24 checkable fitting buttons in rows of four, button k in `group` with
// id k and in buttons[k].
QGridLayout* NewFittingButtonGrid(QButtonGroup* group, std::span<QToolButton*, kFittingVariantCount> buttons,
                                  qreal pixelRatio);
