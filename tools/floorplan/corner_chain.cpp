/*
 * Collects the corners of a chain click by click and keeps the drawing on screen in step with
 * them. A button release goes through ChainButtonUp, which clears the temporary drawing, takes the
 * corner and runs the tool's finishing step, where EndChain hands over the coordinates. The corner
 * count is a global, while coordinates, anchor and label state sit in the tool. The length label
 * and the polyline are erased by drawing them a second time, so what they were drawn from must not
 * change before that.
 */
#include "tools/floorplan/corner_chain.h"

#include "document/quendol2_doc.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/grid_cursor.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>

int ChainButtonUp(CDrawTool& tool, std::int16_t& finished, CQuendolView& v, IntPoint p,
                  const std::function<void()>& finish)
{
    if (tool.m_labelShown) tool.ShowSegmentLength(tool.m_labelPoint.x, tool.m_labelPoint.y, v);
    // Gone before the click is looked at: a refused click leaves no band
    // that the next move would not wipe.
    WipeRubberLine(tool, v);
    if (finished == 0) AddChainCorner(tool, finished, v, p);
    // Tested after the corner is added, because that call may just have set the flag. With
    // finished already 1 on entry no corner is taken and finish runs at once, so the flag has to
    // be back at 0 before a new chain.
    if (finished == 1) finish();
    tool.m_labelShown = 0;
    g_rubberBandShown = 0;
    return 0;
}

void AddChainCorner(CDrawTool& tool, std::int16_t& finished, CQuendolView& v, IntPoint p)
{
    const GridClick click = SnapClickToGrid(v, p);
    const int n = g_clickCount;
    if (n == 0) finished = 0;
    if (n >= kMostCorners) {
        ShowCornerLimitMessage(v);
        return;
    }
    // Slot n is filled before the click is accepted but belongs to the chain only once
    // g_clickCount rises; what a refused click leaves there is overwritten by the next one.
    tool.m_x[n] = click.world.x;
    tool.m_y[n] = click.world.y;
    if (n == 1 && SameWholeMillimetre(click.world, {tool.m_x[0], tool.m_y[0]})) return;
    if (n > 1 && SameWholeMillimetre(click.world, {tool.m_x[n - 1], tool.m_y[n - 1]})) finished = 1;
    ShowToolPrompt(v, kNextCornerPrompt);
    // Drawn before the anchor moves, since the segment starts at the previous corner.
    if (n > 0 && finished == 0) {
        InvertingDraw draw(v, PenStyle::Solid, tool.m_rubberColour);
        draw.Segment(draw.Device(tool.m_anchor), draw.Device(click.logical));
    }
    tool.m_anchor = tool.m_current = click.logical;
    if (finished == 0) g_clickCount = n + 1;
}

std::vector<float> EndChain(CDrawTool& tool, CQuendolView& v, const std::string& idlePrompt)
{
    ShowToolPrompt(v, idlePrompt);
    tool.DrawClickedPolyline(v);
    WipeGridMarker(tool, v);
    const int count = std::clamp(g_clickCount, 0, kMaxClickedPoints);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(tool.m_x[std::size_t(i)]);
        values.push_back(tool.m_y[std::size_t(i)]);
    }
    return values;
}

void FollowChainCursor(CDrawTool& tool, CQuendolView& v, IntPoint p)
{
    if (g_clickCount > 0) tool.DrawRubberBandLine(v, p);
    const GridMarkerMove move = MoveGridMarker(tool, v, p);
    if (move.change == GridMarkerChange::Wiped) {
        if (g_clickCount > 0 && tool.m_labelShown == 1)
            tool.ShowSegmentLength(tool.m_labelPoint.x, tool.m_labelPoint.y, v);
        tool.m_labelShown = 0;
    } else if (move.change == GridMarkerChange::Drawn && g_clickCount > 0) {
        // Kept so that the label can later be erased at the very point where it was drawn.
        tool.m_labelPoint = move.gridPoint;
        tool.ShowSegmentLength(move.gridPoint.x, move.gridPoint.y, v);
        tool.m_labelShown = 1;
    }
}

void StepBackChain(CDrawTool& tool, CQuendolView& v, const std::string& idlePrompt)
{
    if (g_clickCount == 0) return;
    // Erased before the vertex goes, because the length is measured from the last corner.
    if (tool.m_labelShown == 1) tool.ShowSegmentLength(tool.m_labelPoint.x, tool.m_labelPoint.y, v);
    tool.m_labelShown = 0;
    tool.RemoveLastVertex(v);
    if (g_clickCount > 0 && g_operationFinished == 1) {
        tool.DrawClickedPolyline(v);
        g_clickCount = 0;
    }
    ShowToolPrompt(v, g_clickCount == 0 ? idlePrompt : std::string(kNextCornerPrompt));
}
