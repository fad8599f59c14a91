/*
 * Finds the entity under the cursor. PickEntity converts the cursor to world units, gets
 * candidates from the pick index and hands them to a PickWalk, which tightens its tolerance with
 * each hit until an entity ends the walk or the candidates run out; Result then gives the best
 * one. PickReach bounds the area in which those same hit tests can succeed, so its cases and value
 * counts have to stay in step with Visit. FindRoomAt is separate: it walks the drawing's own list
 * and takes the first matching room that holds the cursor.
 */
#include "view/entity_picking.h"

#include "geometry/sjis_text.h"
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "view/entity_hit_tests.h"
#include "view/grid_snap.h"
#include "view/pick_index.h"
#include "view/region_containment.h"
#include "view/view_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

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

// The kinds the pick has a test for.
bool HasHitTest(std::int16_t kind)
{
    // Visit and PickReach both use this gate, so a kind added here also needs a case in each of
    // their switches; without one, both treat it as never hit.
    switch (kind) {
        case EK_POINT:
        case EK_MODULE:
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_SPLINE:
        case EK_FREE_CURVE:
        case EK_CIRCLE:
        case EK_ARC:
        case EK_TEXT:
        case EK_LEADER_TEXT:
        case EK_SOLID_FILL:
        case EK_HATCH:
        case EK_IMAGE:
        case EK_POLYGON:
        case EK_WALL:
            return true;
        default:
            return false;
    }
}

void Include(PickBox& box, double x, double y)
{
    // std::min and std::max keep their first argument when the second is NaN, so a NaN coordinate
    // leaves the side as it was.
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

PickBox EmptyBox()
{
    // The inverted infinite box lets the first included point set all four sides. If no usable
    // coordinate follows, the sides stay infinite and PickReach answers Everywhere.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    return {kInf, kInf, -kInf, -kInf};
}

PickBox ValuePointsBox(const EntityRecord& e, std::size_t points)
{
    PickBox box = EmptyBox();
    // Reads 2 * points values unchecked, so the caller must have made sure that the record holds
    // them.
    for (std::size_t i = 0; i < points; ++i) Include(box, e.values[2 * i], e.values[2 * i + 1]);
    return box;
}

// The box of a text's box turned with the text about its insertion point.
PickBox TextReach(const EntityRecord& e)
{
    const double x = e.values[0], y = e.values[1], height = e.values[2], width = e.values[3];
    const double angle = e.values[4];
    // A column counts as half the character width: 6 columns at width 4 give a length of 12.
    const double length = double(SjisTextColumns(e.text)) * width * 0.5;
    PickBox box = EmptyBox();
    // Angles up to 0.1 degrees either way count as unturned. At 90 degrees the corner (length, 0)
    // lands at (x, y + length).
    const double turn = std::fabs(angle) > 0.1 ? angle * std::numbers::pi / 180.0 : 0.0;
    const double c = std::cos(turn), s = std::sin(turn);
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {length, 0.0}, {0.0, height}, {length, height}})
        Include(box, x + u * c - v * s, y + u * s + v * c);
    return box;
}

}  // namespace

bool PickFilterAdmits(int filter, std::int16_t kind)
{
    if (filter == 0) return true;
    if (filter == 1) return kind != EK_MODULE;
    for (const KindSet& set : kKindSets) {
        if (set.filter == filter)
            return std::find(set.kinds.begin(), set.kinds.end(), kind) != set.kinds.end();
    }
    // A filter that is neither 0, 1 nor in the table admits just the kind of the same number.
    return kind == filter;
}

// Logical units become world units here: at scale 0.1 and zoom 1 the tolerance of 10 units is 100
// in the world. The initial tolerance is kept apart because the working one shrinks during the
// walk.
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
    // Later entities must now come at least this close on both axes. On a tie the strict
    // comparison below keeps the earlier entity.
    tolerance_ = d;
    if (d < bestDistance_) {
        best_ = &entity;
        bestDistance_ = d;
        bestPoint_ = nearest;
    }
}

