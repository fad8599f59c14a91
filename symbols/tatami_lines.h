// The tatami layout of a room added to the drawing as line entities (the
// CAD-drawing conversion), pulled in from the room's outline by half its
// wall width.
#pragma once

#include "model/entity_list.h"
#include "symbols/tatami_layout.h"

// What adding the lines needs of the drawing that holds `list`.
class TatamiLineHost {
public:
    virtual ~TatamiLineHost() = default;
    // The drawing's protection test: false, after telling the user why, when
    // nothing may be added.
    virtual bool MayAdd() = 0;
    // A line was appended: mark the drawing modified and register its snap
    // points.
    virtual void LineAdded(EntityRecord& line) = 0;
};

// Adds the layout of `room` (if it is rectilinear and has one) as lines that
// follow the room in `list`, each with the room as its owner and the room's
// state.
void AddTatamiLines(EntityList& list, EntityRecord& room, TatamiLineHost& host);

// Adds the lines of `layout`, placed from the lower-left corner of `bounds`.
// End points on the layout's nominal rectangle are moved inwards by half the
// room's wall width. A protected drawing gets no line, and is told so once.
void AddTatamiLayoutLines(EntityList& list, EntityRecord& room, const OutlineBounds& bounds,
                          const TatamiLayout& layout, TatamiLineHost& host);
