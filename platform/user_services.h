// The services the program asks of the desktop: message boxes, the beep, file
// and folder dialogs, the colour dialog and the list of installed fonts. The
// Qt implementation shows real dialogs; ScriptedUserServices answers from a
// script and records every message, so tests can check the exact texts.
// Texts and paths are UTF-8.
#pragma once

#include "platform/colour.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class MessageAnswer { Ok, Yes, No, Cancel };

// One filter of a file dialog: a label and its patterns ("*.qnd").
struct FileFilter {
    std::string label;
    std::vector<std::string> patterns;
};

struct FileDialogRequest {
    std::string title;
    std::string initialPath;  // folder or file
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // without the dot
};

// What a save dialog that offers several filters answered: the file and the
// filter chosen (an index into FileDialogRequest::filters).
struct SaveFileChoice {
    std::string path;
    std::size_t filter = 0;
};

using CustomColours = std::array<COLORREF, 16>;

class UserServices {
public:
    virtual ~UserServices() = default;
    // An OK-only message box without an icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // A Yes/No question; returns Yes or No.
    virtual MessageAnswer AskYesNo(const std::string& text) = 0;
    // A Yes/No/Cancel question; returns Yes, No or Cancel.
    virtual MessageAnswer AskYesNoCancel(const std::string& text) = 0;
    virtual void Beep() = 0;
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;
    // The save dialog, telling also which filter was chosen; where the
    // services cannot tell, the first.
    virtual std::optional<SaveFileChoice> ChooseFileAndFilterToSave(const FileDialogRequest& request)
    {
        std::optional<std::string> path = ChooseFileToSave(request);
        if (!path) return std::nullopt;
        return SaveFileChoice{std::move(*path), 0};
    }
    virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initial) = 0;
    // The colour dialog; customColours is read and updated in place.
    virtual std::optional<COLORREF> ChooseColour(COLORREF initial, CustomColours& customColours) = 0;
    virtual std::vector<std::string> ListFontFamilies() = 0;
};
