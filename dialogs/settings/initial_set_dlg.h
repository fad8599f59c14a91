// CInitialSetDlg "ペン番号設定": the pens' widths and colours and the member
// pens, on two pages of a tab widget, edited on a working copy of the whole
// settings record. Each page shows the copy when it comes to the front and
// gives its values back when it leaves; "設定保存" takes the page on show and
// ends the dialog with the copy, "出荷時設定" sets the copy's factory values.
#pragma once

#include "formats/settings/settings_file.h"

#include <QDialog>

#include <optional>

class CInitPenDlg;
class CInitRoomPenDlg;
class QTabWidget;
class UserServices;

class CInitialSetDlg : public QDialog {
    Q_OBJECT
public:
    CInitialSetDlg(const SettingsRecord& settings, UserServices& services, QWidget* parent = nullptr);

    // Stays open when the page on show refuses a value.
    void accept() override;
    void OnFactorySettings();

    QTabWidget* Tabs() const { return tabs_; }
    CInitPenDlg* PenPage() const { return penPage_; }
    CInitRoomPenDlg* MemberPenPage() const { return memberPenPage_; }

    SettingsRecord m_settings;  // the working copy

private:
    void OnSelchangeTab(int page);
    // The page's values into the working copy; false when one was refused.
    bool ReadPage(int page);
    void LoadPage(int page);

    QTabWidget* tabs_;
    CInitPenDlg* penPage_;
    CInitRoomPenDlg* memberPenPage_;
    int m_currentPage = 0;
};

// Runs the dialog modally on the record: the edited copy on "設定保存".
std::optional<SettingsRecord> RunInitialSetDlg(const SettingsRecord& settings, UserServices& services,
                                               QWidget* parent);
