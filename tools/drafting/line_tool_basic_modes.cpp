// Modes 0 to 4 of the line tool: the straight line by two points, the
// endless horizontal and vertical lines, the parallel line at the distance of
// its box on the side of a click, and the line at the angle (and length) of
// its box from a point or turned from a line.
#include "document/quendol2_doc.h"
#include "geometry/construction_lines.h"
#include "model/global_settings.h"
#include "model/line_element.h"
#include "model/snap/snap_point_list.h"
#include "tools/drafting/line_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <optional>
#include <string>

namespace {

constexpr int kStraightLineMode = 0;

constexpr char kEndPointPrompt[] = "終端を指示して下さい。";
constexpr char kSidePrompt[] = "作図方向を指示して下さい。";
constexpr char kAngleAndLengthPrompt[] = "作図する角度・距離を入力して下さい。";
constexpr char kAnglePrompt[] = "作図する角度を入力して下さい。";

// The marked snap point's owner is looked for among the points of the
// marker's kind this near to it.
constexpr double kMarkedPointReach = 1.0;

Point2 ToPoint(WorldPoint p)
{
    return {p.x, p.y};
}

// What a line at an angle starts from: a point it runs from, or a line it
// turns about the end nearer to the click.
struct AngleReference {
    EntityRecord* element = nullptr;
    std::optional<LineElement> line;
    Point2 point;  // without a line
};
AngleReference PointReference(EntityRecord* element, Point2 point)
{
    return {element, std::nullopt, point};
}
AngleReference LineReference(const LineElement& line)
{
    return {line.record, line, {}};
}

// The reference of a marked snap point: its owner, a point (its marked
// position) or a straight line. A circle, an arc or any other owner names
// neither; nor does a marker whose point is gone.
std::optional<AngleReference> MarkedReference(const CDrawTool& tool, const CQuendolView& v)
{
    const std::int16_t kind = g_snapMarkerKind;
    const SnapHit hit = v.GetDocument().m_snapPoints.FindNearest(
        tool.m_snapPoint.x, tool.m_snapPoint.y, kMarkedPointReach,
        [kind](const SnapPoint& s) { return s.kind == kind && s.flag == SNAP_SEARCHABLE; },
        kind == SK_INTERSECTION ? SnapCrossings::Offered : SnapCrossings::NotOffered);
    if (!hit.point || !hit.point->owner) return std::nullopt;
    EntityRecord* owner = hit.point->owner;
    if (owner->kind == EK_POINT) return PointReference(owner, ToPoint(tool.m_snapPoint));
    if (const std::optional<LineElement> line = LineElementOf(*owner)) return LineReference(*line);
    return std::nullopt;
}

// The reference of a click: the owner of the marked snap point; else a
// point (or the module record) under the cursor, else a plain line.
std::optional<AngleReference> FindAngleReference(const CDrawTool& tool, const CQuendolView& v, IntPoint p)
{
    if (g_snapMarkerKind != 0) return MarkedReference(tool, v);
    WorldPoint found;
    if (EntityRecord* point = v.PickEntity(kPickPoints, p.x, p.y, found.x, found.y))
        return PointReference(point, ToPoint(found));
    EntityRecord* picked = v.PickEntity(EK_LINE, p.x, p.y, found.x, found.y);
    if (!picked) return std::nullopt;
    if (const std::optional<LineElement> line = LineElementOf(*picked)) return LineReference(*line);
    return std::nullopt;
}

}  // namespace

void CLineTool::DrawStraightLine(CQuendolView& v, IntPoint p)
{
    if (g_clickCount >= 2) g_clickCount = 0;
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    // The pick found no point to give: told by a beep, and the click takes
    // its own point (not the pick's (0, 0), far outside the drawing).
    if (click.pickedWithoutPoint) RefuseWithBeep(v);
    if (g_clickCount == 0) {
        StartFigureAt(*this, v, click, kEndPointPrompt);
        return;
    }
    m_x[1] = click.world.x;
    m_y[1] = click.world.y;
    g_clickCount = 0;
    ShowToolPrompt(v, FirstPrompt(kStraightLineMode));
    WipeRubberLine(*this, v);
    ToggleCrossMarker(*this, v, m_anchor);
    if (click.logical == m_anchor) return;
    AddLine(v, EK_LINE, {{m_x[0], m_y[0]}, {m_x[1], m_y[1]}});
}

