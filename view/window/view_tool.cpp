/*
 * Keeps the registry of live tools, which constructors and destructors maintain, and finds the
 * current tool in it by id. The list holds plain pointers and owns nothing.
 */
#include "view/window/view_tool.h"

#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>

std::vector<ViewTool*> g_toolList;

ViewTool::ViewTool(std::int32_t toolId) : m_toolId(toolId)
{
    g_toolList.push_back(this);
}

ViewTool::~ViewTool()
{
    std::erase(g_toolList, this);
}

void ViewTool::CancelOperation(CQuendolView& v)
{
    // The flag must be up before the call, since OnRButtonDown reads it to end the whole
    // operation.
    g_operationFinished = 1;
    OnRButtonDown(v, 0, {0, 0});
    g_operationFinished = 0;
}

ViewTool* FindCurrentTool()
{
    const std::int32_t id = g_currentToolId;
    for (ViewTool* tool : g_toolList)
        if (tool->m_toolId == id) return tool;
    return nullptr;
}

void DeactivateCurrentTool(CQuendolView& view)
{
    if (ViewTool* tool = view.CurrentTool()) tool->Deactivate(view);
}
