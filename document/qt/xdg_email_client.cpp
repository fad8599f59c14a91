// The desktop's mail launcher, through Qt: the one part of the document that
// needs it, built with the program rather than into the document library.
#include "document/drawing_mail.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString kLauncher = QStringLiteral("xdg-email");

}  // namespace

bool XdgEmailClient::Available() const
{
    return !QStandardPaths::findExecutable(kLauncher).isEmpty();
}

bool XdgEmailClient::ComposeWithAttachment(const std::filesystem::path& file)
{
    // Detached: the mail program outlives the command, as the mail dialog did.
    return QProcess::startDetached(kLauncher, {"--attach", QFile::decodeName(file.c_str())});
}
