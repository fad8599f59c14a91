#include "tools/framework/shared_tool_bodies.h"

#include "tools/framework/draw_tool.h"
#include "tools/framework/inverting_draw.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

void SaveViewRasterOperation(CQuendolView& v)
{
    // A fresh context starts with the initial operation: none is made to ask.
    g_savedRop2 = static_cast<std::int32_t>(DeviceContext::kInitialRop2);
}

void DrawStoredAnchorRectangle(CDrawTool& tool, CQuendolView& v)
{
    if (g_clickCount == 0) return;
    InvertingDraw draw(v, PenStyle::Solid, tool.m_rubberColour);
    const IntPoint a = tool.m_anchor;
    const IntPoint c = tool.m_current;
    const IntPoint corners[] = {a, {c.x, a.y}, c, {a.x, c.y}, a};
    draw.Dc().Polyline(corners);
}

void WipeRubberLine(CDrawTool& tool, CQuendolView& v, RubberLine line)
{
    if (g_rubberBandShown == 0) return;
    // With the flag down the band's call draws it once more, which wipes it.
    g_rubberBandShown = 0;
    if (line == RubberLine::Ortho) {
        tool.DrawOrthoRubberLine(v, tool.m_current);
    } else {
        tool.DrawRubberBandLine(v, tool.m_current);
    }
    g_rubberBandShown = 0;
}

void FocusOperationBox(CQuendolView& v)
{
    if (v.Neighbours().focusOperationBox) v.Neighbours().focusOperationBox();
}
