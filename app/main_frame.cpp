/*
 * Puts the main window together and joins its parts by callbacks. The constructor builds the view,
 * the menus and the bars, then gives the view and the document lambdas that open dialogs over this
 * window; the destructor takes back those held by the document, since they capture the window.
 * Commands run through FrameCommands, whichever way they are sent. Pickers live in slots found by
 * their kind and are made on first opening. Paths dropped on the window or chosen from the recent
 * files leave through openFile_, and mayClose_ decides whether the window may close.
 */
#include "app/main_frame.h"

#include "app/app_icon.h"
#include "app/frame_commands.h"
#include "app/frame_status_bar.h"
#include "app/frame_toolbars.h"
#include "app/grig_bar_dlg.h"
#include "app/msg_operate_dlg.h"
#include "app/operation_bar.h"
#include "app/splash_wnd.h"
#include "dialogs/attributes/attribute_dispatch.h"
#include "dialogs/panels/input_num_dlg.h"
#include "dialogs/panels/kaikou2_dlg.h"
#include "dialogs/panels/kaikou_dlg.h"
#include "dialogs/panels/operation_box_widget.h"
#include "dialogs/panels/picker_factory.h"
#include "dialogs/panels/pop_entity_dlg.h"
#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/panels/pop_room_dlg.h"
#include "dialogs/panels/pop_setubi_dlg.h"
#include "dialogs/settings/environ_set_dlg.h"
#include "dialogs/settings/init_set_dlg.h"
#include "dialogs/settings/init_setubi_dlg.h"
#include "dialogs/settings/initial_set_dlg.h"
#include "dialogs/settings/layer_dlg.h"
#include "dialogs/settings/plan_info_dlg.h"
#include "dialogs/settings/set_room_dlg.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "parts/gaibu_data_save_dlg.h"
#include "parts/inport_folder_dlg.h"
#include "parts/pop_inport_dlg.h"
#include "platform/recent_file_list.h"
#include "resources/command_texts.h"
#include "resources/main_menu.h"
#include "tools/editing/attribute_dialogs.h"
#include "tools/framework/general_tool_modes.h"
#include "view/state/view_neighbours.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"
#include "view/window/view_tool.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// The first local file among the dropped ones.
QString FirstLocalFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls()) return {};
    // Remote URLs are passed over, so a drop of web links alone gives the empty string, by which
    // both drop handlers refuse it.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

// The place of a picker kind among the frame's pickers (room, pillar, door and
// window, equipment, stairs, parts, general tools); kind 0 is the room picker
// too, and kind 7 (delete) has none.
std::optional<std::size_t> PickerSlot(int pickerKind)
{
    // A slot is not simply the kind less one: kind 4 has slot 4 and kind 5 has slot 3, and kind 8
    // closes the gap that kind 7 leaves with slot 6.
    switch (pickerKind) {
        case 0:
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 4;
        case 5:
            return 3;
        case 6:
            return 5;
        case 8:
            return 6;
        default:
            return std::nullopt;
    }
}

// The message window is made as wide as the prompts of the program's tables
// need: the commands', the tools' first ones and those of the general tools'
// modes.
void HoldTablePrompts(CMsgOperateDlg& window)
{
    for (const int id : AllCommandIds()) window.Hold(TextsOfCommand(id).prompt);
    for (const ToolCommand& command : ToolCommands()) window.Hold(command.prompt);
    for (int kind = 0; kind < kGeneralToolKinds; ++kind)
        for (const GeneralToolMode& mode : GeneralToolModes(kind)) window.Hold(mode.prompt);
}

