// The parts tool: every click places one copy of the part chosen in the
// parts picker (g_partsEntityList, with g_partRefX, g_partRefY, g_partScale
// and g_partAngle) at the grid point clicked, as one Edit > Undo step. It
// keeps nothing between clicks.
#pragma once

#include "tools/framework/draw_tool.h"

#include "view/state/view_coordinates.h"

class CInportTool : public CDrawTool {
public:
    CInportTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The square marker on the grid point under the cursor.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;

    // One placement at the grid point of p (the cursor's own point with the
    // grid off). With no part chosen nothing is added: a beep, and the
    // tool's first prompt again.
    void PlaceAtClick(CQuendolView& v, IntPoint p);
    // Adds the placement record at `click` and the part's copies, after the
    // previous undo step is closed, as one step. A protected drawing, or a
    // copy with a value outside the drawing area, refuses the whole
    // placement with one message and adds nothing. The copies are painted
    // at once; the caller has taken the cursor's marker off. The record, or
    // null.
    EntityRecord* InsertPart(CQuendolView& v, WorldPoint click);
};
