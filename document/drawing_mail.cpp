#include "document/drawing_mail.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

bool MailEnabled(const Profile& profile)
{
    return profile.GetInt("Mail", "MAPI", 0) != 0;
}

bool XdgEmailClient::ComposeWithAttachment(const std::filesystem::path& file)
{
    // Detached: the mail program outlives the command, as the mail dialog did.
    return QProcess::startDetached("xdg-email", {"--attach", QFile::decodeName(file.c_str())});
}
