// The curve tool's slots (the click and the moves by mode, the right click)
// and mode 0: the spline through the points clicked, previewed on every move
// as the spline through those points and the cursor.
#include "tools/drafting/curve_tool.h"

#include "document/quendol2_doc.h"
#include "model/snap/snap_crossings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/preview_canvas.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <utility>

namespace {

// The points a spline holds at most: the click after the last one ends it.
constexpr int kMostSplinePoints = 39;
// It names 20, which has never been the limit: users know it as it is.
constexpr char kSplineLimitMessage[] = "曲線の構成点は、２０以内で作図してください！";
constexpr char kSecondSplinePointPrompt[] = "次のポイントを指示して下さい。[マウス右クリック/中止]";
constexpr char kNextSplinePointPrompt[] = "次のポイントを指示して下さい。[マウス右クリック/終了]";

// The values of the first `count` points clicked: x, y per point.
std::vector<float> ClickedValues(const CDrawTool& tool, int count)
{
    std::vector<float> values;
    values.reserve(2 * std::size_t(count) + 2);
    for (std::size_t i = 0; i < std::size_t(count); ++i)
        values.insert(values.end(), {tool.m_x[i], tool.m_y[i]});
    return values;
}

// A spline element on the points (x, y per point, as stored).
Recreation SplineElement(const CQuendolView& v, std::vector<float> values)
{
    std::vector<std::int16_t> codes;
    codes.reserve(values.size());
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) codes.insert(codes.end(), {10, 20});
    return NewDraftingElement(v, EK_SPLINE, std::move(codes), std::move(values));
}

}  // namespace

std::string CCurveTool::FirstPrompt(int mode)
{
    return std::string(GeneralToolPrompt(kToolCurve - kToolPoint, mode));
}

CCurveTool::CCurveTool() : CDrawTool(kToolCurve)
{
    g_clickCount = 0;
}

void CCurveTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint p)
{
    SaveViewRasterOperation(v);
    if (g_toolSubMode == kFreeCurveMode) StartFreeCurve(v, p);
}

int CCurveTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    switch (g_toolSubMode) {
        case kSplineMode:
            AddSplinePoint(v, p);
            break;
        case kArcChainMode:
            ClickContinuousArc(v, p);
            break;
        case kFreeCurveMode:
            FinishFreeCurve(v);
            break;
        default:
            break;
    }
    return 0;
}

void CCurveTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    switch (g_toolSubMode) {
        case kSplineMode:
            if (g_clickCount > 0) MoveSplinePreview(v, p);
            break;
        case kArcChainMode:
            if (g_clickCount == 2) DrawArcRubberBand(v, p);
            break;
        case kFreeCurveMode:
            // The stroke takes the cursor as it is: no marker.
            if (!m_freeCurve.empty()) ExtendFreeCurve(v, p);
            return;
        default:
            return;
    }
    MoveSnapMarker(*this, v, p);
}

void CCurveTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    switch (g_toolSubMode) {
        case kSplineMode:
            FinishSpline(v);
            break;
        case kArcChainMode:
            ShowToolPrompt(v, FirstPrompt(kArcChainMode));
            WipeArcFeedback(v);
            break;
        default:
            break;
    }
    g_clickCount = 0;
    g_operationFinished = 1;
}

void CCurveTool::ForgetFigures(const CQuendolView&, const MovedViewPoints&)
{
    m_work1 = 0;
    m_rubberArc.reset();
}

void CCurveTool::RestoreFeedback(CQuendolView& v)
{
    switch (g_toolSubMode) {
        case kSplineMode:
            if (g_clickCount > 0) ToggleCrossMarker(*this, v, m_anchor);
            return;
        case kArcChainMode:
            if (g_clickCount > 0) ToggleCrossMarker(*this, v, m_anchor);
            if (g_clickCount > 1) ToggleCrossMarker(*this, v, m_current);
            return;
        case kFreeCurveMode: {
            std::vector<IntPoint> stroke;
            stroke.reserve(m_freeCurve.size());
            for (const WorldPoint& p : m_freeCurve) stroke.push_back(v.WorldToLogical(p.x, p.y));
            DrawStroke(v, stroke);
            return;
        }
        default:
            return;
    }
}

void CCurveTool::AddSplinePoint(CQuendolView& v, IntPoint p)
{
    if (g_clickCount >= kMostSplinePoints) {
        FinishSpline(v);
        v.GetDocument().GetUserServices().ShowMessage(kSplineLimitMessage);
        return;
    }
    // A first point starts afresh: what an operation left on screen when the
    // picker changed the mode stays until the next repaint.
    if (g_clickCount > 0) WipeSplineFeedback(v);
    m_work1 = 0;
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    m_x[std::size_t(g_clickCount)] = click.world.x;
    m_y[std::size_t(g_clickCount)] = click.world.y;
    m_anchor = click.logical;
    ToggleCrossMarker(*this, v, m_anchor);
    ++g_clickCount;
    ShowToolPrompt(v, g_clickCount == 1 ? kSecondSplinePointPrompt : kNextSplinePointPrompt);
}

void CCurveTool::FinishSpline(CQuendolView& v)
{
    WipeSplineFeedback(v);
    ShowToolPrompt(v, FirstPrompt(kSplineMode));
    const int count = std::exchange(g_clickCount, 0);
    if (count < 2) {
        RefuseWithBeep(v);
        return;
    }
    AddDraftingElement(*this, v, SplineElement(v, ClickedValues(*this, count)));
}

void CCurveTool::MoveSplinePreview(CQuendolView& v, IntPoint cursor)
{
    if (m_work1 != 0) {
        if (cursor == m_point2) return;
        DrawSplinePreview(v, m_point2);
    }
    DrawSplinePreview(v, cursor);
    m_point2 = cursor;
    m_work1 = 1;
}

void CCurveTool::DrawSplinePreview(CQuendolView& v, IntPoint cursor)
{
    // The spline the points clicked and a last click at the cursor would
    // add, drawn as the spline painter draws it.
    std::vector<float> values = ClickedValues(*this, g_clickCount);
    const WorldPoint c = v.LogicalToWorld(cursor.x, cursor.y);
    values.insert(values.end(), {c.x, c.y});
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    PreviewCanvas canvas(v, *dc, m_rubberColour);
    canvas.Polyline(SplinePolyline(PreviewRecord(SplineElement(v, std::move(values)))));
}

void CCurveTool::WipeSplineFeedback(CQuendolView& v)
{
    if (m_work1 != 0) DrawSplinePreview(v, m_point2);
    m_work1 = 0;
    ToggleCrossMarker(*this, v, m_anchor);
}
