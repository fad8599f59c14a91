// The wall tool: a wall as the centre line through a chain of grid-snapped
// corners, of the wall width; a click on the last corner again ends it.
#pragma once

#include "tools/framework/draw_tool.h"

#include <cstdint>

class CWallTool : public CDrawTool {
public:
    CWallTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Steps back one corner; with g_operationFinished 1 drops them all.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the fixed segments of the corners clicked.
    void RestoreFeedback(CQuendolView& v) override;

    // Adds the wall through the corners clicked and paints it.
    void FinishWall(CQuendolView& v);

    std::int16_t m_finishWall = 0;  // the last click repeated the last corner
};
