// The grid under the cursor of the floor-plan tools that snap to it (rooms,
// walls, stairs, equipment, doors and windows): where a click lands, whether
// two clicks name the same point, and the small square marker on the grid
// point the cursor is on.
#pragma once

#include "view/state/view_coordinates.h"

class CDrawTool;
class CQuendolView;

// The point a click takes: the grid point nearest to the cursor when the
// grid snaps it, with that point's logical position; else the cursor's own
// world point and logical position.
struct GridClick {
    WorldPoint world;
    IntPoint logical;
};
GridClick SnapClickToGrid(const CQuendolView& v, IntPoint p);

// Whether two points lie in the same whole millimetre: their coordinates,
// truncated towards zero, are equal. The tools compare clicks so.
bool SameWholeMillimetre(WorldPoint a, WorldPoint b);

// What one mouse move did to the marker.
enum class GridMarkerChange {
    None,   // nothing on screen changed
    Wiped,  // the marker was wiped at m_markerPoint
    Drawn,  // the marker was drawn at the cursor's grid point
};
struct GridMarkerMove {
    GridMarkerChange change = GridMarkerChange::None;
    WorldPoint gridPoint;  // with Drawn: the grid point it marks
};
// The marker follows the cursor in two steps: a move onto another grid
// point wipes the marker shown, the next move draws it at the new one. When
// drawn, m_markerPoint holds its logical point, m_snapPoint the cursor's own
// world point, and g_snapMarkerKind is 1; wiping clears g_snapMarkerKind.
// With the grid off nothing is drawn, and a marker still shown is wiped. The
// caller wipes or draws its own labels and previews along with the marker.
GridMarkerMove MoveGridMarker(CDrawTool& tool, CQuendolView& v, IntPoint p);
// Wipes the marker when one is shown.
void WipeGridMarker(CDrawTool& tool, CQuendolView& v);
