/*
 * Starts the whole program inside the test process, on the fixture's home folder, and checks what
 * the user would then meet: windows, titles, messages, files and command states. Message boxes and
 * file choosers go to services_, so a test queues its answers before it triggers a command,
 * because the command asks for them inside trigger(), and reads the recorded messages and requests
 * afterwards. Dialogs of the program itself are answered by a function armed beforehand in the
 * same way. services_ outlives app_, so its records pile up over several starts in one test until
 * it is replaced. A test that starts the program a second time destroys the first one with
 * app_.reset() before it does so.
 */
#include "app_fixture.h"
#include "placed_commands.h"

#include "app/msg_operate_dlg.h"
#include "dialogs/settings/plan_info_dlg.h"
#include "document/area_table_switch.h"
#include "document/quendol2_doc.h"
#include "formats/native/native_drawing_file.h"
#include "model/global_settings.h"
#include "platform/file_descriptor.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"
#include "view/window/quendol_view.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

// Lets the tests of a failed start prove that nothing stays on the screen, whichever window it
// might be.
bool AnyTopLevelWidgetVisible()
{
    // Qt lists hidden top-level widgets here too, so the mere presence of one proves nothing and
    // visibility has to be asked.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) return true;
    return false;
}

using StartUpTest = AppFixture;

TEST_F(StartUpTest, NewDrawingInAMaximisedMainWindow)
{
    ASSERT_TRUE(Start());

    CMainFrame* frame = app_->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // The window state is a set of flags, so the one bit is tested; a comparison for equality
    // would fail as soon as the window is also active.
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->windowTitle(), QString("無　題 - Quendol2"));
    EXPECT_EQ(frame->centralWidget(), frame->GetView());
    EXPECT_TRUE(frame->acceptDrops());
    // The module record checked below is already in the drawing, and adding it must not count as a
    // change by the user, or closing an untouched drawing would ask to save it.
    EXPECT_FALSE(app_->GetDocument()->IsModified());
    EXPECT_TRUE(services_.Messages().empty());
    // The view's first update gave the new drawing its module record.
    ASSERT_NE(app_->GetDocument()->m_entities.first(), nullptr);
    EXPECT_EQ(app_->GetDocument()->m_entities.first()->kind, EK_MODULE);

    EXPECT_EQ(g_dataFolder, Home() / ".local/share/PELLAR KOVA/Quendol2");
    EXPECT_EQ(g_partsFolder, Home() / "部品データ");
    // The document writes its settings and room presets on the first start.
    EXPECT_TRUE(std::filesystem::exists(g_dataFolder / "quendol.pr2"));
    EXPECT_TRUE(std::filesystem::exists(g_dataFolder / "roominfo"));
}

// Only the application object is made here; InitInstance does not have to run for the start values
// to be in force.
TEST_F(StartUpTest, TheApplicationObjectAppliesTheStartValues)
{
    g_moduleSize = 910.0f;
    // These globals live as long as the test process, so both are spoiled first. Right values left
    // behind by an earlier test could otherwise let this one pass.
    g_pointX = 1.0f;
    g_pillarNames[0].clear();
    MakeApp();
    EXPECT_EQ(g_pointX, 910.0f);
    EXPECT_FALSE(g_pillarNames[0].empty());
}

TEST_F(StartUpTest, MenuCommandsCarryTheirIds)
{
    ASSERT_TRUE(Start());
    const CMainFrame& frame = *app_->GetMainFrame();
    struct Row {
        int id;
        const char* caption;
        bool enabled;
    };
    const Row rows[] = {
        {kCmdFileNew, "新規作成(&N)", true},
        {kCmdFileOpen, "開く(&O)...", true},
        {kCmdFileSave, "上書き保存(&S)", true},
        {kCmdFileSaveAs, "名前を付けて保存(&A)...", true},
        // Offered where a mail program can be started.
        {kCmdFileSendMail, "図面送信...", !QStandardPaths::findExecutable("xdg-email").isEmpty()},
        {kCmdFilePrintSetup, "プリンタの設定(&R)...", true},
        {kCmdToolSelect, "選択", true},
        {kCmdToolGeneral, "汎用機能", true},
        {kCmdAppExit, "アプリケーションの終了(&X)", true},
        {kCmdAppAbout, "バージョン情報 Quendol2(&A)...", true},
    };
    // Captions are compared whole, with the ampersand that marks the access key and the dots, so a
    // changed key in a menu fails here as well as a changed word.
    for (const Row& row : rows) {
        QAction* action = frame.CommandAction(row.id);
        ASSERT_NE(action, nullptr) << row.id;
        EXPECT_EQ(action->text(), QString(row.caption)) << row.id;
        EXPECT_EQ(action->isEnabled(), row.enabled) << row.id;
    }
}

