// Sending the saved drawing by e-mail: the desktop's mail program is asked
// to compose a message with the file attached ("xdg-email --attach").
#pragma once

#include "platform/profile.h"

#include <filesystem>

class MailClient {
public:
    virtual ~MailClient() = default;
    // Opens a new message with the file attached; false when the mail
    // program could not be started.
    virtual bool ComposeWithAttachment(const std::filesystem::path& file) = 0;
};

// The profile switch of the mail command: "MAPI" in section "Mail", not 0.
bool MailEnabled(const Profile& profile);

// Defined in document/qt/, with the program: the document library has no Qt.
class XdgEmailClient : public MailClient {
public:
    bool ComposeWithAttachment(const std::filesystem::path& file) override;
};
