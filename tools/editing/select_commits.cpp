// The select tool's drag value and the commits of a move and a grip edit.
#include "document/area_table_switch.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/editing/drag_offset.h"
#include "tools/editing/select_tool.h"
#include "tools/editing/selection_replacement.h"
#include "view/repaint/area_repaint.h"
#include "view/window/quendol_view.h"

namespace {

// Turns the release of a drag into one change of the drawing. ComputeDragOffset gives a snapped
// world value whose meaning follows m_dragMode: a drop point in mode 1, an offset in modes 0 and
// 2. CommitMove hands it to MoveSelection, CommitGripEdit to ReshapeSelection together with the
// points StartGripDrag recorded, so those must still hold when the commit runs. Both repaint by
// the result and then forget the picked entity.
DragSnap DragSnapOf(const CQuendolView& v)
{
    DragSnap snap;
    // A larger m_scale shortens the reach in world units: 10 units at scale 2 and zoom 1 reach 5.
    snap.reach = kSelectClickUnits / v.m_scale * v.m_zoom;
    // With the grid off, or a divisor of 0 that could not be divided by, gridStep keeps its
    // default. A module of 900 with divisor 2 gives 450.
    if (v.m_gridOn && g_gridDivisor > 0) snap.gridStep = g_moduleSize / float(g_gridDivisor);
    return snap;
}

// A refused commit put the selection back to normal and changed nothing
// else: the list logs no change for RepaintChanges to find, and the whole
// window is painted again.
void RepaintCommit(CQuendolView& v, const ReplacementResult& result)
{
    if (result.refused) {
        v.InvalidateView();
    } else {
        RepaintChanges(v);
    }
}

}  // namespace

GripDrag CSelectTool::CurrentGripDrag(Point2 drop, Point2 offset) const
{
    GripDrag drag;
    drag.mode = m_dragMode;
    drag.grabbed = drag.edgeStart = {m_x[0], m_y[0]};
    drag.edgeEnd = {m_x[1], m_y[1]};
    drag.drop = drop;
    drag.offset = offset;
    return drag;
}

void CSelectTool::ComputeDragOffset(CQuendolView& v, IntPoint p, float& vx, float& vy)
{
    CQuendol2Doc& document = v.GetDocument();
    Point2 value;
    if (m_dragMode == 1) {
        const WorldPoint drop = v.LogicalToWorld(p.x, p.y);
        value = {drop.x, drop.y};
        // If the grabbed entity has left the drawing, the value stays the plain cursor point.
        if (const EntityRecord* grabbed = GrabbedEntity(v))
            value = SnapGripDrop(document.m_snapPoints, *grabbed, {m_x[0], m_y[0]}, value, DragSnapOf(v));
    } else {
        value = SnapMoveOffset(document.m_entities, document.m_snapPoints, RawDragOffset(v, p), DragSnapOf(v),
                               SelectionCandidates(v));
    }
    vx = float(value.x);
    vy = float(value.y);
}

void CSelectTool::CommitMove(CQuendolView& v, IntPoint p)
{
    float dx = 0.0f, dy = 0.0f;
    ComputeDragOffset(v, p, dx, dy);
    RepaintCommit(v, MoveSelection(v.GetDocument(), dx, dy, g_cadDrawingMode != 0, SelectionCandidates(v)));
    m_picked.Reset();
}

void CSelectTool::CommitGripEdit(CQuendolView& v, IntPoint p)
{
    float x = 0.0f, y = 0.0f;
    ComputeDragOffset(v, p, x, y);
    CQuendol2Doc& document = v.GetDocument();
    // The value goes in as both drop and offset, and the mode in the GripDrag tells which of the
    // two it really is.
    const ReplacementResult result = ReshapeSelection(document, CurrentGripDrag({x, y}, {x, y}),
                                                      g_cadDrawingMode != 0, SelectionCandidates(v));
    if (result.roomRecreated) UpdateShownAreaTable(document, result.firstAdded);
    RepaintCommit(v, result);
    m_picked.Reset();
}