// A command placed in a menu, on a toolbar or on a key that nothing binds
// would stay greyed out for good: the started program binds every one.
TEST_F(StartUpTest, EveryCommandOfTheMenusToolBarsAndKeysIsBound)
{
    ASSERT_TRUE(Start());
    const CMainFrame& frame = *app_->GetMainFrame();
    std::set<int> placed = PlacedCommandIds();
    placed.erase(kCmdFileRecent1);  // stands for the recent files, each opened by the frame
    // Asks for the binding and not for isEnabled(), because a bound command may be greyed out for
    // the moment, as the parts registration is when its dialog is missing.
    for (int id : placed) EXPECT_TRUE(frame.IsBound(id)) << id;
}

TEST_F(StartUpTest, FoldersThatCannotBeDeterminedEndTheStartWithNoWindow)
{
    // Built without the fixture's MakeApp() so that the function that finds the folders can be
    // replaced by one that finds none.
    app_ = std::make_unique<CQuendol2App>(services_, [] { return std::optional<AppFolders>(); });

    EXPECT_FALSE(app_->InitInstance({}));
    // Fixes the status that a calling script sees: another value for the constant stops the
    // compilation, where the tests that compare with the constant by name would still pass.
    static_assert(kStartFailedExitCode == 1);
    ASSERT_EQ(services_.Messages().size(), 1u);
    EXPECT_NE(services_.Messages()[0].text.find("データフォルダ"), std::string::npos);
    // The start gives up before it makes a document or a frame, so both getters return null and
    // must be checked by callers after a failed InitInstance.
    EXPECT_EQ(app_->GetMainFrame(), nullptr);
    EXPECT_EQ(app_->GetDocument(), nullptr);
    EXPECT_EQ(g_splashWnd, nullptr);
    EXPECT_FALSE(AnyTopLevelWidgetVisible());
}

TEST_F(StartUpTest, AFileThatCannotBeOpenedEndsTheStartWithNoWindow)
{
    // Only the name is made up here and no file is written, so the start fails on opening the
    // drawing, with the folders already found.
    const std::string path = (Home() / "plan.qnd").string();

    EXPECT_FALSE(Start({QString::fromStdString(path)}));
    ASSERT_EQ(services_.Messages().size(), 1u);
    EXPECT_NE(services_.Messages()[0].text.find(path), std::string::npos);
    EXPECT_EQ(app_->GetMainFrame(), nullptr);
    EXPECT_EQ(g_splashWnd, nullptr);
    // A widget released with deleteLater() exists until its DeferredDelete event is delivered, and
    // no event loop runs here to do that. Delivering those events by hand keeps such a leftover
    // out of the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(AnyTopLevelWidgetVisible());
}

TEST_F(StartUpTest, FileOpenAsksForADrawingAndKeepsTheDrawingWhenItCannotBeRead)
{
    ASSERT_TRUE(Start());
    services_.QueueFileToOpen("/nowhere/plan.qnd");

    app_->GetMainFrame()->CommandAction(kCmdFileOpen)->trigger();

    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].filters[0].patterns, std::vector<std::string>{"*.qnd"});
    ASSERT_EQ(services_.Messages().size(), 1u);
    EXPECT_NE(services_.Messages()[0].text.find("/nowhere/plan.qnd"), std::string::npos);
    EXPECT_EQ(app_->GetMainFrame()->windowTitle(), QString("無　題 - Quendol2"));
    // A path joins the recent files only if its drawing could be read, so the failed one must not
    // show up there.
    EXPECT_TRUE(app_->GetRecentFiles().Entries().empty());
}

