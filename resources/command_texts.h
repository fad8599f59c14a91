// What the user reads of each command: the menu caption, the toolbar tooltip,
// the prompt that the status bar shows while the pointer is on the item, and
// the picture of its toolbar button.
#pragma once

#include <string>
#include <vector>

// The pictures of the toolbar buttons (drawn by resources/command_icons).
enum class CommandIcon {
    None,
    New,
    Open,
    Save,
    Print,
    Preview,
    Undo,
    Copy,
    Redraw,
    BaseView,
    FitAll,
    ZoomIn,
    ZoomOut,
    RangeZoom,
    Select,
    RoomRect,
    RoomLines,
    Pillar,
    Wall,
    Fitting,
    Stairs,
    Equipment,
    Parts,
    General,
    Delete,
    AreaTable,
    CadDrawing,
    Grid,
    PlanInfo,
    LayerSettings,
    Floor,  // with the floor's number
    Layer,  // with the layer's number
};

struct CommandTexts {
    std::string caption;  // UTF-8, with the mnemonic after '&'; empty for a key-only command
    std::string tip;
    std::string prompt;
    CommandIcon icon = CommandIcon::None;
    int iconNumber = 0;  // the number a floor or layer button shows
};

// Every command id of the program, in ascending order.
const std::vector<int>& AllCommandIds();
// The texts of a command id; all empty for an id that is not a command.
CommandTexts TextsOfCommand(int commandId);
