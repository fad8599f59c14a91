// The placement of a move, copy or mirror, the fate of each selected entity
// and the table of the kinds' re-creations.
#include "tools/editing/placed_copies.h"

#include "geometry/plane_geometry.h"
#include "geometry/sjis_text.h"
#include "geometry/stored_arc.h"
#include "tools/editing/moved_copies.h"
#include "view/painters/entity_dispatch.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The far point of the mirror line through the base.
constexpr double kMirrorLineReach = 65000.0;

Point2 PointAt(std::span<const float> v, std::size_t x)
{
    return {v[x], v[x + 1]};
}
void Store(std::vector<float>& v, std::size_t x, Point2 p)
{
    v[x] = float(p.x);
    v[x + 1] = float(p.y);
}
void MapPair(std::vector<float>& v, std::size_t x, const Placement& placement)
{
    if (x + 1 < v.size()) Store(v, x, placement.Map(PointAt(v, x)));
}
void MapAllPairs(std::vector<float>& v, const Placement& placement)
{
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) MapPair(v, i, placement);
}
// The rectangle (min x, min y, max x, max y) round the placed corners of the
// one stored at `x` as two corners: a turned image or hatching box stays an
// upright box about its figure.
void PlaceBox(std::vector<float>& v, std::size_t x, const Placement& placement)
{
    if (x + 3 >= v.size()) return;
    const Point2 a = PointAt(v, x), b = PointAt(v, x + 2);
    const Point2 corners[] = {placement.Map(a), placement.Map(b), placement.Map({a.x, b.y}),
                              placement.Map({b.x, a.y})};
    Point2 low = corners[0], high = corners[0];
    for (const Point2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    Store(v, x, low);
    Store(v, x + 2, high);
}

std::vector<float> Values(const EntityRecord& e, std::size_t count)
{
    return std::vector<float>(e.values.begin(),
                              e.values.begin() + std::ptrdiff_t(std::min(count, e.values.size())));
}

// The boundary of a fill (from value 0) or hatching (from 7), every figure
// placed; a mirror reverses the arcs' direction codes (0 and 1 swap).
void PlaceBoundary(Recreation& r, std::size_t first, const Placement& placement)
{
    std::vector<float>& v = r.values;
    WalkBoundary(r.codes, v.size(), first, [&](std::int16_t code, std::size_t i) {
        MapPair(v, i, placement);
        if (code == 50) v[i + 2] = float(placement.Length(v[i + 2]));
        if (code != 0 && code != 1) return;
        v[i + 2] = float(placement.Length(v[i + 2]));
        MapPair(v, i + 3, placement);
        if (placement.IsMirror()) r.codes[i] = code == 1 ? 0 : 1;
    });
}

std::int16_t Swapped(std::int16_t value, std::int16_t a, std::int16_t b)
{
    return value == a ? b : value == b ? a : value;
}

// The orientation of a mirrored door or window. Those that open four ways
// swap left and right (0 and 3, 1 and 2) or top and bottom (0 and 1, 2 and
// 3); those that open two ways only top and bottom (0 and 1).
std::int16_t MirroredFittingOrientation(const EntityRecord& e, Placement::Kind kind)
{
    const std::int16_t o = e.attr;
    const bool fourWay =
        (e.kind == EK_FITTING_SWING && (e.subkind == 0 || e.subkind == 2 || e.subkind == 3)) ||
        (e.kind == EK_FITTING_END_MARKS && e.subkind == 0);
    const bool twoWay = (e.kind == EK_FITTING_SWING && e.subkind == 1) || e.kind == EK_FITTING_PROJECTING ||
                        (e.kind == EK_FITTING_END_MARKS && e.subkind == 1);
    if (kind == Placement::Kind::MirrorLeftRight) return fourWay ? Swapped(Swapped(o, 0, 3), 1, 2) : o;
    if (fourWay) return Swapped(Swapped(o, 0, 1), 2, 3);
    return twoWay ? Swapped(o, 0, 1) : o;
}

// Stairs change the side they are placed on; the polyline fitting swaps its
// sides 0 and 1 only.
std::int16_t MirroredStairsSide(const EntityRecord& e)
{
    if (e.kind != EK_FITTING_POLYLINE) return e.attr == 0 ? 1 : 0;
    return Swapped(e.attr, 0, 1);
}

// The text point of a mirrored leader text: beside the end of its leader,
// on the side the leader now runs to.
Point2 MirroredLeaderTextPoint(const EntityRecord& e, const std::vector<float>& v)
{
    const int shape = e.subkind / 10;
    const double height = v[2];
    const double half = height * 0.5;
    const double width = double(CountSjisChars(e.text)) * height;
    const bool left = v[5] > v[7];
    const Point2 end = PointAt(v, shape == 1 ? 9 : 7);
    const double x = left ? end.x - width - half : end.x + half;
    switch (shape) {
        case 0:
        case 1:
            return {x, end.y - half};
        case 2:
            return {x, end.y + half};
        default:
            return PointAt(v, 0);
    }
}

// --- The rules of the kinds. Each gets the re-creation with the old header
// and fills its values, codes and header fields; nothing when it cannot.
using Rule = bool (*)(const EntityRecord& e, const Placement& placement, Recreation& r);

bool PlacePoints(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    r.values = e.values;
    MapAllPairs(r.values, placement);
    r.codes.assign(e.codes.begin(),
                   e.codes.begin() + std::ptrdiff_t(std::min(e.codes.size(), r.values.size())));
    return true;
}

bool PlacePlainFigure(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    PlacePoints(e, placement, r);
    r.input.subkind = 0;
    r.input.attr = 0;
    switch (e.kind) {
        case EK_POINT:
            r.values.resize(std::min<std::size_t>(r.values.size(), 2));
            r.codes = LayoutCodes({10, 20}, r.values.size(), e);
            break;
        case EK_LINE:
            r.values.resize(std::min<std::size_t>(r.values.size(), 4));
            r.codes = LayoutCodes({10, 20, 11, 22}, r.values.size(), e);
            break;
        case EK_SPLINE:
            r.codes = PairCodes(r.values.size());
            break;
        default:
            break;
    }
    return !r.values.empty();
}

bool PlaceCircleOrArc(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    const bool arc = e.kind == EK_ARC;
    if (e.values.size() < (arc ? 5u : 3u)) return false;
    r.values = Values(e, arc ? 5 : 3);
    r.input.attr = 0;
    const Point2 centre = PointAt(e.values, 0);
    Store(r.values, 0, placement.Map(centre));
    r.values[2] = float(placement.Length(e.values[2]));
    if (!arc) {
        r.input.subkind = 0;
        r.codes = {10, 20, 40};
        return true;
    }
    Point2 start, end;
    ArcEndPoints(centre, e.values[2], e.values[3], e.values[4], start, end);
    const Point2 c = placement.Map(centre);
    r.values[3] = float(StoredDegrees(c, placement.Map(start)));
    r.values[4] = float(StoredDegrees(c, placement.Map(end)));
    // The reflected arc runs the other way round from its reflected start.
    if (placement.IsMirror()) r.input.subkind = std::int16_t(-e.subkind);
    r.codes = {10, 20, 40, 50, 51};
    return true;
}

bool PlaceText(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    const bool leader = e.kind == EK_LEADER_TEXT;
    const std::size_t count = leader ? LeaderTextCount(e) : e.values.size();
    if (e.values.size() < (leader ? count : 5u)) return false;
    r.values = Values(e, count);
    r.input.attr = 0;
    if (!leader) r.input.subkind = 0;
    std::vector<float>& v = r.values;
    // Both kinds are read by value position (point, height, width, angle,
    // then a leader text's leader points), whatever codes a drawing gave
    // them. They keep their font (RecreationOf): a text made without one
    // would be written in another typeface.
    MapPair(v, 0, placement);
    if (leader)
        for (const std::size_t x : {5u, 7u, 9u}) MapPair(v, x, placement);
    if (placement.IsMirror()) {
        // Mirrored texts read as before: only where they stand changes.
        if (leader) Store(v, 0, MirroredLeaderTextPoint(e, v));
    } else {
        v[2] = float(placement.Length(v[2]));
        v[3] = float(placement.Length(v[3]));
        v[4] = placement.Turned(v[4]);
    }
    r.codes = leader ? LayoutCodes({10, 20, 30, 40, 50, 40, 41, 50, 51, 60, 61}, count, e)
                     : LayoutCodes({10, 20, 30, 40, 50}, count, e);
    return true;
}

bool PlaceDimension(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    const std::optional<DimensionLayout> layout = FittingDimensionLayout(e);
    if (!layout) return false;
    r.values = PlacedDimensionValues(e, *layout, placement);
    r.codes = layout->codes;
    r.input.attr = 0;
    return true;
}

bool PlacePaint(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    r.values = e.values;
    r.codes.assign(e.codes.begin(), e.codes.end());
    r.input.attr = 0;
    if (e.kind == EK_SOLID_FILL) {
        PlaceBoundary(r, 0, placement);
        return true;
    }
    for (std::size_t i = 1; i <= 6 && i < r.codes.size(); ++i) r.codes[i] = 0;
    PlaceBox(r.values, 3, placement);
    PlaceBoundary(r, 7, placement);
    return true;
}

bool PlaceImage(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    if (e.values.size() < 4) return false;
    r.route = RecreationRoute::Image;
    r.values = Values(e, 4);
    r.codes = {10, 20, 11, 22};
    r.input.attr = 0;
    r.fontName.clear();
    if (placement.IsMirror()) {
        // The picture itself is shown unflipped.
        PlaceBox(r.values, 0, placement);
        return true;
    }
    // Not turned nor scaled: the picture keeps its size.
    const Point2 first = placement.Map(PointAt(e.values, 0));
    Store(r.values, 0, first);
    r.values[2] = float(first.x + (e.values[2] - e.values[0]));
    r.values[3] = float(first.y + (e.values[3] - e.values[1]));
    return true;
}

bool PlaceRoom(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    std::vector<float> values = e.values;
    MapAllPairs(values, placement);
    const RoomLabelling labelling = LabelRoom(e, values);
    const EntityInput input = r.input;
    r = RoomRecreation(e, std::move(values), labelling, labelling.labelX, labelling.labelY);
    r.input.floor = input.floor;
    r.input.layer = input.layer;
    return true;
}

bool PlaceFitting(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    if (e.values.size() < 4) return false;
    r.values = Values(e, 4);
    if (!placement.IsMirror()) {
        MapPair(r.values, 0, placement);
        MapPair(r.values, 2, placement);
        return true;
    }
    PlaceBox(r.values, 0, placement);
    r.input.attr = MirroredFittingOrientation(e, placement.kind);
    return true;
}

bool PlaceSymbolPoints(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    r.values = e.values;
    MapAllPairs(r.values, placement);
    if (placement.IsMirror() && e.kind != EK_WALL) r.input.attr = MirroredStairsSide(e);
    return true;
}

bool PlaceEquipment(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    if (e.values.size() < 3) return false;
    const Point2 at = placement.Map(PointAt(e.values, 0));
    // Moved, not flipped: a mirror keeps the angle.
    const double angle = placement.IsMirror() ? e.values[2] : e.values[2] + placement.angle;
    r.values = {float(at.x), float(at.y), float(angle), 0.0f, 0.0f};
    return true;
}

bool PlacePillar(const EntityRecord& e, const Placement& placement, Recreation& r)
{
    if (e.values.size() < 2) return false;
    r.values = e.values;
    MapPair(r.values, 0, placement);
    return true;
}

struct KindRule {
    std::int16_t first;
    std::int16_t last;
    RecreationRoute route;
    Rule rule;
};
constexpr KindRule kKindRules[] = {
    {EK_POINT, EK_POINT, RecreationRoute::List, PlacePlainFigure},
    {EK_LINE, EK_LINE, RecreationRoute::List, PlacePlainFigure},
    {EK_SPLINE, EK_SPLINE, RecreationRoute::List, PlacePlainFigure},
    {EK_FREE_CURVE, EK_FREE_CURVE, RecreationRoute::List, PlacePlainFigure},
    {EK_CIRCLE, EK_ARC, RecreationRoute::List, PlaceCircleOrArc},
    {EK_TEXT, EK_LEADER_TEXT, RecreationRoute::List, PlaceText},
    {EK_DIMENSION, EK_DIMENSION, RecreationRoute::List, PlaceDimension},
    {EK_SOLID_FILL, EK_HATCH, RecreationRoute::List, PlacePaint},
    {EK_IMAGE, EK_IMAGE, RecreationRoute::Image, PlaceImage},
    {EK_POLYGON, EK_POLYGON, RecreationRoute::List, PlacePoints},
    {EK_ROOM_RECT, EK_ROOM_POLYGON, RecreationRoute::Room, PlaceRoom},
    {EK_FITTING_SWING, EK_FITTING_PROJECTING, RecreationRoute::Symbol, PlaceFitting},
    {EK_FITTING_POLYLINE, EK_FITTING_POLYLINE, RecreationRoute::Symbol, PlaceSymbolPoints},
    {EK_FITTING_END_MARKS, EK_FITTING_STRIP, RecreationRoute::Symbol, PlaceFitting},
    {EK_STAIRS_A, EK_STAIRS_B, RecreationRoute::Symbol, PlaceSymbolPoints},
    {EK_EQUIPMENT, EK_EQUIPMENT, RecreationRoute::Fixture, PlaceEquipment},
    {EK_PILLAR, EK_PILLAR, RecreationRoute::Symbol, PlacePillar},
    {EK_WALL, EK_WALL, RecreationRoute::Symbol, PlaceSymbolPoints},
};

const KindRule* RuleOf(std::int16_t kind)
{
    for (const KindRule& rule : kKindRules)
        if (kind >= rule.first && kind <= rule.last) return &rule;
    return nullptr;
}

// Whose re-creation makes this member again: a generating owner, a room
// (its band and name, and in CAD-drawing mode its outline lines) and a wall
// (its outline lines). The area table's members stay with it.
bool MadeAgainByOwner(const EntityRecord& member)
{
    const EntityRecord* owner = member.parent;
    if (!owner || owner->kind == EK_AREA_TABLE) return false;
    return OwnerMakesMembers(owner->kind) || IsRoomKind(owner->kind) || owner->kind == EK_WALL;
}

}  // namespace

