// The stairs picker "階段作図": four stairs shapes (end line or break line,
// without or with the walking line), the side of the flight, the wall
// allowance and the stairs width. Every control writes its setting at once;
// the width when its field is left, and a width refused gives way to the one
// in force.
#pragma once

#include "dialogs/field_refusal.h"
#include "dialogs/number_fields.h"
#include "dialogs/panels/floating_picker.h"

#include <array>

// The stairs width in mm, in the picker and in the stairs' attribute dialog;
// stairs of width 0 would have no treads.
inline constexpr NumberRange kStairsWidthRange{1.0, 9999.0};

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class UserServices;

class CStrairsDlg : public FloatingPicker {
    Q_OBJECT
public:
    CStrairsDlg(UserServices& userServices, QWidget* parent);
    ~CStrairsDlg() override;

    // Shape position: g_stairsSubtype + 2 x g_stairsType.
    QToolButton* ShapeButton(int position) const { return m_shapeButtons.at(std::size_t(position)); }
    QRadioButton* SideRadio(int side) const { return m_sideRadios.at(std::size_t(side)); }
    QCheckBox* WallCheck() const { return m_wallCheck; }
    QLineEdit* WidthEdit() const { return m_widthEdit; }

private:
    void OnShape(int position);
    void OnWidthLeft();

    std::array<QToolButton*, 4> m_shapeButtons{};  // controls 1091, 1092, 1447, 1448
    std::array<QRadioButton*, 2> m_sideRadios{};   // controls 1096, 1097
    QCheckBox* m_wallCheck;                        // control 1094
    QLineEdit* m_widthEdit;                        // control 1095
    QButtonGroup* m_shapes;
    QButtonGroup* m_sides;
    FieldRefusal refusal_;
};
