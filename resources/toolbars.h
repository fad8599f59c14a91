// The four toolbars of the main window as data: each lists its buttons'
// command ids in order. Id 0 is a separator; kHostedWindow marks the place of
// the window a bar carries (the grid-pitch box, the operation messages).
#pragma once

#include "resources/command_ids.h"

#include <array>
#include <span>

inline constexpr int kHostedWindow = -1;

struct ToolBarSpec {
    int resourceId;
    const char* title;  // UTF-8
    std::span<const int> buttons;
};

inline constexpr int kMainToolBarButtons[] = {
    kCmdFileNew,
    kCmdFileOpen,
    kCmdFileSave,
    0,
    kCmdFilePrint,
    kCmdFilePrintPreview,
    0,
    kCmdEditUndo,
    kCmdEditCopy,
    0,
    kCmdViewRedraw,
    kCmdViewBase,
    kCmdViewFitAll,
    kCmdViewZoomIn,
    kCmdViewZoomOut,
    kCmdViewRangeZoom,
    0,
    kCmdToolSelect,
    kCmdToolRoomRect,
    kCmdToolRoomLines,
    kCmdToolPillar,
    kCmdToolWall,
    kCmdToolFitting,
    kCmdToolStairs,
    kCmdToolEquipment,
    kCmdToolParts,
    kCmdToolGeneral,
    kCmdToolDelete,
    0,
    kCmdAreaTable,
    kCmdCadDrawing,
};

inline constexpr int kGridToolBarButtons[] = {kCmdGrid, 0, kHostedWindow};

inline constexpr int kMessageToolBarButtons[] = {kHostedWindow};

// Drawing information, the three floors, the twenty layers, layer settings.
inline constexpr auto kLayerToolBarButtons = [] {
    std::array<int, 3 + kFloorCommandCount + 1 + kLayerCommandCount + 2> buttons{};
    std::size_t at = 0;
    buttons[at++] = kCmdPlanInfo;
    buttons[at++] = 0;
    for (int floor = 0; floor < kFloorCommandCount; ++floor) buttons[at++] = FloorCommand(floor);
    buttons[at++] = 0;
    for (int layer = 0; layer < kLayerCommandCount; ++layer) buttons[at++] = LayerCommand(layer);
    buttons[at++] = 0;
    buttons[at++] = kCmdLayerSettings;
    return buttons;
}();

inline constexpr ToolBarSpec kMainToolBar = {128, "標準", kMainToolBarButtons};
inline constexpr ToolBarSpec kGridToolBar = {134, "グリッド", kGridToolBarButtons};
inline constexpr ToolBarSpec kMessageToolBar = {130, "メッセージ", kMessageToolBarButtons};
inline constexpr ToolBarSpec kLayerToolBar = {32792, "レイヤー", kLayerToolBarButtons};
