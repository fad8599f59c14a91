#include "app/main_frame.h"

#include "app/app_icon.h"
#include "app/splash_wnd.h"
#include "document/quendol2_doc.h"
#include "platform/recent_file_list.h"
#include "resources/main_menu.h"
#include "view/quendol_view.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace {

// The first local file among the dropped ones.
QString FirstLocalFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

CMainFrame::CMainFrame(CQuendol2Doc& document, const RecentFileList& recentFiles)
    : document_(document), recentFiles_(recentFiles), view_(new CQuendolView(document, this))
{
    setWindowIcon(AppIcon());
    setCentralWidget(view_);
    setAcceptDrops(true);
    BuildMenus();
    UpdateTitle();
    CSplashWnd::ShowSplashScreen(this);
}

void CMainFrame::BindCommand(int commandId, CommandHandler handler)
{
    handlers_[commandId] = std::move(handler);
    if (QAction* action = CommandAction(commandId)) action->setEnabled(true);
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(QString::fromStdString(document_.GetTitle()) + " - Quendol2");
}

QAction* CMainFrame::CommandAction(int commandId) const
{
    const auto found = actions_.find(commandId);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::BuildMenus()
{
    for (const MenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.caption));
        for (const MenuItem& item : popup.items) {
            if (item.commandId == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            action->setEnabled(false);
            actions_[item.commandId] = action;
            if (item.commandId == kCmdFileRecent1) {
                fileMenu_ = menu;
                recentFilesPlace_ = action;
                continue;
            }
            connect(action, &QAction::triggered, this, [this, id = item.commandId] {
                if (const auto handler = handlers_.find(id); handler != handlers_.end()) handler->second();
            });
        }
    }
    if (fileMenu_) connect(fileMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFiles);
}

void CMainFrame::FillRecentFiles()
{
    for (QAction* action : recentFileActions_) delete action;
    recentFileActions_.clear();
    // The place holder shows, disabled, only while the list is empty.
    const auto& entries = recentFiles_.Entries();
    recentFilesPlace_->setVisible(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString path = QString::fromStdString(entries[i]).replace('&', "&&");
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(path), fileMenu_);
        connect(action, &QAction::triggered, this, [this, entry = entries[i]] {
            if (openFile_) openFile_(entry);
        });
        fileMenu_->insertAction(recentFilesPlace_, action);
        recentFileActions_.push_back(action);
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FirstLocalFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = FirstLocalFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // Opened after the drop has finished, so that a message box shown while
    // opening does not run inside the drag and drop.
    QMetaObject::invokeMethod(
        this,
        [this, file = path.toStdString()] {
            if (openFile_) openFile_(file);
        },
        Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
