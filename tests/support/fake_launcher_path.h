// A PATH that holds only a folder of the test's own while this lives, with
// a fake xdg-email put there or none: the mail launcher's tests, alone and
// in the running program.
#pragma once

#include "support/temp_folder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <string>

class FakeLauncherPath {
public:
    FakeLauncherPath() : saved_(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(QString::fromStdString(folder_.Path().string())));
    }
    ~FakeLauncherPath() { qputenv("PATH", saved_); }
    FakeLauncherPath(const FakeLauncherPath&) = delete;
    FakeLauncherPath& operator=(const FakeLauncherPath&) = delete;

    // An xdg-email in the folder, with this body (a shell's built-ins only:
    // nothing else is on the PATH).
    void PutLauncher(const std::string& body) const
    {
        const std::filesystem::path launcher = folder_.Path() / "xdg-email";
        std::ofstream(launcher) << body;
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    }
    // A file of the folder, for the launcher to write or to wait for.
    std::filesystem::path InFolder(const char* name) const { return folder_.Path() / name; }

private:
    TempFolder folder_;
    QByteArray saved_;
};
