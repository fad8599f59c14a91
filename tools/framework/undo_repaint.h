// Edit > Undo on the drawing's list, with the repaint of what the step moved:
// records that left the drawing are wiped (drawn in the background colour)
// and records that came back are drawn, without repainting the rest.
#pragma once

#include <functional>

class EntityList;
class UserServices;
struct EntityRecord;

// Draws one record in a draw mode (-1 wipe, 0 normal).
using RecordPainter = std::function<void(EntityRecord& record, int drawMode)>;

// Whether an undo has a step to take: not for an empty list, nor for an
// addition whose last record is the module record, which a new drawing
// starts with and which is never taken back.
bool HasUndoStep(const EntityList& list);

// The toggle (EntityList::Undo) and the repaint by the state it leaves:
// 1 the detached records wiped; 2 the re-attached ones drawn; 3 the old
// records wiped and the new ones drawn; 4 the new records wiped and the old
// ones drawn (records come back in state 0). False, with nothing drawn, when
// the toggle failed (it has reported why) or there was no step.
bool UndoAndRepaint(EntityList& list, UserServices& ui, const RecordPainter& paint);
