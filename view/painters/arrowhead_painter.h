// One end mark of a dimension or a leader text: a dot or the barbs of an
// arrow at a tip, pointing the way from a from-point to the tip.
#pragma once

#include "platform/colour.h"
#include "platform/device_context.h"
#include "view/state/view_state.h"

// Tip and from-point are world coordinates (mm). drawMode must already be
// resolved (a normal mode on a dimmed floor or layer made dimmed): it goes
// straight to GetDisplayColour with `colour`. The mark is drawn in a solid
// pen, one unit of m_drawTarget wide on the screen and the printed width of
// `penNumber` (0..7, any other taken as 0) in print; a dot is filled in the
// same colour. Sizes by index as end_mark_geometry.h gives them; in print a
// unit is a third of a millimetre. Kinds other than 1..4 draw nothing.
void DrawArrowhead(const ViewState& view, DeviceContext& dc, int markKind, int dotSizeIndex,
                   int arrowSizeIndex, float tipX, float tipY, float fromX, float fromY, int drawMode,
                   int deviceFlag, COLORREF colour, int penNumber);
