/*
 * Sorts the arguments in a single pass. Each is first tried as a switch; what is left fills the
 * file name and then, after a "pt" switch, the printer name. The command is settled after the
 * loop, because a print switch may stand before or after the file name.
 */
#include "app/command_line.h"

#include <array>

namespace {

constexpr std::array<const char*, 9> kSwitchNames = {
    "Embedding", "Automation", "p", "pt", "dde", "Register", "Regserver", "Unregister", "Unregserver"};

bool IsSwitchName(const QString& name)
{
    for (const char* known : kSwitchNames)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The switch name of an argument, or nothing for a file name.
std::optional<QString> SwitchName(const QString& argument)
{
    if (argument.startsWith('-')) return argument.mid(1);
    // A slash counts only before a known name: "/PT" is a switch, "/home/plan" a file name.
    if (argument.startsWith('/') && IsSwitchName(argument.mid(1))) return argument.mid(1);
    return std::nullopt;
}

}  // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    CommandLineInfo info;
    std::optional<ShellCommand> print;
    // A flag of its own, so that an empty printer argument still counts as given and the driver
    // after it is not taken for the printer.
    bool printerNamed = false;
    for (const QString& argument : arguments) {
        if (const auto name = SwitchName(argument)) {
            if (name->compare("Embedding", Qt::CaseInsensitive) == 0 ||
                name->compare("Automation", Qt::CaseInsensitive) == 0)
                info.showSplash = false;
            else if (name->compare("p", Qt::CaseInsensitive) == 0)
                print = ShellCommand::FilePrint;
            else if (name->compare("pt", Qt::CaseInsensitive) == 0)
                print = ShellCommand::FilePrintTo;
        } else if (!info.fileName) {
            info.fileName = argument.toStdString();
        } else if (print == ShellCommand::FilePrintTo && !printerNamed) {
            info.printerName = argument.toStdString();
            printerNamed = true;
        }
    }
    // A print switch without a file leaves FileNew; of "p" and "pt" together the later one wins.
    if (info.fileName) info.command = print.value_or(ShellCommand::FileOpen);
    return info;
}

bool PrintsAndEnds(ShellCommand command)
{
    return command == ShellCommand::FilePrint || command == ShellCommand::FilePrintTo;
}
