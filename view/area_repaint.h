// A repaint of the part of the window where some entities paint: the
// background there, then the paint pass clipped to it, as a paint message
// for that part of the window would do. Close to an edit of a few entities
// of a large drawing it costs a fraction of the whole window's repaint, and
// it leaves the pixels a whole repaint would leave.
#pragma once

#include "view/paint_reach.h"

#include <span>

class CQuendolView;

// Repaints where the reaches (PaintReachOf) lie in the window; the whole
// window when one of them is everywhere.
void RepaintReaches(CQuendolView& v, std::span<const PaintReach> reaches);
