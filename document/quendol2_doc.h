// The program's single document: the drawing and what the window shows of
// it (its title and whether it has unsaved changes).
#pragma once

#include "platform/user_services.h"

#include <string>

class CQuendol2Doc {
public:
    explicit CQuendol2Doc(UserServices& userServices);

    // UTF-8; the main window shows it before the program name.
    const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    // Starts a new, empty drawing named "無　題".
    bool OnNewDocument();
    // Reads the drawing file at path (UTF-8); false, after telling the user,
    // when it cannot be read. The drawing stays as it was then.
    bool OnOpenDocument(const std::string& path);

private:
    UserServices& userServices_;
    std::string title_;
    bool modified_ = false;
};