// The view tells the frame where the cursor is, what to prompt and when the
// module changed.
void ConnectViewNeighbours(CQuendolView& view, CMainFrame& frame)
{
    // The callbacks set here capture the view and the frame by reference, so both must be alive
    // whenever the view calls one.
    ViewNeighbours& neighbours = view.Neighbours();
    neighbours.showCursorPosition = [&frame](const std::string& x, const std::string& y) {
        frame.StatusBar()->ShowCursorPosition(x, y);
    };
    neighbours.showPrompt = [&frame](const std::string& prompt, bool alert) {
        frame.MessageWindow()->ShowPrompt(prompt, alert ? 1 : 0);
    };
    neighbours.fillGridCombo = [&frame] { frame.FillGridCombo(); };
    neighbours.resetCurrentTool = [&view] { DeactivateCurrentTool(view); };
    neighbours.closePicker = [&frame](int kind) { frame.ClosePopup(kind); };
    neighbours.openPicker = [&frame](int kind) { frame.OpenPopup(kind); };
    // The point is in screen coordinates, as ShowContextMenu passes it unchanged to QMenu::exec.
    neighbours.showContextMenu = [&frame](const MenuPopup& menu, IntPoint at) {
        frame.ShowContextMenu(menu, QPoint(at.x, at.y));
    };
    neighbours.focusOperationBox = [&frame] { frame.FocusOperationBox(); };
    ViewDialogs& dialogs = view.Dialogs();
    UserServices& services = view.GetDocument().GetUserServices();
    dialogs.fittingDistances = [&services, &frame] { return RunKaikouDlg(services, &frame); };
    dialogs.openingDistances = [&services, &frame] { return RunKaikou2Dlg(services, &frame); };
    dialogs.layerSettings = [&frame](const LayerDisplayStates& states) {
        return RunLayerDlg(states, &frame);
    };
    dialogs.moduleValue = [&services, &frame](float settingsModule, float drawingModule) {
        return RunInitSetDlg(settingsModule, drawingModule, services, &frame);
    };
    dialogs.partsRegistration = [&frame, &view](const std::filesystem::path& partsFolder) {
        // A notice from the dialog appears as an alert prompt of the view, which brings it to the
        // message window through showPrompt above.
        return RunGaibuDataSaveDlg(
            partsFolder, [&view](const std::string& notice) { view.ShowPrompt(notice, true); }, &frame);
    };
}

}  // namespace

