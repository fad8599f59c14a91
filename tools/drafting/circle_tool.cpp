// The circle tool's slots (the click's dispatch by mode, the cursor, the
// right click and the numeric entry's cancel), the feedback of a figure in
// progress, the preset figures, the circles of modes 0 and 1 by the mouse,
// the three-point figures of modes 2 and 5, and the adding of a figure.
#include "tools/drafting/circle_tool.h"

#include "document/quendol2_doc.h"
#include "geometry/circle_construction.h"
#include "geometry/plane_geometry.h"
#include "geometry/three_point_arc.h"
#include "model/global_settings.h"
#include "tools/framework/circle_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int kCircleToolKind = kToolCircle - kToolPoint;

constexpr char kRadiusEndPrompt[] = "半径終端を指示して下さい。／右ボタンクリックで数値入力";
constexpr char kDiameterEndPrompt[] = "直径終端を指示して下さい。";
constexpr char kArcStartPrompt[] = "円弧始端位置を指定して下さい。／右ボタンで角度入力";
constexpr char kArcEndPrompt[] = "円弧終端位置を指定して下さい。／右ボタンで角度入力 (始角度ﾖﾘ)";

// The prompt after each click of a figure in progress; a figure's first
// prompt is its mode's, as the general-tool picker writes it.
struct StepPrompt {
    int mode;
    int clicks;
    const char* text;
};
constexpr StepPrompt kStepPrompts[] = {
    {CCircleTool::kCircleByRadius, 1, kRadiusEndPrompt},
    {CCircleTool::kCircleByDiameter, 1, kDiameterEndPrompt},
    {CCircleTool::kThreePointCircle, 1, "中間位置を指示して下さい。[マウス右クリック/中止]"},
    {CCircleTool::kThreePointCircle, 2, "終了位置を指示して下さい。[マウス右クリック/中止]"},
    {CCircleTool::kArcByRadius, 1, kRadiusEndPrompt},
    {CCircleTool::kArcByRadius, 2, kArcStartPrompt},
    {CCircleTool::kArcByRadius, 3, kArcEndPrompt},
    {CCircleTool::kArcByDiameter, 1, kDiameterEndPrompt},
    {CCircleTool::kArcByDiameter, 2, kArcStartPrompt},
    {CCircleTool::kArcByDiameter, 3, kArcEndPrompt},
    {CCircleTool::kThreePointArc, 1, "円弧終端を指示して下さい。"},
    {CCircleTool::kThreePointArc, 2, "円弧第３点位置を指示して下さい。"},
};

constexpr char kCollinearMessage[] = "三点指定に誤りがあります。";

// Below this preset radius (a negative one too) a click places nothing.
constexpr float kSmallestPresetRadius = 0.01f;

bool IsThreePointMode(int mode)
{
    return mode == CCircleTool::kThreePointCircle || mode == CCircleTool::kThreePointArc;
}

// The circle through three points; nothing when they are in line.
std::optional<Circle2> CircleThrough(Point2 first, Point2 second, Point2 third)
{
    const CircleThroughPoints circle = CircleFrom3Points(first, second, third);
    if (circle.direction == 0) return std::nullopt;
    return Circle2{circle.centre, circle.radius};
}

Point2 ClickedPoint(const CDrawTool& tool, int i)
{
    return {tool.m_x[i], tool.m_y[i]};
}

}  // namespace

CCircleTool::CCircleTool() : CDrawTool(kToolCircle)
{
    g_rubberBandShown = 0;
}

void CCircleTool::OnTabKey(CQuendolView& v)
{
    const std::span<const GeneralToolMode> modes = GeneralToolModes(kCircleToolKind);
    if (g_toolSubMode >= 0 && g_toolSubMode < std::ssize(modes) && modes[g_toolSubMode].boxKind != 0)
        FocusOperationBox(v);
}

void CCircleTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CCircleTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    const int mode = g_toolSubMode;
    const bool hasPreset = mode == kCircleByRadius || mode == kArcByRadius;
    // A figure begun with the mouse is finished with it, whatever the box's
    // check box was set to in between.
    if (hasPreset && g_radiusByMouse == 0 && g_clickCount == 0) {
        AddPresetFigure(v, p);
    } else if (mode == kCircleByRadius || mode == kCircleByDiameter) {
        ClickCircle(v, p);
    } else if (IsThreePointMode(mode)) {
        ClickThreePoints(v, p);
    } else if (mode == kArcByRadius || mode == kArcByDiameter) {
        if (g_clickCount < 2) {
            ClickArcStart(v, p);
        } else {
            ClickArcEnd(v, p);
        }
    }
    return 0;
}

void CCircleTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (g_clickCount > 0) FollowCursor(v, p);
    MoveSnapMarker(*this, v, p);
}

void CCircleTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    // The view's cancel by command ends the figure wherever the button
    // belongs to the menu.
    const bool menus = ToolContextMenu(m_toolId, g_toolSubMode, g_clickCount, 0) != nullptr;
    if (menus && g_operationFinished != 1) return;
    if (g_clickCount == 0) {
        ShowToolPrompt(v, Prompt());
        return;
    }
    EndFigure(v);
}

void CCircleTool::OnEndCommand(CQuendolView& v)
{
    if (g_clickCount != 0) EndFigure(v);
}

void CCircleTool::ForgetFigures(const CQuendolView& v, const MovedViewPoints&)
{
    if (!IsThreePointMode(g_toolSubMode) && g_clickCount >= 2) {
        const Circle2 circle = ArcCircle();
        m_anchor = v.WorldToLogical(float(circle.centre.x), float(circle.centre.y));
    }
}

void CCircleTool::RestoreFeedback(CQuendolView& v)
{
    ToggleFeedback(v);
}

void CCircleTool::AddPresetFigure(CQuendolView& v, IntPoint p)
{
    if (g_radius < kSmallestPresetRadius) return;
    const ClickPoint click = PointOfClick(v, p);
    m_x[0] = click.world.x;
    m_y[0] = click.world.y;
    g_clickCount = 0;
    ShowToolPrompt(v, Prompt());
    const Point2 centre = ClickedPoint(*this, 0);
    if (g_toolSubMode == kArcByRadius) {
        // The box's angles as it holds them.
        AddDraftingElement(
            *this, v,
            ArcElement(v, {centre, g_radius, g_arcStartAngle, g_arcEndAngle, g_arcDirection != 0 ? 1 : -1}));
    } else {
        AddDraftingElement(*this, v, CircleElement(v, {centre, g_radius}));
    }
}

void CCircleTool::ClickFirstPoint(CQuendolView& v, IntPoint p)
{
    g_numberTyped = 0;  // typed for an earlier figure
    const ClickPoint click = PointOfClick(v, p);
    BeginStep(v);
    m_x[0] = click.world.x;
    m_y[0] = click.world.y;
    m_anchor = m_current = click.logical;
    g_clickCount = 1;
    EndStep(v);
}

void CCircleTool::ClickCircle(CQuendolView& v, IntPoint p)
{
    const int mode = g_toolSubMode;
    if (g_clickCount == 0) {
        ClickFirstPoint(v, p);
        return;
    }
    const Point2 first = ClickedPoint(*this, 0);
    std::optional<Circle2> circle;
    if (mode == kCircleByRadius && g_numberTyped != 0) {
        g_numberTyped = 0;
        // To the right of the centre, or left for a negative number: a
        // radius however small at this zoom, compared in world units.
        circle = CircleByCentre(first, {first.x + double(g_typedNumber), first.y});
    } else {
        const ClickPoint click = PointOfClick(v, p);
        // Two clicks on one pixel make no circle.
        if (click.logical != m_anchor) circle = CircleFromFirstPoint({click.world.x, click.world.y});
    }
    BeginStep(v);
    g_clickCount = 0;
    EndStep(v);
    if (circle) AddDraftingElement(*this, v, CircleElement(v, *circle));
}

void CCircleTool::ClickThreePoints(CQuendolView& v, IntPoint p)
{
    const int mode = g_toolSubMode;
    const int n = g_clickCount;
    const ClickPoint click = PointOfClick(v, p);
    BeginStep(v);
    m_x[n] = click.world.x;
    m_y[n] = click.world.y;
    if (n == 0) m_anchor = click.logical;
    if (n == 1) m_current = m_point2 = click.logical;
    g_clickCount = n < 2 ? n + 1 : 0;
    EndStep(v);
    if (g_clickCount != 0) return;
    const Point2 first = ClickedPoint(*this, 0);
    const Point2 second = ClickedPoint(*this, 1);
    const Point2 third = ClickedPoint(*this, 2);
    if (mode == kThreePointCircle) {
        if (const std::optional<Circle2> circle = CircleThrough(first, second, third)) {
            AddDraftingElement(*this, v, CircleElement(v, *circle));
            return;
        }
    } else if (const std::optional<StoredArc> arc = ArcThrough3Points(first, third, second)) {
        // From the first point through the third to the second.
        AddDraftingElement(*this, v, ArcElement(v, *arc));
        return;
    }
    v.GetDocument().GetUserServices().ShowMessage(kCollinearMessage);
}

ClickPoint CCircleTool::PointOfClick(CQuendolView& v, IntPoint p) const
{
    const ClickPoint click =
        SnappedClickPoint(*this, v, p, IsThreePointMode(g_toolSubMode) ? kPickPoints : kPickAnyKind);
    // The pick found no point to give: told by a beep, and the click takes
    // its own point.
    if (click.pickedWithoutPoint) RefuseWithBeep(v);
    return click;
}

