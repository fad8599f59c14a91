// The removal of what a delete marked (state -1): the marked records leave
// the drawing for the undo chain as one step, and a shown area table follows
// the rooms that went, the CAD-drawing mode's outline lines the walls and
// rooms.
#pragma once

class CQuendol2Doc;

void RemoveMarkedEntities(CQuendol2Doc& document);
