/*
 * Chains picked lines and arcs into a closed boundary, turns it into runs, and measures those
 * runs. PickBoundaryFigure asks the view for the figure under a click and hands it to Add, which
 * stores a handle and the corner with the figure before. Once Add has reported Closed, Runs joins
 * the stored corners with the figures' present values, and BoundaryLength and MeasureBoundaryArea
 * work on the runs alone. The list passed to Add, Figures and Runs has to be the one the figures
 * live in, since the handles are looked up there again on every call.
 */
#include "tools/annotation/closed_boundary.h"

#include "document/quendol2_doc.h"
#include "geometry/arc_sweep.h"
#include "geometry/dimension_geometry.h"
#include "geometry/plane_geometry.h"
#include "model/entity_record.h"
#include "tools/framework/figure_intersection.h"
#include "tools/framework/tool_prompts.h"
#include "view/window/quendol_view.h"

#include <cmath>
#include <numbers>

namespace {

bool IsLineKind(std::int16_t kind)
{
    return kind == EK_LINE || kind == EK_HORIZONTAL_LINE || kind == EK_VERTICAL_LINE;
}

// A figure that is a boundary by itself.
bool IsWholeBoundary(const EntityRecord& e, ClosedBoundary::PolygonAlone polygons)
{
    // The sizes are checked here because Runs reads a circle's three values, centre and radius,
    // without looking again. A polygon needs at least three stored points, six values.
    if (e.kind == EK_CIRCLE) return e.values.size() >= 3;
    return e.kind == EK_POLYGON && polygons == ClosedBoundary::PolygonAlone::Taken && e.values.size() >= 6;
}

bool TakesPart(const EntityRecord& e)
{
    // The minimum sizes cover the values read later: two points for a line; centre, radius and two
    // angles for an arc.
    return (IsLineKind(e.kind) && e.values.size() >= 4) || (e.kind == EK_ARC && e.values.size() >= 5);
}

// A polygon's points; unless kept as stored, the last is dropped when it
// repeats the first, as a closed polygon stores it.
std::vector<BoundaryFigure> PolygonRuns(const EntityRecord& polygon, ClosedBoundary::PolygonPoints points)
{
    std::vector<BoundaryFigure> runs;
    // Testing i + 1 keeps a trailing odd value from being read as half a point.
    for (std::size_t i = 0; i + 1 < polygon.values.size(); i += 2)
        runs.push_back(
            {BoundaryFigure::Kind::Vertex, {polygon.values[i], polygon.values[i + 1]}, {}, 0.0, 0});
    // The values 0,0, 10,0, 10,10, 0,0 give four points, and the last is dropped to leave three.
    // The size test keeps a lone point from being compared with itself and removed.
    if (points == ClosedBoundary::PolygonPoints::Distinct && runs.size() > 1 &&
        runs.back().point == runs.front().point)
        runs.pop_back();
    return runs;
}

}  // namespace

ClosedBoundary::Pick ClosedBoundary::Add(const EntityList& list, EntityRecord& figure, Point2 pickPoint)
{
    if (closed_ || count_ >= kMostFigures) return Pick::Refused;
    if (count_ == 0) {
        const bool whole = IsWholeBoundary(figure, polygons_);
        if (!whole && !TakesPart(figure)) return Pick::Refused;
        figures_[0] = EntityHandle(&figure);
        count_ = 1;
        closed_ = whole;
        return whole ? Pick::Closed : Pick::Taken;
    }
    // The new figure must meet the last one taken, so that one has to be in the list still; if it
    // is gone the chain cannot go on until Clear.
    const EntityRecord* previous = figures_[count_ - 1].Find(list);
    if (!previous || !TakesPart(figure)) return Pick::Refused;
    // x and y go in as the picked point and come back as the corner. That is how the pick chooses
    // between two crossings, as of a line with an arc.
    float x = float(pickPoint.x);
    float y = float(pickPoint.y);
    if (IntersectEntities(*previous, figure, x, y) == 0) return Pick::Refused;
    // This test comes after the intersection because the closing pick needs a corner too: the last
    // figure with the first. It goes into vertex 0, empty until now, and count_ stays as it is
    // because the first figure is already held.
    if (figures_[0].Find(list) == &figure) {
        vertices_[0] = {x, y};
        closed_ = true;
        return Pick::Closed;
    }
    figures_[count_] = EntityHandle(&figure);
    vertices_[count_] = {x, y};
    ++count_;
    return Pick::Taken;
}

void ClosedBoundary::Clear()
{
    // The corners may stay behind: a chain writes its own again before closed_ lets Runs read
    // them.
    count_ = 0;
    closed_ = false;
    figures_.fill({});
}

