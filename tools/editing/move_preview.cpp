/*
 * Draws one entity at its shifted position for the move preview. DrawMovedEntity first turns away
 * entities that their owner's figure covers or that stay where they are, then gets the shifted
 * values from MovedValues and passes them to the helper for the kind. The helpers take positions
 * from those values, but pens, subkinds and text sizes from the entity itself, which stays
 * unchanged. Equipment differs: its figure is made of its member records, so its helper shifts
 * those one by one.
 */
#include "tools/editing/move_preview.h"

#include "geometry/sjis_text.h"
#include "model/fill_boundary.h"
#include "model/snap/snap_crossings.h"
#include "tools/editing/moved_copies.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int kCrossHalf = 3;
// DrawBoundary cuts longer outlines to this many points before filling them.
constexpr std::size_t kMostFillPoints = 300;
// Index at which a hatch's boundary values begin. It has to agree with the start index MovedValues
// uses for hatches, or the walk would read header values as figures.
constexpr std::size_t kHatchHeader = 7;

// Owners whose own figure shows their members' lines and circles.
bool DrawsMembers(std::int16_t kind)
{
    // DrawMovedEntity skips lines, circles and arcs owned by these kinds, so a kind added here
    // needs a figure of its own there or its members vanish from the preview.
    return IsFittingKind(kind) || IsStairsKind(kind) || kind == EK_EQUIPMENT || kind == EK_PILLAR;
}

// The bound i + 1 leaves out an unpaired last value: five values give two points, one value gives
// none.
std::vector<Point2> Pairs(const std::vector<float>& v)
{
    std::vector<Point2> points;
    points.reserve(v.size() / 2);
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
    return points;
}

// A record of the entity's kind holding the moved values, for the figure
// readers that take records.
EntityRecord Moved(const EntityRecord& e, std::vector<float> values)
{
    // Pen and parent are not copied, so callers must read those from the original entity.
    EntityRecord moved;
    moved.kind = e.kind;
    moved.subkind = e.subkind;
    moved.codes = e.codes;
    moved.values = std::move(values);
    return moved;
}

void DrawLine(PreviewCanvas& canvas, const EntityRecord& e, const std::vector<float>& v)
{
    if (v.size() < 4) return;
    canvas.SetLineTypePen(e.penCode);
    canvas.Segment({v[0], v[1]}, {v[2], v[3]});
}

void DrawCircleOrArc(PreviewCanvas& canvas, const EntityRecord& e, std::vector<float> v)
{
    const std::optional<CircleFigure> figure = ReadCircleFigure(Moved(e, std::move(v)));
    if (!figure) return;
    canvas.SetLineTypePen(e.penCode);
    canvas.Circle(*figure);
    // A circle with an owner gets no centre cross, so equipment members show their curve alone.
    if (!e.parent) canvas.Cross({figure->centreX, figure->centreY}, kCrossHalf);
}

void DrawTextBox(PreviewCanvas& canvas, const EntityRecord& e, const std::vector<float>& v)
{
    // Two values are read here, but TextBoxOf takes height, width and angle from e, because a move
    // changes only the anchor pair.
    if (v.size() < 5) return;
    const TextBox box = TextBoxOf(e, {v[0], v[1]});
    // The first corner is repeated to close the ring: five points for four sides.
    const Point2 ring[] = {box.corners[0], box.corners[1], box.corners[2], box.corners[3], box.corners[0]};
    canvas.SetPen(PenStyle::Solid, 1);
    canvas.Polyline(ring);
}

void DrawBoundary(PreviewCanvas& canvas, const EntityRecord& e, const std::vector<float>& v)
{
    const bool hatch = e.kind == EK_HATCH;
    const std::size_t first = hatch ? kHatchHeader : 0;
    // A hatch keeps its number of figures in its first code, a solid fill in its subkind.
    const int figures = hatch ? (e.codes.empty() ? 0 : e.codes[0]) : e.subkind;
    // A negative count is raised to 0 before the cast, since -1 would turn into a huge unsigned
    // number.
    const BoundaryWalk walk = ReadBoundaryFigures(e.codes, v, first, std::size_t(std::max(figures, 0)));
    if (walk.figures.empty()) return;
    canvas.SetPen(PenStyle::Solid, 1);
    const BoundaryFigure& head = walk.figures.front();
    // When the first figure is a circle it is filled alone, and the figures after it are not
    // drawn.
    if (head.kind == BoundaryFigure::Kind::Circle) {
        canvas.FilledCircle(head.point, head.radius);
        return;
    }
    std::vector<Point2> outline = SolidFillOutline(walk);
    if (outline.size() > kMostFillPoints) outline.resize(kMostFillPoints);
    canvas.FilledPolygon(outline);
}

