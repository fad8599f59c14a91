/*
 * Undoes the last edit of a list and repaints just the runs of records it touched. The undo state
 * that Undo leaves behind picks the run to wipe and the run to paint normally.
 */
#include "tools/undo_repaint.h"

#include "model/entity_list.h"
#include "view/view_state.h"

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
    // Taken before Undo runs, because this is the run to paint if the state becomes
    // UNDO_REATTACHED. From another starting state it is null, and PaintRun then paints nothing.
    EntityRecord* reattached = list.undoState() == UNDO_DETACHED ? list.undoChain() : nullptr;
    list.Undo(ui);
    switch (list.undoState()) {
        case UNDO_DETACHED:
            PaintRun(list.undoChain(), kDrawWipe, paint);
            return true;
        case UNDO_REATTACHED:
            PaintRun(reattached, kDrawNormal, paint);
            return true;
        case UNDO_REPLACED:
            // The wipe goes first, so that it can't erase what the normal pass paints.
            PaintRun(list.undoChain(), kDrawWipe, paint);
            PaintRun(list.operationStart(), kDrawNormal, paint);
            return true;
        case UNDO_REPLACE_UNDONE:
            PaintRun(list.operationStart(), kDrawWipe, paint);
            PaintRun(list.undoChain(), kDrawNormal, paint);
            return true;
        default:
            return false;
    }
}