// A drawing chosen in the program must be a regular file: a pipe whose
// writer stays open is refused at once (a regression waits for ever, and the
// test fails by its time-out). Named on the command line, the same pipe is
// read, as far as the drawing it holds reaches.
TEST_F(StartUpTest, FileOpenRefusesAPipeThatTheCommandLineReads)
{
    ASSERT_TRUE(Start());
    const std::filesystem::path pipe = Home() / "pipe.qnd";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // Opening a pipe for reading and writing does not wait for a partner on Linux. It also keeps a
    // write end open, so a reader that waits for the end of the file never gets it. O_NONBLOCK
    // makes a write to a full pipe fail and not hang the test.
    const FileDescriptor writer(::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(writer) << std::strerror(errno);
    // The bytes come from the records of the running program, so the pipe holds a complete drawing
    // that has its module record.
    const std::vector<std::uint8_t> drawing =
        WriteNativeDrawing({}, app_->GetDocument()->m_entities.first()).value();
    // Nobody reads yet, so the whole drawing has to fit into the pipe's buffer; a short write
    // would leave a torn drawing for the second half of the test.
    ASSERT_EQ(::write(writer.get(), drawing.data(), drawing.size()), ssize_t(drawing.size()));
    services_.QueueFileToOpen(pipe.string());

    app_->GetMainFrame()->CommandAction(kCmdFileOpen)->trigger();

    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"図面ファイル \"" + pipe.string() +
                                       "\" を読み込めません。\n通常のファイルではありません。"});
    EXPECT_EQ(app_->GetMainFrame()->windowTitle(), QString("無　題 - Quendol2"));

    app_.reset();
    // This works only because the refused File Open took no byte out of the pipe. As the writer is
    // still open, the reader has to stop where the drawing ends and cannot wait for the end of the
    // file.
    ASSERT_TRUE(Start({QString::fromStdString(pipe.string())}));
    EXPECT_EQ(app_->GetMainFrame()->windowTitle(), QString("pipe.qnd - Quendol2"));
    // The one message is the refusal from the first start, still recorded in services_; the second
    // start added none.
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
}

TEST_F(StartUpTest, SaveAsWritesTheDrawingThatTheCommandLineOpensAgain)
{
    ASSERT_TRUE(Start());
    const std::string path = (Home() / "plan.qnd").string();
    CQuendol2Doc& doc = *app_->GetDocument();
    const float wall[] = {0, 0, 3640, 0};
    doc.AddEntity({EK_WALL, 0, 0, 0, 1, 2, 4}, 0xFF, 2400.0f, wall, 150.0f);
    services_.QueueFileToSave(path);
    // The first save asks for the drawing's information; Cancel still saves.
    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });

    app_->GetMainFrame()->CommandAction(kCmdFileSaveAs)->trigger();

    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].defaultExtension, "qnd");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(app_->GetMainFrame()->windowTitle(), QString("plan.qnd - Quendol2"));
    EXPECT_EQ(app_->GetRecentFiles().Entries(), std::vector<std::string>{path});

    app_.reset();
    // A fresh program has nothing of the wall in memory, so what is checked below can only come
    // from the file.
    ASSERT_TRUE(Start({QString::fromStdString(path)}));
    EXPECT_EQ(app_->GetMainFrame()->windowTitle(), QString("plan.qnd - Quendol2"));
    // The module record comes first in a new drawing and the wall was added after it, so the wall
    // is read back as the last record.
    const EntityRecord* read = app_->GetDocument()->m_entities.last();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->kind, EK_WALL);
    // Compared with no tolerance: saving and opening must give back the same floats, or a drawing
    // would drift a little with each round.
    EXPECT_EQ(read->values, std::vector<float>(std::begin(wall), std::end(wall)));
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(StartUpTest, AModifiedDrawingIsOfferedForSavingBeforeItIsReplaced)
{
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool saved;
        bool replaced;
    };
    // With Yes, yes.qnd is written and the wall is gone from the new drawing. With No the wall is
    // gone too, but no.qnd does not exist. With Cancel there is no file, and the wall is still
    // there with the drawing still modified.
    const Case cases[] = {
        {"cancel", MessageAnswer::Cancel, false, false},
        {"no", MessageAnswer::No, false, true},
        {"yes", MessageAnswer::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start());
        CQuendol2Doc& doc = *app_->GetDocument();
        const float wall[] = {0, 0, 3640, 0};
        doc.AddEntity({EK_WALL, 0, 0, 0, 1, 2, 4}, 0xFF, 2400.0f, wall, 150.0f);
        const std::string path = (Home() / (std::string(c.name) + ".qnd")).string();
        services_.QueueAnswer(c.answer);
        // Queued in all three cases, though only Yes should use it: a save made by mistake after
        // Cancel or No then has a path to write to and is caught by the check for the file.
        services_.QueueFileToSave(path);
        if (c.saved) AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });

        app_->GetMainFrame()->CommandAction(kCmdFileNew)->trigger();

        ASSERT_FALSE(services_.Messages().empty());
        EXPECT_EQ(services_.Messages()[0].text, "無　題 への変更を保存しますか?");
        EXPECT_EQ(std::filesystem::exists(path), c.saved);
        // doc was taken before the command, so this relies on New refilling the same document
        // object and not putting another in its place.
        const EntityRecord* last = doc.m_entities.last();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->kind == EK_WALL, !c.replaced);
        EXPECT_EQ(doc.IsModified(), !c.replaced);
        // The program was given services_ and must be gone before that object is replaced. The
        // fresh one drops the path left unused by Cancel and No, and makes Messages()[0] the
        // question of the next case.
        app_.reset();
        services_ = ScriptedUserServices();
    }
}