void CCircleTool::FollowCursor(CQuendolView& v, IntPoint p)
{
    const int mode = g_toolSubMode;
    if (IsThreePointMode(mode)) {
        if (g_clickCount < 2 || (g_rubberBandShown == 1 && p == m_point2)) return;
        ToggleFeedback(v);
        m_point2 = p;
        g_rubberBandShown = 1;
        ToggleFeedback(v);
        // A cursor in line with the two points bends no arc: told by a beep.
        if (mode == kThreePointArc && !ThreePointRubberArc(v)) RefuseWithBeep(v);
        return;
    }
    if (g_clickCount >= 2) {
        FollowCursorAboutCentre(v, p);
        return;
    }
    ToggleFeedback(v);
    m_current = p;
    g_rubberBandShown = 1;
    ToggleFeedback(v);
}

std::optional<StoredArc> CCircleTool::ThreePointRubberArc(const CQuendolView& v) const
{
    const WorldPoint cursor = v.LogicalToWorld(m_point2.x, m_point2.y);
    return ArcThrough3Points(ClickedPoint(*this, 0), {cursor.x, cursor.y}, ClickedPoint(*this, 1));
}

CCircleTool::Feedback CCircleTool::FeedbackOf(const CQuendolView& v) const
{
    if (g_clickCount == 0) return {};
    if (!IsThreePointMode(g_toolSubMode) && g_clickCount >= 2) return ArcConstructionFeedback(v);
    const bool cursorMoved = g_rubberBandShown == 1;
    Feedback feedback;
    feedback.crosses.push_back(m_anchor);
    if (IsThreePointMode(g_toolSubMode)) {
        if (g_clickCount < 2) return feedback;
        feedback.crosses.push_back(m_current);
        if (!cursorMoved) return feedback;
        if (g_toolSubMode == kThreePointArc) {
            if (const std::optional<StoredArc> arc = ThreePointRubberArc(v))
                feedback.figure = ArcElement(v, *arc);
        } else {
            const WorldPoint cursor = v.LogicalToWorld(m_point2.x, m_point2.y);
            if (const std::optional<Circle2> circle =
                    CircleThrough(ClickedPoint(*this, 0), ClickedPoint(*this, 1), {cursor.x, cursor.y}))
                feedback.figure = CircleElement(v, *circle);
        }
        return feedback;
    }
    // The first point; from it the rubber circle and line to the cursor.
    if (!cursorMoved) return feedback;
    feedback.line = {m_anchor, m_current};
    if (const std::optional<Circle2> circle = CircleToCursor(v)) feedback.figure = CircleElement(v, *circle);
    return feedback;
}

void CCircleTool::ToggleFeedback(CQuendolView& v)
{
    const Feedback feedback = FeedbackOf(v);
    for (const IntPoint at : feedback.crosses) ToggleCrossMarker(*this, v, at);
    if (feedback.line) {
        InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
        draw.Segment(draw.Device(feedback.line->first), draw.Device(feedback.line->second));
    }
    if (feedback.figure) ToggleElementPreview(*this, v, *feedback.figure);
}

std::optional<Circle2> CCircleTool::CircleToCursor(const CQuendolView& v) const
{
    const WorldPoint cursor = v.LogicalToWorld(m_current.x, m_current.y);
    return CircleFromFirstPoint({cursor.x, cursor.y});
}

std::optional<Circle2> CCircleTool::CircleFromFirstPoint(Point2 second) const
{
    const Point2 first = ClickedPoint(*this, 0);
    const bool byDiameter = g_toolSubMode == kCircleByDiameter || g_toolSubMode == kArcByDiameter;
    return byDiameter ? CircleByDiameter(first, second) : CircleByCentre(first, second);
}

void CCircleTool::BeginStep(CQuendolView& v)
{
    ToggleFeedback(v);
}

void CCircleTool::EndStep(CQuendolView& v)
{
    g_rubberBandShown = 0;
    ShowToolPrompt(v, Prompt());
    ToggleFeedback(v);
}

void CCircleTool::EndFigure(CQuendolView& v)
{
    BeginStep(v);
    g_clickCount = 0;
    g_operationFinished = 1;
    EndStep(v);
}

std::string CCircleTool::Prompt()
{
    if (g_clickCount == 0) return std::string(GeneralToolPrompt(kCircleToolKind, g_toolSubMode));
    for (const StepPrompt& step : kStepPrompts)
        if (step.mode == g_toolSubMode && step.clicks == g_clickCount) return step.text;
    return {};
}