CMainFrame::CMainFrame(CQuendol2Doc& document, const RecentFileList& recentFiles)
    : document_(document),
      recentFiles_(recentFiles),
      commands_(new FrameCommands(*this)),
      view_(new CQuendolView(document, this))
{
    setWindowIcon(AppIcon());
    setCentralWidget(view_);
    setAcceptDrops(true);
    // The menus come before the bars, but both only borrow the actions that commands_ has already
    // made; a command in a menu and on a bar is therefore one and the same action.
    BuildMenus();
    BuildBars();
    AttachViewShortcuts(*view_);
    ConnectViewNeighbours(*view_, *this);
    // The numeric-entry boxes, the floating pickers and the numeric-input
    // dialog of the general tools.
    UserServices& services = document_.GetUserServices();
    // Passes the factory to the operation bar, so BuildBars must have run by now.
    SetOperationBoxFactory(MakeOperationBoxFactory(services));
    // The parts and general tools pickers are made here because they need callbacks into this
    // frame; the other kinds go to the factory of the floor plan pickers, which the lambda carries
    // with it.
    SetPickerFactory([this, floorPlanPickers = MakePickerFactory(services)](int kind,
                                                                            QWidget* parent) -> QWidget* {
        if (kind == kPickerParts)
            return new CPopInportDlg(
                document_.GetUserServices(),
                [this](const std::string& notice) { view_->ShowPrompt(notice, true); }, parent);
        if (kind != kPickerGeneralTools) return floorPlanPickers(kind, parent);
        // The callback that calls SetPopup with null only empties the slot and deletes nothing,
        // unlike ClosePopup; the next OpenPopup then makes a new picker.
        return new CPopEntityDlg(
            document_,
            {[this](int command) { SendCommand(command); },
             [this](int boxKind) { ShowOperationBox(boxKind); },
             [this](const std::string& prompt) { view_->ShowPrompt(prompt); },
             [this] { SetPopup(kPickerGeneralTools, nullptr); }, [this] { return PickerSurroundingsNow(); }},
            this);
    });
    SetAttributeDialogDispatch(ChangeEntityAttributes);
    // Capturing services by reference outlasts the constructor: it is itself a reference, so the
    // lambda reaches the document's object and not a local variable.
    view_->Dialogs().numericInput = [this, &services](std::int16_t kind) {
        return RunNumericInput(kind, services, this);
    };
    // The lambda holds a bare pointer to the view, which goes with the frame; the destructor
    // therefore clears this callback.
    document_.Neighbours().updateAllViews = [view = view_] { view->InvalidateView(); };
    document_.Dialogs().planInfo = [this, &services](const PlanInfoFields& fields) {
        return RunPlanInfoDlg(fields, services, this);
    };
    document_.Dialogs().roomAttributes = [this, &services](RoomColourSettings& colours) {
        RunSetRoomDlg(colours, services, this);
    };
    document_.Dialogs().pillarWall = [this, &services](const PillarWallSettings& settings) {
        return RunEnvironSetDlg(settings, services, this);
    };
    document_.Dialogs().penSettings = [this, &services](const SettingsRecord& settings) {
        return RunInitialSetDlg(settings, services, this);
    };
    document_.Dialogs().equipmentColours = [this, &services] { return RunInitSetubiDlg(services, this); };
    document_.Dialogs().partsFolder = [this, &services](const std::filesystem::path& folder) {
        return RunInportFolderDlg(folder, services, this);
    };
    UpdateTitle();
    CSplashWnd::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame()
{
    // The document's callbacks capture this frame or its view, so they are emptied before either
    // is gone; a later call would reach a destroyed window.
    document_.Dialogs() = DocumentDialogs();
    document_.Neighbours().updateAllViews = nullptr;
    SetAttributeDialogDispatch({});
    // The pickers go first, as they may still look at the bars.
    for (QPointer<QWidget>& picker : pickers_) delete picker.data();
}

// Refreshes just the pickers that exist: qobject_cast gives null for an empty slot as well as for
// a picker of another class, and such a slot is passed over.
void CMainFrame::ShowSettingsInPickers()
{
    if (auto* pillars = qobject_cast<PopHashiraDlg*>(Popup(kPickerPillar)))
        for (int kind = 0; kind < PopHashiraDlg::kKindCount; ++kind) pillars->DrawPillarButton(kind);
    if (auto* rooms = qobject_cast<CPopRoomDlg*>(Popup(kPickerRoom))) rooms->RefreshPresetControls();
    if (auto* equipment = qobject_cast<CPopSetubiDlg*>(Popup(kPickerEquipment)))
        equipment->Preview()->update();
}

void CMainFrame::BindCommand(int commandId, CommandHandler handler, CommandUpdate update)
{
    commands_->Bind({commandId, std::move(handler), std::move(update)});
}

void CMainFrame::BindCommand(CommandBinding binding)
{
    commands_->Bind(std::move(binding));
}

bool CMainFrame::IsBound(int commandId) const
{
    return commands_->IsBound(commandId);
}

// A triggered action brings the states up to date by itself. Commands sent from code, such as
// those of the grid box or the general tools picker, get that pass here, and only when something
// ran.
bool CMainFrame::SendCommand(int commandId)
{
    const bool ran = commands_->Send(commandId);
    if (ran) commands_->UpdateAll();
    return ran;
}

void CMainFrame::UpdateCommandUi()
{
    commands_->UpdateAll();
}

QAction* CMainFrame::CommandAction(int commandId) const
{
    return commands_->Action(commandId);
}

void CMainFrame::AttachViewShortcuts(QWidget& view)
{
    commands_->AttachViewShortcuts(view);
}

// Reads the title at the moment of the call, so it has to be called again after the document's
// title has changed.
void CMainFrame::UpdateTitle()
{
    setWindowTitle(QString::fromStdString(document_.GetTitle()) + " - Quendol2");
}

void CMainFrame::BuildMenus()
{
    for (const MenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.caption));
        // Menu items show the state of the moment they open.
        connect(menu, &QMenu::aboutToShow, commands_, &FrameCommands::UpdateAll);
        for (int id : popup.items) {
            if (id == 0) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(CommandAction(id));
            // The menu with the first recent-file command is the one to be filled, and that
            // command's action marks the place where FillRecentFiles inserts the paths.
            if (id == kCmdFileRecent1) {
                fileMenu_ = menu;
                recentFilesPlace_ = CommandAction(id);
            }
        }
    }
    // FillRecentFiles uses the menu and the place unchecked, so it is connected only when the
    // table held that item.
    if (fileMenu_) connect(fileMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFiles);
}

