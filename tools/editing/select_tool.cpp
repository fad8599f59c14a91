// The select tool's states, picking, window selection, Delete and Select All.
#include "tools/editing/select_tool.h"

#include "document/marked_removal.h"
#include "document/quendol2_doc.h"
#include "geometry/sjis_text.h"
#include "model/entity_family.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/editing/attribute_dialogs.h"
#include "tools/framework/moved_view_points.h"
#include "tools/framework/shared_tool_bodies.h"
#include "view/painters/entity_dispatch.h"
#include "view/picking/entity_picking.h"
#include "view/place_index/paint_reach.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <utility>

namespace {

// Owners of generated or member parts: Delete takes them with their family.
// Of the symbol kinds, all but the wall.
bool OwnsFamily(std::int16_t kind)
{
    return kind == EK_DIMENSION || kind == EK_PART_GROUP || IsRoomKind(kind) ||
           (IsSymbolKind(kind) && kind != EK_WALL);
}

// Whether window selection finds the entity inside the rectangle, by the
// tool's inside tests for its kind; the kinds without a test are reached
// through their members.
bool InsideWindow(CDrawTool& tool, const EntityRecord& e, float xmin, float ymin, float xmax, float ymax)
{
    switch (e.kind) {
        case EK_POINT:
        case EK_PILLAR:
            return tool.IsPointInRect(xmin, ymin, xmax, ymax, e);
        case EK_LINE:
        case EK_IMAGE:
            return tool.IsLineInRect(xmin, ymin, xmax, ymax, e);
        case EK_SPLINE:
            return tool.IsCurveInRect(xmin, ymin, xmax, ymax, e);
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_WALL:
            return tool.IsPolylineInRect(xmin, ymin, xmax, ymax, e);
        case EK_CIRCLE:
            return tool.IsCircleInRect(xmin, ymin, xmax, ymax, e);
        case EK_ARC:
            return tool.IsArcInRect(xmin, ymin, xmax, ymax, e);
        // Texts are as wide as their half-width columns, as the pick and the
        // move preview take them.
        case EK_TEXT:
            return tool.IsTextInRect(xmin, ymin, xmax, ymax, int(SjisTextColumns(e.text)), e);
        case EK_LEADER_TEXT:
            return tool.IsLeaderTextInRect(xmin, ymin, xmax, ymax, int(SjisTextColumns(e.text)), e);
        case EK_SOLID_FILL:
            return tool.IsPaintInRect(1, xmin, ymin, xmax, ymax, e);
        case EK_HATCH:
            return tool.IsPaintInRect(0, xmin, ymin, xmax, ymax, e);
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            return tool.IsRoomInRect(xmin, ymin, xmax, ymax, e);
        default:
            return false;
    }
}

bool HasMembers(const EntityList& list, const EntityRecord& owner)
{
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->parent == &owner) return true;
    }
    return false;
}

}  // namespace

CSelectTool::CSelectTool() : CDrawTool(kToolSelect)
{
    g_rubberBandShown = 0;
}

void CSelectTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint p)
{
    SaveViewRasterOperation(v);
    m_dragMode = 0;
    m_buttonDown = 1;
    m_anchor = m_current = p;
    if (m_state != 1) return;

    EntityRecord* found = nullptr;
    float x = 0.0f, y = 0.0f;
    std::int16_t gripKind = 0;
    if (EntityRecord* owner = v.FindSelectedSnapPoint(p.x, p.y, x, y, gripKind)) {
        found = owner->parent ? owner->parent : owner;
        m_dragMode = 1;
        StartGripDrag(x, y, v, *found, gripKind);
        m_picked = EntityHandle(found);
    } else {
        found = v.PickEntity(SnapPickFilter(kPickAnyButModule), p.x, p.y, x, y);
        if (!found) found = FindRoomAt(v, p.x, p.y, x, y);
    }
    if (found && found->state == ES_SELECTED) {
        m_dragStart = m_anchor = m_current = p;
        m_state = 2;
        return;
    }
    DropSelection(v);
}

CSelectTool::PreviewDraw CSelectTool::DragPreview() const
{
    if (m_dragMode == 1) return &CSelectTool::DrawGripPreview;
    if (m_dragMode == 2) return &CSelectTool::DrawEdgeDragPreview;
    return &CSelectTool::DrawMovePreview;
}

void CSelectTool::ForgetFigures(const CQuendolView&, const MovedViewPoints& moved)
{
    m_previewShown = 0;
    m_dragStart = moved(m_dragStart);
}

void CSelectTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (m_state == 2) {
        if (p == m_current) return;
        const auto preview = DragPreview();
        (this->*preview)(v, m_current);
        m_current = p;
        (this->*preview)(v, p);
        return;
    }
    if (m_buttonDown) DrawRubberBandRect(v, p, 0);
}

int CSelectTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    // The drag's preview goes before its commit, which repaints only what
    // changed.
    if (m_state == 2 && m_previewShown) (this->*DragPreview())(v, m_current);
    m_previewShown = 0;
    if (m_buttonDown) {
        m_buttonDown = 0;
        // With the flag down, one more call wipes the rectangle last drawn,
        // when it is still on the screen.
        if (m_state == 0 && std::exchange(g_rubberBandShown, 0) == 1) DrawRubberBandRect(v, m_current, 0);
    }
    if (m_state == 2) {
        // A click on the selection is no drag, even of no offset: the snap
        // pass would take a point of it to a snap point within reach (the
        // outline lines' half a wall away, in CAD-drawing mode), or a grip to
        // the cursor, and nothing is to move. The selection ends as after a
        // drag, and the drawing and its undo step stay as they were.
        if (!DraggedBeyondClick(m_dragStart, p)) {
            DropSelection(v);
        } else if (m_dragMode == 0) {
            CommitMove(v, p);
        } else {
            CommitGripEdit(v, p);
        }
        m_state = 0;
        m_dragMode = 0;
        g_clickCount = 0;
        m_picked.Reset();
        m_selection.clear();
        g_editActive = 0;
    } else if (m_state == 0) {
        if (DraggedBeyondClick(m_anchor, m_current)) {
            SelectInWindow(v, p);
        } else {
            PickByClick(v, p);
        }
        if (m_state == 1) g_editActive = 1;
    }
    m_buttonDown = 0;
    g_rubberBandShown = 0;
    return 0;
}

void CSelectTool::PickByClick(CQuendolView& v, IntPoint p)
{
    float x = 0.0f, y = 0.0f;
    v.m_currentLayerOnly = 1;
    EntityRecord* e = v.PickEntity(SnapPickFilter(kPickAnyButModule), p.x, p.y, x, y);
    v.m_currentLayerOnly = 0;
    if (!e) e = FindRoomAt(v, p.x, p.y, x, y);
    if (!e || e->floor != v.m_currentFloor || e->layer != v.m_currentLayer) return;
    // A member is picked as its owner, but for a room's name text, which can
    // be moved alone. In CAD-drawing mode a room is not picked through its
    // outline lines: they stand for the room's walls.
    if (EntityRecord* owner = e->parent; owner && !(e->kind == EK_TEXT && IsRoomKind(owner->kind))) {
        if (g_cadDrawingMode && IsRoomKind(owner->kind)) return;
        e = owner;
    }
    e->state = ES_SELECTED;
    m_selection = {EntityHandle(e)};
    for (const EntityRecord* member : SelectChildren(v, *e)) m_selection.emplace_back(member);
    m_selectionPicked = true;
    DrawSelected(v, *e);
    m_state = 1;
    m_picked = EntityHandle(e);
}

std::vector<EntityRecord*> CSelectTool::SelectionCandidates(const CQuendolView& v) const
{
    std::vector<EntityRecord*> candidates;
    for (const EntityHandle& held : m_selection) {
        if (EntityRecord* e = held.Find(v.GetDocument().m_entities)) candidates.push_back(e);
    }
    return candidates;
}

void CSelectTool::SelectInWindow(CQuendolView& v, IntPoint p)
{
    const WorldPoint a = v.LogicalToWorld(m_anchor.x, m_anchor.y);
    const WorldPoint b = v.LogicalToWorld(p.x, p.y);
    const float xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
    const float ymin = std::min(a.y, b.y), ymax = std::max(a.y, b.y);
    // An owner is selected with its family once, however many of its
    // members lie inside.
    std::unordered_set<const EntityRecord*> owners;
    for (EntityRecord* e = v.GetDocument().m_entities.first(); e; e = e->next) {
        if (e->floor != v.m_currentFloor || e->layer != v.m_currentLayer) continue;
        if (!InsideWindow(*this, *e, xmin, ymin, xmax, ymax)) continue;
        e->state = ES_SELECTED;
        if (EntityRecord* owner = e->parent) {
            if (owners.insert(owner).second) {
                owner->state = ES_SELECTED;
                SelectChildren(v, *owner);
                DrawSelected(v, *owner);
            }
        } else if ((IsRoomKind(e->kind) || e->kind == EK_PILLAR) && owners.insert(e).second) {
            SelectChildren(v, *e);
        }
        DrawSelected(v, *e);
    }
    // Owners and their members join out of list order: one more walk holds
    // them in it, so that the drags and their commits walk no more.
    m_selection.clear();
    for (const EntityRecord* e = v.GetDocument().m_entities.first(); e; e = e->next) {
        if (e->state == ES_SELECTED) m_selection.emplace_back(e);
    }
    m_selectionPicked = false;
    m_picked.Reset();
    m_state = 1;
}

