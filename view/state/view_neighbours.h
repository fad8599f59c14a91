// What the view asks of the windows around it. The main frame fills these in
// when it builds the view; an empty one does nothing, so the view runs alone
// in tests.
#pragma once

#include "platform/device_context.h"
#include "resources/main_menu.h"

#include <functional>
#include <string>

struct ViewNeighbours {
    // The cursor position for the status bar, as "X :%7.0f" and "Y :%7.0f" give it.
    std::function<void(const std::string& x, const std::string& y)> showCursorPosition;
    // Writes a prompt (UTF-8) into the operation-message window, in red when
    // alert. Only the view calls it (ShowPrompt), so that it knows the
    // tool's prompt to bring back after a prompt of its own.
    std::function<void(const std::string& prompt, bool alert)> showPrompt;
    // Refills the grid-pitch box after the module value changed.
    std::function<void()> fillGridCombo;
    // Resets the current tool before a command changes what the view shows;
    // the tool framework fills it in.
    std::function<void()> resetCurrentTool;
    // The floating pickers of the tools, by picker kind (1 room, 2 pillar,
    // 3 door and window, 4 stairs, 5 equipment, 6 parts, 8 general tools):
    // closes the open one of a kind, and opens one (or shows it again when the
    // user hid it). Without them the view has no main window: a tool switch
    // then leaves the pickers and g_pickerKind alone.
    std::function<void(int pickerKind)> closePicker;
    std::function<void(int pickerKind)> openPicker;
    // Shows a context menu at a point of the screen; its commands come back
    // to the view through the main window.
    std::function<void(const MenuPopup& menu, IntPoint screenPoint)> showContextMenu;
    // Gives the keyboard focus to the first field of the numeric-entry box
    // on show (the tools' Tab key).
    std::function<void()> focusOperationBox;
};
