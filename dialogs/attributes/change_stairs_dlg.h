// CChangeStairsDlg "階段作図属性変更": the stairs' shape (four icon buttons:
// shape index = bit 0 + 2 x bit 1), side, wall allowance and width; the
// stairs are made again on their path with their generated figure.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

struct StairsAttributes {
    std::int32_t shapeBit1 = 0;  // 0 kind 130, else 131
    std::int32_t side = 0;       // 0 right, 1 left
    std::int32_t shapeBit0 = 0;  // the walking line
    std::int32_t allowForWall = 0;
    float width = 0.0f;  // mm
};

StairsAttributes StairsAttributesOf(const EntityRecord& stairs);
// Every point of the old stairs, with their member value.
Recreation StairsRecreation(const EntityRecord& old, const StairsAttributes& fields);

class CChangeStairsDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeStairsDlg(const StairsAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const StairsAttributes& Fields() const { return fields_; }
    QToolButton* ShapeButton(int index) const { return shapeButtons_.at(std::size_t(index)); }
    QRadioButton* SideRadio(int side) const { return sideRadios_.at(std::size_t(side)); }
    QCheckBox* WallCheck() const { return wallCheck_; }
    QLineEdit* WidthEdit() const { return widthEdit_; }

protected:
    bool TakeFields() override;

private:
    StairsAttributes fields_;
    std::array<QToolButton*, 4> shapeButtons_{};
    std::array<QRadioButton*, 2> sideRadios_{};
    QCheckBox* wallCheck_;
    QLineEdit* widthEdit_;
    QButtonGroup* shapes_;
    QButtonGroup* sides_;
};
