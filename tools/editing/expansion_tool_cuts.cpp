// The stretch, cut and join tool's cutting modes: a span cut out of a line,
// circle or arc between two clicked positions, with the preview of the cut
// (mode 2), and every line crossing two chosen lines cut between them
// (mode 3).
#include "document/quendol2_doc.h"
#include "geometry/arc_sweep.h"
#include "geometry/figure_cuts.h"
#include "geometry/plane_geometry.h"
#include "tools/editing/expansion_figures.h"
#include "tools/editing/expansion_tool.h"
#include "tools/framework/circle_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <cmath>
#include <numbers>

namespace {

// The figure being cut is shown dimmed: its state is the dimmed draw mode.
constexpr std::int16_t kDimmedState = kDrawDimmed;
// Half the length of the tick across a line at the cursor's position.
constexpr double kTickHalfLength = 1000.0;

constexpr char kCutStartPrompt[] = "カット開始位置を指示して下さい。";
constexpr char kCutEndPrompt[] = "カット終了位置を指示して下さい。";
constexpr char kSecondLinePrompt[] = "次の直線を指示して下さい。";

IntPoint LogicalOf(const CQuendolView& v, Point2 p)
{
    return v.WorldToLogical(float(p.x), float(p.y));
}

// A span so short that the painter would take its angles for a whole
// circle is not drawn.
bool ShowsAsArc(const StoredArc& span)
{
    const double degrees =
        SweptAngle(span.startDegrees, span.endDegrees, span.direction) * 180.0 / std::numbers::pi;
    return degrees >= 2.0 && degrees < 359.0;
}

}  // namespace

void CExpansionTool::PickCutFigure(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = PickedClickPoint(v, p, kPickLinesCirclesArcs);
    if (!click.element) {
        RefuseWithBeep(v);
        return;
    }
    EntityRecord& figure = *click.element;
    m_figure = EntityHandle(&figure);
    m_work1 = 0;
    m_span.reset();
    m_previewFoot.reset();
    m_previewArc.reset();
    m_radialPoint.reset();
    if (const std::optional<Circle2> circle = CircleOf(figure)) {
        m_value1 = circle->centre.x;
        m_value2 = circle->centre.y;
        m_value3 = circle->radius;
        m_x[0] = float(circle->centre.x);
        m_y[0] = float(circle->centre.y);
    } else {
        Line2 line;
        LineFromPoints(SegmentOf(figure)->start, SegmentOf(figure)->end, line);
        m_value1 = line.a;
        m_value2 = line.b;
        m_value3 = line.c;
        m_x[0] = click.world.x;
        m_y[0] = click.world.y;
    }
    m_anchor = m_current = v.WorldToLogical(m_x[0], m_y[0]);
    figure.state = kDimmedState;
    PaintUnderFeedback(*this, v, figure, kDrawDimmed);
    g_clickCount = 1;
    ShowToolPrompt(v, kCutStartPrompt);
}

void CExpansionTool::FollowCut(CQuendolView& v, IntPoint p)
{
    const EntityRecord* figure = Figure(v);
    if (!figure) return;
    const Point2 cursor = ToPoint(v.LogicalToWorld(p.x, p.y));
    if (const std::optional<Segment2> line = SegmentOf(*figure)) {
        const std::optional<Point2> foot = CutPositionOnLine(*line, cursor);
        if (!foot) return;
        WipeCutPreview(v);
        m_current = p;
        m_previewFoot = foot;
    } else {
        const Circle2 circle{{m_value1, m_value2}, m_value3};
        const std::optional<Point2> radial = RadialPoint(circle, cursor);
        // On the centre the cursor names no point of the circle: the
        // preview stays as it is.
        if (!radial) {
            RefuseWithBeep(v);
            return;
        }
        WipeCutPreview(v);
        m_radialPoint = radial;
        // The radius line runs to the cursor, or on to the circle from
        // inside it.
        const bool inside =
            std::hypot(cursor.x - circle.centre.x, cursor.y - circle.centre.y) < circle.radius;
        m_current = inside ? LogicalOf(v, *radial) : p;
        if (g_clickCount == 2 && m_span) m_previewArc = m_span->ArcTo(m_span->Follow(*radial));
    }
    ToggleCutPreview(v);
    m_work1 = 1;
}

void CExpansionTool::ToggleCutPreview(CQuendolView& v)
{
    {
        InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
        if (m_previewFoot) {
            // Across the line: along its normal, (a, b) of its coefficients.
            const double n = std::hypot(m_value1, m_value2);
            const Point2 f = *m_previewFoot;
            const Point2 across{m_value1 / n * kTickHalfLength, m_value2 / n * kTickHalfLength};
            draw.Segment(draw.Device(LogicalOf(v, {f.x - across.x, f.y - across.y})),
                         draw.Device(LogicalOf(v, {f.x + across.x, f.y + across.y})));
            if (g_clickCount == 2) draw.Segment(draw.Device(m_anchor), draw.Device(LogicalOf(v, f)));
            return;
        }
        draw.Segment(draw.Device(m_anchor), draw.Device(m_current));
    }
    if (g_clickCount == 2 && m_previewArc && ShowsAsArc(*m_previewArc))
        ToggleElementPreview(*this, v, ArcElement(v, *m_previewArc));
}

