// The main window: menu bar, the view of the drawing in the middle, and the
// title "<drawing title> - Quendol2". Files dropped on it are opened.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CQuendol2Doc;
class CQuendolView;
class QMenu;
class RecentFileList;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    using CommandHandler = std::function<void()>;
    using OpenFileHandler = std::function<void(const std::string& path)>;
    using CloseGuard = std::function<bool()>;

    // Builds the window; its last step shows the splash window.
    CMainFrame(CQuendol2Doc& document, const RecentFileList& recentFiles);

    // Sends the command id of the menus to handler. A command without a
    // handler is disabled.
    void BindCommand(int commandId, CommandHandler handler);
    // Opens a file that was dropped on the window or chosen from the
    // recent-file list (UTF-8 path).
    void SetOpenFileHandler(OpenFileHandler handler) { openFile_ = std::move(handler); }
    // Asked before the window closes; false keeps it open.
    void SetCloseGuard(CloseGuard guard) { mayClose_ = std::move(guard); }

    // Shows the document's title in the title bar.
    void UpdateTitle();
    CQuendolView* GetView() const { return view_; }
    // The menu action of a command id, or null.
    QAction* CommandAction(int commandId) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void FillRecentFiles();

    CQuendol2Doc& document_;
    const RecentFileList& recentFiles_;
    CQuendolView* view_;
    std::map<int, QAction*> actions_;
    std::map<int, CommandHandler> handlers_;
    OpenFileHandler openFile_;
    CloseGuard mayClose_;
    QMenu* fileMenu_ = nullptr;
    QAction* recentFilesPlace_ = nullptr;  // the recent entries are put before it
    std::vector<QAction*> recentFileActions_;
};
