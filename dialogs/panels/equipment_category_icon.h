// The picture of an equipment category: its first item drawn as the preview
// draws it, fitted into a square, on a transparent ground so that a pressed
// button showing it shows as pressed.
#pragma once

#include <QPixmap>

#include <span>

class QButtonGroup;
class QGridLayout;
class QToolButton;

inline constexpr int kCategoryIconSize = 32;

QPixmap CategoryIcon(int category, qreal pixelRatio);

// The base points an equipment symbol is placed by, 0 to 4, as the lists
// show them.
inline constexpr const char* kEquipmentBasePointNames[] = {" 左上基準点", " 右上基準点", " 左下基準点",
                                                           " 右下基準点", " 中心基準点"};

// The twelve checkable category buttons in two rows, button k in `group`
// with id k and in buttons[k], named by the category's name as a tip.
QGridLayout* NewCategoryButtonGrid(QButtonGroup* group, std::span<QToolButton*, 12> buttons,
                                   qreal pixelRatio);
