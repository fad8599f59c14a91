// The dimension tool's modes that measure picked figures: the angle between
// two lines or of an arc (mode 6), and the perimeter (mode 3) and area
// (mode 7) of a closed boundary.
#include "tools/annotation/dimension_tool.h"

#include "document/quendol2_doc.h"
#include "geometry/plane_geometry.h"
#include "geometry/stored_arc.h"
#include "model/entity_list.h"
#include "tools/annotation/dimension_elements.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <cmath>

namespace {

constexpr char kNextLinePrompt[] = "次の図形要素を選ん下さい。";
constexpr char kLinePositionPrompt[] = "寸法線位置を指示して下さい。";
constexpr char kNextFigurePrompt[] = "次の図形要素を選んでください。";
// Lines and arcs; lines, endless lines, circles and arcs; those and polygons.
constexpr int kPickAngleFigures = -21;
constexpr int kPickPerimeterFigures = -22;
constexpr int kPickAreaFigures = -25;
// The angle mode keeps its two directions in the sixth clicked point.
constexpr int kDirectionsIndex = 5;
// The first line's pick point, until the second line gives the vertex.
constexpr int kFirstPickIndex = 1;

// Reads the values without checking them: the lines that come here have passed PickFigure, which
// refuses a line holding fewer than four.
Point2 StartOf(const EntityRecord& line)
{
    return {line.values[0], line.values[1]};
}
Point2 EndOf(const EntityRecord& line)
{
    return {line.values[2], line.values[3]};
}

}  // namespace

// --- Angle.

AngleArc CDimensionTool::AngleArcAt(const CQuendolView& v) const
{
    // Slots 0 and 5 of the clicked points must already hold the vertex and the two directions,
    // which is so once PickAngleFigures has raised the count to 2.
    const WorldPoint cursor = v.LogicalToWorld(m_current.x, m_current.y);
    return PlaceAngleArc({m_x[0], m_y[0]}, m_x[kDirectionsIndex], m_y[kDirectionsIndex],
                         {cursor.x, cursor.y});
}

// The count steers the click: at 0 it takes an arc or a first line, at 1 the second line, from 2
// on it places. Both ways of picking leave the vertex in slot 0 and the directions in slot 5, so
// one placing branch serves arcs and lines.
void CDimensionTool::PickAngleFigures(CQuendolView& v, IntPoint p)
{
    const int n = g_clickCount;
    if (n >= 2) {
        const WorldPoint text = v.LogicalToWorld(p.x, p.y);
        // The stored numbers no longer tell an arc from two lines, so the kind of the first figure
        // decides which dimension is made.
        const EntityRecord* first = Held(v, m_figures[0]);
        const bool ofArc = first && first->kind == EK_ARC;
        AddDimension(v, AngleDimensionElement(v, ofArc ? kArcAngleDimension : kLinesAngleDimension,
                                              {m_x[0], m_y[0]}, AngleArcAt(v), {text.x, text.y}));
        return;
    }
    WorldPoint found;
    EntityRecord* figure = PickFigure(v, p, kPickAngleFigures, found);
    const EntityRecord* first = Held(v, m_figures[0]);
    if (!figure) return;
    // The second pick has to be another line, with the first still in the drawing because its ends
    // are read again below. After a refusal the count is still 1 and a different line can be
    // clicked.
    if (n == 1 && (!first || figure == first || figure->kind == EK_ARC)) {
        RefuseWithBeep(v);
        return;
    }
    if (n == 0 && figure->kind == EK_ARC) {
        // An arc alone: its centre and its two angles.
        m_x[0] = figure->values[0];
        m_y[0] = figure->values[1];
        m_x[kDirectionsIndex] = figure->values[3];
        m_y[kDirectionsIndex] = figure->values[4];
        // An arc needs no second figure, so the count skips 1 and the next click places.
        g_clickCount = 2;
    } else if (n == 0) {
        m_x[kFirstPickIndex] = found.x;
        m_y[kFirstPickIndex] = found.y;
        g_clickCount = 1;
    } else {
        Line2 firstLine;
        Line2 secondLine;
        Point2 vertex;
        const bool meet = LineFromPoints(StartOf(*first), EndOf(*first), firstLine) == 0 &&
                          LineFromPoints(StartOf(*figure), EndOf(*figure), secondLine) == 0 &&
                          IntersectLines(firstLine, secondLine, vertex) == 0;
        // Lines that meet nowhere a drawing reaches give no vertex.
        if (!meet || !PointInDrawingArea(vertex.x, vertex.y)) {
            RefuseWithBeep(v);
            return;
        }
        m_x[0] = float(vertex.x);
        m_y[0] = float(vertex.y);
        // The vertex is read back after its rounding to float, so the directions start from the
        // very point AngleArcAt uses. They run toward the picks: with the vertex at (0, 0),
        // picking a horizontal line at (10, 0) or at (-10, 0) gives opposite directions and so
        // another angle.
        const Point2 at{m_x[0], m_y[0]};
        m_x[kDirectionsIndex] = float(StoredDegrees(at, {m_x[kFirstPickIndex], m_y[kFirstPickIndex]}));
        m_y[kDirectionsIndex] = float(StoredDegrees(at, {found.x, found.y}));
        g_clickCount = 2;
    }
    // n is still the count before this click: 0 for an arc or a first line, 1 for the second line.
    m_figures[n] = EntityHandle(figure);
    RepaintFigure(v, *figure, kDrawHighlighted);
    m_current = p;
    ShowToolPrompt(v, g_clickCount > 1 ? kLinePositionPrompt : kNextLinePrompt);
}

