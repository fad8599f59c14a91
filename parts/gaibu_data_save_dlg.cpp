/*
 * Asks for a folder under the parts folder and one of three file formats, and hands both back to
 * the caller. The folder is taken whenever the tree's current item changes, the format only on OK.
 * RunGaibuDataSaveDlg reads both from the dialog's public members after exec returns, and drops
 * them on any result but Accepted.
 */
#include "parts/gaibu_data_save_dlg.h"

#include "dialogs/settings/settings_buttons.h"
#include "parts/parts_tree_items.h"
#include "parts/parts_tree_scan.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// In the order of the formats 0, 1, 2.
constexpr const char* kFormatNames[] = {" ＤＸＦフォーマット", " TRL(TrellCAD)形式", " JWW(JW_ＣＡＤ)形式"};
constexpr QSize kTreeSize(260, 240);

}  // namespace

CGaibuDataSaveDlg::CGaibuDataSaveDlg(const std::filesystem::path& partsFolder, std::int32_t format,
                                     std::function<void(const std::string&)> showNotice, QWidget* parent)
    : QDialog(parent), m_path(partsFolder), m_format(format)
{
    setWindowTitle(QString::fromUtf8("部品データ登録場所指定"));
    formatCombo_ = new QComboBox(this);
    for (const char* name : kFormatNames) formatCombo_->addItem(QString::fromUtf8(name));
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(QString::fromUtf8(" 登録データ形式"), this));
    formatRow->addWidget(formatCombo_, 1);

    folderTree_ = new QTreeWidget(this);
    folderTree_->setHeaderHidden(true);
    folderTree_->setRootIsDecorated(true);
    folderTree_->setMinimumSize(kTreeSize);
    // A long path scrolls rather than being cut short.
    folderTree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    folderTree_->header()->setStretchLastSection(false);
    new PartsTreeScan(*folderTree_, partsFolder, true, std::move(showNotice));
    // Connected after the scan object is built, so a current item set during its construction does
    // not reach OnSelChanged and m_path stays the parts folder.
    connect(folderTree_, &QTreeWidget::currentItemChanged, this, &CGaibuDataSaveDlg::OnSelChanged);

    auto* column = new QVBoxLayout(this);
    column->addLayout(formatRow);
    column->addWidget(folderTree_, 1);
    column->addWidget(MakeOkCancelButtons(*this, "登　録"));
    ValuesToControls();
}

void CGaibuDataSaveDlg::ValuesToControls()
{
    // The combo's index is the format number itself, so the order of kFormatNames must stay that
    // of m_format.
    formatCombo_->setCurrentIndex(m_format);
}

void CGaibuDataSaveDlg::ValuesFromControls()
{
    m_format = formatCombo_->currentIndex();
}

void CGaibuDataSaveDlg::OnSelChanged()
{
    // With no current item the folder chosen last stays, so m_path is not emptied here.
    if (const QTreeWidgetItem* item = folderTree_->currentItem()) m_path = PartsTreeItemPath(*item);
}

void CGaibuDataSaveDlg::accept()
{
    // Cancel does not come through here and leaves m_format as the constructor set it.
    ValuesFromControls();
    QDialog::accept();
}

std::optional<PartsRegistrationChoice> RunGaibuDataSaveDlg(const std::filesystem::path& partsFolder,
                                                           std::function<void(const std::string&)> showNotice,
                                                           QWidget* parent)
{
    CGaibuDataSaveDlg dialog(partsFolder, 0, std::move(showNotice), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PartsRegistrationChoice{dialog.m_path, dialog.m_format};
}
