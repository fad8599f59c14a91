#include "tools/tool_shells.h"

#include "view/shared_tool_state.h"
#include "view/tool_ids.h"

namespace {

// The shared values a tool clears when it is made.
void ClearClicks()
{
    g_clickCount = 0;
}
void ClearClicksAndBand()
{
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

}  // namespace

CInportTool::CInportTool() : CDrawTool(kToolParts)
{
    ClearClicks();
}
CImageTool::CImageTool() : CDrawTool(kToolImage)
{
    ClearClicksAndBand();
}
