// The desktop's mail launcher on its own, with a fake xdg-email: the PATH
// holds only a folder of the test's own.
#include "document/drawing_mail.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

class XdgEmailClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(QString::fromStdString(folder_.Path().string())));
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    void PutLauncher(const std::string& body)
    {
        const std::filesystem::path launcher = folder_.Path() / "xdg-email";
        std::ofstream(launcher) << body;
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    }
    // Runs the event loop until `done` holds or ten seconds have passed.
    static bool RunUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return done();
    }
    // Lets the event loop run a while, for what must not happen.
    static void RunFor(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
    std::filesystem::path InFolder(const char* name) const { return folder_.Path() / name; }

    TempFolder folder_;
    QByteArray savedPath_;
};

TEST_F(XdgEmailClientTest, IsAvailableOnlyWhereXdgEmailIsOnThePath)
{
    XdgEmailClient client;
    EXPECT_FALSE(client.Available());
    PutLauncher("#!/bin/sh\n");
    EXPECT_TRUE(client.Available());
}

// What the launcher is given, and when a start counts as failed: only once
// the launcher has ended, by its status, or when it cannot be run at all.
TEST_F(XdgEmailClientTest, FailsByTheLaunchersEndOnly)
{
    const std::filesystem::path said = InFolder("arguments");
    const std::filesystem::path done = InFolder("done");
    PutLauncher("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + said.string() + "'\n: > '" + done.string() + "'\n");
    XdgEmailClient client;
    int failures = 0;
    client.ComposeWithAttachment("/home/user/plan one.qnd", [&] { ++failures; });
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(done); }));
    RunFor(100);
    std::ifstream in(said);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "--attach\n/home/user/plan one.qnd\n");
    EXPECT_EQ(failures, 0);

    const std::filesystem::path go = InFolder("go");
    PutLauncher("#!/bin/sh\nwhile [ ! -e '" + go.string() + "' ]; do :; done\nexit 3\n");
    client.ComposeWithAttachment("plan.qnd", [&] { ++failures; });
    RunFor(100);
    EXPECT_EQ(failures, 0) << "failed before the launcher ended";
    std::ofstream{go};
    EXPECT_TRUE(RunUntil([&] { return failures == 1; }));

    PutLauncher("");  // found, but nothing the system can start
    client.ComposeWithAttachment("plan.qnd", [&] { ++failures; });
    EXPECT_TRUE(RunUntil([&] { return failures == 2; }));
}

// A launcher still running when the client goes (the program ends) is
// stopped, and whom it would have told is not called.
TEST_F(XdgEmailClientTest, StopsItsLaunchersWithoutAWordWhenItGoes)
{
    const std::filesystem::path started = InFolder("started");
    PutLauncher("#!/bin/sh\n: > '" + started.string() + "'\nwhile :; do :; done\n");
    int failures = 0;
    {
        XdgEmailClient client;
        client.ComposeWithAttachment("plan.qnd", [&] { ++failures; });
        ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(started); }));
    }
    RunFor(100);
    EXPECT_EQ(failures, 0);
}

}  // namespace
