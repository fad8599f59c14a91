// The solid fills (kind 70) and hatchings (kind 71) that the hatching and
// fill tool makes of a closed boundary, and the two limits under which their
// painters draw them whole: the fill's point budget and the hatch line cap.
#pragma once

#include "model/fill_boundary.h"
#include "model/hatch_lines.h"
#include "tools/framework/entity_recreation.h"

#include <span>

class CQuendolView;

// The fill's point budget, for a boundary of picked lines and arcs: walking
// the runs in order, a straight run counts one point and an arc part the
// points the fill paints for it (FillArcPoints), the latter only while the
// count is below kFillPointBudget; a straight run that brings the count to
// kFillPointBudget exceeds it. So arc parts alone may go past it.
inline constexpr int kFillPointBudget = 300;
struct FillBudget {
    bool fits = true;
    int unsteppedArcs = 0;  // arc parts that could not be stepped, counted as nothing
};
FillBudget CountFillPoints(std::span<const BoundaryFigure> runs);

// The box around a boundary: its vertices, and the whole circle of each arc
// part and of a circle.
struct BoundaryBox {
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
};
BoundaryBox BoxAround(std::span<const BoundaryFigure> runs);

// The hatching of the boundary with the hatch box's pattern, spacings and
// angle as they are now (g_hatchPattern, g_hatchSpacingY and X, g_hatchAngle).
HatchParameters CurrentHatchParameters(std::span<const BoundaryFigure> runs);

// The elements, with the pen number and colour of the general-tool picker on
// the view's floor and layer. A fill's subkind and a hatching's first code
// are the number of runs; the fill closes on its first vertex after a
// boundary of picked parts (`closingVertex`), not after a circle or polygon.
Recreation SolidFillElement(const CQuendolView& v, std::span<const BoundaryFigure> runs, bool closingVertex);
Recreation HatchingElement(const CQuendolView& v, std::span<const BoundaryFigure> runs,
                           const HatchParameters& parameters, int pattern);
