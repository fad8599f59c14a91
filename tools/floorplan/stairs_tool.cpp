/*
 * Draws stairs along a chain of clicked points. The chain helpers shared with other tools do the
 * snapping, feedback and stepping back; this class supplies the prompt, the m_finished flag and
 * AddStairs, which is passed to ChainButtonUp as the action that ends the chain. The click count
 * and band flag are shared globals, hence their reset on construction.
 */
#include "tools/floorplan/stairs_tool.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/floorplan/corner_chain.h"
#include "tools/framework/shared_tool_bodies.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <vector>

namespace {

constexpr char kIdlePrompt[] = "階段を作図します。開始位置をクリックしてください。";

}  // namespace

CStairsTool::CStairsTool() : CDrawTool(kToolStairs)
{
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

void CStairsTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CStairsTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    return ChainButtonUp(*this, m_finished, v, p, [&] { AddStairs(v); });
}

void CStairsTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    FollowChainCursor(*this, v, p);
}

void CStairsTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    StepBackChain(*this, v, kIdlePrompt);
}

void CStairsTool::RestoreFeedback(CQuendolView& v)
{
    DrawClickedPolyline(v);
}

void CStairsTool::AddStairs(CQuendolView& v)
{
    // Ends the chain first, since the points must be taken before g_clickCount is cleared below.
    const std::vector<float> values = EndChain(*this, v, kIdlePrompt);
    CQuendol2Doc& document = v.GetDocument();
    // The second field packs two settings: wall allowance 1 with subtype 3 gives 13, without the
    // allowance 3.
    const EntityInput input{g_stairsType == 0 ? EK_STAIRS_A : EK_STAIRS_B,
                            std::int16_t(10 * g_allowForWallThickness + g_stairsSubtype),
                            g_pickerItem,
                            0,
                            std::int16_t(v.m_currentFloor),
                            std::int16_t(v.m_currentLayer),
                            std::int16_t(values.size())};
    // Reset before the step is opened, so that a refusal also leaves the tool ready for a new
    // chain.
    m_finished = 0;
    g_clickCount = 0;
    if (!document.OpenStepFor({input, {}, values, {}, g_stairsWidth, GeneratedFigures::Symbol})) return;
    if (const EntityRecord* stairs =
            document.AddEntity(input, 0, g_memberDefaultValue, values, g_stairsWidth))
        DrawEntityWithSymbolParts(v, *v.ClientDc(), stairs, kDrawNormal);
}
