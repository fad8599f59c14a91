// The polygon tool's slots: the click's dispatch by mode, the rubber figures
// and snap marker on moves, the cancel by the right button or the view's
// commands, and the adding of a figure.
#include "tools/drafting/poly_tool.h"

#include "model/entity_record.h"
#include "model/global_settings.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"

#include <iterator>
#include <string>

namespace {

constexpr int kPolyToolKind = kToolPolygon - kToolPoint;
constexpr std::int16_t kPolygonCodes[] = {10, 20, 11, 22};

// A figure under way (a point clicked) is finished as it began, whatever the
// box's "マウス入力" switch says by then: the one-click box figures would
// leave its feedback behind, and take a typed number's stand-in point
// (100, 100) for a click.
bool DrawnByMouse()
{
    return g_clickCount > 0 || g_shapeByMouse != 0;
}

}  // namespace

CPolyTool::CPolyTool() : CDrawTool(kToolPolygon)
{
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

void CPolyTool::OnTabKey(CQuendolView& v)
{
    if (g_toolSubMode == kBoxMode || g_toolSubMode == kPolygonMode) FocusOperationBox(v);
}

void CPolyTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CPolyTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    switch (g_toolSubMode) {
        case kBoxMode:
            if (DrawnByMouse()) {
                DrawRectangle(v, p);
            } else {
                AddRectangleFromBox(v, p);
            }
            break;
        case kParallelogramMode:
            DrawParallelogram(v, p);
            break;
        case kPolygonMode:
            if (DrawnByMouse()) {
                DrawRegularPolygon(v, p);
            } else {
                AddPolygonFromBox(v, p);
            }
            break;
        default:
            break;
    }
    g_rubberBandShown = 0;
    return 0;
}

void CPolyTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (g_clickCount > 0) {
        switch (g_toolSubMode) {
            case kBoxMode:
                DrawRubberBandRect(v, p, 1);
                break;
            case kParallelogramMode:
                if (g_clickCount == 1) {
                    DrawRubberBandLine(v, p);
                } else {
                    DrawParallelogramPreview(v, p);
                }
                break;
            case kPolygonMode:
                if (g_clickCount == 1) {
                    DrawRadiusPreview(v, p);
                } else {
                    DrawPolygonPreview(v, p);
                }
                break;
            default:
                break;
        }
    }
    MoveSnapMarker(*this, v, p);
}

void CPolyTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    // The view's cancel by command comes this way too: a polygon left under
    // way would keep a band the repaint after the command has wiped.
    if (g_toolSubMode == kPolygonMode && g_operationFinished != 1) return;
    Cancel(v);
}

void CPolyTool::OnEndCommand(CQuendolView& v)
{
    if (g_clickCount > 0) Cancel(v);
}

void CPolyTool::WipeBand(CQuendolView& v)
{
    if (g_rubberBandShown == 0) return;
    // With the flag down the band's call draws it once more, which wipes it.
    g_rubberBandShown = 0;
    switch (g_toolSubMode) {
        case kBoxMode:
            DrawRubberBandRect(v, m_current, 1);
            break;
        case kParallelogramMode:
            DrawRubberBandLine(v, m_current);
            break;
        case kPolygonMode:
            DrawRadiusPreview(v, m_current);
            break;
        default:
            break;
    }
    g_rubberBandShown = 0;
}

void CPolyTool::Cancel(CQuendolView& v)
{
    switch (g_toolSubMode) {
        case kBoxMode:
            WipeBand(v);
            ToggleCrossMarker(*this, v, m_anchor);
            break;
        case kParallelogramMode:
            if (g_clickCount == 1) {
                WipeBand(v);
                ToggleCrossMarker(*this, v, m_anchor);
            } else {
                if (m_work1 != 0) InvertParallelogram(v, m_point2);
                ToggleCrossMarker(*this, v, m_current);  // at the base's end
            }
            break;
        case kPolygonMode:
            if (g_clickCount == 1) {
                WipeBand(v);
                ToggleCrossMarker(*this, v, m_anchor);
            } else if (m_work1 != 0) {
                InvertPolygon(v, m_current);
            }
            break;
        default:
            break;
    }
    m_work1 = 0;
    ShowToolPrompt(v, FirstPrompt(g_toolSubMode));
    g_clickCount = 0;
    g_operationFinished = 1;
}

void CPolyTool::ForgetFigures(const CQuendolView&, const MovedViewPoints&)
{
    m_work1 = 0;
}

void CPolyTool::RestoreFeedback(CQuendolView& v)
{
    if (g_clickCount == 1) {
        ToggleCrossMarker(*this, v, m_anchor);
    } else if (g_clickCount == 2 && g_toolSubMode == kParallelogramMode) {
        ToggleCrossMarker(*this, v, m_current);  // at the base's end
    }
}

std::string CPolyTool::FirstPrompt(int mode)
{
    return std::string(GeneralToolPrompt(kPolyToolKind, mode));
}

void CPolyTool::AddPolygon(CQuendolView& v, std::int16_t subkind, const PolygonRing& ring)
{
    std::vector<float> values;
    values.reserve(2 * ring.size());
    for (const Point2& p : ring) {
        values.push_back(float(p.x));
        values.push_back(float(p.y));
    }
    Recreation polygon = NewDraftingElement(
        v, EK_POLYGON, {std::begin(kPolygonCodes), std::end(kPolygonCodes)}, std::move(values));
    polygon.input.subkind = subkind;
    AddDraftingElement(*this, v, polygon);
}
