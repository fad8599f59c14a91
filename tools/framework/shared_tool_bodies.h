// Slot bodies that several tools share as they are.
#pragma once

class CDrawTool;
class CQuendolView;

// The button-down of the room, wall, stairs, door and window tools, of the
// select tool and of seven drafting tools: the raster operation of a fresh client context of the
// view goes into g_savedRop2, which every inverting figure puts back when it
// is done.
void SaveViewRasterOperation(CQuendolView& v);

// The "キャンセル" body of the room and the door and window tools: while
// points are clicked, an inverting solid rectangle in the rubber colour with
// the corners m_anchor and m_current taken as device points just as they are
// stored; no count or flag changes. These tools offer no context menu, so
// only the commands themselves reach it.
void DrawStoredAnchorRectangle(CDrawTool& tool, CQuendolView& v);

// The two rubber lines from m_anchor: straight to m_current
// (DrawRubberBandLine), or held horizontal or vertical by the direction rule
// in m_orthoMode (DrawOrthoRubberLine).
enum class RubberLine { Straight, Ortho };
// Wipes the rubber line when one is on screen, and clears
// g_rubberBandShown: the next move draws the band afresh. A click that is
// refused thus leaves no band behind that no move would wipe.
void WipeRubberLine(CDrawTool& tool, CQuendolView& v, RubberLine line = RubberLine::Straight);

// The Tab key of the drafting and editing tools whose mode has a
// numeric-entry box: the keyboard focus goes to the box on show.
void FocusOperationBox(CQuendolView& v);