Point2 Placement::Map(Point2 p) const
{
    if (kind == Kind::Transform) {
        const Point2 q = matrix.Apply({p.x - base.x, p.y - base.y});
        return {q.x + base.x, q.y + base.y};
    }
    Point2 image = p;
    MirrorPoint(p, axis, image);
    return image;
}

double Placement::Length(double length) const
{
    // A negative scale turns the figure about the base; its sizes stay sizes.
    return IsMirror() ? length : length * std::abs(scale);
}

float Placement::Turned(float degrees) const
{
    double turned = double(degrees) + (IsMirror() ? 0.0 : angle);
    if (turned < 0.0) turned += 360.0;
    if (turned > 360.0) turned -= 360.0;
    return float(turned);
}

Placement TransformPlacement(Point2 base, Point2 destination, float scale, float angleDegrees)
{
    Placement placement;
    placement.base = base;
    placement.scale = scale;
    placement.angle = angleDegrees;
    MatrixTranslate(placement.matrix, float(destination.x - base.x), float(destination.y - base.y));
    MatrixScale(placement.matrix, scale, scale);
    MatrixRotate(placement.matrix, angleDegrees);
    return placement;
}

Placement MirrorPlacement(Point2 base, int axis)
{
    Placement placement;
    placement.kind = axis == 0 ? Placement::Kind::MirrorLeftRight : Placement::Kind::MirrorTopBottom;
    placement.base = base;
    const Point2 near = axis == 0 ? Point2{base.x, 0.0} : Point2{0.0, base.y};
    const Point2 far = axis == 0 ? Point2{base.x, kMirrorLineReach} : Point2{kMirrorLineReach, base.y};
    LineFromPoints(near, far, placement.axis);
    return placement;
}

SelectionEdit PlacedEditOf(const EntityRecord& e, const Placement& placement)
{
    if (e.parent && e.parent->kind == EK_AREA_TABLE) return {};
    // A member goes when its owner goes with it and is made again.
    if (MadeAgainByOwner(e)) return {e.parent->state == e.state ? EditFate::Drop : EditFate::Keep, {}};
    // A placed part is dissolved: its members come back as plain entities.
    if (e.kind == EK_PART_GROUP) return {EditFate::Drop, {}};
    const KindRule* rule = RuleOf(e.kind);
    if (!rule) return {};
    SelectionEdit edit{EditFate::Recreate, RecreationOf(e, rule->route)};
    Recreation& r = edit.recreation;
    r.input.floor = placement.floor;
    r.input.layer = placement.layer;
    r.category = 0;
    r.sequence = 0;
    r.parent = nullptr;
    if (!rule->rule(e, placement, r)) return {};
    return edit;
}
