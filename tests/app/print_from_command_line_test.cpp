// "/pt" as a script runs it: the built program on the offscreen platform,
// where no one can click a message box away. A print that cannot finish ends
// by itself with its reason on standard error and a failure status; one that
// finishes ends with 0 and says nothing.
#include "app_fixture.h"

#include "dialogs/settings/plan_info_dlg.h"
#include "document/quendol2_doc.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"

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
    const QString drawing = QString::fromStdString(SavedDrawing().string());
    const QString missing = QString::fromStdString((Home() / "missing.qnd").string());
    const QString pdf = QString::fromStdString((Home() / "plan.pdf").string());
    struct Row {
        const char* name;
        QStringList arguments;
        int status;
        QString reason;
    };
    const Row rows[] = {
        {"printed", {"/pt", drawing, pdf}, 0, ""},
        {"no such folder",
         {"/pt", drawing, "/nowhere/plan.pdf"},
         kStartFailedExitCode,
         "図面を印刷できませんでした。"},
        {"no such drawing",
         {"/pt", missing, pdf},
         kStartFailedExitCode,
         "図面ファイル \"" + missing + "\" を読み込めません。"},
    };
    for (const Row& row : rows) {
        const Run run = RunProgram(row.arguments);
        ASSERT_TRUE(run.finished) << row.name;
        EXPECT_EQ(run.status, row.status) << row.name << "\n" << run.standardError.toStdString();
        if (row.reason.isEmpty())
            EXPECT_FALSE(run.standardError.contains("図面")) << row.name;
        else
            EXPECT_TRUE(run.standardError.contains(row.reason)) << row.name << "\n"
                                                                << run.standardError.toStdString();
    }
    EXPECT_TRUE(std::filesystem::exists(Home() / "plan.pdf"));
}

}  // namespace
