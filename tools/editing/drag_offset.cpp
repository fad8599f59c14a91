/*
 * Turns the raw offset of a move, or the raw drop point of a grip, into one that lands on a snap
 * point or a grid point. A move gathers the characteristic points of each selected entity and
 * tries them one after another, first against the snap points and then against the grid. One
 * running offset and one running best distance pass through the whole loop, so the order of
 * entities and points matters. A grip has a single point and needs no such loop.
 */
#include "tools/editing/drag_offset.h"

#include "geometry/plane_geometry.h"
#include "model/entity_list.h"
#include "model/fill_boundary.h"
#include "model/snap/snap_point_list.h"
#include "tools/editing/grip_geometry.h"
#include "view/picking/grid_snap.h"

#include <cmath>
#include <limits>

namespace {

// A hatching's boundary follows its header of seven values.
constexpr std::size_t kHatchHeader = 7;

// An odd value left at the end is dropped: with five values i takes 0 and 2, then stops at 4
// because 5 < 5 fails.
void AddPairs(std::vector<Point2>& out, const std::vector<float>& v)
{
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) out.push_back({v[i], v[i + 1]});
}

void AddPair(std::vector<Point2>& out, const std::vector<float>& v, std::size_t x)
{
    // A record too short for the pair adds nothing, so callers need not check the length first.
    if (x + 1 < v.size()) out.push_back({v[x], v[x + 1]});
}

void AddBoundary(std::vector<Point2>& out, const EntityRecord& e, std::size_t first, std::size_t figures,
                 bool circles)
{
    const BoundaryWalk walk = ReadBoundaryFigures(e.codes, e.values, first, figures);
    for (const BoundaryFigure& figure : walk.figures) {
        if (figure.kind == BoundaryFigure::Kind::Circle && !circles) continue;
        out.push_back(figure.point);
    }
}

bool OwnedByFamily(const SnapPoint& p, const EntityRecord& e)
{
    // Looks one level up only: the entity's own points and those of its direct members. A point
    // without an owner belongs to no family and stays a possible target.
    return p.owner == &e || (p.owner && p.owner->parent == &e);
}

double Distance(Point2 a, Point2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::optional<Point2> GridPoint(Point2 p, const DragSnap& snap)
{
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones, before anything is rounded by it.
    if (!snap.gridStep || !(*snap.gridStep > 0.0f)) return std::nullopt;
    return Point2{RoundToGrid(float(p.x), *snap.gridStep), RoundToGrid(float(p.y), *snap.gridStep)};
}

}  // namespace

void AppendDragCandidates(const EntityRecord& e, std::vector<Point2>& out)
{
    const std::vector<float>& v = e.values;
    if (IsFittingKind(e.kind)) {
        AddPairs(out, v);
        return;
    }
    switch (e.kind) {
        case EK_LINE:
            if (e.parent && e.parent->kind == EK_PILLAR) break;
            AddPairs(out, v);
            break;
        case EK_POINT:
        case EK_SPLINE:
        case EK_IMAGE:
        case EK_POLYGON:
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_WALL:
            AddPairs(out, v);
            break;
        case EK_FREE_CURVE:
            if (v.size() >= 2) {
                AddPair(out, v, 0);
                // The start of the last whole pair: 8 values give (4 - 1) * 2 = 6, and so do 9. A
                // curve of one pair yields the same point twice, which does no harm.
                AddPair(out, v, (v.size() / 2 - 1) * 2);
            }
            break;
        case EK_CIRCLE:
        case EK_TEXT:
        case EK_PILLAR:
        case EK_EQUIPMENT:  // its position; the values after it are no point
            AddPair(out, v, 0);
            break;
        case EK_ARC:
            if (v.size() >= 5) {
                Point2 start, end;
                ArcEndPoints({v[0], v[1]}, v[2], v[3], v[4], start, end);
                out.insert(out.end(), {{v[0], v[1]}, start, end});
            }
            break;
        case EK_LEADER_TEXT:
            AddPair(out, v, 0);
            AddPair(out, v, 5);
            break;
        case EK_PART_GROUP:
            if (e.subkind != 0) AddPair(out, v, 0);
            break;
        case EK_SOLID_FILL:
            // A negative count is raised to 0 first; cast straight to size_t it would become a
            // huge number of figures.
            AddBoundary(out, e, 0, std::size_t(std::max<int>(e.subkind, 0)), true);
            break;
        case EK_HATCH:
            if (!e.codes.empty())
                AddBoundary(out, e, kHatchHeader, std::size_t(std::max<int>(e.codes[0], 0)), false);
            break;
        default:
            break;
    }
}

