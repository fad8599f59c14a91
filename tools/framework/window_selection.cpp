/*
 * Selects the entities of one floor and layer that a world rectangle holds, and puts them back to
 * normal later. SelectInRect walks the list and lets InsideByKind choose the test for an entity's
 * kind. The tests share Rect and its comparisons, so they agree about the border. A hit is passed
 * on to related records through the parent pointers, and each change of state is stored in the
 * record as it is drawn. DeselectByState walks the list twice, first for states and drawing, then
 * for snap points.
 */
#include "tools/framework/window_selection.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"
#include "geometry/sjis_text.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_set>

namespace {

// Expects ordered corners: with xmin above xmax it holds nothing. A NaN coordinate fails the
// comparisons and so counts as outside.
struct Rect {
    float xmin, ymin, xmax, ymax;

    bool Holds(double x, double y) const { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; }
    // Two opposite corners are enough, because the box's sides run parallel to the rectangle's.
    bool HoldsBox(double minX, double minY, double maxX, double maxY) const
    {
        return Holds(minX, minY) && Holds(maxX, maxY);
    }
};

// Boundary figures of fills and hatchings, by the group code of their first
// value.
constexpr std::int16_t kVertexCode = 10;
constexpr std::int16_t kCounterClockwiseArcCode = 0;
constexpr std::int16_t kClockwiseArcCode = 1;
constexpr std::int16_t kCircleCode = 50;
constexpr std::size_t kHatchFirstFigure = 7;

// The middle of an arc is found from the start point at the chord of half
// the arc; an arc shorter than this has no middle of its own.
constexpr double kShortestArcHalf = 0.5;
// The start point must lie this near the arc's circle.
constexpr double kOnCircle = 0.002;

// Counts in pairs, not values: two pairs from pair 0 need four values and read 0 to 3. Zero pairs
// would pass with nothing tested, so callers that compute the number check it first.
bool PairsInside(const Rect& r, const EntityRecord& e, std::size_t firstPair, std::size_t pairs)
{
    if (e.values.size() < 2 * (firstPair + pairs)) return false;
    for (std::size_t i = firstPair; i < firstPair + pairs; ++i) {
        if (!r.Holds(e.values[2 * i], e.values[2 * i + 1])) return false;
    }
    return true;
}

bool CircleBoxInside(const Rect& r, double cx, double cy, double radius)
{
    return r.HoldsBox(cx - radius, cy - radius, cx + radius, cy + radius);
}

// The text's two corners: the insertion point and the point textLength
// half heights to the right and one height up.
bool TextCornersInside(const Rect& r, int textLength, const EntityRecord& e)
{
    if (e.values.size() < 3) return false;
    const double x = e.values[0], y = e.values[1], h = e.values[2];
    // Half a height is taken as the width of one column: height 10 and length 6 put the second
    // corner 30 to the right and 10 up.
    return r.Holds(x, y) && r.Holds(x + h * 0.5 * textLength, y + h);
}

// The middle point of the arc from p1 about the centre (the start point when
// the arc is too short or the construction fails).
Point2 ArcMiddle(Point2 p1, Point2 p2, Point2 centre, double radius, int direction)
{
    const double length = ArcLengthBetween(p1, p2, centre, direction);
    if (length / 2.0 < kShortestArcHalf) return p1;
    const double startRadius = std::hypot(p1.x - centre.x, p1.y - centre.y);
    // Half the arc spans the angle length / (2 * radius), and a chord is 2r times the sine of half
    // its angle, hence the 4. A half circle of radius 100 is about 314.16 long, which gives a
    // chord of about 141.4.
    const double chord = 2.0 * radius * std::sin(length / (4.0 * radius));
    // The middle is sought where the arc's circle meets a circle of radius chord about p1. Those
    // circles cannot meet when their radii differ by more than the distance between their centres,
    // which is startRadius.
    if (std::fabs(startRadius - radius) > kOnCircle || std::fabs(radius - chord) > startRadius) return p1;
    PointPair meet;
    Line2 line;
    if (IntersectCircles(centre, radius, p1, chord, meet) != 0 || meet.count == 0) return p1;
    if (LineFromPoints(centre, p1, line) != 0) return p1;
    // The middle lies on the side of the line centre -> start that the arc
    // turns to.
    const Point2 first = meet.points[0];
    // The sign of the line's expression tells the side a point lies on, and multiplying by
    // direction turns the choice round for arcs of the other turn. A single meeting point leaves
    // nothing to choose.
    if (meet.count == 1 || (line.a * first.x + line.b * first.y + line.c) * direction < 0.0) return first;
    return meet.points[1];
}

int InsideByKind(const Rect& r, const EntityRecord& e)
{
    switch (e.kind) {
        case EK_POINT:
        case EK_PILLAR:
            return IsPointInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_LINE:
        case EK_IMAGE:
            return IsLineInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_SPLINE:
            return IsCurveInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_WALL:
            return IsPolylineInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_CIRCLE:
            return IsCircleInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_ARC:
            return IsArcInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_TEXT:
            return IsTextInRect(r.xmin, r.ymin, r.xmax, r.ymax, int(SjisTextColumns(e.text)), e);
        case EK_LEADER_TEXT:
            return IsLeaderTextInRect(r.xmin, r.ymin, r.xmax, r.ymax, int(SjisTextColumns(e.text)), e);
        case EK_SOLID_FILL:
            return IsPaintInRect(1, r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_HATCH:
            return IsPaintInRect(0, r.xmin, r.ymin, r.xmax, r.ymax, e);
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            return IsRoomInRect(r.xmin, r.ymin, r.xmax, r.ymax, e);
        default:
            // The module record, endless lines, outline bands, dimensions,
            // part headers, doors and windows, stairs, equipment and the area
            // table are reached through their children.
            return 0;
    }
}

// The same value is stored and drawn, so record and screen stay in step.
void Repaint(const ViewState& view, DeviceContext& dc, EntityRecord& e, std::int16_t state)
{
    e.state = state;
    DrawEntityAnyKind(view, dc, &e, state);
}

}  // namespace

int SelectInRect(const ViewState& view, DeviceContext& dc, EntityList& entities, float xmin, float ymin,
                 float xmax, float ymax, std::int16_t state)
{
    const Rect rect{xmin, ymin, xmax, ymax};
    int selected = 0;
    for (EntityRecord* e = entities.first(); e; e = e->next) {
        // Only the entity being tested is held to the floor and layer; the parent and children
        // reached from it below are not checked again.
        if (e->floor != view.m_currentFloor || e->layer != view.m_currentLayer) continue;
        if (!InsideByKind(rect, *e)) continue;
        Repaint(view, dc, *e, state);
        selected = 1;
        if (EntityRecord* parent = e->parent) {
            // This also repaints the entity just hit when it belongs to the run after its parent,
            // so it ends up highlighted and not in `state`. The parent is painted last and keeps
            // `state`.
            HighlightChildren(view, dc, *parent);
            Repaint(view, dc, *parent, state);
        } else if (e->kind == EK_ROOM_RECT || e->kind == EK_ROOM_POLYGON) {
            // Searches the whole list, so a room's children are found wherever they stand, unlike
            // in HighlightChildren. A room that has a parent itself takes the branch above
            // instead.
            for (EntityRecord* child = entities.first(); child; child = child->next) {
                if (child != e && child->parent == e) Repaint(view, dc, *child, state);
            }
        }
    }
    return selected;
}

int IsPointInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return PairsInside({xmin, ymin, xmax, ymax}, e, 0, 1);
}

int IsLineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return PairsInside({xmin, ymin, xmax, ymax}, e, 0, 2);
}

int IsCurveInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    // The division drops an odd value at the end: seven values make three points. The check for
    // zero keeps out an entity without points, which PairsInside would let through.
    const std::size_t points = e.values.size() / 2;
    return points > 0 && PairsInside({xmin, ymin, xmax, ymax}, e, 0, points);
}

int IsPolylineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    // Every point inside is the box of the points inside.
    return IsCurveInRect(xmin, ymin, xmax, ymax, e);
}

int IsArcInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    if (e.values.size() < 5) return 0;
    const Point2 centre{e.values[0], e.values[1]};
    const double radius = e.values[2];
    const int direction = ArcTurn(e.subkind);
    Point2 p1, p2;
    ArcEndPoints(centre, radius, e.values[3], e.values[4], p1, p2);
    // The ends alone would accept an arc that bulges out between them. A half circle from (10, 0)
    // to (-10, 0) with its middle at (0, 10) is refused by a rectangle whose ymax is 5.
    const Point2 middle = ArcMiddle(p1, p2, centre, radius, direction);
    const Rect r{xmin, ymin, xmax, ymax};
    return r.Holds(p1.x, p1.y) && r.Holds(p2.x, p2.y) && r.Holds(middle.x, middle.y);
}

int IsCircleInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    if (e.values.size() < 3) return 0;
    const Rect r{xmin, ymin, xmax, ymax};
    // A circle of radius 5 about (10, 10) needs both (5, 5) and (15, 15) inside.
    return r.Holds(e.values[0], e.values[1]) && CircleBoxInside(r, e.values[0], e.values[1], e.values[2]);
}

int IsLeaderTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength, const EntityRecord& e)
{
    const Rect r{xmin, ymin, xmax, ymax};
    // The size check must stand before the reads of values 5 to 8, as TextCornersInside vouches
    // for only three values.
    return TextCornersInside(r, textLength, e) && e.values.size() >= 9 && r.Holds(e.values[5], e.values[6]) &&
           r.Holds(e.values[7], e.values[8]);
}

int IsTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength, const EntityRecord& e)
{
    return TextCornersInside({xmin, ymin, xmax, ymax}, textLength, e);
}

int IsPaintInRect(int isFill, float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    const Rect r{xmin, ymin, xmax, ymax};
    // A fill's figures start at entry 0 and their number is in subkind; a hatching's start at
    // entry 7 and their number is in codes[0].
    std::size_t i = isFill ? 0 : kHatchFirstFigure;
    std::int64_t count = isFill ? e.subkind : (e.codes.empty() ? 0 : e.codes[0]);
    // Codes and values are read at the same index, so the shorter array bounds the walk.
    const std::size_t end = std::min(e.codes.size(), e.values.size());
    const float* v = e.values.data();
    int walked = 0;
    for (; count > 0 && i < end; --count, ++walked) {
        // Only the code at a figure's first value is read; it sets how far the walk steps. Vertex,
        // vertex, circle is read at entries 0, 2 and 4 and ends at 7.
        const std::int16_t code = e.codes[i];
        std::size_t size = 0;
        bool inside = false;
        if (code == kVertexCode) {
            size = 2;
            // The bound is tested before the values are read, here and for the other figures, so
            // one cut short by the end of the arrays counts as not inside.
            inside = i + size <= end && r.Holds(v[i], v[i + 1]);
        } else if (code == kCircleCode) {
            size = 3;
            inside = i + size <= end && CircleBoxInside(r, v[i], v[i + 1], v[i + 2]);
        } else if (code == kCounterClockwiseArcCode || code == kClockwiseArcCode) {
            size = 5;
            // The box is that of the full circle, so an arc is refused when its circle crosses the
            // border, even if the arc itself stays within.
            inside = i + size <= end && r.Holds(v[i + 3], v[i + 4]) &&
                     CircleBoxInside(r, v[i], v[i + 1], v[i + 2]);
        }
        // A figure of another code cannot be placed: the entity is not
        // taken as inside without looking at it.
        if (!inside) return 0;
        i += size;
    }
    // With no figure walked nothing was tested, and that must not pass as inside.
    return walked > 0;
}

int IsRoomInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    const std::size_t points = e.values.size() / 2;
    // A rectangle stored as five points has four tested. Requiring two points also keeps points -
    // 1, which is unsigned, from wrapping round at zero.
    return points >= 2 && PairsInside({xmin, ymin, xmax, ymax}, e, 0, points - 1);
}

void HighlightChildren(const ViewState& view, DeviceContext& dc, EntityRecord& parent)
{
    // Stops at the first record with another parent, so it relies on the children standing
    // together right after theirs.
    for (EntityRecord* child = parent.next; child && child->parent == &parent; child = child->next)
        Repaint(view, dc, *child, ES_HIGHLIGHTED);
}

void DeselectByState(const ViewState& view, DeviceContext& dc, EntityList& entities,
                     SnapPointList& snapPoints, std::int16_t state)
{
    // Gathered in full before any snap point is touched, so that a child is recognised whether it
    // stands before or after its parent.
    std::unordered_set<const EntityRecord*> restored;
    for (EntityRecord* e = entities.first(); e; e = e->next) {
        if (e->layer != view.m_currentLayer || e->state != state) continue;
        e->state = ES_NORMAL;
        DrawEntity(view, dc, e, kDrawNormal);
        restored.insert(e);
    }
    if (restored.empty()) return;
    for (EntityRecord* e = entities.first(); e; e = e->next) {
        // A child follows its parent here even if its own state was a different one: it keeps that
        // state, but its snap points come back.
        if (restored.contains(e) || (e->parent && restored.contains(e->parent)))
            snapPoints.SetOwnerFlags(e, SNAP_SEARCHABLE);
    }
}
