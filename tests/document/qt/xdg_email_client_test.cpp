// The desktop's mail launcher on its own, with a fake xdg-email: the PATH
// holds only a folder of the test's own.
#include "document/drawing_mail.h"
#include "support/fake_launcher_path.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class XdgEmailClientTest : public ::testing::Test {
protected:
    FakeLauncherPath path_;
};

TEST_F(XdgEmailClientTest, IsAvailableOnlyWhereXdgEmailIsOnThePath)
{
    XdgEmailClient client;
    EXPECT_FALSE(client.Available());
    path_.PutLauncher("#!/bin/sh\n");
    EXPECT_TRUE(client.Available());
}

// What the launcher is given, and when a start counts as failed: only once
// the launcher has ended, by its status, or when it cannot be run at all.
TEST_F(XdgEmailClientTest, FailsByTheLaunchersEndOnly)
{
    const std::filesystem::path said = path_.InFolder("arguments");
    const std::filesystem::path done = path_.InFolder("done");
    path_.PutLauncher("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + said.string() + "'\n: > '" + done.string() +
                      "'\n");
    XdgEmailClient client;
    int failures = 0;
    client.ComposeWithAttachment("/home/user/plan one.qnd", [&] { ++failures; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(done); }, 10000));
    QTest::qWait(100);
    std::ifstream in(said);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "--attach\n/home/user/plan one.qnd\n");
    EXPECT_EQ(failures, 0);

    const std::filesystem::path go = path_.InFolder("go");
    path_.PutLauncher("#!/bin/sh\nwhile [ ! -e '" + go.string() + "' ]; do :; done\nexit 3\n");
    client.ComposeWithAttachment("plan.qnd", [&] { ++failures; });
    QTest::qWait(100);
    EXPECT_EQ(failures, 0) << "failed before the launcher ended";
    std::ofstream{go};
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures == 1; }, 10000));

    path_.PutLauncher("");  // found, but nothing the system can start
    client.ComposeWithAttachment("plan.qnd", [&] { ++failures; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures == 2; }, 10000));
}

// A launcher still running when the client goes (the program ends) is
// stopped, and whom it would have told is not called.
TEST_F(XdgEmailClientTest, StopsItsLaunchersWithoutAWordWhenItGoes)
{
    const std::filesystem::path started = path_.InFolder("started");
    path_.PutLauncher("#!/bin/sh\n: > '" + started.string() + "'\nwhile :; do :; done\n");
    int failures = 0;
    {
        XdgEmailClient client;
        client.ComposeWithAttachment("plan.qnd", [&] { ++failures; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(started); }, 10000));
    }
    QTest::qWait(100);
    EXPECT_EQ(failures, 0);
}

}  // namespace
