// The stretch, cut and join tool's slots (the click's dispatch by mode, the
// cursor, the right click), the replacement of a click's figures, and the
// stretching and trimming of modes 0 and 1.
#include "tools/editing/expansion_tool.h"

#include "document/quendol2_doc.h"
#include "geometry/figure_trim.h"
#include "model/global_settings.h"
#include "tools/editing/expansion_figures.h"
#include "tools/editing/selection_replacement.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/place_index/paint_reach.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <unordered_map>

namespace {

// The tool's place among the general tools, counted from the point tool; the prompt lookup takes
// it in this form.
constexpr int kExpansionToolKind = kToolStretch - kToolPoint;

constexpr char kStretchTargetPrompt[] = "伸縮する位置・要素を選んで下さい。";
constexpr char kStretchLinesPrompt[] = "伸縮する直線を指示して下さい。[マウス右/終了]";

}  // namespace

CExpansionTool::CExpansionTool() : CDrawTool(kToolStretch)
{
    // The count is shared state. One left standing from earlier would make the first click here
    // count as a second one.
    g_clickCount = 0;
}

void CExpansionTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

// The mode picks the operation and g_clickCount its stage. The count is moved on by the operations
// themselves, so a refused pick can stay at the same stage.
int CExpansionTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    switch (g_toolSubMode) {
        case kStretch:
            ExtendOrTrim(v, p);
            break;
        case kStretchToReference:
            if (g_clickCount == 0) {
                PickReferenceLine(v, p);
            } else {
                ExtendToBoundaryLine(v, p);
            }
            break;
        case kCut:
            if (g_clickCount == 0) {
                PickCutFigure(v, p);
            } else if (const EntityRecord* figure = Figure(v); figure && SegmentOf(*figure)) {
                CutLineSpan(v, p);
            } else {
                // Also reached when the figure picked first is no longer found, since the test
                // above needs both a figure and a segment.
                CutArcSpan(v, p);
            }
            break;
        case kCutBetweenLines:
            CutBetweenLines(v, p);
            break;
        case kJoin:
            JoinFigures(v, p);
            break;
        default:
            break;
    }
    return 0;
}

void CExpansionTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (g_toolSubMode == kCut && g_clickCount != 0) FollowCut(v, p);
}

void CExpansionTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    if (g_toolSubMode == kCut) {
        // The feedback has to go before EndOperation, which sets the click count to 0; the count
        // is what tells here whether a cross is standing.
        WipeCutPreview(v);
        // The cross at the start position.
        if (g_clickCount == 2) ToggleCrossMarker(*this, v, m_point2);
    }
    EndOperation(v);
    // Set only when a right click ended a started operation; with nothing picked the early return
    // leaves it alone.
    g_operationFinished = 1;
}

void CExpansionTool::ForgetFigures(const CQuendolView&, const MovedViewPoints&)
{
    m_work1 = 0;
}

void CExpansionTool::RestoreFeedback(CQuendolView& v)
{
    if (g_clickCount == 0) return;
    // The other modes show their picks by the figure's state, which the
    // repaint has kept.
    if (g_toolSubMode == kStretch) {
        // In this mode the first pick is only painted highlighted and its state is not changed, so
        // a repaint shows it as normal and the highlight must be drawn again.
        if (EntityRecord* figure = Figure(v)) PaintUnderFeedback(*this, v, *figure, kDrawHighlighted);
    } else if (g_toolSubMode == kCut && g_clickCount == 2) {
        ToggleCrossMarker(*this, v, m_point2);
    }
}

// Looks the handle up in the entity list at each call, so a figure that has left the drawing comes
// back as null and not as a stale pointer. Callers have to test for it.
EntityRecord* CExpansionTool::Figure(const CQuendolView& v) const
{
    return m_figure.Find(v.GetDocument().m_entities);
}

