// Command ids shared by the menus, the toolbars, the accelerators and the
// dispatch table. Every command keeps the number the program has always used
// for it.
#pragma once

// A new command takes this id, which then moves on by one. Every id from
// 32771 up to here is taken, or left alone in the gaps between old
// commands; the floors and layers hold ranges named only by their first ids
// (kCmdFloor1, kCmdLayer1, kCmdLayer11). The framework's own commands are
// numbered from kCmdFileNew on.
inline constexpr int kFirstFreeCommandId = 32861;

// The framework's own commands.
inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFilePrintSetup = 57606;
inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
inline constexpr int kCmdFileSendMail = 57612;
// The entries of the recent-file list, newest first.
inline constexpr int kCmdFileRecent1 = 57616;
inline constexpr int kCmdEditCopy = 57634;
inline constexpr int kCmdEditUndo = 57643;
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;

// Sent by the general-tool picker when a tool is chosen: hides the view's
// text box and deselects.
inline constexpr int kCmdHideTextBox = 4;

// Drawing tools.
inline constexpr int kCmdToolSelect = 32771;
inline constexpr int kCmdToolRoomRect = 32772;
inline constexpr int kCmdToolRoomLines = 32773;
inline constexpr int kCmdToolPillar = 32774;
inline constexpr int kCmdToolWall = 32775;
inline constexpr int kCmdToolFitting = 32776;
inline constexpr int kCmdToolStairs = 32777;
inline constexpr int kCmdToolEquipment = 32778;
inline constexpr int kCmdToolParts = 32779;
inline constexpr int kCmdToolGeneral = 32780;
inline constexpr int kCmdToolDelete = 32781;
inline constexpr int kCmdAreaTable = 32782;
inline constexpr int kCmdCadDrawing = 32789;

// Display.
inline constexpr int kCmdViewRedraw = 32783;
inline constexpr int kCmdViewBase = 32784;
inline constexpr int kCmdViewFitAll = 32785;
inline constexpr int kCmdViewZoomIn = 32786;
inline constexpr int kCmdViewZoomOut = 32787;
inline constexpr int kCmdViewRangeZoom = 32788;
inline constexpr int kCmdZoomOutKey = 32833;     // PageDown
inline constexpr int kCmdZoomInKey = 32834;      // PageUp
inline constexpr int kCmdZoomInAltKey = 32844;   // Alt with "+"
inline constexpr int kCmdZoomOutAltKey = 32845;  // Alt with "-"

// Floors, layers and grid.
inline constexpr int kCmdPlanInfo = 32793;
inline constexpr int kCmdLayerSettings = 32794;
inline constexpr int kCmdFloor1 = 32795;  // floors 1 to 3: 32795..32797
inline constexpr int kCmdLayer1 = 32798;  // layers 1 to 10: 32798..32807
inline constexpr int kCmdGrid = 32808;
inline constexpr int kCmdGridPitch = 32809;  // sent by the grid-pitch box
inline constexpr int kCmdLayer11 = 32851;    // layers 11 to 20: 32851..32860
inline constexpr int kFloorCommandCount = 3;
inline constexpr int kLayerCommandCount = 20;

// The command of floor 0..2, and of layer 0..19.
constexpr int FloorCommand(int floor)
{
    return kCmdFloor1 + floor;
}
constexpr int LayerCommand(int layer)
{
    return layer < 10 ? kCmdLayer1 + layer : kCmdLayer11 + layer - 10;
}

// Exchange with other programs.
inline constexpr int kCmdImportDxf = 32810;
inline constexpr int kCmdExportDxf = 32811;
inline constexpr int kCmdImportTrl = 32812;
inline constexpr int kCmdExportTrl = 32813;
inline constexpr int kCmdImportJwc = 32814;
inline constexpr int kCmdImportJww = 32815;
inline constexpr int kCmdExportJww = 32816;
inline constexpr int kCmdSaveEmf = 32817;
inline constexpr int kCmdSaveImage = 32818;

// The view's context menus and keys.
inline constexpr int kCmdRegisterParts = 32819;
inline constexpr int kCmdNumericCancel = 32820;  // "キャンセル" of the numeric-input menu
inline constexpr int kCmdNumericInput = 32821;
inline constexpr int kCmdRegisterCancel = 32822;  // "キャンセル" of the parts-registration menu
inline constexpr int kCmdReturnKey = 32827;
inline constexpr int kCmdDeleteKey = 32830;
inline constexpr int kCmdTabKey = 32831;
inline constexpr int kCmdSelectAll = 32843;
inline constexpr int kCmdSelectAllKey = 32846;  // Ctrl+A

// Settings.
inline constexpr int kCmdRoomAttributes = 32823;
inline constexpr int kCmdPillarWallAttributes = 32824;
inline constexpr int kCmdPartsFolder = 32825;
inline constexpr int kCmdModuleValue = 32826;
inline constexpr int kCmdPenSettings = 32839;
inline constexpr int kCmdEquipmentColours = 32841;
