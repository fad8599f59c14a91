// Sending the saved drawing by e-mail: the desktop's mail program is asked
// to compose a message with the file attached ("xdg-email --attach").
#pragma once

#include <filesystem>
#include <string>

class MailClient {
public:
    virtual ~MailClient() = default;
    // Whether a mail program can be started here: the mail command is
    // offered only then.
    virtual bool Available() const = 0;
    // Opens a new message with the file attached; false when the mail
    // program could not be started.
    virtual bool ComposeWithAttachment(const std::filesystem::path& file) = 0;
};

// Said when the mail program could not be started: the drawing was saved
// all the same, and the user may attach the file by hand.
std::string MailNotStartedMessage(const std::filesystem::path& savedFile);

// Defined in document/qt/, with the program: the document library has no Qt.
// Available where "xdg-email" (of xdg-utils) is found on the PATH.
class XdgEmailClient : public MailClient {
public:
    bool Available() const override;
    bool ComposeWithAttachment(const std::filesystem::path& file) override;
};
