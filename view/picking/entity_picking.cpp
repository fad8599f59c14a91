#include "view/picking/entity_picking.h"

#include "model/entity_list.h"
#include "model/global_settings.h"
#include "platform/fetch_hint.h"
#include "view/picking/entity_hit_tests.h"
#include "view/picking/grid_snap.h"
#include "view/place_index/place_index.h"
#include "view/place_index/region_containment.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// The filters that admit a set of kinds.
struct KindSet {
    int filter;
    std::initializer_list<std::int16_t> kinds;
};
const std::array<KindSet, 10> kKindSets = {{
    {-10, {EK_POINT, EK_MODULE}},
    {-11, {EK_POINT, EK_MODULE, EK_TEXT}},
    {-20, {EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE}},
    {-21, {EK_LINE, EK_ARC}},
    {-22, {EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE, EK_CIRCLE, EK_ARC}},
    {-23, {EK_LINE, EK_CIRCLE, EK_ARC}},
    {-24, {EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE, EK_SPLINE, EK_FREE_CURVE, EK_CIRCLE, EK_ARC}},
    {-25, {EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE, EK_CIRCLE, EK_ARC, EK_POLYGON}},
    {-30, {EK_CIRCLE, EK_ARC}},
    {-50, {EK_POINT, EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE}},
}};

// Logical units of the pick's tolerance, and of the distance it starts from.
constexpr double kToleranceUnits = 10.0;
constexpr double kStartDistanceUnits = 1000.0;
// An image under the cursor becomes the pick at this much under the tolerance.
constexpr double kImageMargin = 0.1;

// The walk over the candidates, in list order. The records lie all over the
// heap: asking for them all at once lets their reads overlap, where the walk
// alone would wait for each in turn. A record spans several cache lines: its
// kind, its values and its text (what the hit tests read) are asked for.
void WalkOver(PickWalk& walk, const std::vector<EntityRecord*>& candidates)
{
    for (const EntityRecord* entity : candidates) {
        FetchToRead(entity);
        FetchToRead(&entity->values);
        FetchToRead(&entity->text);
    }
    for (EntityRecord* entity : candidates) {
        if (walk.Visit(*entity)) return;
    }
}

}  // namespace

int SnapPickFilter(int filter)
{
    return g_snapEnabled != 0 ? filter : kPickNothing;
}

bool PickFilterAdmits(int filter, std::int16_t kind)
{
    if (filter == 0) return true;
    if (filter == 1) return kind != EK_MODULE;
    for (const KindSet& set : kKindSets) {
        if (set.filter == filter)
            return std::find(set.kinds.begin(), set.kinds.end(), kind) != set.kinds.end();
    }
    return kind == filter;
}

PickWalk::PickWalk(const ViewState& view, int filter, WorldPoint cursor)
    : view_(view),
      filter_(filter),
      cursor_{cursor.x, cursor.y},
      initialTolerance_(kToleranceUnits / view.m_scale * view.m_zoom),
      tolerance_(initialTolerance_),
      bestDistance_(kStartDistanceUnits / view.m_scale * view.m_zoom)
{
}

void PickWalk::Offer(EntityRecord& entity, double dx, double dy, Point2 nearest)
{
    const double d = std::max(dx, dy);
    // A tolerance that is not a finite number lets every later candidate pass.
    if (!std::isfinite(d)) orderDependent_ = true;
    tolerance_ = d;
    if (d < bestDistance_) {
        best_ = &entity;
        bestDistance_ = d;
        bestPoint_ = nearest;
    }
}

