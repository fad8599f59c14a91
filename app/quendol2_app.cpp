#include "app/quendol2_app.h"

#include "app/about_dlg.h"
#include "app/app_icon.h"
#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/qt_translations.h"
#include "app/splash_wnd.h"
#include "document/drawing_mail.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/freed_memory.h"
#include "platform/qt/ini_profile.h"
#include "platform/qt/qt_text_face_advances.h"
#include "platform/qt/qt_user_services.h"
#include "resources/command_ids.h"
#include "tools/tool_list.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include <filesystem>

namespace {

const std::vector<FileFilter> kDrawingFilters = {{"Quendol2 Files (*.qnd)", {"*.qnd"}},
                                                 {"すべてのファイル (*.*)", {"*"}}};

constexpr const char* kNoDataFolderMessage =
    "データフォルダを決められないため、Quendol2 を起動できません。\n"
    "環境変数 HOME（または XDG_DATA_HOME）が絶対パスを指しているか、"
    "ホームフォルダのパスが長すぎないかを確認してください。";

// Whether event is the show event of a modal window, sent before the window
// appears on the screen.
bool ShowsModalWindow(const QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    return widget->isWindow() && widget->isModal();
}

// Whether the platform shows windows to someone who can click them: the
// offscreen and minimal platforms draw into memory only.
bool ScreenShown()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Where the messages of this run go: a run without a screen must not wait
// for a click on a box nobody sees, and a print from the command line tells
// its failure where the script that started it can read it.
MessageOutput MessageOutputOfRun(const QStringList& arguments)
{
    if (!ScreenShown()) return MessageOutput::StandardError;
    return PrintsAndEnds(ParseCommandLine(arguments).command) ? MessageOutput::BoxAndStandardError
                                                              : MessageOutput::Box;
}

// Binds every command of the view to the frame's menus, toolbars and keys.
void BindViewCommands(CMainFrame& frame, CQuendolView& view)
{
    for (const CommandBinding& binding : view.CommandBindings()) frame.BindCommand(binding);
}

}  // namespace

CQuendol2App::CQuendol2App(UserServices& userServices, FolderResolver resolveFolders)
    : userServices_(userServices),
      resolveFolders_(std::move(resolveFolders)),
      mailClient_(std::make_unique<XdgEmailClient>())
{
    ApplySettingStartValues();
}

CQuendol2App::~CQuendol2App() = default;

bool CQuendol2App::InitInstance(const QStringList& arguments)
{
    // The common controls, OLE and the control container that the program
    // once initialised here have no counterpart: Qt's widgets need no set-up.
    const CommandLineInfo commandLine = ParseCommandLine(arguments);
    g_showSplash = commandLine.showSplash ? 1 : 0;

    const std::optional<AppFolders> folders = resolveFolders_();
    if (!folders) {
        userServices_.ShowMessage(kNoDataFolderMessage);
        return false;
    }
    g_dataFolder = folders->dataFolder;
    g_partsFolder = folders->partsFolder;

    profile_ = std::make_unique<IniProfile>();
    recentFiles_.Load(*profile_);

    // One document, its main window and view. The document type is made known
    // to the desktop by the installed .desktop file and MIME type, not here.
    document_ = std::make_unique<CQuendol2Doc>(userServices_);
    mainFrame_ = std::make_unique<CMainFrame>(*document_, recentFiles_);
    BindCommands();
    qApp->installEventFilter(this);

    bool started = false;
    if (commandLine.fileName) {
        started = OpenDocumentFile(*commandLine.fileName, DrawingSource::CommandLine);
    } else if (document_->OnNewDocument()) {
        InitialUpdateView();
        started = true;
    }
    if (started && PrintsAndEnds(commandLine.command)) {
        // A drawing named with a print switch is printed, and the program
        // ends without showing its window.
        const bool printed = mainFrame_->GetView()->OnFilePrintDirect(commandLine.printerName);
        startExitCode_ = printed ? 0 : kStartFailedExitCode;
        started = false;
    }
    if (!started) {
        mainFrame_.reset();
        document_.reset();
        return false;
    }
    mainFrame_->UpdateTitle();
    // Without a window manager nothing maximises a window; it then covers the
    // screen's work area all the same.
    if (const QScreen* screen = mainFrame_->screen()) mainFrame_->setGeometry(screen->availableGeometry());
    mainFrame_->showMaximized();
    mainFrame_->repaint();
    // The splash window was made before the main window was shown.
    if (g_splashWnd) g_splashWnd->raise();
    return true;
}

