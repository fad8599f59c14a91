// The select tool (id 0, command 32771), current when no other tool is
// chosen. A click picks one entity with its members, a dragged rectangle
// selects every entity inside it, a press on a selected entity and a drag
// move the selection with a preview, a press on a grip of a selected entity
// and a drag reshape it, Delete removes the picked entity's family, Select
// All selects the current floor and layer, and a double click opens the
// picked entity's attribute dialog. Every change of the drawing is one undo
// step.
//
// Selection lives in the entities: state 3 is selected. Members are defined
// in the files of their concept: select_tool.cpp (the state machine,
// picking, window selection, Delete and Select All), select_previews.cpp
// (the grip record and the drag previews) and select_commits.cpp (the drag
// offset and the commits of a move and a grip edit).
#pragma once

#include "model/entity_handle.h"
#include "tools/editing/grip_geometry.h"
#include "tools/framework/draw_tool.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

class CSelectTool : public CDrawTool {
public:
    CSelectTool();

    // --- The view's slots.
    // Starts a drag on a grip of a selected entity or on a selected entity;
    // elsewhere drops the selection.
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Opens the attribute dialog of the picked entity (picking first at p
    // when none is picked); a cancelled dialog drops the selection.
    void OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Commits a drag, or picks at p, or selects in the window from the
    // press to p. A press on the selection released as a click moves
    // nothing: the selection is dropped. Returns 0.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The drag's preview, or the selection rectangle while the button is down.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnEndCommand(CQuendolView& v) override;  // drops the selection
    // Removes the picked entity with its family, for one Undo.
    void OnDeleteKey(CQuendolView& v) override;
    // Selects every entity of the current floor and layer but the module record.
    void OnSelectAll(CQuendolView& v) override;

    // --- Selection.
    // Every entity whose owner is `entity` gets state 3 and is drawn so;
    // they are returned, in list order.
    std::vector<EntityRecord*> SelectChildren(CQuendolView& v, EntityRecord& entity);
    // Draws the entity in state 3 the way its kind is shown: rooms with
    // their labels and band, doors and windows, stairs and equipment with
    // their members.
    void DrawSelected(CQuendolView& v, EntityRecord& entity);
    // Selects by the window from the press to p on the current floor and
    // layer; state 1 afterwards, with nothing picked.
    void SelectInWindow(CQuendolView& v, IntPoint p);

    // --- Drags (select_previews.cpp).
    // Records the grip at world (x, y) of `entity` (the grip's owner or its
    // owner's owner) of snap kind `gripKind`: the grabbed point in m_x[0],
    // m_y[0], the fixed points the preview joins it to after it, their
    // number in g_clickCount; a room's edge midpoint makes a room-edge drag.
    void StartGripDrag(float x, float y, CQuendolView& v, EntityRecord& entity, std::int16_t gripKind);
    // The previews at the cursor point p, each drawn inverting so that the
    // same call again wipes it. The first call of a drag draws nothing: its
    // figure would lie on the selected figure, which stays shown until the
    // commit repaints.
    void DrawMovePreview(CQuendolView& v, IntPoint p);
    void DrawGripPreview(CQuendolView& v, IntPoint p);
    void DrawEdgeDragPreview(CQuendolView& v, IntPoint p);

    // --- Commits (select_commits.cpp).
    // The drag's value at the release point p: a move's or a room edge's
    // offset, or a grip's drop point, each after the snap pass (world mm).
    void ComputeDragOffset(CQuendolView& v, IntPoint p, float& vx, float& vy);
    void CommitMove(CQuendolView& v, IntPoint p);
    void CommitGripEdit(CQuendolView& v, IntPoint p);

    // --- The fields, in this order.
    std::int16_t m_grabbedKind = 0;  // kind of the entity whose grip was grabbed
    std::int32_t m_state = 0;        // 0 idle, 1 selected, 2 dragging
    std::int32_t m_dragMode = 0;     // 0 move, 1 grip, 2 room edge
    IntPoint m_dragStart;            // logical point where the drag began
    // The entity of the last pick by click or by grip; it counts only while
    // it is in the drawing.
    EntityHandle m_picked;
    // The entities that hold the selection, in list order: a click's pick
    // with its members, or every entity a window or Select All selected.
    // The drags, their commits and the drop of the selection read them
    // instead of walking the drawing. Empty when nothing is selected.
    std::vector<EntityHandle> m_selection;
    // Whether m_selection is a click's pick, whose drop repaints where it
    // shows; a window's or Select All's is dropped by one whole repaint, which
    // costs less than the part of the window that many entities reach.
    bool m_selectionPicked = false;
    std::int32_t m_previewShown = 0;  // 1 once the drag's first preview call was made
    std::int32_t m_buttonDown = 0;    // 1 from a press to its release
    std::int32_t m_gripVertex = 0;    // the grabbed vertex, or the dragged room edge

private:
    // The preview of the drag under way (m_dragMode).
    using PreviewDraw = void (CSelectTool::*)(CQuendolView&, IntPoint);
    PreviewDraw DragPreview() const;
    // The entities that hold the selection, in list order, as a step takes
    // them (SelectionScope::candidates); none when nothing is selected.
    std::vector<EntityRecord*> SelectionCandidates(const CQuendolView& v) const;
    // A drag's preview starts afresh at the next move; its start moves with
    // the drawing.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;
    void PickByClick(CQuendolView& v, IntPoint p);
    // Every selected entity back to state 0 (repainting them); state 0,
    // nothing picked.
    void DropSelection(CQuendolView& v);
    // The grip drag of the press, as the grip geometry takes it.
    GripDrag CurrentGripDrag(Point2 drop, Point2 offset) const;
    // The raw offset of the drag from its start to p, world mm.
    Point2 RawDragOffset(const CQuendolView& v, IntPoint p) const;
    // The entity whose grip was grabbed (null when it has left the drawing).
    EntityRecord* GrabbedEntity(const CQuendolView& v) const;
};

// The 10 logical units within which a release counts as a click, and the
// reach of the drags' snap pass in pixels.
inline constexpr int kSelectClickUnits = 10;
// Whether the cursor went from the press at `anchor` to `current` (logical)
// by 10 units or more on either axis: a drag (a window, a move, a grip
// edit), not a click.
inline bool DraggedBeyondClick(IntPoint anchor, IntPoint current)
{
    return std::abs(current.x - anchor.x) >= kSelectClickUnits ||
           std::abs(current.y - anchor.y) >= kSelectClickUnits;
}
