// The move tool's slots, its steps by mode, the feedback of an operation in
// progress and the commit of a move, copy or mirror.
#include "tools/editing/move_tool.h"

#include "document/area_table_switch.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/editing/placed_copies.h"
#include "tools/editing/select_tool.h"
#include "tools/editing/selection_replacement.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/view_tool.h"

#include <algorithm>

namespace {

constexpr int kMoveToolKind = kToolMove - kToolPoint;

constexpr char kBoxEndPrompt[] = "囲む終了位置を指示して下さい。";
constexpr char kValuesPrompt[] = "倍率・回転角度の入力を行って下さい。";

// The prompt for the base point, by mode.
constexpr const char* kBasePrompts[] = {
    "移動基準位置(点)を指示して下さい。",   "複写基準位置(点)を指示して下さい。",
    "反転移動する基準位置を選んで下さい。", "反転複写する基準位置を選んで下さい。",
    "反転移動する基準位置を選んで下さい。", "反転複写する基準位置を選んで下さい。",
};
constexpr const char* kDestinationPrompts[] = {
    "移動先の位置(点)を指示して下さい。",
    "複写先の位置(点)を指示して下さい。",
};

bool IsValidMode(int mode)
{
    return mode >= CMoveTool::kMove && mode <= CMoveTool::kMirrorTopBottomCopy;
}

// Entities the tool never takes: the module record, endless lines (they
// have no place to move to) and the area table with its members (it follows
// the rooms).
bool NeverPlaced(const EntityRecord& e)
{
    if (e.kind == EK_MODULE || IsEndlessLine(e.kind)) return true;
    return e.kind == EK_AREA_TABLE || (e.parent && e.parent->kind == EK_AREA_TABLE);
}

}  // namespace

CMoveTool::CMoveTool() : CDrawTool(kToolMove)
{
    m_orthoDirection = 0;
    g_rubberBandShown = 0;
    g_clickCount = 0;
}

bool CMoveTool::IsMirrorMode()
{
    return g_toolSubMode >= kMirrorLeftRightMove && g_toolSubMode <= kMirrorTopBottomCopy;
}

std::string CMoveTool::BoxPrompt()
{
    return std::string(GeneralToolPrompt(kMoveToolKind, g_toolSubMode));
}

void CMoveTool::OnTabKey(CQuendolView& v)
{
    if (g_toolSubMode == kMove || g_toolSubMode == kCopy) FocusOperationBox(v);
}

void CMoveTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint p)
{
    SaveViewRasterOperation(v);
    if (g_clickCount != 0) return;
    m_anchor = m_current = p;
    m_buttonDown = 1;
    const WorldPoint at = v.LogicalToWorld(p.x, p.y);
    m_x[0] = at.x;
    m_y[0] = at.y;
}

int CMoveTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    m_buttonDown = 0;
    if (!IsValidMode(g_toolSubMode)) return 0;
    if (g_clickCount == 1 && !DraggedBeyondClick(m_anchor, p)) {
        // Too small for a box: the click starts one.
        ToggleFeedback(v);
        g_clickCount = 0;
        g_rubberBandShown = 0;
    }
    if (IsMirrorMode()) {
        StepMirror(v, p);
    } else {
        StepMoveCopy(v, p);
    }
    WipeSnapMarker(*this, v);
    g_rubberBandShown = 0;
    return 0;
}

void CMoveTool::OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p)
{
    if (g_clickCount <= 0) {
        // A press whose release went elsewhere (the view placed the area
        // table with it) starts no box.
        if (m_buttonDown == 0 || (flags & MouseKeys::kLeftButton) == 0) {
            m_buttonDown = 0;
            return;
        }
        g_clickCount = 1;  // a drag has begun
    }
    m_buttonDown = 0;
    if (g_clickCount == 1) {
        ToggleFeedback(v);
        m_current = p;
        g_rubberBandShown = 1;
        ToggleFeedback(v);
        return;
    }
    // The marker first: where a click would put the base point depends on it.
    MoveSnapMarker(*this, v, p);
    if (IsMirrorMode() && g_clickCount == 2) {
        ToggleFeedback(v);
        m_point2 = PointOfClick(v, p).logical;
        m_work1 = 1;
        ToggleFeedback(v);
    }
}

void CMoveTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    EndOperation(v);
    g_operationFinished = 1;
}

void CMoveTool::OnSelectAll(CQuendolView& v)
{
    CQuendol2Doc& document = v.GetDocument();
    ToggleFeedback(v);
    WipeSnapMarker(*this, v);
    m_work1 = 0;
    g_rubberBandShown = 0;
    for (EntityRecord* e = document.m_entities.first(); e; e = e->next) {
        if (e->floor != v.m_currentFloor || e->layer != v.m_currentLayer || NeverPlaced(*e)) continue;
        e->state = ES_HIGHLIGHTED;
    }
    v.InvalidateView();
    g_clickCount = 2;
    if (IsValidMode(g_toolSubMode)) ShowToolPrompt(v, kBasePrompts[g_toolSubMode]);
}

void CMoveTool::ForgetFigures(const CQuendolView&, const MovedViewPoints&)
{
    m_work1 = 0;
}

void CMoveTool::RestoreFeedback(CQuendolView& v)
{
    // The flags cleared, the state shows what stays between moves.
    ToggleFeedback(v);
}

void CMoveTool::StepMoveCopy(CQuendolView& v, IntPoint p)
{
    switch (g_clickCount) {
        case 0:
            m_anchor = m_current = p;
            m_x[0] = v.LogicalToWorld(p.x, p.y).x;
            m_y[0] = v.LogicalToWorld(p.x, p.y).y;
            g_clickCount = 1;
            ShowToolPrompt(v, kBoxEndPrompt);
            return;
        case 1:
            if (SelectInBox(v, p)) {
                g_clickCount = 2;
                ShowToolPrompt(v, kBasePrompts[g_toolSubMode]);
            } else if (IsMirrorMode()) {
                // A move or copy keeps the prompt it showed.
                ShowToolPrompt(v, BoxPrompt());
            }
            return;
        case 2:
            m_point2 = TakePoint(v, p, 2).logical;
            g_clickCount = 3;
            ToggleFeedback(v);
            ShowToolPrompt(v, kDestinationPrompts[g_toolSubMode]);
            return;
        default:
            TakePoint(v, p, 3);
            WipeSnapMarker(*this, v);
            ToggleFeedback(v);
            g_clickCount = 0;
            ShowToolPrompt(v, kValuesPrompt);
            ShowToolPrompt(v, BoxPrompt());
            TransformSelection(v, g_toolSubMode == kMove);
            return;
    }
}

void CMoveTool::StepMirror(CQuendolView& v, IntPoint p)
{
    // The box is taken as a move's.
    if (g_clickCount < 2) {
        StepMoveCopy(v, p);
        return;
    }
    TakePoint(v, p, 2);
    WipeSnapMarker(*this, v);
    ToggleFeedback(v);
    m_work1 = 0;
    g_clickCount = 0;
    ShowToolPrompt(v, BoxPrompt());
    MirrorSelection(v, g_toolSubMode == kMirrorLeftRightMove || g_toolSubMode == kMirrorTopBottomMove);
}

bool CMoveTool::SelectInBox(CQuendolView& v, IntPoint p)
{
    ToggleFeedback(v);
    g_rubberBandShown = 0;
    // The box taken is the box shown: from the press or first click to the
    // cursor, with no snap.
    m_current = p;
    const WorldPoint end = v.LogicalToWorld(p.x, p.y);
    m_x[1] = end.x;
    m_y[1] = end.y;
    // A selection changes nothing of the drawing: the undo step before it
    // stays whole until the move or copy itself.
    const float xmin = std::min(m_x[0], m_x[1]), xmax = std::max(m_x[0], m_x[1]);
    const float ymin = std::min(m_y[0], m_y[1]), ymax = std::max(m_y[0], m_y[1]);
    if (SelectInRect(v, xmin, ymin, xmax, ymax, ES_HIGHLIGHTED) != 0) return true;
    RefuseWithBeep(v);
    g_clickCount = 0;
    return false;
}

