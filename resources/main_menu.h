// The menus of the main window and of the view as data: each pop-up menu lists
// its command ids in order (texts in command_texts). Id 0 is a separator; the
// item of kCmdFileRecent1 stands for the whole recent-file list.
#pragma once

#include "resources/command_ids.h"

#include <span>

struct MenuPopup {
    const char* caption;  // UTF-8, with the mnemonic after '&'
    std::span<const int> items;
};

inline constexpr int kFileMenuItems[] = {
    kCmdFileNew,
    kCmdFileOpen,
    kCmdFileSave,
    kCmdFileSaveAs,
    0,
    kCmdImportDxf,
    kCmdImportJwc,
    kCmdImportJww,
    kCmdImportTrl,
    0,
    kCmdExportDxf,
    kCmdExportJww,
    kCmdExportTrl,
    0,
    kCmdSaveEmf,
    kCmdSaveImage,
    0,
    kCmdFilePrint,
    kCmdFilePrintPreview,
    kCmdFilePrintSetup,
    0,
    kCmdFileSendMail,
    0,
    kCmdFileRecent1,
    0,
    kCmdAppExit,
};

inline constexpr int kEditMenuItems[] = {kCmdEditUndo, 0, kCmdEditCopy, 0, kCmdSelectAll};

inline constexpr int kViewMenuItems[] = {
    kCmdViewRedraw, kCmdViewBase, kCmdViewFitAll, kCmdViewZoomIn, kCmdViewZoomOut, kCmdViewRangeZoom, 0,
    kCmdGrid,
};

inline constexpr int kDrawMenuItems[] = {
    kCmdToolSelect, kCmdToolRoomRect,  kCmdToolRoomLines, kCmdToolPillar,  kCmdToolWall,   kCmdToolFitting,
    kCmdToolStairs, kCmdToolEquipment, kCmdToolParts,     kCmdToolGeneral, kCmdToolDelete, 0,
    kCmdAreaTable,  kCmdCadDrawing,
};

inline constexpr int kSettingsMenuItems[] = {
    kCmdRoomAttributes,
    kCmdPillarWallAttributes,
    kCmdPartsFolder,
    kCmdPenSettings,
    kCmdEquipmentColours,
    kCmdModuleValue,
    0,
    kCmdLayerSettings,
    kCmdPlanInfo,
};

inline constexpr int kHelpMenuItems[] = {kCmdAppAbout};

inline constexpr MenuPopup kMainMenu[] = {
    {"ファイル(&F)", kFileMenuItems}, {"編集(&E)", kEditMenuItems},     {"表示(&V)", kViewMenuItems},
    {"作図(&D)", kDrawMenuItems},     {"設定(&S)", kSettingsMenuItems}, {"ヘルプ(&H)", kHelpMenuItems},
};

// The view's context menus: 136 while an element is being edited with the
// select tool, 137 while a circle, arc or polygon waits for a number.
inline constexpr int kPartsRegistrationMenuItems[] = {kCmdRegisterParts, 0, kCmdRegisterCancel};
inline constexpr int kNumericMenuItems[] = {kCmdNumericInput, 0, kCmdNumericCancel};
inline constexpr MenuPopup kPartsRegistrationMenu = {"部品ファイル登録", kPartsRegistrationMenuItems};
inline constexpr MenuPopup kNumericMenu = {"数値指定メニュー", kNumericMenuItems};