// The message window, the area-table button and the dialog commands show
// what is in force: the select tool's prompt once a command of the view's
// own ends, the button checked exactly while the drawing holds a table (also
// after new and open), and commands whose dialog is missing disabled.
TEST_F(StartUpTest, ThePromptAndTheButtonsShowWhatIsInForce)
{
    ASSERT_TRUE(Start());
    if (g_splashWnd) g_splashWnd->Dismiss();
    CMainFrame& frame = *app_->GetMainFrame();
    CQuendolView& view = *frame.GetView();
    const QString selectPrompt("図形を選んで移動・変形を行います。(Ｗクリックで属性変更)");
    // Sends a press and a release straight to the viewport, in its own coordinates. The buttons
    // held are those after the event, so the release carries none.
    const auto click = [&view](QPoint at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(view.viewport(), &event);
        }
    };
    EXPECT_EQ(frame.MessageWindow()->Text(), selectPrompt);

    frame.CommandAction(kCmdSaveImage)->trigger();
    EXPECT_EQ(frame.MessageWindow()->Text(), QString("画像保存する開始位置をクリックしてください。"));
    frame.CommandAction(kCmdViewRangeZoom)->trigger();  // gives the band up
    EXPECT_EQ(frame.MessageWindow()->Text(), selectPrompt);

    QAction* areaTable = frame.CommandAction(kCmdAreaTable);
    areaTable->trigger();
    EXPECT_EQ(frame.MessageWindow()->Text(), QString("各階の床面積の表を配置します。"));
    // The button is checked as soon as the command waits for its click, while the drawing has no
    // table yet.
    EXPECT_TRUE(areaTable->isChecked());
    click({200, 200});
    EXPECT_EQ(frame.MessageWindow()->Text(), selectPrompt);
    ASSERT_NE(FindAreaTable(app_->GetDocument()->m_entities), nullptr);
    const std::string path = (Home() / "table.qnd").string();
    services_.QueueFileToSave(path);
    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });
    // Saving with the table in place serves two ends: the file is opened again below, and the
    // drawing counts as unmodified, so New asks nothing and no message is recorded.
    frame.CommandAction(kCmdFileSaveAs)->trigger();

    frame.CommandAction(kCmdFileNew)->trigger();
    EXPECT_FALSE(areaTable->isChecked());
    services_.QueueFileToOpen(path);
    frame.CommandAction(kCmdFileOpen)->trigger();
    ASSERT_NE(FindAreaTable(app_->GetDocument()->m_entities), nullptr);
    frame.UpdateCommandUi();
    EXPECT_TRUE(areaTable->isChecked());
    // The button, pressed, takes the table away; pressed again it waits for
    // the click that places a new one.
    areaTable->trigger();
    EXPECT_EQ(FindAreaTable(app_->GetDocument()->m_entities), nullptr);
    EXPECT_FALSE(areaTable->isChecked());
    EXPECT_TRUE(services_.Messages().empty());

    // Commands whose dialog the program does not have are disabled, until
    // one is installed.
    EXPECT_TRUE(frame.CommandAction(kCmdRegisterParts)->isEnabled());
    // An empty function stands for a missing dialog. The enabled state follows it only once
    // UpdateCommandUi() has run, hence the call after each change.
    view.Dialogs().partsRegistration = nullptr;
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.CommandAction(kCmdRegisterParts)->isEnabled());
    // A disabled command is refused here as well, so sending the command directly cannot get round
    // the greyed-out menu item.
    EXPECT_FALSE(frame.SendCommand(kCmdRegisterParts));
    // Only the presence of a function counts for the enabled state; the command is not run again,
    // so the empty choice is never used.
    view.Dialogs().partsRegistration = [](const std::filesystem::path&) {
        return std::optional<PartsRegistrationChoice>();
    };
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.CommandAction(kCmdRegisterParts)->isEnabled());
    EXPECT_TRUE(frame.CommandAction(kCmdNumericInput)->isEnabled());
}