std::vector<Point2> DragCandidates(const EntityRecord& e)
{
    std::vector<Point2> out;
    AppendDragCandidates(e, out);
    return out;
}

Point2 SnapMoveOffset(const EntityList& list, SnapPointList& snapPoints, Point2 raw, const DragSnap& snap,
                      std::span<EntityRecord* const> selection)
{
    Point2 v = raw;
    double best = snap.reach;
    std::vector<const EntityRecord*> selected;
    // An empty span cannot be told from one left out, so it too leads to the walk through the
    // whole list.
    if (selection.empty()) {
        for (const EntityRecord* e = list.first(); e; e = e->next) {
            if (e->state == ES_SELECTED) selected.push_back(e);
        }
    } else {
        selected.assign(selection.begin(), selection.end());
    }
    std::vector<Point2> candidates;
    for (const EntityRecord* e : selected) {
        // The given selection may hold more than the selected entities, so the state decides here.
        if (e->state != ES_SELECTED) continue;
        const SnapPointFilter others = [e](const SnapPoint& p) {
            return p.flag == SNAP_SEARCHABLE && !OwnedByFamily(p, *e);
        };
        candidates.clear();
        AppendDragCandidates(*e, candidates);
        for (const Point2 c : candidates) {
            // The search starts from the offset as corrected so far, within the best distance so
            // far. With raw offset (10, 0), reach 5, a candidate at (0, 0) and a snap point at
            // (12, 0), the hit makes v (12, 0) and best 2; the next candidate is then looked up
            // from its place plus (12, 0), no further than 2.
            const SnapHit hit = snapPoints.FindNearest(c.x + v.x, c.y + v.y, best, others);
            if (hit.point) {
                best = hit.distance;
                v = {hit.point->x - c.x, hit.point->y - c.y};
            }
            // Taken after the snap step, so the grid is measured from where the candidate now
            // lands.
            const Point2 at{c.x + v.x, c.y + v.y};
            if (const std::optional<Point2> grid = GridPoint(at, snap)) {
                // A grid point as far as the best along either axis is no nearer.
                if (std::fabs(at.x - grid->x) >= best || std::fabs(at.y - grid->y) >= best) continue;
                // Passing the test on each axis is not enough: 3 and 3 both stay under a best of
                // 4, yet the distance is about 4.24.
                const double d = Distance(at, *grid);
                if (d < best) {
                    best = d;
                    v = {grid->x - c.x, grid->y - c.y};
                }
            }
        }
    }
    return v;
}

Point2 SnapGripDrop(SnapPointList& snapPoints, const EntityRecord& grabbed, Point2 grabbedPoint, Point2 drop,
                    const DragSnap& snap)
{
    Point2 result = drop;
    double best = snap.reach;
    const SnapHit hit = snapPoints.FindNearest(drop.x, drop.y, best, [&](const SnapPoint& p) {
        return p.flag == SNAP_SEARCHABLE && !OwnedByFamily(p, grabbed) &&
               !SameGripPoint({p.x, p.y}, grabbedPoint);
    });
    if (hit.point) {
        best = hit.distance;
        result = {hit.point->x, hit.point->y};
    }
    // Measured from the cursor's drop point and not from the snap hit, so both kinds of target are
    // judged from the same place.
    if (const std::optional<Point2> grid = GridPoint(drop, snap)) {
        if (Distance(drop, *grid) < best) result = *grid;
    }
    return result;
}
