#include "tools/tool_shells.h"

#include "view/shared_tool_state.h"
#include "view/tool_ids.h"

namespace {

// The shared values a tool clears when it is made.
void ClearClicks()
{
    g_clickCount = 0;
}

}  // namespace

CInportTool::CInportTool() : CDrawTool(kToolParts)
{
    ClearClicks();
}
