#include "view/routing/general_tool_selection.h"

#include "model/global_settings.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"

namespace {

constexpr std::int32_t kGeneralToolKinds = kToolImage - kToolPoint + 1;
constexpr std::int32_t kFirstMarkedId = 8;

}  // namespace

void SelectGeneralTool(std::int32_t toolKind, std::int32_t subMode)
{
    if (toolKind >= 0 && toolKind < kGeneralToolKinds) g_currentToolId = kToolPoint + toolKind;
    g_toolSubMode = subMode;
    g_roomToolMode = 0;
    g_operationFinished = 0;
    g_clickCount = 0;
}

bool IsGeneralToolCurrent(std::int32_t currentToolId)
{
    return currentToolId >= kFirstMarkedId && currentToolId <= kToolImage;
}

void CQuendolView::OnGeneralTools()
{
    ResetCurrentTool();
    // Opens the picker, also when it is the one on show or was closed or
    // hidden by the user; a new picker makes its tool current and shows its
    // box and prompt before the command's own prompt replaces the latter.
    SwitchTool(kPickerGeneralTools);
    if (g_generalToolIndex >= 0 && g_generalToolIndex < kGeneralToolKinds)
        g_currentToolId = kToolPoint + g_generalToolIndex;
    g_toolSubMode = g_generalToolMode;
    g_roomToolMode = 0;
    ShowPrompt("汎用ツールによる作図処理を行います。");
}
