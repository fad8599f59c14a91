/*
 * Passes a working copy of the settings record between two tab pages. The constructor loads the
 * pen page; a tab change reads the page being left into m_settings and loads the new one from it.
 * accept() reads only the page on show, since the other was read when it was left or never shown.
 */
#include "dialogs/settings/initial_set_dlg.h"

#include "dialogs/settings/init_pen_dlg.h"
#include "dialogs/settings/init_room_pen_dlg.h"
#include "dialogs/settings/settings_buttons.h"
#include "formats/settings/settings_commands.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Must match the order of the addTab() calls; LoadPage() and ReadPage() take any other index for
// the member pen page.
constexpr int kPenPage = 0;

}  // namespace

CInitialSetDlg::CInitialSetDlg(const SettingsRecord& settings, UserServices& services, QWidget* parent)
    : QDialog(parent),
      m_settings(settings),
      tabs_(new QTabWidget(this)),
      penPage_(new CInitPenDlg(services)),
      memberPenPage_(new CInitRoomPenDlg(services))
{
    setWindowTitle(QString::fromUtf8("ペン番号設定"));
    // The pages were made without a parent; the tab widget takes ownership of them here.
    tabs_->addTab(penPage_, QString::fromUtf8("ペン属性設定"));
    tabs_->addTab(memberPenPage_, QString::fromUtf8("部材ペン番号設定"));
    LoadPage(kPenPage);
    // Connected after the tabs are added, since adding the first one already emits currentChanged.
    connect(tabs_, &QTabWidget::currentChanged, this, &CInitialSetDlg::OnSelchangeTab);

    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, "設定保存");
    AddFactorySettingsButton(*buttons, [this] { OnFactorySettings(); });
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_);
    column->addWidget(buttons);
}

void CInitialSetDlg::LoadPage(int page)
{
    if (page == kPenPage)
        penPage_->Load(m_settings);
    else
        memberPenPage_->Load(m_settings);
}

bool CInitialSetDlg::ReadPage(int page)
{
    return page == kPenPage ? penPage_->Read(m_settings) : memberPenPage_->Read(m_settings);
}

void CInitialSetDlg::OnSelchangeTab(int page)
{
    // QTabWidget reports -1 when no tab is current.
    if (page < 0 || page == m_currentPage) return;
    // The page left gives back what it takes (a refused field and those after
    // it keep the copy's values) before the new page shows the copy, so that
    // widths just typed show beside the member pens.
    ReadPage(m_currentPage);
    LoadPage(page);
    m_currentPage = page;
}

void CInitialSetDlg::OnFactorySettings()
{
    RestoreFactoryPenSettings(m_settings);
    // Values typed on the page in front but not yet read are overwritten. The other page needs no
    // reload, as it loads the copy when it comes to the front.
    LoadPage(m_currentPage);
}

void CInitialSetDlg::accept()
{
    if (ReadPage(m_currentPage)) QDialog::accept();
}

std::optional<SettingsRecord> RunInitialSetDlg(const SettingsRecord& settings, UserServices& services,
                                               QWidget* parent)
{
    CInitialSetDlg dialog(settings, services, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_settings;
}