void CMoveTool::TransformSelection(CQuendolView& v, bool isMove)
{
    const float scale = g_moveScale;
    const float angle = g_moveAngle;
    m_previewAngle = angle;
    if (scale == 0.0f) {
        // Everything would fall on the destination.
        RefuseWithBeep(v);
        DeselectByState(v, ES_HIGHLIGHTED);
        return;
    }
    CommitPlacement(v, TransformPlacement({m_x[2], m_y[2]}, {m_x[3], m_y[3]}, scale, angle), isMove);
}

void CMoveTool::MirrorSelection(CQuendolView& v, bool isMove)
{
    const int axis = g_toolSubMode == kMirrorLeftRightMove || g_toolSubMode == kMirrorLeftRightCopy ? 0 : 1;
    CommitPlacement(v, MirrorPlacement({m_x[2], m_y[2]}, axis), isMove);
}

void CMoveTool::CommitPlacement(CQuendolView& v, const Placement& chosen, bool isMove)
{
    Placement placement = chosen;
    placement.floor = std::int16_t(v.m_currentFloor);
    placement.layer = std::int16_t(v.m_currentLayer);
    CQuendol2Doc& document = v.GetDocument();
    const ReplacementResult result =
        ReplaceSelection(document, [&](const EntityRecord& e) { return PlacedEditOf(e, placement); },
                         {ES_HIGHLIGHTED, !isMove});
    if (result.roomRecreated) UpdateShownAreaTable(document, result.firstAdded);
    v.InvalidateView();
}

ClickPoint CMoveTool::TakePoint(const CQuendolView& v, IntPoint p, int index)
{
    const ClickPoint click = PointOfClick(v, p);
    m_x[index] = click.world.x;
    m_y[index] = click.world.y;
    return click;
}

ClickPoint CMoveTool::PointOfClick(const CQuendolView& v, IntPoint p) const
{
    if (g_snapMarkerKind != 0) return SnappedClickPoint(*this, v, p);
    // The pick takes any element whatever the snap switch says.
    return PickedClickPoint(v, p, kPickAnyKind);
}

CMoveTool::Feedback CMoveTool::FeedbackOf() const
{
    Feedback feedback;
    if (g_clickCount == 1 && g_rubberBandShown == 1) feedback.box = {m_anchor, m_current};
    if (!IsMirrorMode() && g_clickCount == 3) feedback.cross = m_point2;
    if (IsMirrorMode() && g_clickCount == 2 && m_work1 == 1) feedback.axis = m_point2;
    return feedback;
}

void CMoveTool::ToggleFeedback(CQuendolView& v)
{
    const Feedback feedback = FeedbackOf();
    if (feedback.box) {
        InvertingDraw draw(v, PenStyle::Dot, m_markerColour);
        draw.Box(draw.Device(feedback.box->first), draw.Device(feedback.box->second));
    }
    if (feedback.cross) ToggleCrossMarker(*this, v, *feedback.cross);
    if (feedback.axis) {
        InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
        const IntPoint at = *feedback.axis;
        const bool horizontal =
            g_toolSubMode == kMirrorTopBottomMove || g_toolSubMode == kMirrorTopBottomCopy;
        if (horizontal) {
            draw.Segment(draw.Device(IntPoint{0, at.y}), draw.Device(IntPoint{v.m_extentX, at.y}));
        } else {
            draw.Segment(draw.Device(IntPoint{at.x, 0}), draw.Device(IntPoint{at.x, v.m_extentY}));
        }
    }
}

void CMoveTool::EndOperation(CQuendolView& v)
{
    ToggleFeedback(v);
    WipeSnapMarker(*this, v);
    m_work1 = 0;
    g_rubberBandShown = 0;
    DeselectByState(v, ES_HIGHLIGHTED);
    g_clickCount = 0;
    ShowToolPrompt(v, BoxPrompt());
}
