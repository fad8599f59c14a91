// The stairs tool: a flight of stairs along a chain of grid-snapped points
// on one long side of it; a click on the last point again adds the stairs
// of the shape, side and width chosen in the stairs picker.
#pragma once

#include "tools/framework/draw_tool.h"

#include <cstdint>

class CStairsTool : public CDrawTool {
public:
    CStairsTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Steps back one point; with g_operationFinished 1 drops them all.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the fixed segments of the corners clicked.
    void RestoreFeedback(CQuendolView& v) override;

    // Adds the stairs through the points clicked and paints them.
    void AddStairs(CQuendolView& v);

    std::int16_t m_finished = 0;  // the last click repeated the last point
};
