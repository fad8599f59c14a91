// The tool commands: the old tool is reset and cancelled, the floating
// pickers exchanged, the new tool made current and its first prompt shown.
#include "model/global_settings.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"
#include "view/window/view_tool.h"

void CQuendolView::OnToolCommand(const ToolCommand& command)
{
    ResetCurrentTool();
    SwitchTool(command.pickerKind);
    g_currentToolId = command.toolId;
    g_toolSubMode = 0;
    if (command.roomToolMode != kKeepRoomToolMode) g_roomToolMode = command.roomToolMode;
    if (command.toolId == kToolSelect) g_editActive = 0;
    ShowPrompt(command.prompt);
}

void CQuendolView::SwitchTool(int pickerKind)
{
    if (ViewTool* tool = CurrentTool()) tool->CancelOperation(*this);
    // Without a main window there are no pickers to exchange.
    if (!neighbours_.closePicker || !neighbours_.openPicker) return;
    if (pickerKind == g_pickerKind) {
        // Tools that share a picker (the two room commands) keep it open. A
        // picker the user closed with its close box or hid with Esc comes
        // back: the tool's command is the only way to get it again.
        if (PickerKindHasWindow(pickerKind)) neighbours_.openPicker(pickerKind);
        return;
    }
    // The picker of the tool still current, which may differ from
    // g_pickerKind after the general-tool picker chose a tool.
    if (const auto old = PickerKindOfTool(g_currentToolId)) neighbours_.closePicker(*old);
    if (pickerKind < kPickerNone || pickerKind > kPickerWall) return;
    g_pickerKind = pickerKind;
    if (PickerKindHasWindow(pickerKind)) neighbours_.openPicker(pickerKind);
}

void CQuendolView::EndToolOperation()
{
    ResetCurrentTool();
    if (ViewTool* tool = CurrentTool()) tool->CancelOperation(*this);
}
