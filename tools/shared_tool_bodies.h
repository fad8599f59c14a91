// Slot bodies that several tools share as they are.
#pragma once

class CDrawTool;
class CQuendolView;

// The button-down of the room, wall, stairs, door and window tools and of
// seven drafting tools: the raster operation of a fresh client context of the
// view goes into g_savedRop2, which every inverting figure puts back when it
// is done.
void SaveViewRasterOperation(CQuendolView& v);

// The "キャンセル" body of the room and the door and window tools: while
// points are clicked, an inverting solid rectangle in the rubber colour with
// the corners m_anchor and m_current taken as device points just as they are
// stored; no count or flag changes. These tools offer no context menu, so
// only the commands themselves reach it.
void DrawStoredAnchorRectangle(CDrawTool& tool, CQuendolView& v);

// Wipes the rubber line from m_anchor to m_current when one is on screen,
// and clears g_rubberBandShown: the next move draws the band afresh. A click
// that is refused thus leaves no band behind that no move would wipe.
void WipeRubberLine(CDrawTool& tool, CQuendolView& v);