TEST_F(StartUpTest, ClosingTheWindowCanBeCancelledWhileTheDrawingIsModified)
{
    ASSERT_TRUE(Start());
    // The flag alone brings up the question; no record has to be added.
    app_->GetDocument()->SetModifiedFlag();
    services_.QueueAnswer(MessageAnswer::Cancel);
    // QWidget::close() returns false when the window refuses its close event, which is how Cancel
    // shows.
    EXPECT_FALSE(app_->GetMainFrame()->close());
    EXPECT_TRUE(app_->GetMainFrame()->isVisible());

    // The cancelled close left the drawing modified, so the second attempt asks again and needs an
    // answer of its own.
    services_.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(app_->GetMainFrame()->close());
}

TEST_F(StartUpTest, ADroppedFileIsOpenedLikeFileOpen)
{
    ASSERT_TRUE(Start());
    CMainFrame& frame = *app_->GetMainFrame();
    QMimeData data;
    // The file does not exist, so the message that names it is the proof that the drop led to an
    // attempt to open it.
    data.setUrls({QUrl::fromLocalFile("/nowhere/dropped.qnd")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);

    QCoreApplication::sendEvent(&frame, &enter);
    // In a real drag Qt delivers a drop only to a widget that accepted the enter event, so a
    // refusal here would make the rest meaningless.
    ASSERT_TRUE(enter.isAccepted());
    QCoreApplication::sendEvent(&frame, &drop);
    // Runs whatever the drop has queued before the messages are counted, so the check does not
    // depend on the file being opened inside the drop handler itself.
    QCoreApplication::processEvents();

    ASSERT_EQ(services_.Messages().size(), 1u);
    EXPECT_NE(services_.Messages()[0].text.find("/nowhere/dropped.qnd"), std::string::npos);
}

TEST_F(StartUpTest, AboutRunsTheAboutBoxModally)
{
    ASSERT_TRUE(Start());
    QString shownTitle;
    // Has to be set before the command, because trigger() does not return while the box is open.
    // The timer fires in the box's own event loop, notes the title and closes it. If no modal box
    // is up, shownTitle stays empty and the test fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shownTitle = box->windowTitle();
            box->close();
        }
    });
    app_->GetMainFrame()->CommandAction(kCmdAppAbout)->trigger();
    EXPECT_EQ(shownTitle, QString("Quendol2 のバージョン情報"));
}

TEST_F(StartUpTest, APrintSwitchPrintsTheNamedDrawingAndEndsWithoutAWindow)
{
    ASSERT_TRUE(Start());
    const std::string path = (Home() / "plan.qnd").string();
    const float line[] = {160160, 68250, 170160, 68250};
    const std::int16_t codes[] = {10, 20, 11, 21};
    app_->GetDocument()->m_entities.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, codes, 0, line);
    services_.QueueFileToSave(path);
    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });
    app_->GetMainFrame()->CommandAction(kCmdFileSaveAs)->trigger();
    app_.reset();

    const std::filesystem::path pdf = Home() / "plan.pdf";
    // InitInstance is false after a good print as well: it only says that there is no window to
    // run. StartExitCode() tells the two apart, with 0 here and kStartFailedExitCode for the
    // failed print below.
    EXPECT_FALSE(Start({"/pt", QString::fromStdString(path), QString::fromStdString(pdf.string())}));
    EXPECT_EQ(app_->StartExitCode(), 0);
    EXPECT_EQ(app_->GetMainFrame(), nullptr);
    EXPECT_TRUE(services_.Messages().empty());
    std::ifstream file(pdf, std::ios::binary);
    // Five zero bytes to begin with, so a file that is missing or too short cannot match the
    // signature that opens a PDF.
    std::string head(5, '\0');
    file.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");

    // A print that cannot be made is reported with its reason, and the start
    // fails.
    app_.reset();
    // The switch is given with a dash this time, and both spellings must lead to printing.
    EXPECT_FALSE(Start({"-pt", QString::fromStdString(path), "/nowhere/plan.pdf"}));
    EXPECT_EQ(app_->StartExitCode(), kStartFailedExitCode);
    // The saving and the good print recorded nothing, so the single message belongs to this failed
    // print.
    ASSERT_EQ(services_.Messages().size(), 1u);
    EXPECT_EQ(services_.Messages()[0].text,
              "図面を印刷できませんでした。\n/nowhere/plan.pdf: 保存先のフォルダーが見つかりません。");
}

}  // namespace