void CMainFrame::BuildBars()
{
    // This box and the message window are made without a parent: MakeToolBar adds each to its bar,
    // which then owns it, provided the bar's table marks a place for it.
    m_grigBarDlg = new CGrigBarDlg([this](int id) { SendCommand(id); });
    m_msgOperateDlg = new CMsgOperateDlg;
    HoldTablePrompts(*m_msgOperateDlg);
    mainToolBar_ = MakeToolBar(kMainToolBar, *commands_, nullptr, this);
    gridBar_ = MakeToolBar(kGridToolBar, *commands_, m_grigBarDlg, this);
    messageBar_ = MakeToolBar(kMessageToolBar, *commands_, m_msgOperateDlg, this);
    layerBar_ = MakeToolBar(kLayerToolBar, *commands_, nullptr, this);
    operationBar_ = new OperationBar(this);

    statusBar_ = new FrameStatusBar(this);
    setStatusBar(statusBar_);

    // The grid bar right of the main bar, the operation bar on a row of its
    // own below them, the layer bar right of the message bar at the bottom.
    addToolBar(Qt::TopToolBarArea, mainToolBar_);
    addToolBar(Qt::TopToolBarArea, gridBar_);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, operationBar_);
    addToolBar(Qt::BottomToolBarArea, messageBar_);
    addToolBar(Qt::BottomToolBarArea, layerBar_);
    // The bar has its row from the start but begins hidden, which is why PickerSurroundingsNow
    // handles a bar that is not visible.
    operationBar_->hide();
}

void CMainFrame::FillGridCombo()
{
    if (m_grigBarDlg == nullptr) return;
    m_grigBarDlg->Fill();
    // Fill shows the first entry, and a selection made by code does not raise activated, so the
    // shared divisor is set to match by hand. With divisor 4 chosen before, the combo would
    // otherwise show 1 while the grid kept 4.
    g_gridDivisor = 1;
}

void CMainFrame::SetOperationBoxFactory(OperationBoxFactory factory)
{
    operationBar_->SetBoxFactory(std::move(factory));
}

void CMainFrame::ShowOperationBox(int kind)
{
    operationBar_->ShowBox(kind);
}

void CMainFrame::FocusOperationBox()
{
    operationBar_->FocusBox();
}

int CMainFrame::CurrentOperationBoxKind() const
{
    return operationBar_->CurrentKind();
}

// Replaces what the slot points to without deleting it, and null empties the slot. A kind without
// a slot is ignored.
void CMainFrame::SetPopup(int pickerKind, QWidget* picker)
{
    if (const auto slot = PickerSlot(pickerKind)) pickers_[*slot] = picker;
}

QWidget* CMainFrame::Popup(int pickerKind) const
{
    const auto slot = PickerSlot(pickerKind);
    // The slots are QPointers, so a picker destroyed elsewhere reads as null here instead of
    // leaving a dangling pointer.
    return slot ? pickers_[*slot].data() : nullptr;
}

void CMainFrame::ClosePopup(int pickerKind)
{
    const auto slot = PickerSlot(pickerKind);
    if (!slot) return;
    // The picker is destroyed at once, not on the return to the event loop, so the caller must not
    // use it afterwards. For an empty slot this deletes null, which does nothing.
    delete pickers_[*slot].data();
    pickers_[*slot] = nullptr;
}

