// Repaints of the parts of the window where entities paint, as paint
// messages for those parts would: close to an edit of a few entities of a
// large drawing they cost a fraction of the whole window's repaint, and they
// leave the pixels a whole repaint would leave. Inverting figures are wiped
// within the parts only (CQuendolView::RepaintRect).
#pragma once

#include "view/place_index/paint_reach.h"

#include <span>

class CQuendolView;

// Repaints where the reaches (PaintReachOf) lie in the window; the whole
// window when one of them is everywhere.
void RepaintReaches(CQuendolView& v, std::span<const PaintReach> reaches);
// Repaints where the drawing changed since the window was last painted
// whole or its changes repainted: where the records that left the list,
// joined it or were rewritten painted before and paint now, as the place
// index held them (PlaceIndex::TakeChanged); the whole window when the
// changes cannot be told apart. The figures of the tools' shared feedback
// (a snap marker, a rubber band, a symbol preview) on the screen are taken
// off before and put back after by the current tool
// (ViewTool::ToggleSharedFeedback), or wiped by a repaint of the whole
// window when it cannot. What an edit calls once it is done, instead of
// repainting the whole window; a tool wipes figures of its own before (a
// drag's preview).
void RepaintChanges(CQuendolView& v);
