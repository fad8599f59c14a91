// The dimension tool's slots (the click's dispatch by mode, the cursor, the
// right click), the feedback of a pending dimension, and the adding of a
// dimension.
#include "tools/annotation/dimension_tool.h"

#include "document/quendol2_doc.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/moved_view_points.h"
#include "tools/framework/preview_canvas.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The tool's number counted from kToolPoint, the form in which GeneralToolPrompt is given it.
constexpr int kDimensionToolKind = kToolDimension - kToolPoint;

// The angle mode writes its first prompt again with a second full stop.
constexpr char kAngleRestartPrompt[] = "角度を求める図形要素を指示して下さい。。";
constexpr char kHorizontalPlacingPrompt[] = "寸法線位置を指定指定してください。";
constexpr char kVerticalPlacingPrompt[] = "寸法線位置を指示して下さい。";

}  // namespace

// Looks the figure up in the document's list on every call, so a figure that has been removed
// comes back as null and the callers here pass over it.
EntityRecord* CDimensionTool::Held(const CQuendolView& v, const EntityHandle& figure)
{
    return figure.Find(v.GetDocument().m_entities);
}

IntPoint CDimensionTool::LogicalOf(const CQuendolView& v, Point2 world)
{
    return v.WorldToLogical(float(world.x), float(world.y));
}

Point2 CDimensionTool::WorldOf(const CQuendolView& v, IntPoint logical)
{
    const WorldPoint w = v.LogicalToWorld(logical.x, logical.y);
    return {w.x, w.y};
}

// The click count and the rubber-band flag are globals shared with other tools, so what the tool
// before left in them must not be taken for a dimension already begun.
CDimensionTool::CDimensionTool() : CDrawTool(kToolDimension)
{
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

void CDimensionTool::OnTabKey(CQuendolView& v)
{
    FocusOperationBox(v);
}

void CDimensionTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    // Only the drawing mode is saved on the press; the click itself is handled on release.
    SaveViewRasterOperation(v);
}

// Handles a click in a fixed order: wipe the feedback, clear its flags, let the mode's handler
// change the state, then draw what the new state calls for. A handler may therefore change points
// and counts freely, but must not leave feedback of its own on the screen.
int CDimensionTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    // The general-tool picker starts a mode over by clearing the count
    // alone: what the tool still holds of a dimension it left is dropped.
    if (g_clickCount == 0) {
        ReleaseFigures(v);
        m_phase = 0;
    }
    // Has to run before the flags are cleared, because the feedback to wipe is worked out from
    // them. With the flags already 0 the rubber line would be left on the screen.
    ToggleFeedback(v);
    g_rubberBandShown = 0;
    m_previewShown = 0;
    switch (g_toolSubMode) {
        case kDistance:
            ClickDistance(v, p);
            break;
        case kHorizontalChain:
        case kVerticalChain:
            // A phase other than 0 means the points are all collected, and this click places the
            // dimension line.
            if (m_phase != 0) {
                AddChainDimension(v);
            } else {
                CollectChainPoint(v, p);
            }
            break;
        case kPerimeter:
            // Here a phase other than 0 means the boundary is complete, and the click sets the
            // leader.
            if (m_phase != 0) {
                AddPerimeterDimension(v);
            } else {
                PickPerimeterRegion(v, p);
            }
            break;
        case kRadius:
            ClickRadius(v, p);
            break;
        case kDiameter:
            ClickDiameter(v, p);
            break;
        case kAngle:
            PickAngleFigures(v, p);
            break;
        case kArea:
            AddAreaDimension(v, p);
            break;
        default:
            break;
    }
    ToggleFeedback(v);
    return 0;
}

void CDimensionTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    FollowCursor(v, p);
    // The range test relies on the order of the mode constants: the modes from kDistance to
    // kPerimeter get a snap marker, the others do not.
    if (g_toolSubMode >= kDistance && g_toolSubMode <= kPerimeter) MoveSnapMarker(*this, v, p);
}

void CDimensionTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    // With nothing begun the click is left alone, and g_operationFinished keeps its value.
    if (g_clickCount == 0) return;
    const bool chain = g_toolSubMode == kHorizontalChain || g_toolSubMode == kVerticalChain;
    ToggleFeedback(v);
    g_rubberBandShown = 0;
    m_previewShown = 0;
    // A chain of two points or more ends its collection, unless the view
    // cancels the tool.
    if (chain && m_phase == 0 && g_clickCount >= 2 && g_operationFinished != 1) {
        // With three points collected the chain goes on to placing its line. With one point, or
        // once the line is being placed, the branch below drops the whole dimension.
        EndChainCollection(v);
    } else {
        EndDimension(v);
    }
    g_operationFinished = 1;
    // Draws what is still pending, such as the collected chain. After EndDimension the count is 0
    // and nothing is drawn.
    ToggleFeedback(v);
}

void CDimensionTool::ForgetFigures(const CQuendolView&, const MovedViewPoints& moved)
{
    m_previewShown = 0;
    // The remembered feedback is in the old logical coordinates. Without it the next FollowCursor
    // works out the shown feedback from the state instead.
    m_followed.reset();
    // Chain points are kept in logical coordinates, so they have to follow when the view's mapping
    // changes.
    for (IntPoint& point : m_chainPoints) point = moved(point);
}

// Puts the marks of a pending dimension back on a view that no longer shows them. The feedback
// must be off the screen when this is called, since drawing it a second time would wipe it.
void CDimensionTool::RestoreFeedback(CQuendolView& v)
{
    if (g_clickCount == 0) return;
    for (const EntityHandle* figure : {&m_pickedFigure, &m_figures[0], &m_figures[1]})
        if (EntityRecord* held = Held(v, *figure)) RepaintFigure(v, *held, kDrawHighlighted);
    const std::vector<EntityRecord*> boundary = m_perimeter.Figures(v.GetDocument().m_entities);
    // The first figure gets a different look from the rest; it is the one to pick again to close
    // the boundary.
    for (std::size_t i = 0; i < boundary.size(); ++i)
        RepaintFigure(v, *boundary[i], i == 0 ? kDrawSelected : kDrawHighlighted);
    ToggleFeedback(v);
}

// Moves the feedback with the cursor by drawing only the difference between the old and the new.
// Which point follows the cursor depends on the mode and on how far the dimension has got; in the
// other states the call does nothing.
void CDimensionTool::FollowCursor(CQuendolView& v, IntPoint p)
{
    const int mode = g_toolSubMode;
    const int n = g_clickCount;
    const bool chain = mode == kHorizontalChain || mode == kVerticalChain;
    // The states in which the feedback follows the cursor.
    const bool follows = ((mode == kDistance || mode == kDiameter) && (n == 1 || n == 2)) ||
                         (chain && n > 0) || (mode == kPerimeter && m_phase != 0) ||
                         (mode == kRadius && n == 1) || (mode == kAngle && n >= 2);
    if (!follows) return;
    // Must come before the points and flags change below: after a click or a moved view nothing is
    // remembered, and the feedback now on the screen can only be worked out from the state that
    // drew it.
    if (!m_followed) FeedbackOf(v, m_followed.emplace());
    if (mode == kDiameter && n == 1) {
        // The diameter turns toward the cursor; on the centre it stays.
        const WorldPoint cursor = v.LogicalToWorld(p.x, p.y);
        TurnDiameterThrough(v, {cursor.x, cursor.y});
        m_point2 = p;
        m_previewShown = 1;
    } else if ((mode == kDistance && n == 1) || (chain && m_phase == 0) || mode == kPerimeter) {
        // The rubber line from the last point.
        m_current = p;
        // In perimeter mode m_point2 keeps its value, and only the end of the leader moves.
        if (mode != kPerimeter) m_point2 = p;
        g_rubberBandShown = 1;
    } else if (mode == kRadius || mode == kAngle) {
        m_current = p;
        m_previewShown = 1;
    } else {
        // The dimension line through the cursor.
        m_point2 = p;
        m_previewShown = 1;
    }
    FeedbackOf(v, m_nextFeedback);
    DrawFeedback(v, *m_followed, m_nextFeedback);
    // What was just drawn becomes the remembered feedback. Swapping also hands the old vector
    // back, so its storage serves the next move.
    std::swap(*m_followed, m_nextFeedback);
}