void CLineTool::DrawHorizontalConstructionLine(CQuendolView& v, IntPoint p)
{
    AddLine(v, EK_HORIZONTAL_LINE, HorizontalLineThrough(SnappedClickPoint(*this, v, p).world.y));
}

void CLineTool::DrawVerticalConstructionLine(CQuendolView& v, IntPoint p)
{
    AddLine(v, EK_VERTICAL_LINE, VerticalLineThrough(SnappedClickPoint(*this, v, p).world.x));
}

void CLineTool::PickParallelBase(CQuendolView& v, IntPoint p)
{
    EntityRecord* base = PickedElementOrBeep(v, p, kPickLines);
    if (!base) return;
    PaintUnderFeedback(*this, v, *base, kDrawHighlighted);
    m_baseLine = EntityHandle(base);
    g_clickCount = 1;
    ShowToolPrompt(v, kSidePrompt);
}

void CLineTool::CancelParallelLine(CQuendolView& v)
{
    if (g_clickCount == 0) return;
    if (EntityRecord* base = FirstPick(v)) PaintUnderFeedback(*this, v, *base, kDrawNormal);
    g_clickCount = 0;
    m_baseLine.Reset();
    ShowToolPrompt(v, FirstPrompt(kParallelLineMode));
}

void CLineTool::DrawParallelLine(CQuendolView& v, IntPoint p)
{
    if (g_clickCount == 0) {
        PickParallelBase(v, p);
        return;
    }
    const std::optional<LineElement> base = FindLineElement(v.GetDocument().m_entities, m_baseLine);
    if (!base) {
        // The base line left the drawing after it was picked (an Edit > Undo
        // between the clicks): the parallel line starts over.
        RefuseWithBeep(v);
        g_clickCount = 0;
        ShowToolPrompt(v, FirstPrompt(kParallelLineMode));
        return;
    }
    const Point2 side = ToPoint(PickedClickPoint(v, p, SnapPickFilter(kPickAnyKind)).world);
    const std::optional<Segment2> copy = ParallelLineTowards(base->first, base->second, side, g_distance);
    // A click on the base line names no side: refused, and the next click
    // may name one.
    if (!copy) {
        RefuseWithBeep(v);
        return;
    }
    g_clickCount = 0;
    ShowToolPrompt(v, FirstPrompt(kParallelLineMode));
    PaintUnderFeedback(*this, v, *base->record, kDrawNormal);
    // The copy of an endless line is as endless as its base.
    switch (base->kind) {
        case EK_HORIZONTAL_LINE:
            AddLine(v, EK_HORIZONTAL_LINE, HorizontalLineThrough(copy->start.y));
            break;
        case EK_VERTICAL_LINE:
            AddLine(v, EK_VERTICAL_LINE, VerticalLineThrough(copy->start.x));
            break;
        default:
            AddLine(v, EK_LINE, *copy);
            break;
    }
}

void CLineTool::DrawAngleLine(CQuendolView& v, IntPoint p)
{
    const std::optional<AngleReference> reference = FindAngleReference(*this, v, p);
    if (!reference) {
        RefuseWithBeep(v);
        return;
    }
    // The module record is a reference point, but nothing to show.
    const bool shown = reference->element->kind != EK_MODULE;
    if (shown) PaintUnderFeedback(*this, v, *reference->element, kDrawHighlighted);
    Segment2 line;
    if (reference->line) {
        ShowToolPrompt(v, kAnglePrompt);
        const WorldPoint click = v.LogicalToWorld(p.x, p.y);
        line = TurnedAboutNearerEnd(reference->line->first, reference->line->second, ToPoint(click),
                                    g_lineAngle);
    } else {
        ShowToolPrompt(v, kAngleAndLengthPrompt);
        line = LineAtAngle(reference->point, g_lineAngle, g_lineLength);
    }
    if (shown) PaintUnderFeedback(*this, v, *reference->element, kDrawNormal);
    AddLine(v, EK_LINE, line);
}
