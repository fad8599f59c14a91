#include "view/routing/numeric_input.h"

#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/view_tool.h"

namespace {

// The point slot 5 gets with a typed number; the tools do not use it.
constexpr IntPoint kTypedNumberPoint{100, 100};

}  // namespace

std::int16_t NumericInputKind(std::int32_t toolId, std::int32_t subMode, std::int32_t clickCount)
{
    if (toolId == kToolCircle) {
        if (subMode == 0) return 1;  // circle by radius
        // Arcs by radius or diameter: radius, start angle, sweep.
        if ((subMode == 3 || subMode == 4) && clickCount >= 1 && clickCount <= 3)
            return std::int16_t(clickCount);
    }
    if (toolId == kToolPolygon && subMode == 2) {  // regular polygon: radius, slope
        if (clickCount == 1) return 1;
        if (clickCount == 2) return 4;
    }
    return 0;
}

void CQuendolView::OnNumericInput()
{
    if (!dialogs_.numericInput) return;
    const std::int32_t clickCount = g_clickCount;
    const std::optional<float> typed =
        dialogs_.numericInput(NumericInputKind(g_currentToolId, g_toolSubMode, g_clickCount));
    g_clickCount = clickCount;
    ViewTool* tool = CurrentTool();
    if (typed) {
        g_typedNumber = *typed;
        g_numberTyped = 1;
        if (tool) tool->OnLButtonUp(*this, 0, kTypedNumberPoint);
    } else if (tool) {
        tool->OnEndCommand(*this);
    }
}