// Works out from the mode, the click count, the phase and the two shown flags what the feedback
// consists of, in logical coordinates, without drawing. Wiping depends on it: the same state has
// to give the same segments as when they were drawn.
void CDimensionTool::FeedbackOf(const CQuendolView& v, Feedback& feedback) const
{
    const int mode = g_toolSubMode;
    const int n = g_clickCount;
    std::vector<std::pair<IntPoint, IntPoint>>& lines = feedback.lines;
    lines.clear();
    feedback.cross.reset();
    feedback.arc.reset();
    if (n == 0) return;
    // Adds the measured segment, the dimension line and the two lines joining their ends. Anchor
    // (0,0), current (100,0) and a line from (0,40) to (100,40) give the four sides of a
    // rectangle.
    const auto measured = [&](std::pair<IntPoint, IntPoint> ends) {
        lines.push_back({m_anchor, m_current});
        lines.push_back(ends);
        lines.push_back({m_current, ends.second});
        lines.push_back({m_anchor, ends.first});
    };
    switch (mode) {
        case kDistance:
        case kDiameter:
            if (n == 1 && mode == kDistance && g_rubberBandShown == 1) lines.push_back({m_anchor, m_current});
            if (n == 1 && mode == kDiameter && m_previewShown == 1) lines.push_back({m_anchor, m_current});
            if (n == 2 && m_previewShown == 1)
                if (const auto placed = PlacedLineAt(v)) measured(placed->logical);
            break;
        case kHorizontalChain:
        case kVerticalChain:
            // Two equal neighbours would make a segment without length, so they are left out.
            for (int i = 1; i < n; ++i)
                if (m_chainPoints[i] != m_chainPoints[i - 1])
                    lines.push_back({m_chainPoints[i - 1], m_chainPoints[i]});
            if (m_phase == 0 && g_rubberBandShown == 1) lines.push_back({m_anchor, m_current});
            if (m_phase != 0 && m_previewShown == 1)
                if (const auto ends = DimensionLineAt(v, m_point2)) measured(*ends);
            break;
        case kPerimeter:
            if (m_phase != 0 && g_rubberBandShown == 1) lines.push_back({m_anchor, m_current});
            break;
        case kRadius:
            if (m_previewShown == 0) break;
            if (const auto radius = RadiusToward(v, v.LogicalToWorld(m_current.x, m_current.y)))
                lines.push_back({LogicalOf(v, radius->first), LogicalOf(v, radius->second)});
            break;
        case kAngle: {
            if (n < 2) break;
            const Point2 vertex{m_x[0], m_y[0]};
            // The vertex is marked as soon as two clicks are in, even before the cursor has moved
            // and the arc is shown.
            feedback.cross = LogicalOf(v, vertex);
            if (m_previewShown == 0) break;
            const AngleArc arc = AngleArcAt(v);
            feedback.arc =
                CircleFigure{vertex.x, vertex.y, arc.radius, false, arc.startDegrees, arc.endDegrees};
            const EntityRecord* first = Held(v, m_figures[0]);
            // When an arc is measured, the two radii from its centre to the ends of the dimension
            // arc are shown as well. Between two lines the arc stands alone.
            if (first && first->kind == EK_ARC) {
                Point2 start;
                Point2 end;
                ArcEndPoints(vertex, arc.radius, arc.startDegrees, arc.endDegrees, start, end);
                lines.push_back({LogicalOf(v, start), feedback.cross.value()});
                lines.push_back({feedback.cross.value(), LogicalOf(v, end)});
            }
            break;
        }
        default:
            break;
    }
}

