// CInitRoomPenDlg "部材ペン番号設定": the page of the pen settings dialog with
// the pen that prints each of six floor-plan members, and that pen's width
// beside it. The pen lists show the pen colours in force.
#pragma once

#include "formats/settings/settings_file.h"

#include <QWidget>

#include <array>

class CPenComboBox;
class QLabel;
class UserServices;

class CInitRoomPenDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowCount = int(kMemberPenCount);

    CInitRoomPenDlg(UserServices& services, QWidget* parent = nullptr);

    // The page shows the record's member pens and the widths of its pens.
    void Load(const SettingsRecord& record);
    // The member pens in row order up to the first row without a pen (its
    // message shown); false then.
    bool Read(SettingsRecord& record);

    CPenComboBox* PenCombo(int row) const { return combos_[std::size_t(row)]; }
    QLabel* WidthLabel(int row) const { return labels_[std::size_t(row)]; }

private:
    void ShowWidth(int row);

    UserServices& services_;
    std::array<float, 8> widths_{};
    std::array<CPenComboBox*, kRowCount> combos_{};
    std::array<QLabel*, kRowCount> labels_{};
};
