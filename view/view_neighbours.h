// What the view asks of the windows around it. The main frame fills these in
// when it builds the view; an empty one does nothing, so the view runs alone
// in tests.
#pragma once

#include <functional>
#include <string>

struct ViewNeighbours {
    // The cursor position for the status bar, as "X :%7.0f" and "Y :%7.0f" give it.
    std::function<void(const std::string& x, const std::string& y)> showCursorPosition;
    // Writes a prompt (UTF-8) into the operation-message window, in red when alert.
    std::function<void(const std::string& prompt, bool alert)> showPrompt;
    // Refills the grid-pitch box after the module value changed.
    std::function<void()> fillGridCombo;
    // Resets the current tool before a command changes what the view shows;
    // the tool framework fills it in.
    std::function<void()> resetCurrentTool;
};
