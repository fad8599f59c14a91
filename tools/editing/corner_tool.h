// The corner tool (general tool 8): two picked lines are made to meet at
// their crossing, or the corner between them is cut off by a straight
// chamfer or rounded by an arc tangent to both (g_cornerMode, with the
// chamfer's distance or the arc's radius g_cornerDistance). Each line whose
// trim switch is on (g_cornerTrimLine1, g_cornerTrimLine2) is made again from
// the end on its picked side; the chamfer or arc and the lines made again
// are one undo step.
#pragma once

#include "model/entity_handle.h"
#include "tools/framework/draw_tool.h"

#include <array>

struct LineElement;

class CCornerTool : public CDrawTool {
public:
    CCornerTool();

    // A pick; the second pick makes the corner.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Drops the first pick.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;

    // The first and the second picked line, held until the corner is made;
    // where each was picked is m_x, m_y [0] and [1].
    std::array<EntityHandle, 2> m_lines;

private:
    // One pick: the line under the click, refused with a beep when there is
    // none, when it lies on another layer or when it is the first line again.
    void PickCornerLine(CQuendolView& v, IntPoint p);
    // The corner of the two picked lines in the mode of the corner box, made
    // through the selection replacement as one undo step.
    void MakeCorner(CQuendolView& v, const LineElement& first, const LineElement& second);
    // Back to the first pick: no line held, the first prompt.
    void StartOver(CQuendolView& v);
};