std::vector<EntityRecord*> ClosedBoundary::Figures(const EntityList& list) const
{
    std::vector<EntityRecord*> figures;
    for (int i = 0; i < count_; ++i)
        if (EntityRecord* figure = figures_[i].Find(list)) figures.push_back(figure);
    return figures;
}

std::vector<BoundaryFigure> ClosedBoundary::Runs(const EntityList& list, PolygonPoints points) const
{
    const std::vector<EntityRecord*> figures = Figures(list);
    // Figures leaves out what is no longer in the list, which would shift the indexes against
    // vertices_. Equal counts prove that figure i still belongs to corner i.
    if (!closed_ || int(figures.size()) != count_) return {};
    const EntityRecord& first = *figures[0];
    if (first.kind == EK_CIRCLE)
        return {{BoundaryFigure::Kind::Circle, {first.values[0], first.values[1]}, {}, first.values[2]}};
    if (first.kind == EK_POLYGON) return PolygonRuns(first, points);
    std::vector<BoundaryFigure> runs;
    for (int i = 0; i < count_; ++i) {
        const EntityRecord& e = *figures[i];
        // Run i starts at the corner with the figure before it and ends where the next run starts;
        // the last one ends at vertex 0.
        const Point2 start = vertices_[i];
        if (e.kind != EK_ARC) {
            runs.push_back({BoundaryFigure::Kind::Vertex, start, {}, 0.0, 0});
            continue;
        }
        const Point2 centre{e.values[0], e.values[1]};
        const double radius = e.values[2];
        Point2 e1;
        Point2 e2;
        ArcEndPoints(centre, radius, e.values[3], e.values[4], e1, e2);
        runs.push_back({BoundaryFigure::Kind::Arc, start, centre, radius,
                        ArcPartDirection(centre, e1, e2, ArcTurn(e.subkind), start)});
    }
    return runs;
}

BoundaryClick PickBoundaryFigure(CQuendolView& v, IntPoint p, int filter, ClosedBoundary& boundary)
{
    BoundaryClick click;
    WorldPoint found;
    click.figure = v.PickEntity(filter, p.x, p.y, found.x, found.y);
    click.found = {found.x, found.y};
    // Read before Add, which raises the count.
    click.first = boundary.Count() == 0;
    // With no figure found, pick keeps its initial Refused, so an empty click reaches the same
    // beep as a refused figure.
    if (click.figure) click.pick = boundary.Add(v.GetDocument().m_entities, *click.figure, click.found);
    if (click.pick == ClosedBoundary::Pick::Refused) RefuseWithBeep(v);
    return click;
}

// Adds up the runs by kind; a triangle with the corners (0,0), (3,0) and (3,4) gives 3 + 4 + 5 =
// 12. Without runs the result is 0.
double BoundaryLength(std::span<const BoundaryFigure> runs)
{
    double length = 0.0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const BoundaryFigure& run = runs[i];
        const Point2 end = RunEnd(runs, i);
        switch (run.kind) {
            case BoundaryFigure::Kind::Circle:
                length += 2.0 * std::numbers::pi * run.radius;
                break;
            case BoundaryFigure::Kind::Arc:
                length += ArcLengthBetween(run.point, end, run.centre, run.direction);
                break;
            case BoundaryFigure::Kind::Vertex:
                length += std::hypot(end.x - run.point.x, end.y - run.point.y);
                break;
        }
    }
    return length;
}

bool MeasureBoundaryArea(std::span<const BoundaryFigure> runs, BoundaryArea& result)
{
    // Must come first: front() and the remainder by runs.size() below both need at least one run.
    if (runs.empty()) return false;
    if (runs.front().kind == BoundaryFigure::Kind::Circle) {
        result = {std::numbers::pi * runs.front().radius * runs.front().radius, runs.front().point};
        return result.area > 0.0;
    }
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<BoundaryArc> arcs;
    // Goes one step past the end so that the first point is repeated as the last, while the break
    // keeps the arcs one fewer. Four runs give five points and four arcs, one per side.
    for (std::size_t i = 0; i <= runs.size(); ++i) {
        const BoundaryFigure& run = runs[i % runs.size()];
        xs.push_back(float(run.point.x));
        ys.push_back(float(run.point.y));
        if (i == runs.size()) break;
        if (run.kind == BoundaryFigure::Kind::Arc) {
            arcs.push_back({run.direction, float(run.centre.x), float(run.centre.y), float(run.radius)});
        } else {
            // A straight side still needs an entry, or the later arcs would slip to the wrong
            // sides.
            arcs.push_back({});
        }
    }
    double area = 0.0;
    Point2 centroid;
    if (RegionAreaCentroid(xs, ys, arcs, area, centroid) != 0) return false;
    // The sign of the area is dropped, so the direction in which the user went round does not
    // matter. On failure above, result keeps what the caller had in it.
    result = {std::fabs(area), centroid};
    return true;
}
