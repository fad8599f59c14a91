// The pillar tool: one pillar of the kind chosen in the pillar picker per
// click, on the point of the figure under the cursor when snapping is on,
// else at the clicked point. No feedback and nothing to cancel.
#pragma once

#include "tools/framework/draw_tool.h"

class CHashiraTool : public CDrawTool {
public:
    CHashiraTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
};
