// The keys of the commands. A window-wide key works wherever the focus is in
// the main window (line edits keep their own editing keys); a view key works
// only while the view or its in-place text box has the focus, so that the
// boxes of the operation bar and the dialogs keep Enter, Tab and Delete.
#pragma once

#include "resources/command_ids.h"

enum class KeyScope { Window, View };

struct Accelerator {
    int commandId;
    const char* keys;  // QKeySequence's portable text; several separated by "; "
    KeyScope scope;
};

inline constexpr Accelerator kAccelerators[] = {
    {kCmdFileNew, "Ctrl+N", KeyScope::Window},
    {kCmdFileOpen, "Ctrl+O", KeyScope::Window},
    {kCmdFileSave, "Ctrl+S", KeyScope::Window},
    {kCmdFilePrint, "Ctrl+P", KeyScope::Window},
    {kCmdEditCopy, "Ctrl+C; Ctrl+Ins", KeyScope::Window},
    {kCmdEditUndo, "Ctrl+Z; Alt+Backspace", KeyScope::Window},
    {kCmdSelectAllKey, "Ctrl+A", KeyScope::Window},
    {kCmdZoomInKey, "PgUp", KeyScope::Window},
    {kCmdZoomOutKey, "PgDown", KeyScope::Window},
    {kCmdZoomInAltKey, "Alt++", KeyScope::Window},
    {kCmdZoomOutAltKey, "Alt+-", KeyScope::Window},
    {kCmdReturnKey, "Return; Enter", KeyScope::View},
    {kCmdTabKey, "Tab", KeyScope::View},
    {kCmdDeleteKey, "Del", KeyScope::View},
};
