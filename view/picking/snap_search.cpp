#include "view/picking/snap_search.h"

#include "model/snap/snap_point_list.h"
#include "view/state/view_state.h"

namespace {

// Snap points are searched this far from the cursor (world units), grips
// twice as far; the one found counts when it lies within kReach logical units.
constexpr double kSnapRadius = 100.0;
constexpr double kGripRadius = 200.0;
constexpr double kReach = 10.0;

bool WithinReach(const ViewState& view, int lx, int ly, const SnapPoint& point)
{
    const IntPoint at = view.WorldToLogical(point.x, point.y);
    const double dx = double(at.x) - lx;
    const double dy = double(at.y) - ly;
    return dx * dx + dy * dy <= kReach * kReach;
}

// Grips are the ends, vertices, quadrant and corner points: not a point's
// position, a middle, an arc's quadrant or an intersection.
bool IsGripKind(std::int16_t kind)
{
    return kind != SK_POSITION && kind != SK_MIDDLE && kind != SK_ARC_QUADRANT && kind != SK_INTERSECTION;
}

// Members of dimensions, doors and windows, stairs, equipment and pillars are
// reshaped through their owner, never by a grip of their own.
bool OwnedByGeneratingParent(const EntityRecord& owner)
{
    if (!owner.parent) return false;
    const std::int16_t kind = owner.parent->kind;
    return kind == EK_DIMENSION || IsFittingKind(kind) || kind == EK_STAIRS_A || kind == EK_STAIRS_B ||
           kind == EK_EQUIPMENT || kind == EK_PILLAR;
}

}  // namespace

std::int16_t ViewState::FindNearestSnapPoint(int lx, int ly, float& wx, float& wy) const
{
    if (!m_snapPoints) return -1;
    const WorldPoint cursor = LogicalToWorld(lx, ly);
    const SnapHit hit = m_snapPoints->FindNearest(cursor.x, cursor.y, kSnapRadius);
    if (!hit.point) return -1;
    if (!WithinReach(*this, lx, ly, *hit.point)) return 0;
    wx = hit.point->x;
    wy = hit.point->y;
    return hit.point->kind;
}

EntityRecord* ViewState::FindSelectedSnapPoint(int lx, int ly, float& wx, float& wy, std::int16_t& kind) const
{
    if (!m_snapPoints) return nullptr;
    const WorldPoint cursor = LogicalToWorld(lx, ly);
    const SnapHit hit = m_snapPoints->FindNearest(
        cursor.x, cursor.y, kGripRadius,
        [](const SnapPoint& p) {
            return p.flag == SNAP_SEARCHABLE && p.owner->state == ES_SELECTED && IsGripKind(p.kind) &&
                   !OwnedByGeneratingParent(*p.owner);
        },
        SnapCrossings::NotOffered);
    if (!hit.point || !WithinReach(*this, lx, ly, *hit.point)) return nullptr;
    wx = hit.point->x;
    wy = hit.point->y;
    kind = hit.point->kind;
    return hit.point->owner;
}

std::int16_t FindNearestSnapPointExcept(const ViewState& view, float wx, float wy, float& outX, float& outY,
                                        double& distance, const EntityRecord* excluded)
{
    if (!view.m_snapPoints) return -1;
    const SnapHit hit = view.m_snapPoints->FindNearest(wx, wy, distance, [excluded](const SnapPoint& p) {
        return p.flag == SNAP_SEARCHABLE && p.owner != excluded;
    });
    if (!hit.point) return -1;
    distance = hit.distance;
    outX = hit.point->x;
    outY = hit.point->y;
    return hit.point->kind;
}
