// The application object: it gives the process-wide settings their start
// values, starts the program (folders, profile, document, main window, the
// command line) and keeps the splash window's first key or click from
// reaching the window below it, and the splash window from covering a modal
// window.
#pragma once

#include "formats/exchange_writers.h"
#include "formats/native/native_drawing_file.h"
#include "formats/read_element.h"
#include "platform/app_paths.h"
#include "platform/profile.h"
#include "platform/recent_file_list.h"
#include "platform/user_services.h"

#include <QObject>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CMainFrame;
class CQuendol2Doc;
class MailClient;

// The exit code of a start that fails.
inline constexpr int kStartFailedExitCode = 1;

struct ExchangeFormat;

class CQuendol2App : public QObject {
    Q_OBJECT
public:
    using FolderResolver = std::function<std::optional<AppFolders>()>;

    // Applies the start values of every setting. A QApplication must exist.
    explicit CQuendol2App(
        UserServices& userServices, FolderResolver resolveFolders = [] { return ResolveAppFolders(); });
    ~CQuendol2App() override;

    // Starts the program; arguments are the program's arguments without its
    // name. True keeps the program running; false ends it with
    // StartExitCode(), with no main window left: kStartFailedExitCode, or 0
    // after the drawing named with a print switch was printed.
    bool InitInstance(const QStringList& arguments);
    int StartExitCode() const { return startExitCode_; }

    void OnAppAbout();

    CMainFrame* GetMainFrame() const { return mainFrame_.get(); }
    CQuendol2Doc* GetDocument() const { return document_.get(); }
    const RecentFileList& GetRecentFiles() const { return recentFiles_; }
    // The most elements an import takes (kMostReadElements); tests make it
    // small so that their files stay small.
    void SetMostImportedElements(std::size_t most) { mostImportedElements_ = most; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PreTranslateMessage(QObject* watched, QEvent* event);
    void BindCommands();
    // The imports and exports of the File menu (exchange_commands.cpp).
    void BindExchangeCommands();
    // Asks whether a modified drawing is to be saved first; false when the
    // user cancels or the save fails, so that nothing is lost.
    bool SaveModified();
    void OnFileNew();
    // The new-document step of File New and the imports: false when the
    // user kept the modified drawing (or the new one could not be made).
    bool NewDocument();
    // 32810, 32812: a DXF or TRL file read into a new drawing.
    void OnImportDxf();
    void OnImportTrl();
    // 32814: a JWC file read into a new drawing.
    void OnImportJwc();
    // 32815: a JWW file read into a new drawing.
    void OnImportJww();
    // The steps of an import after the file was read: a file not read is
    // reported (the message) and the drawing stays, as it does when the list
    // would take none of the elements read (ListTakesAny: append is then made
    // on a scratch list, to say what the file held); else the new-document
    // step, the elements read appended (append gives what was left out), the
    // snap points and the drawing shown, not modified, and then the message
    // of a file read in part and what was left out.
    void ImportElements(bool read, const std::string& message, bool anyTaken,
                        const std::function<ExchangeLosses(EntityList&)>& append);
    // 32811, 32813: the drawing written as a DXF or TRL file (CAD-drawing mode).
    void OnExportDxf();
    void OnExportTrl();
    // 32816: the drawing written as a JWW file at its scale (CAD-drawing mode).
    void OnExportJww();
    void ExportDrawing(const ExchangeFormat& format, const ExchangeWriteSettings& settings);
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Reads the file into the document; false, after a message, when it cannot.
    bool OpenDocumentFile(const std::string& path, DrawingSource source = DrawingSource::ChosenFile);
    // Saves the document to the file; a failure is reported by the document.
    void SaveDocumentFile(const std::string& path);
    // A file that was opened or saved goes to the top of the recent-file list.
    void AddRecentFile(const std::string& path);
    // The current tool's operation ends before the drawing is replaced.
    void EndToolOperation();
    // The view's first update of the drawing that was made or read.
    void InitialUpdateView();

    UserServices& userServices_;
    FolderResolver resolveFolders_;
    std::unique_ptr<Profile> profile_;
    RecentFileList recentFiles_;
    std::unique_ptr<CQuendol2Doc> document_;
    // After the document, so that it goes first: a mail start still running
    // reports its failure to the document.
    std::unique_ptr<MailClient> mailClient_;
    std::unique_ptr<CMainFrame> mainFrame_;
    int startExitCode_ = kStartFailedExitCode;
    std::size_t mostImportedElements_ = kMostReadElements;
};

// The program: makes the QApplication and the application object, starts it
// and runs the event loop. Returns the process's exit code.
int RunQuendol2(int argc, char** argv);