bool PickWalk::Visit(EntityRecord& entity)
{
    if (ended_) return true;
    if (entity.state == ES_MARKED_FOR_REMOVAL) return false;
    if (view_.m_currentLayerOnly != 0 &&
        (entity.floor != view_.m_currentFloor || entity.layer != view_.m_currentLayer))
        return false;
    const std::int16_t kind = entity.kind;
    if (kind != EK_MODULE && view_.GetLayerDisplayMode(entity.floor, entity.layer) == kDisplayHidden)
        return false;
    if (!PickFilterAdmits(filter_, kind)) return false;

    // The tests that end the pick: the entity and the cursor's point (the
    // grid point for the module record).
    const auto end = [&](Point2 point) {
        best_ = &entity;
        bestPoint_ = point;
        ended_ = true;
        return true;
    };
    switch (kind) {
        case EK_MODULE: {
            if (view_.m_gridOn == 0 || g_gridDivisor <= 0) return false;
            const float step = g_moduleSize / float(g_gridDivisor);
            if (!(step > 0.0f)) return false;
            orderDependent_ = true;
            const Point2 grid{RoundToGrid(float(cursor_.x), step), RoundToGrid(float(cursor_.y), step)};
            if (std::fabs(cursor_.x - grid.x) < tolerance_ && std::fabs(cursor_.y - grid.y) < tolerance_)
                return end(grid);
            return false;
        }
        case EK_TEXT:
        case EK_LEADER_TEXT:
            return TextBoxContains(cursor_, entity) && end(cursor_);
        case EK_SOLID_FILL:
            return PointInRegion(cursor_, entity) && end(cursor_);
        case EK_HATCH:
            return PointInHatch(cursor_, entity) && end(cursor_);
        case EK_IMAGE: {
            if (entity.values.size() < 4) return false;
            const float* v = entity.values.data();
            if (cursor_.x >= v[0] && cursor_.x <= v[2] && cursor_.y >= v[1] && cursor_.y <= v[3]) {
                orderDependent_ = true;
                tolerance_ -= kImageMargin;
                best_ = &entity;
                bestDistance_ = tolerance_;
                bestPoint_ = cursor_;
            }
            return false;
        }
        default:
            break;
    }

    AxisHit hit;
    bool found = false;
    switch (kind) {
        case EK_POINT:
            if (entity.values.size() < 2) return false;
            hit = {std::fabs(cursor_.x - entity.values[0]),
                   std::fabs(cursor_.y - entity.values[1]),
                   {entity.values[0], entity.values[1]}};
            found = true;
            break;
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
            hit = LineFoot(cursor_, entity, found);
            break;
        case EK_CIRCLE:
        case EK_ARC:
            hit = CirclePoint(cursor_, entity, found);
            break;
        case EK_SPLINE:
            found = HitTestSpline(cursor_, entity, tolerance_, hit);
            break;
        case EK_FREE_CURVE:
            found = HitTestFreeCurve(cursor_, entity, hit);
            break;
        case EK_POLYGON:
            found = HitTestPolygon(cursor_, entity, hit);
            break;
        case EK_WALL:
            found = HitTestWall(cursor_, entity, hit);
            break;
        default:
            return false;
    }
    // The per-axis tolerance comes first; a line's foot must then lie on its
    // segment, an arc's point on its sweep.
    if (hit.dx > tolerance_ || hit.dy > tolerance_ || !found) return false;
    Offer(entity, hit.dx, hit.dy, hit.nearest);
    return false;
}

bool PickWalk::DecidedWithin(double tolerance) const
{
    return !orderDependent_ && (ended_ || (best_ && tolerance_ <= tolerance));
}

EntityRecord* PickWalk::Result(float& wx, float& wy) const
{
    wx = wy = 0.0f;
    if (!best_) return nullptr;
    wx = float(bestPoint_.x);
    wy = float(bestPoint_.y);
    return best_;
}

// Here rather than with the paint passes, which come later: a pick needs the
// index as much as a repaint does.
void ViewState::PreparePlaceIndex() const
{
    if (!m_drawing) return;
    if (!m_placeIndex) m_placeIndex = std::make_shared<PlaceIndex>();
    m_placeIndex->Update(*m_drawing, g_wallWidth);
}

EntityRecord* ViewState::PickEntity(int filter, int lx, int ly, float& wx, float& wy) const
{
    wx = wy = 0.0f;
    if (filter == kPickNothing || !m_drawing) return nullptr;
    const WorldPoint cursor = LogicalToWorld(lx, ly);
    PreparePlaceIndex();
    // Where the drawing is dense for the tolerance, the entities within a
    // smaller one mostly decide the pick: a walk over them alone, which
    // reads far fewer, gives the answer when it can tell that it does; else
    // one within twice as much, while that is still far fewer.
    PickWalk walk(*this, filter, cursor);
    for (int look = 0;; ++look) {
        const double within = m_placeIndex->NearerTolerance(walk.InitialTolerance(), look);
        if (within <= 0.0) break;
        PickWalk nearer(*this, filter, cursor);
        WalkOver(nearer, m_placeIndex->MayPick(nearer.Cursor(), within));
        if (nearer.DecidedWithin(within)) return nearer.Result(wx, wy);
    }
    WalkOver(walk, m_placeIndex->MayPick(walk.Cursor(), walk.InitialTolerance()));
    return walk.Result(wx, wy);
}

EntityRecord* FindRoomAt(const ViewState& view, int lx, int ly, float& wx, float& wy)
{
    if (!view.m_drawing) return nullptr;
    const WorldPoint cursor = view.LogicalToWorld(lx, ly);
    const Point2 p{cursor.x, cursor.y};
    for (EntityRecord* e = view.m_drawing->first(); e; e = e->next) {
        if (e->kind != EK_ROOM_RECT && e->kind != EK_ROOM_POLYGON) continue;
        if (e->floor != view.m_currentFloor || e->layer != view.m_currentLayer) continue;
        if (e->state == ES_MARKED_FOR_REMOVAL) continue;
        bool inside = false;
        if (e->kind == EK_ROOM_RECT) {
            // The box of the ring without its closing point.
            const std::size_t points = e->values.size() / 2;
            inside = points >= 2;
            for (int axis = 0; axis < 2 && inside; ++axis) {
                double low = e->values[std::size_t(axis)], high = low;
                for (std::size_t i = 1; i + 1 < points; ++i) {
                    low = std::min(low, double(e->values[2 * i + std::size_t(axis)]));
                    high = std::max(high, double(e->values[2 * i + std::size_t(axis)]));
                }
                const double v = axis == 0 ? p.x : p.y;
                inside = v >= low && v <= high;
            }
        } else {
            inside = PointInRegion(p, *e);
        }
        if (inside) {
            wx = cursor.x;
            wy = cursor.y;
            return e;
        }
    }
    return nullptr;
}
