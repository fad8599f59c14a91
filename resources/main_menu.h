// The menu bar of the main window as data: each pop-up menu lists its items
// in order. An item with command id 0 is a separator; the item of
// kCmdFileRecent1 stands for the whole recent-file list.
#pragma once

#include "resources/command_ids.h"

#include <span>

struct MenuItem {
    int commandId;
    const char* caption;   // UTF-8, with the mnemonic after '&'
    const char* shortcut;  // QKeySequence text, or empty
};

struct MenuPopup {
    const char* caption;
    std::span<const MenuItem> items;
};

inline constexpr MenuItem kFileMenuItems[] = {
    {kCmdFileNew, "新規作成(&N)", "Ctrl+N"},
    {kCmdFileOpen, "開く(&O)...", "Ctrl+O"},
    {kCmdFileSave, "上書き保存(&S)", "Ctrl+S"},
    {kCmdFileSaveAs, "名前を付けて保存(&A)...", ""},
    {0, "", ""},
    {kCmdFileSendMail, "図面送信...", ""},
    {0, "", ""},
    {kCmdFilePrintSetup, "プリンタの設定(&R)...", ""},
    {0, "", ""},
    {kCmdFileRecent1, "最近使ったファイル", ""},
    {0, "", ""},
    {kCmdAppExit, "アプリケーションの終了(&X)", ""},
};

inline constexpr MenuItem kHelpMenuItems[] = {
    {kCmdAppAbout, "バージョン情報 Quendol2(&A)...", ""},
};

inline constexpr MenuPopup kMainMenu[] = {
    {"ファイル(&F)", kFileMenuItems},
    {"ヘルプ(&H)", kHelpMenuItems},
};
