// The user services on the desktop: Qt message boxes and dialogs, owned by
// the parent widget that is set (the main window once it exists).
#pragma once

#include "platform/user_services.h"

#include <QPointer>
#include <QWidget>

class QtUserServices : public UserServices {
public:
    explicit QtUserServices(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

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
};
