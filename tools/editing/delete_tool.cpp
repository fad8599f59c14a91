#include "tools/editing/delete_tool.h"

#include "document/marked_removal.h"
#include "document/quendol2_doc.h"
#include "model/entity_family.h"
#include "tools/editing/select_tool.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <algorithm>

namespace {

// The owners that carry generated or member elements and go with all of
// them: dimensions, placed parts, rooms, doors and windows, stairs,
// equipment, pillars, walls and the area table.
bool IsGroupKind(std::int16_t kind)
{
    return kind == EK_DIMENSION || kind == EK_PART_GROUP || IsRoomKind(kind) || IsSymbolKind(kind);
}

// The group an element is removed with: its owner (its parent, or the
// element itself); an owner of no group kind that has a parent of its own
// goes with that outer owner.
EntityRecord& GroupOf(EntityRecord& e)
{
    EntityRecord& owner = e.parent ? *e.parent : e;
    if (!IsGroupKind(owner.kind) && owner.parent) return *owner.parent;
    return owner;
}

}  // namespace

CDeleteTool::CDeleteTool() : CDrawTool(kToolDelete)
{
    g_rubberBandShown = 0;
    g_clickCount = 0;
}

void CDeleteTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint p)
{
    SaveViewRasterOperation(v);
    m_anchor = m_current = p;
    m_dragging = 1;
}

void CDeleteTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (m_dragging) DrawRubberBandRect(v, p, 0);
}

int CDeleteTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    if (m_dragging && g_rubberBandShown) {
        // With the flag down, one more call wipes the rectangle last drawn.
        g_rubberBandShown = 0;
        DrawRubberBandRect(v, m_current, 0);
    }
    m_dragging = 0;
    if (DraggedBeyondClick(m_anchor, m_current)) {
        DeleteInWindow(v, p);
    } else {
        DeletePicked(v, p);
    }
    m_dragging = 0;
    g_rubberBandShown = 0;
    return 0;
}

void CDeleteTool::DeleteInWindow(CQuendolView& v, IntPoint p)
{
    const WorldPoint a = v.LogicalToWorld(m_anchor.x, m_anchor.y);
    const WorldPoint b = v.LogicalToWorld(p.x, p.y);
    // A window that takes nothing leaves the previous undo step whole.
    if (!SelectInRect(v, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                      ES_HIGHLIGHTED))
        return;
    CQuendol2Doc& document = v.GetDocument();
    document.m_entities.CommitOperation(document.m_snapPoints);
    DeleteSelected(v);
    RemoveMarked(v);
}

void CDeleteTool::DeleteSelected(CQuendolView& v)
{
    EntityList& list = v.GetDocument().m_entities;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (e->state != ES_HIGHLIGHTED) continue;
        if (e->kind == EK_MODULE) {
            e->state = ES_NORMAL;
            continue;
        }
        // The whole family, members of members too: a dimension inside a
        // placed part goes with its lines and texts.
        MarkFamily(list, GroupOf(*e));
    }
}

void CDeleteTool::DeletePicked(CQuendolView& v, IntPoint p)
{
    float x = 0.0f, y = 0.0f;
    EntityRecord* picked = v.PickEntity(kPickAnyButModule, p.x, p.y, x, y);
    if (!picked) picked = FindRoomAt(v, p.x, p.y, x, y);
    if (!picked) {
        RefuseWithBeep(v);
        return;
    }
    EntityRecord& group = GroupOf(*picked);
    if (group.floor != v.m_currentFloor || group.layer != v.m_currentLayer) {
        RefuseWithBeep(v);
        return;
    }
    CQuendol2Doc& document = v.GetDocument();
    document.m_entities.CommitOperation(document.m_snapPoints);
    MarkFamily(document.m_entities, group);
    RemoveMarked(v);
}

void CDeleteTool::RemoveMarked(CQuendolView& v)
{
    RemoveMarkedEntities(v.GetDocument());
    v.InvalidateView();
}
