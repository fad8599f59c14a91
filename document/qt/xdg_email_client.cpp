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

struct XdgEmailClient::RunningLaunchers {
    // A launcher still running when the program ends is stopped without a
    // word: whom it would tell is gone. The mail program it started, a
    // process of its own, stays open.
    ~RunningLaunchers()
    {
        for (QProcess* launcher : owner.findChildren<QProcess*>()) {
            launcher->disconnect();
            launcher->kill();
            launcher->waitForFinished();
        }
    }
    QObject owner;
};

XdgEmailClient::XdgEmailClient() : running_(std::make_unique<RunningLaunchers>()) {}

XdgEmailClient::~XdgEmailClient() = default;

bool XdgEmailClient::Available() const
{
    return !QStandardPaths::findExecutable(kLauncher).isEmpty();
}

void XdgEmailClient::ComposeWithAttachment(const std::filesystem::path& file, std::function<void()> failed)
{
    // xdg-email may run as long as the mail program it starts (in the
    // foreground when that program was not running yet), so its end is
    // waited for by the event loop, with the window in use meanwhile. It
    // says only by its status that the desktop has no mail program.
    auto* launcher = new QProcess(&running_->owner);
    const auto ended = [launcher, failed = std::move(failed)](bool succeeded) {
        launcher->deleteLater();
        if (!succeeded) failed();
    };
    QObject::connect(launcher, &QProcess::finished, launcher, [ended](int status, QProcess::ExitStatus exit) {
        ended(exit == QProcess::NormalExit && status == 0);
    });
    // A launcher that could not be started sends no finished signal.
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) ended(false);
    });
    launcher->start(kLauncher, {"--attach", QFile::decodeName(file.c_str())});
}