// A pillar's shape about its centre, h = s / 2 (plus 1 for an odd s) for a
// size of s logical units.
void DrawPillar(PreviewCanvas& canvas, const EntityRecord& e, const std::vector<float>& v)
{
    if (v.size() < 3) return;
    const ViewState& view = canvas.View();
    // The third value is a size in world units; scale over zoom turns it into logical units.
    const int s = int(std::lround(double(v[2]) * view.m_scale / view.m_zoom));
    // Rounds the half up, so the odd size is not drawn too small: 7 gives 3 + 1 = 4, and 8 gives
    // 4.
    const int h = s / 2 + (s % 2 != 0 ? 1 : 0);
    const IntPoint c = canvas.Device({v[0], v[1]});
    canvas.SetPen(PenStyle::Solid, 1);
    const bool square = e.subkind != 2;
    if (square) canvas.DeviceSquare(c, h);
    if (e.subkind == 1 || e.subkind == 4) {
        canvas.DeviceSegment({c.x - h, c.y - h}, {c.x + h, c.y + h});
        canvas.DeviceSegment({c.x - h, c.y + h}, {c.x + h, c.y - h});
    }
    if (e.subkind == 2) canvas.DeviceCircle(c, h);
    // The radius is half the square's diagonal, so the circle passes through its corners: h = 4
    // gives 5.66, rounded to 6.
    if (e.subkind == 3) canvas.DeviceCircle(c, int(std::lround(h * std::numbers::sqrt2)));
    if (e.subkind == 4) canvas.DeviceCircle(c, 3 * h);
}

// Takes the shift instead of moved values because the owner's own values are not drawn. The walk
// stops at the first record with another parent, so it relies on the members standing together
// right after their owner.
void DrawEquipmentMembers(PreviewCanvas& canvas, const EntityRecord& equipment, float dx, float dy)
{
    // The members follow their owner in the list.
    for (const EntityRecord* m = equipment.next; m && m->parent == &equipment; m = m->next) {
        if (m->category != CATEGORY_SYMBOL) continue;
        // Visibility is tested by the member's own floor and layer, which need not be those of the
        // equipment.
        if (canvas.View().GetLayerDisplayMode(m->floor, m->layer) == kDisplayHidden) continue;
        if (m->kind != EK_LINE && m->kind != EK_CIRCLE && m->kind != EK_ARC) continue;
        const std::optional<std::vector<float>> v = MovedValues(*m, dx, dy);
        if (!v) continue;
        if (m->kind == EK_LINE) {
            DrawLine(canvas, *m, *v);
        } else {
            DrawCircleOrArc(canvas, *m, *v);
        }
    }
}

}  // namespace

TextBox TextBoxOf(const EntityRecord& text, Point2 anchor)
{
    // Missing values count as 0, which flattens the box to a line or a point but keeps the reads
    // in range.
    const double height = text.values.size() > 2 ? text.values[2] : 0.0;
    const double width = text.values.size() > 3 ? text.values[3] : 0.0;
    const double angle = text.values.size() > 4 ? text.values[4] : 0.0;
    // Six columns at width 200 give 6 * 200 * 0.5 = 600.
    const double length = double(SjisTextColumns(text.text)) * width * 0.5;
    double c = 1.0, s = 0.0;
    if (std::fabs(angle) > 0.1) {
        c = std::cos(angle * std::numbers::pi / 180.0);
        s = std::sin(angle * std::numbers::pi / 180.0);
    }
    // Turns an offset along and across the text about the anchor. At 90 degrees c is 0 and s is 1,
    // so at(length, 0) lies at (x, y + length).
    const auto at = [&](double along, double up) {
        return Point2{anchor.x + along * c - up * s, anchor.y + along * s + up * c};
    };
    return {{at(0, 0), at(length, 0), at(length, height), at(0, height)}};
}