bool PickWalk::Visit(EntityRecord& entity)
{
    // Once the pick has ended, further visits change nothing.
    if (ended_) return true;
    if (entity.state == ES_MARKED_FOR_REMOVAL) return false;
    if (view_.m_currentLayerOnly != 0 &&
        (entity.floor != view_.m_currentFloor || entity.layer != view_.m_currentLayer))
        return false;
    const std::int16_t kind = entity.kind;
    // The module record is exempt from the hidden-layer test, but not from the current-layer test
    // above.
    if (kind != EK_MODULE && view_.GetLayerDisplayMode(entity.floor, entity.layer) == kDisplayHidden)
        return false;
    if (!PickFilterAdmits(filter_, kind) || !HasHitTest(kind)) return false;

    // The tests that end the pick: the entity and the cursor's point (the
    // grid point for the module record).
    const auto end = [&](Point2 point) {
        // This displaces an earlier hit however near it was, since the walk stops here.
        best_ = &entity;
        bestPoint_ = point;
        ended_ = true;
        return true;
    };
    switch (kind) {
        case EK_MODULE: {
            if (view_.m_gridOn == 0 || g_gridDivisor <= 0) return false;
            // A module size of 900 with a divisor of 2 gives grid points every 450.
            const float step = g_moduleSize / float(g_gridDivisor);
            // The negated comparison also refuses a NaN step, which a plain test for zero or less
            // would let through.
            if (!(step > 0.0f)) return false;
            const Point2 grid{RoundToGrid(float(cursor_.x), step), RoundToGrid(float(cursor_.y), step)};
            if (std::fabs(cursor_.x - grid.x) < tolerance_ && std::fabs(cursor_.y - grid.y) < tolerance_)
                return end(grid);
            return false;
        }
        case EK_TEXT:
        case EK_LEADER_TEXT:
            // A miss returns false and lets the walk go on; only a hit calls end and stops it.
            return TextBoxContains(cursor_, entity) && end(cursor_);
        case EK_SOLID_FILL:
            return PointInRegion(cursor_, entity) && end(cursor_);
        case EK_HATCH:
            return PointInHatch(cursor_, entity) && end(cursor_);
        case EK_IMAGE: {
            if (entity.values.size() < 4) return false;
            const float* v = entity.values.data();
            // The corners must be stored with the lower value first on each axis, or no cursor
            // position passes. The edges count as inside.
            if (cursor_.x >= v[0] && cursor_.x <= v[2] && cursor_.y >= v[1] && cursor_.y <= v[3]) {
                // An image has no distance to compare, so it replaces the best hit so far but
                // doesn't end the walk. With a tolerance of 5, both tolerance and best distance
                // become 4.9, and a later line must be nearer than 4.9 to take over.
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

EntityRecord* PickWalk::Result(float& wx, float& wy) const
{
    // With no hit the caller gets null and the point (0, 0).
    wx = wy = 0.0f;
    if (!best_) return nullptr;
    wx = float(bestPoint_.x);
    wy = float(bestPoint_.y);
    return best_;
}

PickReachKind PickReach(const EntityRecord& e, PickBox& box)
{
    if (e.kind < EK_POINT || e.kind > EK_WALL || !HasHitTest(e.kind)) return PickReachKind::Never;
    const std::size_t count = e.values.size();
    switch (e.kind) {
        case EK_MODULE:
            // Grid points repeat over the whole plane, so no box can bound the module record.
            return PickReachKind::Everywhere;
        case EK_POINT:
            if (count < 2) return PickReachKind::Never;
            box = ValuePointsBox(e, 1);
            break;
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_IMAGE:
            if (count < 4) return PickReachKind::Never;
            box = ValuePointsBox(e, 2);
            // An endless line can be hit far from its stored points, so its box is stretched along
            // the line and keeps the stored coordinates only across it.
            if (e.kind == EK_HORIZONTAL_LINE) {
                box.minX = 0.0;
                box.maxX = 10000000.0;
            } else if (e.kind == EK_VERTICAL_LINE) {
                box.minY = 0.0;
                box.maxY = 10000000.0;
            }
            break;
        case EK_SPLINE:
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_WALL:
            if (count < 4) return PickReachKind::Never;
            box = ValuePointsBox(e, count / 2);
            break;
        case EK_CIRCLE:
        case EK_ARC: {
            if (count < 3) return PickReachKind::Never;
            // The absolute value keeps a negative radius from turning the box inside out.
            const double r = std::fabs(double(e.values[2]));
            box = {e.values[0] - r, e.values[1] - r, e.values[0] + r, e.values[1] + r};
            break;
        }
        case EK_TEXT:
        case EK_LEADER_TEXT:
            if (count < 5) return PickReachKind::Never;
            box = TextReach(e);
            break;
        case EK_SOLID_FILL:
        case EK_HATCH: {
            RegionBox region;
            if (!RegionBounds(e, region)) return PickReachKind::Never;
            box = {region.minX, region.minY, region.maxX, region.maxY};
            break;
        }
        default:
            return PickReachKind::Never;
    }
    // The on-segment and on-arc tests allow 0.5 off the figure; a millimetre
    // and a part of the size cover that and the rounding of the tests.
    const double extent =
        std::max({std::fabs(box.minX), std::fabs(box.minY), std::fabs(box.maxX), std::fabs(box.maxY)});
    // For an extent of 10000000 the slack is 1.01.
    const double slack = 1.0 + extent * 1e-9;
    box = {box.minX - slack, box.minY - slack, box.maxX + slack, box.maxY + slack};
    // A box with an infinite or NaN side can't be compared reliably, so the entity is reported as
    // reachable everywhere rather than lost to the pick.
    if (!(std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
          std::isfinite(box.maxY)))
        return PickReachKind::Everywhere;
    return PickReachKind::Box;
}

EntityRecord* ViewState::PickEntity(int filter, int lx, int ly, float& wx, float& wy) const
{
    wx = wy = 0.0f;
    if (filter == kPickNothing || !m_drawing) return nullptr;
    const WorldPoint cursor = LogicalToWorld(lx, ly);
    PickWalk walk(*this, filter, cursor);
    // The index is made at the first pick and kept for later ones; Update runs before each query
    // so that the candidates come from the current drawing.
    if (!m_pickIndex) m_pickIndex = std::make_shared<PickIndex>();
    m_pickIndex->Update(*m_drawing);
    // The query uses the starting tolerance, the widest the walk applies, so that no possible hit
    // is left out.
    for (EntityRecord* entity : m_pickIndex->Candidates(cursor.x, cursor.y, walk.InitialTolerance())) {
        if (walk.Visit(*entity)) break;
    }
    return walk.Result(wx, wy);
}

EntityRecord* FindRoomAt(const ViewState& view, int lx, int ly, float& wx, float& wy)
{
    if (!view.m_drawing) return nullptr;
    const WorldPoint cursor = view.LogicalToWorld(lx, ly);
    const Point2 p{cursor.x, cursor.y};
    // Where rooms overlap, the one earlier in the list wins.
    for (EntityRecord* e = view.m_drawing->first(); e; e = e->next) {
        if (e->kind != EK_ROOM_RECT && e->kind != EK_ROOM_POLYGON) continue;
        if (e->floor != view.m_currentFloor || e->layer != view.m_currentLayer) continue;
        if (e->state == ES_MARKED_FOR_REMOVAL) continue;
        bool inside = false;
        if (e->kind == EK_ROOM_RECT) {
            // The ring without its closing point.
            const std::size_t points = e->values.size() / 2;
            if (points >= 2) {
                // A ring of ten values has five points, of which the first four are used. At least
                // two points are needed so that one remains for the box.
                const PickBox box = ValuePointsBox(*e, points - 1);
                inside = p.x >= box.minX && p.x <= box.maxX && p.y >= box.minY && p.y <= box.maxY;
            }
        } else {
            inside = PointInRegion(p, *e);
        }
        if (inside) {
            // The point handed back is the cursor itself, not a point of the room.
            wx = cursor.x;
            wy = cursor.y;
            return e;
        }
    }
    return nullptr;
}
