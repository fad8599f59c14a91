// The area table that the view's area-table command places with a click and
// takes away again.
#pragma once

#include "model/entity_list.h"

#include <array>
#include <cstdint>

class CQuendol2Doc;

// The first area table of the list, or null.
EntityRecord* FindAreaTable(const EntityList& list);
// g_areaTableShown (the area-table command's switch, which its button shows)
// follows whether the list holds an area table: after elements are removed.
// (A drawing that is read notes its table as its records come in:
// ReadDrawingFixups.)
void FollowAreaTable(const EntityList& list);
// The same after an undo, from what the toggle moved alone
// (EntityList::RunsMovedByUndo): a table it brought back is shown; when it
// took one away, whether another is left.
void FollowAreaTableAfterUndo(const EntityList& list);
// After a step that changed rooms: while the table is shown
// (g_areaTableShown 1), the drawing's table is rebuilt for the rooms of now
// within the step (CQuendol2Doc::UpdateAreaTable, `stepStart` as it takes
// it), so that one Undo brings back the old rooms and the old table together.
// True when a table was rebuilt.
bool UpdateShownAreaTable(CQuendol2Doc& document, EntityRecord* stepStart);

// A table placed with its lower-left corner at (x0, y0): as many rows as
// AreaTableRowCount gives, and its nine values: x0, y0, x0 + 3600,
// y0 + 400 x rows, the row height 400, 1.0, then the room areas of floors 0,
// 1 and 2 in m² (every room on the floor, whatever its state or layer).
struct PlacedAreaTable {
    std::int16_t rows = 0;
    std::array<float, 9> values{};
};
PlacedAreaTable MakePlacedAreaTable(const EntityList& list, float buildingArea, float x0, float y0);
