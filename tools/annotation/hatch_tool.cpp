/*
 * Collects an outline click by click in m_boundary and, on the pick that closes it, turns its runs
 * into a hatching or a solid fill according to g_toolSubMode. Each closed outline ends in one of
 * two ways: it is refused with a beep, or its figures are released and the new element is added.
 * Both ways go through ReleaseFigures, which brings the held figures, their marks and g_clickCount
 * back to the start together.
 */
#include "tools/annotation/hatch_tool.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/annotation/hatch_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <string>
#include <vector>

namespace {

constexpr int kHatchToolKind = kToolHatch - kToolPoint;
constexpr char kNextFigurePrompt[] = "次の閉領域の要素を選んで下さい。";
// Lines, endless lines, circles, arcs and polygons.
constexpr int kPickOutlineFigures = -25;
// The entity states that mark the picked figures.
constexpr std::int16_t kFirstFigureState = 4;
constexpr std::int16_t kLaterFigureState = 1;

std::string FirstPrompt()
{
    return std::string(GeneralToolPrompt(kHatchToolKind, g_toolSubMode));
}

}  // namespace

CHatchiTool::CHatchiTool() : CDrawTool(kToolHatch)
{
    g_clickCount = 0;
}

int CHatchiTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    const int mode = g_toolSubMode;
    if (mode != kHatchingMode && mode != kFillMode) return 0;
    // The general-tool picker starts a mode over by clearing the count
    // alone: the figures of an outline left midway are let go.
    if (g_clickCount == 0 && m_boundary.Count() > 0) ReleaseFigures(v);
    if (!PickOutline(v, p)) return 0;
    const std::vector<BoundaryFigure> runs =
        m_boundary.Runs(v.GetDocument().m_entities, ClosedBoundary::PolygonPoints::AsStored);
    // A closed outline that yields no runs has nothing to draw and is refused like one over a
    // limit.
    if (runs.empty()) {
        Refuse(v);
    } else if (mode == kHatchingMode) {
        AddHatching(v, runs);
    } else {
        AddSolidFill(v, runs);
    }
    return 0;
}

void CHatchiTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    // With the count at 0 nothing is released here; figures still held after the picker cleared
    // the count are let go by the next left click in either mode.
    if (g_clickCount == 0) return;
    ReleaseFigures(v);
    ShowToolPrompt(v, FirstPrompt());
    g_operationFinished = 1;
}

bool CHatchiTool::PickOutline(CQuendolView& v, IntPoint p)
{
    const BoundaryClick click = PickBoundaryFigure(v, p, kPickOutlineFigures, m_boundary);
    if (click.pick == ClosedBoundary::Pick::Refused) return false;
    // Kept equal to the number of held figures, so that a count of 0 with figures still held
    // reveals an outline that was started over.
    g_clickCount = m_boundary.Count();
    if (click.first) ShowToolPrompt(v, kNextFigurePrompt);
    // A later pick that closes the outline marks nothing, since it returns to a figure already
    // held.
    if (click.first || click.pick == ClosedBoundary::Pick::Taken) {
        EntityRecord& figure = *click.figure;
        figure.state = click.first ? kFirstFigureState : kLaterFigureState;
        PaintUnderFeedback(*this, v, figure, figure.state);
    }
    return click.pick == ClosedBoundary::Pick::Closed;
}

void CHatchiTool::AddHatching(CQuendolView& v, std::span<const BoundaryFigure> runs)
{
    const HatchParameters parameters = CurrentHatchParameters(runs);
    const int pattern = g_hatchPattern;
    if (!HatchWithinLineCap(parameters, pattern)) {
        Refuse(v);
        return;
    }
    ShowToolPrompt(v, FirstPrompt());
    // The runs belong to the click handler's own vector, so they outlive the clearing of the
    // boundary; the parameters and pattern were read above, so the element matches what the line
    // cap was tested with.
    ReleaseFigures(v);
    AddDraftingElement(*this, v, HatchingElement(v, runs, parameters, pattern));
}

void CHatchiTool::AddSolidFill(CQuendolView& v, std::span<const BoundaryFigure> runs)
{
    // A circle or polygon alone is a boundary of one figure: no budget to
    // count and no closing vertex.
    const bool picked = m_boundary.Count() > 1;
    // Read before ReleaseFigures, which clears the boundary and would make the count 0.
    if (picked) {
        const FillBudget budget = CountFillPoints(runs);
        // One beep for each arc that could not be stepped, which alone does not stop the fill. Two
        // such arcs in a boundary over the budget give three beeps, the last from Refuse.
        for (int i = 0; i < budget.unsteppedArcs; ++i) RefuseWithBeep(v);
        if (!budget.fits) {
            Refuse(v);
            return;
        }
    }
    ShowToolPrompt(v, FirstPrompt());
    ReleaseFigures(v);
    AddDraftingElement(*this, v, SolidFillElement(v, runs, picked));
}

void CHatchiTool::ReleaseFigures(CQuendolView& v)
{
    // The figures are looked up before Clear, which drops what the boundary holds; afterwards
    // there would be none left to unmark.
    const std::vector<EntityRecord*> figures = m_boundary.Figures(v.GetDocument().m_entities);
    m_boundary.Clear();
    g_clickCount = 0;
    for (EntityRecord* figure : figures) {
        figure->state = 0;
        PaintUnderFeedback(*this, v, *figure, kDrawNormal);
    }
}

void CHatchiTool::Refuse(CQuendolView& v)
{
    RefuseWithBeep(v);
    ReleaseFigures(v);
    // The outline is given up: the prompt asks for a new one.
    ShowToolPrompt(v, FirstPrompt());
}
