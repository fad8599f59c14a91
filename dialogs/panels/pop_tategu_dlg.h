// The door and window picker "建具作図": 24 push-like buttons, one per
// fitting, and the wall allowance. A button sets g_fittingIndex at once; the
// door and window tool makes the fitting's kind and subkind from it.
#pragma once

#include "dialogs/panels/floating_picker.h"

#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QToolButton;

#include "symbols/fitting_variants.h"

inline constexpr int kFittingCount = kFittingVariantCount;

class CPopTateguDlg : public FloatingPicker {
    Q_OBJECT
public:
    explicit CPopTateguDlg(QWidget* parent);

    QToolButton* FittingButtonAt(int index) const { return m_buttons.at(std::size_t(index)); }
    QCheckBox* WallCheck() const { return m_wallCheck; }

private:
    std::array<QToolButton*, kFittingCount> m_buttons{};
    QCheckBox* m_wallCheck;  // control 1289
    QButtonGroup* m_fittings;
};
