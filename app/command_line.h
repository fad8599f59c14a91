// What the command line asks of the program: the drawing file to open, and
// whether the splash window is wanted.
#pragma once

#include <QStringList>

#include <optional>
#include <string>

struct CommandLineInfo {
    bool showSplash = true;
    std::optional<std::string> fileName;  // UTF-8; nothing = start a new drawing
};

// arguments: the program's arguments without the program name. A switch is
// "-name", or "/name" for the switch names the shell and the desktop pass
// (so that an absolute path is never taken for one). "Embedding" and
// "Automation", in any case, suppress the splash window; other switches are
// ignored. The first argument that is not a switch names the file to open.
CommandLineInfo ParseCommandLine(const QStringList& arguments);
