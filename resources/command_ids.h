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
