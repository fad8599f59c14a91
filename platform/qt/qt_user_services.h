// The user services on the desktop: Qt message boxes and dialogs, owned by
// the parent widget that is set (the main window once it exists).
#pragma once

#include "platform/user_services.h"

#include <QPointer>
#include <QWidget>

// Where the OK-only messages go. Without a screen nobody could click a box
// away, so they go to standard error alone; a print from the command line,
// which ends by itself and leaves its status to a script, says them there as
// well as in the box.
enum class MessageOutput { Box, BoxAndStandardError, StandardError };

class QtUserServices : public UserServices {
public:
    explicit QtUserServices(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetMessageOutput(MessageOutput output) { messageOutput_ = output; }

    void ShowMessage(const std::string& text) override;
    MessageAnswer AskYesNo(const std::string& text) override;
    MessageAnswer AskYesNoCancel(const std::string& text) override;
    void Beep() override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<SaveFileChoice> ChooseFileAndFilterToSave(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initial) override;
    // The 16 custom colours are given to the dialog and read back whichever
    // button ends it, since the user may define them and then cancel.
    std::optional<COLORREF> ChooseColour(COLORREF initial, CustomColours& customColours) override;
    std::vector<std::string> ListFontFamilies() override;

private:
    QPointer<QWidget> parent_;
    MessageOutput messageOutput_ = MessageOutput::Box;
};