// Changes the screen from one feedback to another, counting on a second drawing of the same thing
// to remove the first. An empty `wiped` simply draws `drawn` once.
void CDimensionTool::DrawFeedback(CQuendolView& v, const Feedback& wiped, const Feedback& drawn)
{
    // A segment both wipe and draw would leave the same pixels: it is left
    // alone (the measured segment, while the cursor moves the line).
    std::vector<std::pair<IntPoint, IntPoint>>& lines = m_changedLines;
    lines.assign(wiped.lines.begin(), wiped.lines.end());
    for (const auto& line : drawn.lines) {
        // With A, B, C, D to wipe and A, E, F, G to draw, A is taken out and the other six are
        // drawn. The search also sees lines added in this loop, so an equal pair within `drawn`
        // cancels, just as drawing it twice would.
        const auto same = std::find(lines.begin(), lines.end(), line);
        if (same != lines.end()) {
            lines.erase(same);
        } else {
            lines.push_back(line);
        }
    }
    const bool sameCross = wiped.cross == drawn.cross;
    // Arcs are not compared, so with an arc on either side the drawing goes ahead; two equal arcs
    // then undo each other.
    if (lines.empty() && sameCross && !wiped.arc && !drawn.arc) return;
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    PreviewCanvas canvas(v, *dc, m_rubberColour);
    std::vector<IntPoint>& ends = m_changedEnds;
    ends.clear();
    for (const auto& [a, b] : lines) {
        ends.push_back(canvas.DeviceOfLogical(a));
        ends.push_back(canvas.DeviceOfLogical(b));
    }
    canvas.DeviceSegments(ends);
    for (const Feedback* f : {&wiped, &drawn}) {
        if (f->arc) canvas.Circle(*f->arc);
        // A cross that stays in place is skipped, which spares it a wipe and a redraw.
        if (f->cross && !sameCross) {
            const IntPoint at = canvas.DeviceOfLogical(*f->cross);
            DrawCrossMarker(*dc, at.x, at.y);
        }
    }
}

// Draws the current feedback once: it appears if it was hidden and disappears if it was shown.
// Calls must therefore come in pairs, with the state unchanged between a drawing and its wiping.
// The remembered feedback is dropped because it no longer tells what is on the screen.
void CDimensionTool::ToggleFeedback(CQuendolView& v)
{
    m_followed.reset();
    FeedbackOf(v, m_nextFeedback);
    DrawFeedback(v, {}, m_nextFeedback);
}

void CDimensionTool::RepaintFigure(CQuendolView& v, EntityRecord& figure, int drawMode)
{
    PaintUnderFeedback(*this, v, figure, drawMode);
}

// Lets go of the picked figures and paints those still in the list in their normal look.
void CDimensionTool::ReleaseFigures(CQuendolView& v)
{
    std::vector<EntityRecord*> figures;
    for (EntityHandle* figure : {&m_pickedFigure, &m_figures[0], &m_figures[1]}) {
        if (EntityRecord* held = Held(v, *figure)) figures.push_back(held);
        figure->Reset();
    }
    const EntityList& list = v.GetDocument().m_entities;
    // The pointers are gathered before the two boundaries are cleared, as Clear drops the handles
    // they are found by.
    for (EntityRecord* figure : m_perimeter.Figures(list)) figures.push_back(figure);
    for (EntityRecord* figure : m_area.Figures(list)) {
        // The state goes back to 0 before the normal painting at the end.
        figure->state = 0;
        figures.push_back(figure);
    }
    m_perimeter.Clear();
    m_area.Clear();
    PaintUnderFeedback(*this, v, figures, kDrawNormal);
}

std::string CDimensionTool::RestartPrompt()
{
    if (g_toolSubMode == kAngle) return kAngleRestartPrompt;
    return std::string(GeneralToolPrompt(kDimensionToolKind, g_toolSubMode));
}

std::string CDimensionTool::ChainPlacingPrompt()
{
    return g_toolSubMode == kVerticalChain ? kVerticalPlacingPrompt : kHorizontalPlacingPrompt;
}

// Ends a dimension, whether added or given up, and makes the mode ready for the next. The feedback
// must be wiped before this: with the count at 0 FeedbackOf yields nothing, and segments still on
// the screen could not be removed.
void CDimensionTool::EndDimension(CQuendolView& v)
{
    ReleaseFigures(v);
    g_clickCount = 0;
    m_phase = 0;
    ShowToolPrompt(v, RestartPrompt());
}

// The element has to be complete when it is passed in, because the figures and boundaries it was
// measured from are released first. They are thus back in their normal look, and the count at 0,
// when the new dimension is added.
void CDimensionTool::AddDimension(CQuendolView& v, const Recreation& element)
{
    EndDimension(v);
    AddDraftingElement(*this, v, element);
}