// Puts the figure's state back to normal, which matters for the reference line, and returns to the
// first pick. The handle itself is kept; with the count at 0 the next first pick overwrites it.
void CExpansionTool::EndOperation(CQuendolView& v)
{
    ShowToolPrompt(v, FirstPrompt());
    if (EntityRecord* figure = Figure(v)) {
        figure->state = ES_NORMAL;
        PaintUnderFeedback(*this, v, *figure, kDrawNormal);
    }
    g_clickCount = 0;
}

std::string CExpansionTool::FirstPrompt()
{
    return std::string(GeneralToolPrompt(kExpansionToolKind, g_toolSubMode));
}

// Marks the figures to be changed, then lets ReplaceSelection ask the rule below what becomes of
// each. All changes of one call go through a single replacement.
void CExpansionTool::Replace(CQuendolView& v, const std::vector<Change>& changes)
{
    CQuendol2Doc& document = v.GetDocument();
    // Nothing to change leaves the previous undo step whole; the replacement
    // closes it once it changes the drawing.
    if (changes.empty()) return;
    // Holds pointers into `changes`, not copies, so the list must stay untouched until
    // ReplaceSelection has returned.
    std::unordered_map<const EntityRecord*, const std::vector<Recreation>*> replacements;
    // Where the old figures were and the new ones come is painted again.
    std::vector<PaintReach> reaches;
    for (const Change& change : changes) {
        change.figure->state = ES_MARKED_FOR_REMOVAL;
        replacements[change.figure] = &change.replacements;
        // Read before the replacement, while the old figure still stands in the drawing with its
        // old values.
        reaches.push_back(PaintReachOf(*change.figure, g_wallWidth));
    }
    // Each marked figure goes, made again as its replacements.
    const SelectionRule replaced = [&](const EntityRecord& e) {
        SelectionEdit edit;
        const auto found = replacements.find(&e);
        if (found == replacements.end()) return edit;
        const std::vector<Recreation>& made = *found->second;
        // A change without replacements means that the figure is deleted outright.
        if (made.empty()) {
            edit.fate = EditFate::Drop;
            return edit;
        }
        // The pieces in their order: the first made again, the others added.
        edit.fate = EditFate::Recreate;
        edit.recreation = made.front();
        // A line cut in its middle gives two pieces: the first is the recreation, the second the
        // only addition. With one piece this range is empty.
        edit.additions.assign(made.begin() + 1, made.end());
        return edit;
    };
    const ReplacementResult result = ReplaceSelection(document, replaced, {ES_MARKED_FOR_REMOVAL, false});
    for (const EntityRecord* e = result.firstAdded; e; e = e->next)
        reaches.push_back(PaintReachOf(*e, g_wallWidth));
    RepaintReaches(v, reaches);
}

// The first click holds the figure to stretch, the second names the boundary or position and does
// the work.
void CExpansionTool::ExtendOrTrim(CQuendolView& v, IntPoint p)
{
    if (g_clickCount == 0) {
        const ClickPoint click = PickedClickPoint(v, p, kPickLinesCirclesArcs);
        if (!click.element) {
            RefuseWithBeep(v);
            return;
        }
        // A handle and not the pointer, because the figure may leave the drawing before the second
        // click.
        m_figure = EntityHandle(click.element);
        m_x[0] = click.world.x;
        m_y[0] = click.world.y;
        // Shown highlighted; its state stays.
        PaintUnderFeedback(*this, v, *click.element, kDrawHighlighted);
        g_clickCount = 1;
        ShowToolPrompt(v, kStretchTargetPrompt);
        return;
    }
    // Hitting nothing is no error here, unlike at the first click: the clicked point itself then
    // serves as the target.
    const ClickPoint click = PickedClickPoint(v, p, kPickAnyButModule);
    m_x[1] = click.world.x;
    m_y[1] = click.world.y;
    EntityRecord* figure = Figure(v);
    // Back to the first pick before the result is known, so a stretch that comes to nothing leaves
    // no operation half open. It also resets the state before Replace marks the figure for
    // removal.
    EndOperation(v);
    if (!figure) return;
    if (std::optional<Recreation> stretched = Stretched(v, *figure, click.element, ToPoint(click.world)))
        Replace(v, {{figure, {std::move(*stretched)}}});
}