void CQuendol2App::OnAppAbout()
{
    CAboutDlg dialog(mainFrame_.get());
    dialog.exec();
}

bool CQuendol2App::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateMessage(watched, event) || QObject::eventFilter(watched, event);
}

bool CQuendol2App::PreTranslateMessage(QObject* watched, QEvent* event)
{
    if (g_splashWnd == nullptr) return false;
    // A modal window (the message about a file named on the command line that
    // cannot be read, say) removes the splash window before it appears: left
    // there, the splash window would cover it and take its first click, so
    // that OK needed two.
    if (ShowsModalWindow(watched, event)) {
        g_splashWnd->Dismiss();
        return false;
    }
    // A press meant for an open modal window is that window's, whatever
    // brought the splash window over it; the press still removes the splash.
    const bool swallow = QApplication::activeModalWidget() == nullptr;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so that the key press that follows is delivered (and
            // swallowed below) instead of running a shortcut.
            if (!swallow) return false;
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            g_splashWnd->Dismiss();
            return swallow;
        default:
            return false;
    }
}

void CQuendol2App::BindCommands()
{
    mainFrame_->BindCommand(kCmdFileNew, [this] { OnFileNew(); });
    BindExchangeCommands();
    mainFrame_->BindCommand(kCmdFileOpen, [this] { OnFileOpen(); });
    mainFrame_->BindCommand(kCmdFileSave, [this] { OnFileSave(); });
    mainFrame_->BindCommand(kCmdFileSaveAs, [this] { OnFileSaveAs(); });
    // Offered where a mail program can be started.
    mainFrame_->BindCommand(
        kCmdFileSendMail, [this] { document_->OnFileSendMail([this] { OnFileSaveAs(); }, *mailClient_); },
        [this](CommandUi& ui) { ui.enabled = mailClient_->Available(); });
    mainFrame_->BindCommand(kCmdPlanInfo, [this] { document_->OnPlanInfo(); });
    mainFrame_->BindCommand(kCmdRoomAttributes, [this] {
        document_->OnRoomAttributes();
        mainFrame_->ShowSettingsInPickers();
        // Rooms are drawn in the palette as it now is.
        mainFrame_->GetView()->InvalidateView();
    });
    mainFrame_->BindCommand(kCmdPillarWallAttributes, [this] {
        document_->OnPillarWallAttributes();
        mainFrame_->ShowSettingsInPickers();
    });
    mainFrame_->BindCommand(kCmdPartsFolder, [this] { document_->OnPartsFolder(); });
    mainFrame_->BindCommand(kCmdPenSettings, [this] { document_->OnPenSettings(); });
    mainFrame_->BindCommand(kCmdEquipmentColours, [this] {
        document_->OnEquipmentColours();
        mainFrame_->ShowSettingsInPickers();
        // Equipment is filled in the colours as they now are.
        mainFrame_->GetView()->InvalidateView();
    });
    mainFrame_->BindCommand(kCmdAppAbout, [this] { OnAppAbout(); });
    mainFrame_->BindCommand(kCmdAppExit, [this] { mainFrame_->close(); });
    BindViewCommands(*mainFrame_, *mainFrame_->GetView());
    mainFrame_->SetOpenFileHandler([this](const std::string& path) {
        if (SaveModified()) OpenDocumentFile(path);
    });
    mainFrame_->SetCloseGuard([this] { return SaveModified(); });
}

