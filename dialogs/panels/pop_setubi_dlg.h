// The equipment picker "設備作図": twelve category buttons, the items of the
// chosen category, a preview of the chosen item, the wall allowance and the
// reference point by which the equipment tool places the symbol. Every
// control writes its setting at once.
#pragma once

#include "dialogs/panels/floating_picker.h"
#include "dialogs/preview_box.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;

class CPopSetubiDlg : public FloatingPicker {
    Q_OBJECT
public:
    static constexpr int kCategoryCount = 12;

    // The reference-point list opens on g_equipRefPoint.
    explicit CPopSetubiDlg(QWidget* parent);

    // Refills the item list with the category's names and selects row 0; a
    // category outside 0..11 leaves the list as it is.
    void FillItemList(int category);

    QToolButton* CategoryButton(int category) const { return m_categoryButtons.at(std::size_t(category)); }
    QListWidget* ItemList() const { return m_itemList; }
    // The preview (control 1090) of g_equipCategory and g_pickerItem.
    CPreviewBox* Preview() const { return m_preview; }
    QCheckBox* WallCheck() const { return m_wallCheck; }
    QComboBox* RefPointList() const { return m_refPointList; }

private:
    void OnCategory(int category);
    void OnItemChange(int row);
    void OnRefPointChange(int index);

    std::array<QToolButton*, kCategoryCount> m_categoryButtons{};
    QListWidget* m_itemList;    // control 1089
    CPreviewBox* m_preview;     // control 1090
    QCheckBox* m_wallCheck;     // control 1102
    QComboBox* m_refPointList;  // control 1103
    QButtonGroup* m_categories;
};
