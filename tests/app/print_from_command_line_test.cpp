// "/p" and "/pt" as a script runs them: the built program on the offscreen
// platform, where no one can click a message box away. A print that cannot
// finish ends by itself with its reason on standard error and a failure
// status; one that finishes ends with 0 and says nothing.
#include "app_fixture.h"

#include "dialogs/settings/plan_info_dlg.h"
#include "document/quendol2_doc.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

#include <QProcess>

#include <filesystem>

namespace {

class PrintFromCommandLineTest : public AppFixture {
protected:
    // A drawing of one line, saved by the running program as the user saves it.
    std::filesystem::path SavedDrawing()
    {
        EXPECT_TRUE(Start());
        const std::filesystem::path path = Home() / "plan.qnd";
        const float line[] = {160160, 68250, 170160, 68250};
        const std::int16_t codes[] = {10, 20, 11, 21};
        app_->GetDocument()->m_entities.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, codes, 0, line);
        services_.QueueFileToSave(path.string());
        AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });
        app_->GetMainFrame()->CommandAction(kCmdFileSaveAs)->trigger();
        app_.reset();
        return path;
    }

    struct Run {
        bool finished = false;
        int status = -1;
        QString standardError;
    };
    // The program with these arguments, its folders in the test's home folder.
    Run RunProgram(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = QString::fromStdString(Home().string());
        environment.insert("HOME", home);
        environment.insert("XDG_DATA_HOME", home + "/.local/share");
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // A print server that is not there: the program sees no printer,
        // whatever the machine has, and never prints on a real one.
        environment.insert("CUPS_SERVER", home + "/no-print-server");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QUENDOL2_PROGRAM, arguments);
        Run run;
        // A program that waits for a click is stopped, not waited for.
        run.finished = program.waitForFinished(60000);
        if (!run.finished) program.kill();
        program.waitForFinished();
        run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.standardError = QString::fromUtf8(program.readAllStandardError());
        return run;
    }
};

TEST_F(PrintFromCommandLineTest, EndsByItselfWithItsReasonAndStatus)
{
    namespace fs = std::filesystem;
    const QString drawing = QString::fromStdString(SavedDrawing().string());
    const auto at = [this](const char* name) { return QString::fromStdString((Home() / name).string()); };
    fs::create_directory(Home() / "folder.pdf");
    fs::create_directory(Home() / "locked");
    const fs::path kept = Home() / "kept.pdf";
    const std::vector<std::uint8_t> keptBytes = {'k', 'e', 'p', 't'};
    WriteBytes(kept, keptBytes);
    fs::permissions(kept, fs::perms(0444));
    const ReadOnlyFolder locked(Home() / "locked");
    const QString kFailed = "図面を印刷できませんでした。\n";
    const QString kNoPrinter = "\n使えるプリンターがありません。";
    struct Row {
        const char* name;
        QStringList arguments;
        QString message;  // empty: printed
    };
    std::vector<Row> rows = {
        {"printed", {"/pt", drawing, at("plan.pdf")}, ""},
        {"no such folder",
         {"/pt", drawing, at("nowhere/plan.pdf")},
         kFailed + at("nowhere/plan.pdf") + ": 保存先のフォルダーが見つかりません。"},
        {"a file where its folder goes",
         {"/pt", drawing, drawing + "/plan.pdf"},
         kFailed + drawing + "/plan.pdf: 保存先のフォルダーが見つかりません。"},
        {"read-only file",
         {"/pt", drawing, at("kept.pdf")},
         kFailed + at("kept.pdf") + ": 書き込む権限がありません。"},
        {"a folder of that name",
         {"/pt", drawing, at("folder.pdf")},
         kFailed + at("folder.pdf") + ": 同じ名前のフォルダーがあります。"},
        {"unknown printer",
         {"/pt", drawing, "Nowhere"},
         kFailed + "プリンター \"Nowhere\" が見つかりません。" + kNoPrinter},
        {"no default printer",
         {"/p", drawing},
         kFailed + "既定のプリンターが設定されていません。" + kNoPrinter},
        {"no such drawing",
         {"/pt", at("missing.qnd"), at("plan.pdf")},
         "図面ファイル \"" + at("missing.qnd") + "\" を読み込めません。"},
    };
    // Root writes into any folder that the file system cannot lock.
    if (locked.Holds())
        rows.push_back({"read-only folder",
                        {"/pt", drawing, at("locked/plan.pdf")},
                        kFailed + at("locked/plan.pdf") + ": 書き込む権限がありません。"});
    for (const Row& row : rows) {
        const Run run = RunProgram(row.arguments);
        ASSERT_TRUE(run.finished) << row.name;
        EXPECT_EQ(run.status, row.message.isEmpty() ? 0 : kStartFailedExitCode)
            << row.name << "\n"
            << run.standardError.toStdString();
        if (row.message.isEmpty())
            EXPECT_FALSE(run.standardError.contains("図面")) << row.name;
        else
            EXPECT_TRUE(run.standardError.contains(row.message + "\n")) << row.name << "\n"
                                                                        << run.standardError.toStdString();
    }
    EXPECT_EQ(ReadBytes(Home() / "plan.pdf").at(0), '%');
    EXPECT_EQ(ReadBytes(kept), keptBytes);
    EXPECT_TRUE(fs::is_empty(Home() / "locked"));
}

}  // namespace
