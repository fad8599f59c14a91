// What the command line asks of the program: the drawing file to open or to
// print, whether the splash window is wanted, and the printer to print on.
#pragma once

#include <QStringList>

#include <optional>
#include <string>

enum class ShellCommand {
    FileNew,      // no file named: a new drawing
    FileOpen,     // open the named drawing
    FilePrint,    // "/p": print the named drawing on the default printer and end
    FilePrintTo,  // "/pt": print it on the named printer and end
};

struct CommandLineInfo {
    ShellCommand command = ShellCommand::FileNew;
    bool showSplash = true;
    std::optional<std::string> fileName;  // UTF-8
    // FilePrintTo: the printer's name, or a file ending in ".pdf" to print into.
    std::string printerName;
};

// arguments: the program's arguments without the program name. A switch is
// "-name", or "/name" for the switch names the shell and the desktop pass
// (so that an absolute path is never taken for one). "Embedding" and
// "Automation", in any case, suppress the splash window; "p" and "pt" print;
// other switches are ignored. The first argument that is not a switch names
// the file; after "pt" the next one names the printer (a driver and a port
// after it are ignored).
CommandLineInfo ParseCommandLine(const QStringList& arguments);

// Whether the command prints the drawing and ends the program without
// showing its window.
bool PrintsAndEnds(ShellCommand command);