void DrawMovedEntity(PreviewCanvas& canvas, const EntityRecord& e, float dx, float dy, bool cadDrawingMode)
{
    const EntityRecord* parent = e.parent;
    // These checks come before any values are computed and follow MoveFateOf: what the move drops
    // because its owner is made again is not drawn twice.
    switch (e.kind) {
        case EK_LINE:
            if (parent && (IsRoomKind(parent->kind) || DrawsMembers(parent->kind))) return;
            break;
        case EK_CIRCLE:
        case EK_ARC:
            if (parent && DrawsMembers(parent->kind)) return;
            break;
        case EK_TEXT:
            // The label of a room that is itself selected is made again with the room. With the
            // room unselected, the label moves alone and is drawn.
            if (parent && IsRoomKind(parent->kind) &&
                (parent->state == ES_SELECTED || parent->state == ES_MARKED_FOR_REMOVAL))
                return;
            break;
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            if (cadDrawingMode) return;
            break;
        default:
            break;
    }
    const std::optional<std::vector<float>> moved = MovedValues(e, dx, dy);
    if (!moved) return;
    const std::vector<float>& v = *moved;
    const ViewState& view = canvas.View();
    // These kinds are tested by predicate ahead of the switch, and all their values are read as
    // one run of points.
    if (IsFittingKind(e.kind) || IsRoomKind(e.kind) || IsStairsKind(e.kind) || e.kind == EK_WALL) {
        canvas.SetPen(PenStyle::Solid, 2);
        canvas.Polyline(Pairs(v));
        return;
    }
    switch (e.kind) {
        case EK_POINT: {
            if (v.size() < 2) return;
            canvas.SetPen(PenStyle::Solid, LineTypePenWidth(e.penCode));
            const IntPoint p = canvas.Device({v[0], v[1]});
            canvas.FilledDeviceRectangle({p.x - 1, p.y - 1, p.x + 2, p.y + 2});
            return;
        }
        case EK_LINE:
            DrawLine(canvas, e, v);
            return;
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE: {
            if (v.size() < 2) return;
            canvas.SetPen(PenStyle::Solid, 1);
            // Just the coordinate across the line is used; its length comes from the view's
            // extent, not from the stored ends.
            const IntPoint at = view.WorldToLogical(v[0], v[1]);
            if (e.kind == EK_HORIZONTAL_LINE) {
                canvas.DeviceSegment(canvas.DeviceOfLogical({0, at.y}),
                                     canvas.DeviceOfLogical({view.m_extentX, at.y}));
            } else {
                canvas.DeviceSegment(canvas.DeviceOfLogical({at.x, 0}),
                                     canvas.DeviceOfLogical({at.x, view.m_extentY}));
            }
            return;
        }
        case EK_SPLINE:
            canvas.SetLineTypePen(e.penCode);
            canvas.Polyline(SplinePolyline(Moved(e, v)));
            return;
        case EK_FREE_CURVE:
        case EK_POLYGON:
            canvas.SetLineTypePen(e.penCode);
            canvas.Polyline(Pairs(v));
            return;
        case EK_CIRCLE:
        case EK_ARC:
            DrawCircleOrArc(canvas, e, v);
            return;
        case EK_TEXT:
            DrawTextBox(canvas, e, v);
            return;
        case EK_LEADER_TEXT: {
            DrawTextBox(canvas, e, v);
            std::vector<Point2> leader;
            // The leader's points start at values 5 and 7, after the five of the text; a point
            // without both coordinates is left out.
            for (std::size_t x : {std::size_t(5), std::size_t(7)}) {
                if (x + 1 < v.size()) leader.push_back({v[x], v[x + 1]});
            }
            // A subkind of 10 or more carries a third point: 12 / 10 is 1, so values 9 and 10 are
            // added. LeaderTextCount uses the same test.
            if (e.subkind / 10 != 0 && v.size() >= 11) leader.push_back({v[9], v[10]});
            canvas.Polyline(leader);
            return;
        }
        case EK_PART_GROUP:
            if (e.subkind == 0 || v.size() < 2) return;
            canvas.SetPen(PenStyle::Solid, 1);
            canvas.Cross({v[0], v[1]}, kCrossHalf);
            return;
        case EK_SOLID_FILL:
        case EK_HATCH:
            DrawBoundary(canvas, e, v);
            return;
        case EK_IMAGE: {
            if (v.size() < 4) return;
            const IntPoint a = canvas.Device({v[0], v[1]});
            const IntPoint b = canvas.Device({v[2], v[3]});
            canvas.SetPen(PenStyle::Solid, 1);
            // The two stored corners may come in either order, so they are sorted into left, top,
            // right and bottom.
            canvas.FilledDeviceRectangle(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
            return;
        }
        case EK_EQUIPMENT:
            // Equipment with fewer than three values has already returned above, because
            // MovedValues gives nothing for it.
            DrawEquipmentMembers(canvas, e, dx, dy);
            return;
        case EK_PILLAR:
            DrawPillar(canvas, e, v);
            return;
        default:
            return;
    }
}
