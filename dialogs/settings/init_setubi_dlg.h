// CInitSetubiDlg "設備ペイント色初期設定": the two paint colours of each of the
// twelve equipment categories. It shows and changes g_equipPaintColour1 and
// g_equipPaintColour2 themselves, at once, whatever button ends it; its
// caller saves them on "設　定".
#pragma once

#include "model/global_settings.h"

#include <QDialog>

#include <array>

class CColourButton;
class UserServices;

class CInitSetubiDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInitSetubiDlg(UserServices& services, QWidget* parent = nullptr);

    void OnFactorySettings();

    // Button 2k shows category k's first colour, 2k + 1 its second.
    CColourButton* ColourButton(int button) const { return buttons_[std::size_t(button)]; }

private:
    void OnColourButton(int button);

    UserServices& services_;
    std::array<CColourButton*, 2 * kEquipCategoryCount> buttons_{};
};

// Runs the dialog modally: true on "設　定".
bool RunInitSetubiDlg(UserServices& services, QWidget* parent);
