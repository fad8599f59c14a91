/*
 * Lets the user type or browse for the parts folder, and closes with OK only when the name passes
 * the checks. The edit field holds the working text: the constructor fills it from m_folder and
 * browsing overwrites it. m_folder itself changes only in FolderFromControls, once the text has
 * been accepted, and RunInportFolderDlg returns it from there.
 */
#include "parts/inport_folder_dlg.h"

#include "dialogs/settings/settings_buttons.h"
#include "formats/settings/settings_commands.h"
#include "formats/settings/settings_file.h"
#include "platform/user_services.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kExplanation[] = "部品データを格納するフォルダを設定します。選択ボタンで選択可能";
constexpr char kBrowseTitle[] = "フォルダーを選択してください";
constexpr char kNoFolder[] = "部品データフォルダ名称を入力してください。";
constexpr int kFieldWidth = 300;

std::filesystem::path PathOf(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

}  // namespace

CInportFolderDlg::CInportFolderDlg(const std::filesystem::path& folder, UserServices& services,
                                   QWidget* parent)
    : QDialog(parent), m_folder(folder), services_(services)
{
    setWindowTitle(QString::fromUtf8("部品データ設定"));
    auto* explanation = new QLabel(QString::fromUtf8(kExplanation), this);
    auto* group = new QGroupBox(QString::fromUtf8(" 部品データフォルダ名称 "), this);
    folderField_ = new QLineEdit(group);
    folderField_->setMinimumWidth(kFieldWidth);
    browseButton_ = new QPushButton(QString::fromUtf8("参　照"), group);
    // A dialog's push buttons are auto-default in Qt, so without this Enter could open the folder
    // browser instead of confirming.
    browseButton_->setAutoDefault(false);
    connect(browseButton_, &QPushButton::clicked, this, &CInportFolderDlg::OnBrowse);
    auto* row = new QHBoxLayout(group);
    row->addWidget(folderField_, 1);
    row->addWidget(browseButton_);

    auto* column = new QVBoxLayout(this);
    column->addWidget(explanation);
    column->addWidget(group);
    column->addStretch();
    column->addWidget(MakeOkCancelButtons(*this, "設　定"));
    FolderToControls();
}

void CInportFolderDlg::FolderToControls()
{
    folderField_->setText(QString::fromStdString(m_folder.string()));
}

bool CInportFolderDlg::FolderFromControls()
{
    // The empty test comes first, so that an empty field gets the request for a name and not the
    // refusal meant for folders PartsFolderField turns down.
    const std::filesystem::path folder = PathOf(folderField_->text());
    // An empty name would leave the parts in whatever folder is current.
    const char* refusal = folder.empty()              ? kNoFolder
                          : !PartsFolderField(folder) ? kPartsFolderRefused
                                                      : nullptr;
    // A refusal leaves m_folder untouched and selects the whole text, so that the next typing
    // replaces it.
    if (refusal != nullptr) {
        services_.ShowMessage(refusal);
        folderField_->setFocus();
        folderField_->selectAll();
        return false;
    }
    m_folder = folder;
    return true;
}

void CInportFolderDlg::OnBrowse()
{
    const std::optional<std::string> chosen =
        services_.ChooseFolder(kBrowseTitle, folderField_->text().toStdString());
    // No choice leaves the typed text alone. A chosen folder is not checked here but on OK, like a
    // typed one.
    if (chosen) folderField_->setText(QString::fromStdString(*chosen));
}

void CInportFolderDlg::accept()
{
    // Without the base call exec keeps running, which is what holds the dialog open after a
    // refusal.
    if (FolderFromControls()) QDialog::accept();
}

std::optional<std::filesystem::path> RunInportFolderDlg(const std::filesystem::path& folder,
                                                        UserServices& services, QWidget* parent)
{
    CInportFolderDlg dialog(folder, services, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_folder;
}
