#include "tools/floorplan/tategu_tool.h"

#include "model/global_settings.h"
#include "tools/floorplan/tategu_prompts.h"
#include "tools/framework/shared_tool_bodies.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <algorithm>

CTateguTool::CTateguTool() : CDrawTool(kToolFitting)
{
    g_clickCount = 0;
    g_rubberBandShown = 0;
    m_seenIndex = std::uint16_t(g_fittingIndex);
}

std::int16_t CTateguTool::GetFittingKind(std::int16_t& kind, std::int16_t& subkind) const
{
    const FittingVariant variant = FittingVariantOf(std::uint16_t(g_fittingIndex));
    kind = variant.kind;
    subkind = variant.subkind;
    return kind;
}

FittingVariant CTateguTool::Variant() const
{
    FittingVariant variant;
    GetFittingKind(variant.kind, variant.subkind);
    return variant;
}

void CTateguTool::Prompt(CQuendolView& v, const char* text) const
{
    v.ShowPrompt(text);
}

void CTateguTool::Sync(CQuendolView& v)
{
    const std::uint16_t index = std::uint16_t(g_fittingIndex);
    if (index != m_seenIndex) {
        FollowPickerChange(v, FittingVariantOf(m_seenIndex), FittingVariantOf(index));
        m_seenIndex = index;
    }
}

void CTateguTool::ForgetFigures(const CQuendolView&, const MovedViewPoints&)
{
    // The preview is drawn afresh at the next mouse move.
    m_previewShown = false;
}

void CTateguTool::RestoreFeedback(CQuendolView& v)
{
    // The clicked path of the variant shown when the repaint came.
    if (g_clickCount > 0 && PlacementOf(FittingVariantOf(m_seenIndex)) == FittingPlacement::Polyline)
        DrawClickedPolyline(v);
}

void CTateguTool::FollowPickerChange(CQuendolView& v, FittingVariant from, FittingVariant to)
{
    // The old variant's preview goes; the new one is chosen afresh.
    ErasePreview(v);
    m_orientation = -1;
    const FittingPlacement shown = PlacementOf(from);
    // Within one way of placing the held points serve the new variant too.
    if (shown != PlacementOf(to)) DropOperation(v, shown);
}

void CTateguTool::DropOperation(CQuendolView& v, FittingPlacement shown)
{
    const bool held = g_clickCount > 0;
    ErasePreview(v);
    EraseRubberLine(v);
    if (shown == FittingPlacement::Polyline) DrawClickedPolyline(v);
    g_clickCount = 0;
    m_orientation = -1;
    m_openingComplete = 0;
    if (held) Prompt(v, kFittingStartPrompt);
}

void CTateguTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CTateguTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    Sync(v);
    const FittingVariant variant = Variant();
    switch (PlacementOf(variant)) {
        case FittingPlacement::ThreeClicks:
            AddThreeClickFitting(v, p, variant.kind, variant.subkind);
            break;
        case FittingPlacement::TwoClicks:
            AddTwoClickFitting(v, p);
            break;
        case FittingPlacement::Polyline:
            if (m_openingComplete == 0) {
                AddOpeningPoint(v, p);
            } else {
                AddOpening(v, variant.kind, variant.subkind);
            }
            break;
        case FittingPlacement::None:
            break;
    }
    // The handlers clear g_rubberBandShown whenever they wipe the band or
    // start it afresh; a refused click leaves the band on the screen in the
    // care of the next move, which would otherwise draw it once more.
    return 0;
}

void CTateguTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    Sync(v);
    if (g_clickCount <= 0) return;
    StepBack(v);
    m_openingComplete = 0;
    m_orientation = -1;
    if (g_operationFinished == 1) g_clickCount = 0;
}

void CTateguTool::StepBack(CQuendolView& v)
{
    switch (PlacementOf(Variant())) {
        case FittingPlacement::Polyline:
            if (m_openingComplete != 0) {
                ErasePreview(v);
                Prompt(v, kOpeningStepBackPrompt);
            } else {
                RemoveLastVertex(v);
                BandWiped();
                Prompt(v, g_clickCount > 0 ? kOpeningStepBackPrompt : kFittingStartPrompt);
            }
            if (g_operationFinished == 1) DrawClickedPolyline(v);
            return;
        case FittingPlacement::ThreeClicks:
        case FittingPlacement::TwoClicks:
            if (g_clickCount == 1) {
                RemoveLastVertex(v);
                BandWiped();
                Prompt(v, kFittingStartPrompt);
                return;
            }
            // Back to the start point held. A two-click variant holds two
            // points only from the distance dialog: it never showed an edge
            // between them, so none is wiped.
            ErasePreview(v);
            EraseRubberLine(v);
            g_clickCount = 1;
            m_anchor = m_current = v.WorldToLogical(m_x[0], m_y[0]);
            Prompt(v, kFittingEndPrompt);
            return;
        case FittingPlacement::None:
            // A picker change to no variant has dropped the points already.
            g_clickCount = 0;
            return;
    }
}

void CTateguTool::OnEndCommand(CQuendolView& v)
{
    CancelOperation(v);
}
