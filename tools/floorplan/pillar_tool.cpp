/*
 * Places a pillar with a single click, on button release. The position comes from a snap pick or
 * else from the cursor, and the record is added in its own undo step and drawn at once. Kind,
 * size, pen and line style are read from the global settings at that moment.
 */
#include "tools/floorplan/pillar_tool.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/shared_tool_bodies.h"
#include "view/painters/entity_dispatch.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

CHashiraTool::CHashiraTool() : CDrawTool(kToolPillar)
{
    g_clickCount = 0;
}

void CHashiraTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint p)
{
    SaveViewRasterOperation(v);
    m_anchor = m_current = p;
}

int CHashiraTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    WorldPoint at;
    // A successful pick fills in at; otherwise the release point itself is converted, with no grid
    // snapping.
    if (!v.PickEntity(SnapPickFilter(kPickAnyKind), p.x, p.y, at.x, at.y)) at = v.LogicalToWorld(p.x, p.y);
    CQuendol2Doc& document = v.GetDocument();
    // Line style and pen share one number: style 2 with pen 3 gives 23, so the pen has to stay
    // below 10.
    const EntityInput input{EK_PILLAR,
                            g_pillarKind,
                            0,
                            std::int16_t(g_lineStyle * 10 + g_pillarPen),
                            std::int16_t(v.m_currentFloor),
                            std::int16_t(v.m_currentLayer),
                            4};
    const float values[] = {at.x, at.y, g_pillarSize, 0.0f};
    if (!document.OpenStepFor({input, {}, values, {}, g_stairsWidth, GeneratedFigures::Symbol})) return 0;
    if (const EntityRecord* pillar =
            document.AddEntity(input, 0, g_memberDefaultValue, values, g_stairsWidth)) {
        DrawEntityWithSymbolParts(v, *v.ClientDc(), pillar, kDrawNormal);
    }
    return 0;
}
