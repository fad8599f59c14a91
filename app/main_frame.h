// The main window: menus, the main, "グリッド", "メッセージ" and "レイヤー"
// toolbars, the status bar, the operation bar with the current numeric-entry
// box, the view of the drawing in the middle, and the title "<drawing title>
// - Quendol2". It keeps the floating pickers of the drawing tools. Files
// dropped on it are opened.
#pragma once

#include "dialogs/panels/operation_box.h"
#include "dialogs/panels/picker_place.h"
#include "resources/command_binding.h"
#include "resources/main_menu.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CGrigBarDlg;
class CMsgOperateDlg;
class CQuendol2Doc;
class CQuendolView;
class FrameCommands;
class FrameStatusBar;
class OperationBar;
class QMenu;
class QToolBar;
class RecentFileList;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    using OpenFileHandler = std::function<void(const std::string& path)>;
    using CloseGuard = std::function<bool()>;

    // Builds the window; its last step shows the splash window.
    CMainFrame(CQuendol2Doc& document, const RecentFileList& recentFiles);
    ~CMainFrame() override;

    // Sends a command id of the menus, toolbars and keys to handler; update
    // enables and checks its items before a menu opens and on a short timer
    // (without one the command is enabled and unchecked). A command that is
    // not bound stays disabled.
    void BindCommand(int commandId, CommandHandler handler, CommandUpdate update = {});
    void BindCommand(CommandBinding binding);
    // Whether a command has its handler: one that has none stays disabled.
    bool IsBound(int commandId) const;
    // Runs a command as its menu item would: only when bound and enabled.
    bool SendCommand(int commandId);
    // The update pass over every command.
    void UpdateCommandUi();
    // The action of a command id (menu item, button and keys), or null.
    QAction* CommandAction(int commandId) const;
    // Gives a view the keys that work only while it or its in-place text box
    // has the focus (Enter, Tab, Delete). Done for the frame's own view.
    void AttachViewShortcuts(QWidget& view);

    // Opens a file that was dropped on the window or chosen from the
    // recent-file list (UTF-8 path).
    void SetOpenFileHandler(OpenFileHandler handler) { openFile_ = std::move(handler); }
    // Asked before the window closes; false keeps it open.
    void SetCloseGuard(CloseGuard guard) { mayClose_ = std::move(guard); }

    // Shows the document's title in the title bar.
    void UpdateTitle();
    CQuendolView* GetView() const { return view_; }
    // The operation-message window, in which the tools write their prompts.
    CMsgOperateDlg* MessageWindow() const { return m_msgOperateDlg; }
    CGrigBarDlg* GridPitchBox() const { return m_grigBarDlg; }
    FrameStatusBar* StatusBar() const { return statusBar_; }
    OperationBar* GetOperationBar() const { return operationBar_; }

    // Refills the grid-pitch combo from g_moduleSize, selects its first
    // entry and sets g_gridDivisor to 1.
    void FillGridCombo();

    // Numeric-entry boxes (kinds 1..14, 0 none): see OperationBar::ShowBox.
    void SetOperationBoxFactory(OperationBoxFactory factory);
    void ShowOperationBox(int kind);
    void FocusOperationBox();
    int CurrentOperationBoxKind() const;

    // The floating picker of a picker kind (1 room, 2 pillar, 3 door and
    // window, 4 stairs, 5 equipment, 6 parts, 8 general tools), made by the
    // view with this window as its parent. The pointer clears itself when the
    // picker goes.
    void SetPopup(int pickerKind, QWidget* picker);
    QWidget* Popup(int pickerKind) const;
    // Destroys the open picker of a kind 0..8 (0 as 1; 7 has none).
    void ClosePopup(int pickerKind);
    // Makes the pickers: the picker window of a kind with this window as its
    // parent, or null for a kind it cannot make.
    using PickerFactory = std::function<QWidget*(int pickerKind, QWidget* parent)>;
    void SetPickerFactory(PickerFactory factory) { pickerFactory_ = std::move(factory); }
    // Shows the picker of a kind: the one that is there, also when it was
    // hidden, or a new one from the factory.
    void OpenPopup(int pickerKind);
    // The open pickers show the settings in force: the pillar names, the
    // room presets and the equipment paint colours.
    void ShowSettingsInPickers();
    // What the general-tool picker leaves in sight as it opens: the operation
    // bar (or where it appears), the drawing's centre and the screen.
    PickerSurroundings PickerSurroundingsNow();
    // Shows a context menu of the view at a point of the screen; its items
    // are the commands' actions.
    void ShowContextMenu(const MenuPopup& menu, QPoint screenPoint);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildBars();
    void FillRecentFiles();

    CQuendol2Doc& document_;
    const RecentFileList& recentFiles_;
    FrameCommands* commands_;
    CQuendolView* view_;
    FrameStatusBar* statusBar_ = nullptr;
    QToolBar* mainToolBar_ = nullptr;
    QToolBar* gridBar_ = nullptr;
    QToolBar* messageBar_ = nullptr;
    QToolBar* layerBar_ = nullptr;
    OperationBar* operationBar_ = nullptr;
    CMsgOperateDlg* m_msgOperateDlg = nullptr;
    CGrigBarDlg* m_grigBarDlg = nullptr;
    // Room, pillar, door and window, equipment, stairs, parts, general tools.
    std::array<QPointer<QWidget>, 7> pickers_;
    PickerFactory pickerFactory_;
    OpenFileHandler openFile_;
    CloseGuard mayClose_;
    QMenu* fileMenu_ = nullptr;
    QAction* recentFilesPlace_ = nullptr;  // the recent entries are put before it
    std::vector<QAction*> recentFileActions_;
};
