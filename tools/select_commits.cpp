// The select tool's drag value and the commits of a move and a grip edit.
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/drag_offset.h"
#include "tools/grip_edits.h"
#include "tools/moved_copies.h"
#include "tools/select_tool.h"
#include "tools/selection_replacement.h"
#include "view/quendol_view.h"

#include <unordered_map>

namespace {

bool IsRoom(std::int16_t kind)
{
    return kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

// The label text of each room: its first text.
std::unordered_map<const EntityRecord*, const EntityRecord*> RoomLabels(const EntityList& list)
{
    std::unordered_map<const EntityRecord*, const EntityRecord*> labels;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        // The first text in list order wins: try_emplace leaves an existing entry alone, so a
        // room's further texts never displace its label.
        if (e->kind == EK_TEXT && e->parent && IsRoom(e->parent->kind)) labels.try_emplace(e->parent, e);
    }
    return labels;
}

DragSnap DragSnapOf(const CQuendolView& v)
{
    DragSnap snap;
    // The click distance is divided by the scale and multiplied by the zoom, so the reach changes
    // with the view.
    snap.reach = kSelectClickUnits / v.m_scale * v.m_zoom;
    // With the grid off or a divisor of 0 the step keeps DragSnap's default and nothing is divided
    // by zero; a module of 900 with divisor 2 would give 450.
    if (v.m_gridOn && g_gridDivisor > 0) snap.gridStep = g_moduleSize / float(g_gridDivisor);
    return snap;
}

}  // namespace

GripDrag CSelectTool::CurrentGripDrag(Point2 drop, Point2 offset) const
{
    GripDrag drag;
    drag.mode = m_dragMode;
    // Slot 0 serves both as the grabbed point and as the start of the edge, slot 1 as its end.
    drag.grabbed = drag.edgeStart = {m_x[0], m_y[0]};
    drag.edgeEnd = {m_x[1], m_y[1]};
    drag.drop = drop;
    drag.offset = offset;
    return drag;
}

// What vx and vy mean depends on m_dragMode: in mode 1 they are the drop point itself in world
// coordinates, snapped only when an entity is grabbed; in other modes they are the snapped offset
// of the move.
void CSelectTool::ComputeDragOffset(CQuendolView& v, IntPoint p, float& vx, float& vy)
{
    const CQuendol2Doc& document = v.GetDocument();
    Point2 value;
    if (m_dragMode == 1) {
        const WorldPoint drop = v.LogicalToWorld(p.x, p.y);
        value = {drop.x, drop.y};
        if (const EntityRecord* grabbed = GrabbedEntity(v))
            value = SnapGripDrop(document.m_snapPoints, *grabbed, {m_x[0], m_y[0]}, value, DragSnapOf(v));
    } else {
        value = SnapMoveOffset(document.m_entities, document.m_snapPoints, RawDragOffset(v, p), DragSnapOf(v));
    }
    vx = float(value.x);
    vy = float(value.y);
}

void CSelectTool::CommitMove(CQuendolView& v, IntPoint p)
{
    float dx = 0.0f, dy = 0.0f;
    ComputeDragOffset(v, p, dx, dy);
    CQuendol2Doc& document = v.GetDocument();
    const bool cadDrawing = g_cadDrawingMode != 0;
    const auto labels = RoomLabels(document.m_entities);
    ReplaceSelection(document, [&](const EntityRecord& e) {
        SelectionEdit edit{MoveFateOf(e, cadDrawing), {}};
        if (edit.fate != EditFate::Recreate) return edit;
        const auto label = labels.find(&e);
        std::optional<Recreation> copy = MovedCopyOf(e, dx, dy, label != labels.end() ? label->second : nullptr);
        // Without a copy the Recreate fate must not go out with an empty recreation, so a default
        // edit takes its place.
        if (!copy) return SelectionEdit{};
        edit.recreation = std::move(*copy);
        return edit;
    });
    v.InvalidateView();
    m_picked.Reset();
}

void CSelectTool::CommitGripEdit(CQuendolView& v, IntPoint p)
{
    float x = 0.0f, y = 0.0f;
    ComputeDragOffset(v, p, x, y);
    CQuendol2Doc& document = v.GetDocument();
    const bool cadDrawing = g_cadDrawingMode != 0;
    // ComputeDragOffset gives one pair, a point in mode 1 and an offset otherwise; it fills both
    // fields, with the mode carried beside them.
    const GripDrag drag = CurrentGripDrag({x, y}, {x, y});
    const ReplacementResult result =
        ReplaceSelection(document, [&](const EntityRecord& e) { return GripEditOf(e, drag, cadDrawing); });
    if (result.roomRecreated && g_areaTableShown == 1) {
        for (EntityRecord* e = document.m_entities.first(); e; e = e->next) {
            // Only the first area table in the list is rebuilt; the loop stops there.
            if (e->kind != EK_AREA_TABLE) continue;
            // Rebuilt within the step, so that one Undo brings back the old
            // room and the old table together.
            document.UpdateAreaTable(e, result.firstAdded);
            break;
        }
    }
    v.InvalidateView();
    m_picked.Reset();
}
