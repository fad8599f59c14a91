// Mode 2 of the curve tool: the freehand curve. A press starts the stroke,
// every move while the button is held adds the cursor's point and draws the
// piece to it at once in the pen the curve will have (the stroke is not
// inverting feedback: it is the curve as drawn), and the release adds the
// curve of all the points.
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/drafting/curve_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/painters/entity_pen.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <utility>

namespace {

// A drawing keeps no longer free curve.
constexpr std::size_t kMostFreeCurvePoints = 3000;
constexpr char kFreeCurveLimitMessage[] =
    "自由曲線の作図要素が3000個を超えました。この曲線データは保存できません。";

}  // namespace

void CCurveTool::StartFreeCurve(CQuendolView& v, IntPoint p)
{
    // The press point as it is: no snapping, no picking.
    m_freeCurve.assign(1, v.LogicalToWorld(p.x, p.y));
    m_point2 = p;
    g_clickCount = 1;
}

void CCurveTool::ExtendFreeCurve(CQuendolView& v, IntPoint p)
{
    const IntPoint piece[] = {m_point2, p};
    DrawStroke(v, piece);
    // Every move adds a point, however near the last one.
    ++g_clickCount;
    m_point2 = p;
    m_freeCurve.push_back(v.LogicalToWorld(p.x, p.y));
}

void CCurveTool::DrawStroke(CQuendolView& v, std::span<const IntPoint> points)
{
    if (points.size() < 2) return;
    // In the normal raster mode: the stroke stays where it is drawn.
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    dc->SelectPen(ScreenPenOf(CurrentPenCode(), kDrawNormal, g_penColour));
    // Piece by piece, each with its own move, as the moves drew them.
    for (std::size_t i = 1; i < points.size(); ++i) {
        dc->MoveTo(v.LogicalToDevice(points[i - 1]));
        dc->LineTo(v.LogicalToDevice(points[i]));
    }
}

void CCurveTool::FinishFreeCurve(CQuendolView& v)
{
    if (m_freeCurve.empty()) return;  // no drag to end
    const std::vector<WorldPoint> points = std::exchange(m_freeCurve, {});
    g_clickCount = 0;
    // A refused stroke stays on screen until the next repaint.
    if (points.size() > kMostFreeCurvePoints) {
        RefuseWithBeep(v);
        v.GetDocument().GetUserServices().ShowMessage(kFreeCurveLimitMessage);
        return;
    }
    std::vector<float> values;
    values.reserve(2 * points.size());
    for (const WorldPoint& p : points) values.insert(values.end(), {p.x, p.y});
    // Through the adding step as every curve: a protected drawing refuses it.
    AddDraftingElement(*this, v, NewDraftingElement(v, EK_FREE_CURVE, {}, std::move(values)));
}
