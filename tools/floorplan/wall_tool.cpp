/*
 * Draws a wall from a chain of clicked corners. Mouse events go to the shared chain helpers, which
 * work on this tool's points and the shared click count; the release handler also hands them
 * FinishWall as the callback that ends the chain. FinishWall turns the corners into one stored
 * entity and then paints it.
 */
#include "tools/floorplan/wall_tool.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/floorplan/corner_chain.h"
#include "tools/framework/shared_tool_bodies.h"
#include "view/painters/entity_painters.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <vector>

namespace {

constexpr char kIdlePrompt[] = "壁を作図します。開始位置をクリックしてください。";

}  // namespace

CWallTool::CWallTool() : CDrawTool(kToolWall)
{
    // The tools share these two globals, so clearing them keeps points counted by an earlier tool
    // out of the first wall.
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

void CWallTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CWallTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    return ChainButtonUp(*this, m_finishWall, v, p, [&] { FinishWall(v); });
}

void CWallTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    FollowChainCursor(*this, v, p);
}

void CWallTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    StepBackChain(*this, v, kIdlePrompt);
}

void CWallTool::RestoreFeedback(CQuendolView& v)
{
    DrawClickedPolyline(v);
}

// The entity's second field packs two settings as decimal digits: switch 1 with subtype 2 gives
// 12.
void CWallTool::FinishWall(CQuendolView& v)
{
    const std::vector<float> values = EndChain(*this, v, kIdlePrompt);
    CQuendol2Doc& document = v.GetDocument();
    // The switch and the side from the stairs and equipment pickers, as
    // walls have always been stored.
    const EntityInput input{EK_WALL,
                            std::int16_t(10 * g_allowForWallThickness + g_stairsSubtype),
                            g_pickerItem,
                            0,
                            std::int16_t(v.m_currentFloor),
                            std::int16_t(v.m_currentLayer),
                            std::int16_t(values.size())};
    // Cleared before the step is opened, so a refused wall also leaves the tool ready for a new
    // start.
    g_clickCount = 0;
    m_finishWall = 0;
    if (!document.OpenStepFor({input, {}, values, {}, g_wallWidth, GeneratedFigures::Symbol})) return;
    const EntityRecord* wall =
        document.AddEntity(input, g_wallColour, g_memberDefaultValue, values, g_wallWidth);
    // Without a stored record there is no floor or layer to test and nothing to paint.
    if (!wall) return;
    if (g_cadDrawingMode) {
        // The wall shows as its outline lines, built with those of the walls
        // and rooms it meets.
        RepaintChanges(v);
    } else if (v.GetLayerDisplayMode(wall->floor, wall->layer) != kDisplayHidden) {
        // On a hidden layer the wall is stored but not painted.
        DrawWall(v, *v.ClientDc(), *wall, kDrawNormal, 1);
    }
}