bool CQuendol2App::SaveModified()
{
    if (!document_->IsModified()) return true;
    switch (userServices_.AskYesNoCancel(document_->GetTitle() + " への変更を保存しますか?")) {
        case MessageAnswer::Yes:
            OnFileSave();
            return !document_->IsModified();
        case MessageAnswer::No:
            return true;
        default:
            return false;
    }
}

void CQuendol2App::OnFileNew()
{
    NewDocument();
}

bool CQuendol2App::NewDocument()
{
    if (!SaveModified()) return false;
    EndToolOperation();
    if (!document_->OnNewDocument()) return false;
    InitialUpdateView();
    mainFrame_->UpdateTitle();
    return true;
}

void CQuendol2App::OnFileOpen()
{
    if (!SaveModified()) return;
    const FileDialogRequest request{"開く", "", kDrawingFilters, "qnd"};
    if (const auto path = userServices_.ChooseFileToOpen(request)) OpenDocumentFile(*path);
}

void CQuendol2App::OnFileSave()
{
    if (document_->GetPathName().empty()) {
        OnFileSaveAs();
    } else {
        SaveDocumentFile(document_->GetPathName().string());
    }
}

void CQuendol2App::OnFileSaveAs()
{
    // The dialog starts at the drawing's file, or at its title in the current folder.
    const std::filesystem::path& current = document_->GetPathName();
    const std::string initial = current.empty() ? document_->GetTitle() + ".qnd" : current.string();
    const FileDialogRequest request{"名前を付けて保存", initial, kDrawingFilters, "qnd"};
    if (const auto path = userServices_.ChooseFileToSave(request)) SaveDocumentFile(*path);
}

void CQuendol2App::SaveDocumentFile(const std::string& path)
{
    // A failed save has told the user and left the drawing modified.
    if (!document_->OnSaveDocument(path)) return;
    AddRecentFile(path);
    mainFrame_->UpdateTitle();
}

bool CQuendol2App::OpenDocumentFile(const std::string& path, DrawingSource source)
{
    EndToolOperation();
    if (!document_->OnOpenDocument(path, source)) {
        // A recent entry that cannot be opened leaves the list.
        const std::size_t entries = recentFiles_.Entries().size();
        recentFiles_.Remove(path);
        if (recentFiles_.Entries().size() != entries) recentFiles_.Save(*profile_);
        return false;
    }
    InitialUpdateView();
    AddRecentFile(path);
    mainFrame_->UpdateTitle();
    return true;
}

void CQuendol2App::EndToolOperation()
{
    // Points clicked on the drawing that goes would otherwise make an element
    // of the next one, and the feedback drawn for them would outlast it.
    if (CQuendolView* view = mainFrame_->GetView()) view->EndToolOperation();
}

void CQuendol2App::InitialUpdateView()
{
    if (CQuendolView* view = mainFrame_->GetView()) view->OnInitialUpdate();
}

void CQuendol2App::AddRecentFile(const std::string& path)
{
    recentFiles_.Add(path);
    recentFiles_.Save(*profile_);
}

int RunQuendol2(int argc, char** argv)
{
    ReturnLargeBlocksWhenFreed();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quendol2");
    QApplication::setApplicationVersion("2.0");
    QApplication::setOrganizationName("PELLAR KOVA");
    QApplication::setWindowIcon(AppIcon());
    InstallQtJapaneseTranslations(application);
    // Before any drawing is read: every text is measured by its face.
    InstallQtTextFaceAdvances();

    // The tool objects before the application object, which relies on them
    // from its start; they go after it.
    const DrawingTools tools;
    QtUserServices userServices;
    const QStringList arguments = QApplication::arguments().mid(1);
    userServices.SetMessageOutput(MessageOutputOfRun(arguments));
    CQuendol2App app(userServices);
    if (!app.InitInstance(arguments)) return app.StartExitCode();
    userServices.SetParent(app.GetMainFrame());
    return QApplication::exec();
}
