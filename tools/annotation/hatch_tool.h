// The hatching and fill tool (general tool 10): the user picks the lines and
// arcs around a closed outline one after another and the first again, or a
// circle or polygon alone, and the outline is hatched with the hatch box's
// pattern, spacings and angle (mode 0) or filled solid (mode 1). The picked
// figures are shown marked (the first in state 4, later ones in state 1)
// until the element is added or the outline given up.
#pragma once

#include "tools/annotation/closed_boundary.h"
#include "tools/framework/draw_tool.h"

#include <span>

class CHatchiTool : public CDrawTool {
public:
    static constexpr int kHatchingMode = 0;
    static constexpr int kFillMode = 1;

    CHatchiTool();

    // A pick of the outline; the pick that closes it adds the element.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Gives the outline up.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;

private:
    // One pick; true when it closed the outline.
    bool PickOutline(CQuendolView& v, IntPoint p);
    void AddHatching(CQuendolView& v, std::span<const BoundaryFigure> runs);
    void AddSolidFill(CQuendolView& v, std::span<const BoundaryFigure> runs);
    // The held figures back in state 0 and painted so, none held, the count 0.
    void ReleaseFigures(CQuendolView& v);
    // An outline that would not be painted whole: beep, given up.
    void Refuse(CQuendolView& v);

    ClosedBoundary m_boundary{ClosedBoundary::PolygonAlone::Taken};
};
