/*
 * Feeds argument lists to ParseCommandLine and compares the returned fields with table rows. The
 * first test looks at the splash flag and the file name, the second at the command and the printer
 * name. No application object is made, and the files named need not exist.
 */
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
    // Switches take "/" or "-" and either case; "-dde" leaves the splash on. Of two file names the
    // first is kept.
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

TEST(CommandLineTest, PrintSwitchesPrintTheNamedDrawing)
{
    struct Case {
        QStringList arguments;
        ShellCommand command;
        std::optional<std::string> fileName;
        std::string printerName;
    };
    // Names fill the file first, then the printer, wherever "/pt" stands: "plan.qnd /pt
    // /tmp/out.pdf" prints plan.qnd to /tmp/out.pdf. The "driver" and "port" arguments must reach
    // neither field.
    const Case cases[] = {
        {{}, ShellCommand::FileNew, std::nullopt, ""},
        {{"plan.qnd"}, ShellCommand::FileOpen, "plan.qnd", ""},
        {{"/p", "plan.qnd"}, ShellCommand::FilePrint, "plan.qnd", ""},
        {{"-pt", "plan.qnd", "Office", "driver", "port"}, ShellCommand::FilePrintTo, "plan.qnd", "Office"},
        {{"plan.qnd", "/pt", "/tmp/out.pdf"}, ShellCommand::FilePrintTo, "plan.qnd", "/tmp/out.pdf"},
        {{"/p"}, ShellCommand::FileNew, std::nullopt, ""},  // nothing to print
    };
    for (const Case& c : cases) {
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        const std::string trace = c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.command, c.command) << trace;
        EXPECT_EQ(info.fileName, c.fileName) << trace;
        EXPECT_EQ(info.printerName, c.printerName) << trace;
    }
}

}  // namespace
