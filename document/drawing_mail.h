// Sending the saved drawing by e-mail: the desktop's mail program is asked
// to compose a message with the file attached ("xdg-email --attach").
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class MailClient {
public:
    virtual ~MailClient() = default;
    // Whether a mail program can be started here: the mail command is
    // offered only then.
    virtual bool Available() const = 0;
    // Opens a new message with the file attached. The mail program is
    // started without waiting for it: `failed` is called afterwards, from the
    // event loop, when it could not be started, and never once the client is
    // gone.
    virtual void ComposeWithAttachment(const std::filesystem::path& file, std::function<void()> failed) = 0;
};

// Said when the mail program could not be started: the drawing was saved
// all the same, and the user may attach the file by hand.
std::string MailNotStartedMessage(const std::filesystem::path& savedFile);

// Defined in document/qt/, with the program: the document library has no Qt.
// Available where "xdg-email" (of xdg-utils) is found on the PATH. A start
// fails when xdg-email cannot be run or ends with a failure status, as it
// does (3) where the desktop has no mail program.
class XdgEmailClient : public MailClient {
public:
    XdgEmailClient();
    ~XdgEmailClient() override;
    bool Available() const override;
    void ComposeWithAttachment(const std::filesystem::path& file, std::function<void()> failed) override;

private:
    // The xdg-email processes that have not ended yet.
    struct RunningLaunchers;
    std::unique_ptr<RunningLaunchers> running_;
};
