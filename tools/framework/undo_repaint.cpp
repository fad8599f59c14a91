/*
 * Toggles the list's last step and repaints only the two runs of records that the step moved.
 */
#include "tools/framework/undo_repaint.h"

#include "model/entity_list.h"
#include "view/state/view_state.h"

namespace {

// Every record of a chain, from head to its end.
void PaintRun(EntityRecord* head, int drawMode, const RecordPainter& paint)
{
    for (EntityRecord* r = head; r; r = r->next) paint(*r, drawMode);
}

}  // namespace

bool HasUndoStep(const EntityList& list)
{
    if (!list.first()) return false;
    return !(list.undoState() == UNDO_ADDED && list.last()->kind == EK_MODULE);
}

bool UndoAndRepaint(EntityList& list, UserServices& ui, const RecordPainter& paint)
{
    if (!HasUndoStep(list)) return false;
    list.Undo(ui);
    const EntityList::UndoRuns moved = list.RunsMovedByUndo();
    if (!moved.out && !moved.in) return false;
    // The wipe goes first: done second, it would paint background over returning records wherever
    // they overlap the ones that left.
    PaintRun(moved.out, kDrawWipe, paint);
    PaintRun(moved.in, kDrawNormal, paint);
    return true;
}