// --- Perimeter.

void CDimensionTool::PickPerimeterRegion(CQuendolView& v, IntPoint p)
{
    const BoundaryClick click = PickBoundaryFigure(v, p, kPickPerimeterFigures, m_perimeter);
    if (click.pick == ClosedBoundary::Pick::Refused) return;
    if (click.first) {
        m_firstPick = click.found;
        m_anchor = m_current = LogicalOf(v, click.found);
        RepaintFigure(v, *click.figure, kDrawSelected);
    } else if (click.pick == ClosedBoundary::Pick::Taken) {
        RepaintFigure(v, *click.figure, kDrawHighlighted);
    }
    // Copied from the boundary rather than stepped here, so the two cannot drift apart. The count
    // does not show that the boundary is closed, hence the separate m_phase.
    g_clickCount = m_perimeter.Count();
    if (click.pick != ClosedBoundary::Pick::Closed) return;
    m_phase = 1;
    ShowToolPrompt(v, kLinePositionPrompt);
}

void CDimensionTool::AddPerimeterDimension(CQuendolView& v)
{
    // The length is measured at the placing click, from the entities as they are then, and the
    // same value goes to the leader's placing and to the element.
    const double perimeter = BoundaryLength(m_perimeter.Runs(v.GetDocument().m_entities));
    const WorldPoint bend = v.LogicalToWorld(m_current.x, m_current.y);
    AddDimension(v, PerimeterDimensionElement(
                        v, perimeter, PlacePerimeterLeader(m_firstPick, {bend.x, bend.y}, perimeter)));
}

// --- Area.

void CDimensionTool::AddAreaDimension(CQuendolView& v, IntPoint p)
{
    // Unlike the perimeter, this mode has no placing step: the click that closes the boundary
    // measures it and adds the dimension at its centroid.
    const BoundaryClick click = PickBoundaryFigure(v, p, kPickAreaFigures, m_area);
    if (click.pick == ClosedBoundary::Pick::Refused) return;
    g_clickCount = m_area.Count();
    if (click.pick == ClosedBoundary::Pick::Taken) {
        EntityRecord& figure = *click.figure;
        // One number serves as state and draw mode. It stays on the record until ReleaseFigures
        // sets it back to 0, so a way out of the pending dimension that skipped the release would
        // leave the figure marked.
        figure.state = click.first ? 4 : 1;
        RepaintFigure(v, figure, figure.state);
        ShowToolPrompt(v, kNextFigurePrompt);
        return;
    }
    BoundaryArea area;
    if (!MeasureBoundaryArea(m_area.Runs(v.GetDocument().m_entities), area)) {
        // A boundary that encloses nothing measurable adds nothing.
        RefuseWithBeep(v);
        EndDimension(v);
        return;
    }
    AddDimension(v, AreaDimensionElement(v, area.area, area.centroid));
}
