// CGaibuDataSaveDlg "部品データ登録場所指定": where under the parts folder, and
// in which format, the selection is registered as a part file. The tree
// shows the parts folder and its sub-folders; the folder chosen in it, or the
// parts folder while none is, is the registration folder.
#pragma once

#include "view/state/view_dialogs.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QTreeWidget;

class CGaibuDataSaveDlg : public QDialog {
    Q_OBJECT
public:
    // `showNotice` writes into the message window (UTF-8).
    CGaibuDataSaveDlg(const std::filesystem::path& partsFolder, std::int32_t format,
                      std::function<void(const std::string&)> showNotice, QWidget* parent = nullptr);

    // Takes the format; the folder was taken with each choice in the tree.
    void accept() override;

    QComboBox* FormatCombo() const { return formatCombo_; }
    QTreeWidget* FolderTree() const { return folderTree_; }

    std::filesystem::path m_path;  // the registration folder
    std::int32_t m_format = 0;     // 0 DXF, 1 TRL, 2 JWW

private:
    void ValuesToControls();
    void ValuesFromControls();
    void OnSelChanged();

    QComboBox* formatCombo_;
    QTreeWidget* folderTree_;
};

// Runs the dialog modally, starting in the parts folder with DXF: the folder
// and format on OK.
std::optional<PartsRegistrationChoice> RunGaibuDataSaveDlg(const std::filesystem::path& partsFolder,
                                                           std::function<void(const std::string&)> showNotice,
                                                           QWidget* parent);
