// Command ids shared by the menus, the toolbars and the dispatch table. Every
// command keeps the number the program has always used for it.
#pragma once

inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFilePrintSetup = 57606;
inline constexpr int kCmdFileSendMail = 57612;
// The entries of the recent-file list, newest first.
inline constexpr int kCmdFileRecent1 = 57616;
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;

// --- Commands of the view: display, zoom, floors, layers, grid, printing.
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
inline constexpr int kCmdLayerSettings = 32794;
// Floors 1 to 3 are kCmdFloor1 + 0 .. 2.
inline constexpr int kCmdFloor1 = 32795;
// Layers 1 to 10 are kCmdLayer1 + 0 .. 9, layers 11 to 20 kCmdLayer11 + 0 .. 9.
inline constexpr int kCmdLayer1 = 32798;
inline constexpr int kCmdLayer11 = 32851;
inline constexpr int kCmdGrid = 32808;
inline constexpr int kCmdGridPitch = 32809;  // sent by the grid-pitch box
inline constexpr int kCmdModuleValue = 32826;
inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