std::vector<EntityRecord*> CSelectTool::SelectChildren(CQuendolView& v, EntityRecord& entity)
{
    std::vector<EntityRecord*> children;
    if (!CanOwnMembers(entity.kind)) return children;
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    for (EntityRecord* e = v.GetDocument().m_entities.first(); e; e = e->next) {
        if (e->parent != &entity) continue;
        e->state = ES_SELECTED;
        DrawEntity(v, *dc, e, kDrawSelected);
        children.push_back(e);
    }
    return children;
}

void CSelectTool::DrawSelected(CQuendolView& v, EntityRecord& e)
{
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    if (IsFittingKind(e.kind)) {
        DrawEntityWithSymbolParts(v, *dc, &e, kDrawSelected);
        return;
    }
    switch (e.kind) {
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            if (v.GetLayerDisplayMode(e.floor, e.layer) == kDisplayHidden) return;
            DrawEntityAnyKind(v, *dc, &e, kDrawSelected);
            DrawRoomChildren(v, *dc, &e, kDrawSelected);
            return;
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_EQUIPMENT:
            DrawEntityWithSymbolParts(v, *dc, &e, kDrawSelected);
            return;
        case EK_WALL:
            DrawEntityAnyKind(v, *dc, &e, kDrawSelected);
            return;
        default:
            // Nothing for a pillar: its members show its selection.
            DrawEntity(v, *dc, &e, kDrawSelected);
            return;
    }
}

void CSelectTool::OnSelectAll(CQuendolView& v)
{
    m_selection.clear();
    for (EntityRecord* e = v.GetDocument().m_entities.first(); e; e = e->next) {
        if (e->kind == EK_MODULE || e->floor != v.m_currentFloor || e->layer != v.m_currentLayer) continue;
        e->state = ES_SELECTED;
        m_selection.emplace_back(e);
    }
    m_selectionPicked = false;
    // One repaint shows them all as selected, members with their owners;
    // drawing each owner with its members in turn would walk the drawing once
    // per owner.
    if (!m_selection.empty()) v.InvalidateView();
    m_picked.Reset();
    m_state = 1;
}

void CSelectTool::OnEndCommand(CQuendolView& v)
{
    DropSelection(v);
}

void CSelectTool::DropSelection(CQuendolView& v)
{
    std::vector<PaintReach> reaches;
    bool any = false;
    for (EntityRecord* e : SelectionCandidates(v)) {
        if (e->state != ES_SELECTED) continue;
        e->state = ES_NORMAL;
        any = true;
        if (m_selectionPicked) reaches.push_back(PaintReachOf(*e, g_wallWidth));
    }
    if (m_selectionPicked) {
        RepaintReaches(v, reaches);
    } else if (any) {
        v.InvalidateView();
    }
    m_selection.clear();
    m_state = 0;
    m_picked.Reset();
    g_editActive = 0;
}

void CSelectTool::OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p)
{
    const EntityList& list = v.GetDocument().m_entities;
    if (!m_picked.Find(list)) OnLButtonUp(v, flags, p);
    EntityRecord* picked = m_picked.Find(list);
    if (!picked) return;
    if (EditEntityAttributes(v, *picked) != 0) {
        DropSelection(v);
        return;
    }
    // The edited entity replaced: where it was and where it is now.
    RepaintChanges(v);
}

void CSelectTool::OnDeleteKey(CQuendolView& v)
{
    CQuendol2Doc& document = v.GetDocument();
    EntityList& list = document.m_entities;
    EntityRecord* picked = m_picked.Find(list);
    if (!picked) return;
    list.CommitOperation(document.m_snapPoints);
    // An owner goes with its family; a member picked alone (a room's name
    // text) with its owner's.
    EntityRecord* owner =
        OwnsFamily(picked->kind) || (CanOwnMembers(picked->kind) && HasMembers(list, *picked))
            ? picked
            : picked->parent;
    if (owner) {
        MarkFamily(list, *owner);
        RemoveMarkedEntities(document);
    } else {
        list.MoveSingleToUndo(picked);
    }
    m_picked.Reset();
    RepaintChanges(v);
}
