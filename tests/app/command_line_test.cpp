#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, SwitchesAndTheFileToOpen)
{
    struct Case {
        QStringList arguments;
        bool showSplash;
        std::optional<std::string> fileName;
    };
    const Case cases[] = {
        {{}, true, std::nullopt},
        {{"plan.qnd"}, true, "plan.qnd"},
        {{"/home/ab/図面/plan.qnd"}, true, "/home/ab/図面/plan.qnd"},
        {{"/Embedding"}, false, std::nullopt},
        {{"-Automation", "plan.qnd"}, false, "plan.qnd"},
        {{"/AUTOMATION"}, false, std::nullopt},
        {{"-dde"}, true, std::nullopt},
        {{"first.qnd", "second.qnd"}, true, "first.qnd"},
    };
    for (const Case& c : cases) {
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.showSplash, c.showSplash) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.fileName, c.fileName) << c.arguments.join(' ').toStdString();
    }
}

}  // namespace
