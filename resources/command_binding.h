// What a window hands the main frame for one command id: the handler that
// runs it and the update that enables and checks its menu items and toolbar
// buttons before a menu opens and on the frame's update timer.
#pragma once

#include <functional>

struct CommandUi {
    bool enabled = true;
    bool checked = false;
};

using CommandHandler = std::function<void()>;
using CommandUpdate = std::function<void(CommandUi&)>;

struct CommandBinding {
    int commandId = 0;
    CommandHandler handler;
    CommandUpdate update;  // empty: enabled and unchecked while bound
};