void CExpansionTool::WipeCutPreview(CQuendolView& v)
{
    if (m_work1 == 0) return;
    ToggleCutPreview(v);
    m_work1 = 0;
}

void CExpansionTool::CutLineSpan(CQuendolView& v, IntPoint p)
{
    EntityRecord* figure = Figure(v);
    const std::optional<Segment2> line = SegmentOf(*figure);
    const std::optional<Point2> position =
        CutPositionOnLine(*line, ToPoint(PickedClickPoint(v, p, kPickAnyKind).world));
    if (!position) {
        RefuseWithBeep(v);
        return;
    }
    WipeCutPreview(v);
    if (g_clickCount == 1) {
        m_cutStart = *position;
        m_x[1] = float(position->x);
        m_y[1] = float(position->y);
        m_anchor = m_point2 = LogicalOf(v, *position);
        ToggleCrossMarker(*this, v, m_point2);
        g_clickCount = 2;
        ShowToolPrompt(v, kCutEndPrompt);
        return;
    }
    ToggleCrossMarker(*this, v, m_point2);
    m_x[2] = float(position->x);
    m_y[2] = float(position->y);
    EndOperation(v);
    // The pieces keep the line's subkind, pen and colour.
    Change change{figure, {}};
    for (const Segment2& piece : LineCutPieces(*line, m_cutStart, *position)) {
        Recreation r = NewLine(v, piece, figure->penCode);
        r.input.subkind = figure->subkind;
        r.colour = figure->colour;
        change.replacements.push_back(std::move(r));
    }
    Replace(v, {std::move(change)});
}

void CExpansionTool::CutArcSpan(CQuendolView& v, IntPoint p)
{
    EntityRecord* figure = Figure(v);
    if (!figure) {
        EndOperation(v);
        return;
    }
    const Circle2 circle{{m_value1, m_value2}, m_value3};
    std::optional<Point2> radial = RadialPoint(circle, ToPoint(PickedClickPoint(v, p, kPickAnyKind).world));
    if (!radial) {
        // A click on the centre takes the point the cursor named last.
        RefuseWithBeep(v);
        radial = m_radialPoint;
        if (!radial) return;
    }
    m_radialPoint = radial;
    WipeCutPreview(v);
    if (g_clickCount == 1) {
        m_span.emplace(circle, ArcOf(*figure), *radial);
        m_x[1] = float(m_span->Start().x);
        m_y[1] = float(m_span->Start().y);
        m_point2 = LogicalOf(v, m_span->Start());
        ToggleCrossMarker(*this, v, m_point2);
        g_clickCount = 2;
        ShowToolPrompt(v, kCutEndPrompt);
        return;
    }
    const Point2 end = m_span->Follow(*radial);
    m_x[2] = float(end.x);
    m_y[2] = float(end.y);
    ToggleCrossMarker(*this, v, m_point2);
    EndOperation(v);
    const std::optional<std::vector<StoredArc>> pieces = m_span->Pieces(end);
    if (!pieces) return;
    Change change{figure, {}};
    for (const StoredArc& piece : *pieces) change.replacements.push_back(NewArc(v, piece, figure->penCode));
    Replace(v, {std::move(change)});
}

void CExpansionTool::CutBetweenLines(CQuendolView& v, IntPoint p)
{
    EntityRecord* picked = PickedElementOrBeep(v, p, kPickLines);
    if (!picked) return;
    if (g_clickCount == 0) {
        m_figure = EntityHandle(picked);
        picked->state = ES_HIGHLIGHTED;
        PaintUnderFeedback(*this, v, *picked, kDrawHighlighted);
        g_clickCount = 1;
        ShowToolPrompt(v, kSecondLinePrompt);
        return;
    }
    EntityRecord* first = Figure(v);
    if (picked == first) return;
    EndOperation(v);
    const std::optional<Segment2> l1 = first ? SegmentOf(*first) : std::nullopt;
    const std::optional<Segment2> l2 = SegmentOf(*picked);
    if (!l1 || !l2) return;
    // Only lines of their own: a generated line belongs to its symbol,
    // dimension or outline. Hidden floors and layers are cut too; each piece
    // keeps its line's floor and layer.
    std::vector<Change> changes;
    for (EntityRecord* e = v.GetDocument().m_entities.first(); e; e = e->next) {
        if (e->state == ES_MARKED_FOR_REMOVAL || e->parent) continue;
        const std::optional<Segment2> line = SegmentOf(*e);
        if (!line) continue;
        const std::optional<std::vector<Segment2>> pieces = ::CutBetweenLines(*line, *l1, *l2);
        if (!pieces) continue;
        Change change{e, {}};
        for (const Segment2& piece : *pieces) {
            Recreation r = NewLine(v, piece, first->penCode);
            r.input.floor = e->floor;
            r.input.layer = e->layer;
            change.replacements.push_back(std::move(r));
        }
        changes.push_back(std::move(change));
    }
    Replace(v, changes);
}
