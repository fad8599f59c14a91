// The picture of an equipment category: its first item drawn as the preview
// draws it, fitted into a square, on a transparent ground so that a pressed
// button showing it shows as pressed.
#pragma once

#include <QPixmap>

inline constexpr int kCategoryIconSize = 32;

QPixmap CategoryIcon(int category, qreal pixelRatio);
