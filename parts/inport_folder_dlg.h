// CInportFolderDlg "部品データ設定": the parts folder, typed or chosen with the
// folder browser. OK takes only a folder that the settings file can hold.
#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>

class QLineEdit;
class QPushButton;
class UserServices;

class CInportFolderDlg : public QDialog {
    Q_OBJECT
public:
    CInportFolderDlg(const std::filesystem::path& folder, UserServices& services, QWidget* parent = nullptr);

    // Takes the folder, or says why it cannot be the parts folder and stays open.
    void accept() override;

    QLineEdit* FolderField() const { return folderField_; }
    QPushButton* BrowseButton() const { return browseButton_; }

    std::filesystem::path m_folder;  // as given; the folder taken after OK

private:
    void FolderToControls();
    bool FolderFromControls();
    // "参　照": the folder browser, starting at the edit's folder.
    void OnBrowse();

    UserServices& services_;
    QLineEdit* folderField_;
    QPushButton* browseButton_;
};

// Runs the dialog modally: the folder on OK.
std::optional<std::filesystem::path> RunInportFolderDlg(const std::filesystem::path& folder,
                                                        UserServices& services, QWidget* parent);
