// The view's tool commands as data, and the rules of its tool routing that
// are plain functions: which picker a tool uses, which command shows the
// radio mark, and which context menu the right button brings up.
#pragma once

#include "resources/main_menu.h"

#include <cstdint>
#include <optional>
#include <span>

// Picker kinds (g_pickerKind): 0 none (select), 1 room, 2 pillar, 3 door and
// window, 4 stairs, 5 equipment, 6 parts, 7 none (delete), 8 general tools,
// 9 none (wall).
inline constexpr int kPickerNone = 0;
inline constexpr int kPickerRoom = 1;
inline constexpr int kPickerPillar = 2;
inline constexpr int kPickerEquipment = 5;
inline constexpr int kPickerParts = 6;
inline constexpr int kPickerDelete = 7;
inline constexpr int kPickerGeneralTools = 8;
inline constexpr int kPickerWall = 9;
// Whether a picker kind has a floating picker window.
bool PickerKindHasWindow(int pickerKind);
// The picker kind of a tool id; nothing for ids without a tool.
std::optional<int> PickerKindOfTool(std::int32_t toolId);

// A command of the menu "作図(D)" and the main toolbar that makes a tool current.
struct ToolCommand {
    int commandId;
    int pickerKind;
    std::int32_t toolId;
    std::int16_t roomToolMode;  // g_roomToolMode afterwards; kKeepRoomToolMode leaves it
    const char* prompt;         // the tool's first prompt (UTF-8)
};
inline constexpr std::int16_t kKeepRoomToolMode = -1;
std::span<const ToolCommand> ToolCommands();
// The radio mark of a tool command for the current tool and room mode.
bool IsToolCommandChecked(const ToolCommand& command, std::int32_t currentToolId, std::int16_t roomToolMode);

// The context menu of the right button, if any: the select tool's
// parts-registration menu while it holds a picked element; the numeric-input
// menu for the circle tool in sub-modes 0 and 3 and, from the second click
// on, 4, and for the polygon tool in sub-mode 2. Tools other than the
// select tool show none before their first click.
const MenuPopup* ToolContextMenu(std::int32_t toolId, std::int32_t subMode, std::int32_t clickCount,
                                 std::int16_t editActive);
