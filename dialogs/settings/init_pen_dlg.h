// CInitPenDlg "ペン属性設定": the page of the pen settings dialog with the
// print width (0 to 99 mm) and colour of each of the eight pens.
#pragma once

#include "formats/settings/settings_file.h"
#include "model/global_settings.h"

#include <QWidget>

#include <array>

class CColourButton;
class QLineEdit;
class UserServices;

class CInitPenDlg : public QWidget {
    Q_OBJECT
public:
    CInitPenDlg(UserServices& services, QWidget* parent = nullptr);

    // The page shows the record's widths and colours.
    void Load(const SettingsRecord& record);
    // The colours, and the widths in pen order up to the first one refused
    // (its message shown); false when one was refused.
    bool Read(SettingsRecord& record);

    QLineEdit* WidthField(int pen) const { return widthFields_[std::size_t(pen)]; }
    CColourButton* ColourButton(int pen) const { return colourButtons_[std::size_t(pen)]; }

private:
    void OnColourButton(int pen);

    UserServices& services_;
    std::array<QLineEdit*, kPenCount> widthFields_{};
    std::array<CColourButton*, kPenCount> colourButtons_{};
};
