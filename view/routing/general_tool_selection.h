// Making a general tool current: the general-tool picker's choice of a tool
// and mode, and the view's command "汎用機能" (32780,
// CQuendolView::OnGeneralTools) that opens the picker on the tool and mode
// chosen last.
#pragma once

#include <cstdint>

// Tool kind 0..11 (tool id 9 + kind) in a sub-mode: the current tool id
// (unchanged for a kind outside 0..11), g_toolSubMode, and g_roomToolMode,
// g_operationFinished and g_clickCount cleared. No tool is told.
void SelectGeneralTool(std::int32_t toolKind, std::int32_t subMode);

// The radio mark of "汎用機能": any general tool, and id 8, is current.
bool IsGeneralToolCurrent(std::int32_t currentToolId);