void CMainFrame::OpenPopup(int pickerKind)
{
    const auto slot = PickerSlot(pickerKind);
    if (!slot) return;
    QPointer<QWidget>& picker = pickers_[*slot];
    // A living picker is shown again with the state it has; the factory is asked only for an empty
    // slot. Kinds 0 and 1 share a slot, so a picker opened as one also serves the other. Without a
    // factory, or when it gives null, nothing opens.
    if (!picker && pickerFactory_) picker = pickerFactory_(pickerKind, this);
    if (!picker) return;
    picker->show();
    picker->raise();
}

// Gives a picker what it needs to find its place, all in screen coordinates: the rectangle of the
// operation bar, the centre of the drawing and the usable area of the screen.
PickerSurroundings CMainFrame::PickerSurroundingsNow()
{
    // A bar just shown or hidden stands in its place once the layout has run.
    layout()->activate();
    QRect bar(operationBar_->mapToGlobal(QPoint(0, 0)), operationBar_->size());
    if (!operationBar_->isVisible()) {
        // Where it appears: across the window at the top of the view.
        const int height = std::max(operationBar_->sizeHint().height(), operationBar_->height());
        // A window at x 100 and 1200 wide, with the top of the view at y 150 and a bar 40 high,
        // gives a rectangle at (100, 150) of 1200 by 40.
        bar = QRect(QPoint(mapToGlobal(QPoint(0, 0)).x(), view_->mapToGlobal(QPoint(0, 0)).y()),
                    QSize(width(), height));
    }
    // The viewport leaves out the view's scroll bars and frame, so the centre is that of the
    // drawing surface.
    const QWidget& drawing = *view_->viewport();
    return {bar, drawing.mapToGlobal(drawing.rect().center()), screen()->availableGeometry()};
}

void CMainFrame::ShowContextMenu(const MenuPopup& menu, QPoint screenPoint)
{
    // The menu lives only for this call, as exec returns once it has closed. The actions are
    // children of the window and outlive it.
    QMenu popup(QString::fromUtf8(menu.caption), this);
    for (const int id : menu.items) {
        if (id == 0) {
            popup.addSeparator();
        } else {
            popup.addAction(CommandAction(id));
        }
    }
    // Unlike the menus of the menu bar, this one has no aboutToShow connection, so the states are
    // refreshed by hand just before it opens.
    commands_->UpdateAll();
    popup.exec(screenPoint);
}

void CMainFrame::FillRecentFiles()
{
    // Deleting an action also takes it out of the menu, so each opening starts from a menu without
    // old paths.
    for (QAction* action : recentFileActions_) delete action;
    recentFileActions_.clear();
    // The place holder shows, disabled, only while the list is empty.
    const auto& entries = recentFiles_.Entries();
    recentFilesPlace_->setVisible(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Qt takes a single "&" in a caption for the mark of the access key, so "a&b" is written
        // "a&&b" to show as it is.
        const QString path = QString::fromStdString(entries[i]).replace('&', "&&");
        // The number carries the access key, "&1" for the first entry. The path is filled in last,
        // so that a "%1" inside it is not taken for a place to fill.
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(path), fileMenu_);
        // The action keeps its own copy of the path, without the doubled "&", so it does not
        // depend on the list, which may change while the file is opened.
        connect(action, &QAction::triggered, this, [this, entry = entries[i]] {
            if (openFile_) openFile_(entry);
        });
        // Inserting each entry before the same place keeps them in the order of the list.
        fileMenu_->insertAction(recentFilesPlace_, action);
        recentFileActions_.push_back(action);
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only after the drag was accepted on entering.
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
            // The path travels by value, as the data of the drop is gone by now. The frame is the
            // context of the queued call, so Qt discards the call if the frame is destroyed first.
            if (openFile_) openFile_(file);
        },
        Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A refusal leaves the window open, because an ignored close event ends the attempt. While
    // mayClose_ is not set, nothing holds the window back.
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
