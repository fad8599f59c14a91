// 図面送信 (57612) in the running program: offered where xdg-email is on the
// PATH, the drawing saved and handed to it, and the user told when it cannot
// start a mail program. The PATH holds only a folder of the test's own, with a fake
// xdg-email or none.
#include "started_app_fixture.h"

#include "dialogs/settings/plan_info_dlg.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"
#include "support/fake_launcher_path.h"

#include <QAction>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class MailCommandTest : public StartedAppFixture {
protected:
    bool Offered()
    {
        Frame().UpdateCommandUi();
        return Frame().CommandAction(kCmdFileSendMail)->isEnabled();
    }
    // Runs the command, saving to `name` in the home folder; the drawing's
    // information, asked at its first save, is cancelled.
    std::filesystem::path SendMail(const char* name)
    {
        const std::filesystem::path file = Home() / name;
        services_.QueueFileToSave(file.string());
        AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); }, nullptr,
                                       false);
        Frame().CommandAction(kCmdFileSendMail)->trigger();
        QCoreApplication::processEvents();
        return file;
    }

    static std::string NotStarted(const std::filesystem::path& saved)
    {
        return "メールソフトを起動できませんでした。図面は次のファイルに保存されています。\n" +
               saved.string();
    }

    FakeLauncherPath path_;
};

TEST_F(MailCommandTest, IsOfferedOnlyWhereXdgEmailIsOnThePath)
{
    EXPECT_FALSE(Offered());
    path_.PutLauncher("#!/bin/sh\n");
    EXPECT_TRUE(Offered());
}

TEST_F(MailCommandTest, HandsTheSavedDrawingToXdgEmailOrSaysWhyNot)
{
    // The launcher writes its arguments (a shell built-in only: nothing else
    // is on the PATH).
    const std::filesystem::path said = path_.InFolder("arguments");
    path_.PutLauncher("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + said.string() + "'\n");
    ASSERT_TRUE(Offered());

    const std::filesystem::path saved = SendMail("plan.qnd");

    EXPECT_TRUE(std::filesystem::exists(saved));
    const std::string expected = "--attach\n" + saved.string() + "\n";
    std::string arguments;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::ifstream in(said);
            arguments.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return arguments == expected;
        },
        10000));
    EXPECT_EQ(arguments, expected);

    // xdg-email found, but no mail program behind it: it ends with status 3
    // (once the test lets it end), and only then is the user told, the
    // window running meanwhile. The drawing is saved all the same.
    const std::filesystem::path go = path_.InFolder("go");
    path_.PutLauncher("#!/bin/sh\nwhile [ ! -e '" + go.string() + "' ]; do :; done\nexit 3\n");
    const std::filesystem::path again = SendMail("again.qnd");
    EXPECT_TRUE(std::filesystem::exists(again));
    QTest::qWait(100);
    EXPECT_TRUE(services_.MessageTexts().empty()) << "said before the launcher ended";
    std::ofstream{go};
    std::vector<std::string> messages{NotStarted(again)};
    EXPECT_TRUE(QTest::qWaitFor([&] { return !services_.MessageTexts().empty(); }, 10000));
    EXPECT_EQ(services_.MessageTexts(), messages);

    // Found, but no program the system can start.
    path_.PutLauncher("");
    ASSERT_TRUE(Offered());
    const std::filesystem::path third = SendMail("third.qnd");
    EXPECT_TRUE(std::filesystem::exists(third));
    messages.push_back(NotStarted(third));
    EXPECT_TRUE(QTest::qWaitFor([&] { return services_.MessageTexts().size() == messages.size(); }, 10000));
    EXPECT_EQ(services_.MessageTexts(), messages);
}

}  // namespace
