/*
 * Turns the runs of a closed boundary into a solid fill or hatching element, and measures the
 * boundary beforehand. A hatching takes its parameters from the box around the boundary and the
 * current global settings; a fill is built from the runs alone, and its point count is a separate
 * check for the caller to make first. The elements are built and returned here, and adding them to
 * the drawing is left to the caller.
 */
#include "tools/annotation/hatch_elements.h"

#include "model/entity_record.h"
#include "model/global_settings.h"
#include "tools/framework/drafting_steps.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The hatching's leading values: the two spacings and the angle, then the
// boundary's box under codes 60 to 63.
constexpr std::int16_t kHatchBoxCodes[] = {60, 61, 62, 63};

}  // namespace

// Fails as soon as a straight run reaches the budget: 299 straight runs fit and the 300th does
// not. From 290 points an arc of 40 brings the count to 330 and still fits, but a straight run
// after it fails.
FillBudget CountFillPoints(std::span<const BoundaryFigure> runs)
{
    FillBudget budget;
    int points = 0;
    std::vector<Point2> arc;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].kind != BoundaryFigure::Kind::Arc) {
            if (++points >= kFillPointBudget) {
                budget.fits = false;
                return budget;
            }
            continue;
        }
        // Past the budget an arc is neither stepped nor reported as unstepped; the loop goes on
        // because a later straight run still has to turn fits to false.
        if (points >= kFillPointBudget) continue;
        if (FillArcPoints(runs, i, std::nullopt, arc)) {
            points += int(arc.size());
        } else {
            ++budget.unsteppedArcs;
        }
    }
    return budget;
}

BoundaryBox BoxAround(std::span<const BoundaryFigure> runs)
{
    // From the extremes of a double, not from fixed start values, so that a
    // boundary lying wholly beyond any such value still gets its own box.
    constexpr double kFar = std::numeric_limits<double>::max();
    // Starts inverted, so that the first point taken sets all four sides; with no runs the box
    // comes back inverted.
    BoundaryBox box{kFar, kFar, -kFar, -kFar};
    const auto take = [&](Point2 p, double reach) {
        box.xmin = std::min(box.xmin, p.x - reach);
        box.ymin = std::min(box.ymin, p.y - reach);
        box.xmax = std::max(box.xmax, p.x + reach);
        box.ymax = std::max(box.ymax, p.y + reach);
    };
    for (const BoundaryFigure& run : runs) {
        switch (run.kind) {
            case BoundaryFigure::Kind::Vertex:
                take(run.point, 0.0);
                break;
            case BoundaryFigure::Kind::Arc:
                take(run.point, 0.0);
                take(run.centre, run.radius);
                break;
            case BoundaryFigure::Kind::Circle:
                take(run.point, run.radius);
                break;
        }
    }
    return box;
}

HatchParameters CurrentHatchParameters(std::span<const BoundaryFigure> runs)
{
    const BoundaryBox box = BoxAround(runs);
    return {g_hatchSpacingY, g_hatchSpacingX, g_hatchAngle, box.xmin, box.ymin, box.xmax, box.ymax};
}

Recreation SolidFillElement(const CQuendolView& v, std::span<const BoundaryFigure> runs, bool closingVertex)
{
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    WriteBoundaryFigures(runs, codes, values);
    if (closingVertex && !runs.empty()) {
        BoundaryFigure closing;  // a vertex, whatever the first run is
        closing.point = runs.front().point;
        WriteBoundaryFigures({&closing, 1}, codes, values);
    }
    Recreation fill = NewDraftingElement(v, EK_SOLID_FILL, std::move(codes), std::move(values));
    // The closing vertex is not counted: four lines give subkind 4 although five figures are
    // written.
    fill.input.subkind = std::int16_t(runs.size());
    fill.input.penCode = std::int16_t(g_penIndex);
    return fill;
}

Recreation HatchingElement(const CQuendolView& v, std::span<const BoundaryFigure> runs,
                           const HatchParameters& parameters, int pattern)
{
    // Three leading codes stand against the two spacings and the angle, and the four box codes
    // against the box sides, so both lists hold seven entries before the figures are appended. A
    // change to one list needs the same change in the other.
    std::vector<std::int16_t> codes = {std::int16_t(runs.size()), 0, 0};
    codes.insert(codes.end(), std::begin(kHatchBoxCodes), std::end(kHatchBoxCodes));
    std::vector<float> values = {float(parameters.spacingAlongX), float(parameters.spacingAlongY),
                                 float(parameters.angleDegrees),  float(parameters.xmin),
                                 float(parameters.ymin),          float(parameters.xmax),
                                 float(parameters.ymax)};
    WriteBoundaryFigures(runs, codes, values);
    Recreation hatching = NewDraftingElement(v, EK_HATCH, std::move(codes), std::move(values));
    hatching.input.subkind = std::int16_t(pattern);
    hatching.input.penCode = std::int16_t(g_penIndex);
    return hatching;
}
