// CChangeSetubiDlg "設備作図属性変更": an equipment symbol's category (twelve
// icon buttons) and item, base point and angle, with a preview; its two
// paint-colour buttons change the category's colours for the program at
// once, whatever the dialog's result.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "dialogs/panels/equipment_preview.h"
#include "symbols/equipment/equipment_catalogue.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class CColourButton;
class CPreviewBox;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;

struct EquipmentAttributes {
    int category = 0;
    int item = 0;
    int basePoint = 0;  // 0 top left .. 4 centre
    float angle = 0.0f;
};

// The angle brought into 0 to 360, so that one stored from older files as
// 720 or more can still be confirmed.
EquipmentAttributes EquipmentAttributesOf(const EntityRecord& equipment);
Recreation EquipmentRecreation(const EntityRecord& old, const EquipmentAttributes& fields);

// Where this dialog's preview puts an item: the picker's placements but for
// the trees and direction marks, which it fits differently.
PreviewPlacement ChangeEquipmentPlacement(int category, int item);
void DrawChangeEquipmentPreview(DeviceContext& dc, int category, int item);

class CChangeSetubiDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeSetubiDlg(const EquipmentAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const EquipmentAttributes& Fields() const { return fields_; }
    QToolButton* CategoryButton(int category) const { return categoryButtons_.at(std::size_t(category)); }
    QListWidget* ItemList() const { return itemList_; }
    QComboBox* BasePointCombo() const { return basePoint_; }
    QLineEdit* AngleEdit() const { return angleEdit_; }
    CColourButton* PaintButton(int which) const { return paintButtons_.at(std::size_t(which)); }

protected:
    bool TakeFields() override;

private:
    void ChooseCategory(int category);
    void ChoosePaint(int which);
    void ShowCategory();

    EquipmentAttributes fields_;
    std::array<QToolButton*, kEquipmentCategoryCount> categoryButtons_{};
    std::array<CColourButton*, 2> paintButtons_{};
    QButtonGroup* categories_;
    QListWidget* itemList_;
    QComboBox* basePoint_;
    QLineEdit* angleEdit_;
    CPreviewBox* preview_;
};