std::optional<Recreation> CExpansionTool::Stretched(const CQuendolView& v, const EntityRecord& figure,
                                                    const EntityRecord* boundary, Point2 b) const
{
    const Point2 clicked{m_x[0], m_y[0]};
    // A point, the figure itself or no figure at all name a position.
    if (boundary && (boundary->kind == EK_POINT || boundary == &figure)) boundary = nullptr;
    std::optional<TrimBoundary> to;
    if (boundary) {
        to = BoundaryOf(*boundary);
        // An element that cannot serve as a boundary, such as a text, cancels the stretch; it is
        // not taken as a mere position.
        if (!to) return std::nullopt;
    }
    if (const std::optional<Segment2> line = SegmentOf(figure)) {
        const std::optional<Point2> target = LineTarget(*line, to, b);
        if (!target) return std::nullopt;
        const std::optional<Segment2> stretched = LineToTarget(*line, clicked, *target);
        if (!stretched) return std::nullopt;
        return NewLine(v, *stretched, figure.penCode);
    }
    const std::optional<Circle2> circle = CircleOf(figure);
    if (!circle) return std::nullopt;
    std::optional<StoredArc> arc;
    if (!to) {
        // Without a boundary only the figure's circle and the clicked point count, even for an
        // arc, whose old ends play no part.
        arc = ThreeQuarterArc(*circle, b);
    } else if (const std::optional<StoredArc> old = ArcOf(figure)) {
        // Arcs are tried before circles because `circle` is filled for both; otherwise an arc's
        // own ends would be lost.
        arc = ArcToBoundary(*old, clicked, *to);
    } else {
        arc = CircleToBoundary(*circle, clicked, *to);
    }
    if (!arc) return std::nullopt;
    // The result is an arc even when the figure was a full circle.
    return NewArc(v, *arc, figure.penCode);
}

void CExpansionTool::PickReferenceLine(CQuendolView& v, IntPoint p)
{
    EntityRecord* reference = PickedElementOrBeep(v, p, kPickLines);
    if (!reference) return;
    m_figure = EntityHandle(reference);
    g_clickCount = 1;
    // Here the state itself is changed, so the mark outlasts repaints until EndOperation resets
    // it.
    reference->state = ES_REFERENCE;
    PaintUnderFeedback(*this, v, *reference, kDrawReference);
    ShowToolPrompt(v, kStretchLinesPrompt);
}

// Stretches one line per click. The count stays at 1 and the reference is kept, so any number of
// lines can follow until the right click.
void CExpansionTool::ExtendToBoundaryLine(CQuendolView& v, IntPoint p)
{
    const EntityRecord* reference = Figure(v);
    const std::optional<Segment2> boundary = reference ? SegmentOf(*reference) : std::nullopt;
    if (!boundary) {
        // The reference line left the drawing: the mode starts over.
        RefuseWithBeep(v);
        EndOperation(v);
        return;
    }
    const ClickPoint click = PickedClickPoint(v, p, kPickLines);
    if (!click.element) {
        RefuseWithBeep(v);
        return;
    }
    // Replacing the reference would take away the line that the following clicks depend on.
    if (click.element == reference) return;
    const std::optional<Segment2> line = SegmentOf(*click.element);
    if (!line) return;
    // The reference counts as endless whatever its own length: with one from (0, 0) to (0, 10), a
    // level line at y = 20 can still be brought to (0, 20).
    const std::optional<Point2> target =
        LineTarget(*line, TrimBoundary{TrimBoundary::Kind::EndlessLine, *boundary, {}}, ToPoint(click.world));
    if (!target) return;
    // This mode has one click per line, so the same point serves for finding the target and for
    // the side to stretch.
    const std::optional<Segment2> stretched = LineToTarget(*line, ToPoint(click.world), *target);
    if (!stretched) return;
    // The new line takes the pen code of the reference, not that of the line it replaces.
    Replace(v, {{click.element, {NewLine(v, *stretched, reference->penCode)}}});
}
