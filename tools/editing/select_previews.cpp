// The select tool's grip record and its drag previews.
#include "document/quendol2_doc.h"
#include "geometry/plane_geometry.h"
#include "model/global_settings.h"
#include "model/snap/snap_crossings.h"
#include "model/snap/snap_point.h"
#include "platform/qt/qt_device_context.h"
#include "tools/editing/move_preview.h"
#include "tools/editing/select_tool.h"
#include "tools/framework/preview_canvas.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// A grabbed point lies on a room's edge when the edge's line passes this
// near it.
constexpr double kOnEdge = 0.5;

// Coordinates lie in x, y pairs, so vertex 2 is v[4] and v[5]. The index is not checked here:
// callers must have tested the point count first.
Point2 VertexOf(const std::vector<float>& v, int i)
{
    return {v[std::size_t(2 * i)], v[std::size_t(2 * i + 1)]};
}

// In a closed ring the start point is stored twice, and the search from the front reports it as
// index 0. The neighbour choice in StartGripDrag builds on that.
std::optional<int> FirstVertexAt(const std::vector<float>& v, Point2 p)
{
    const int n = int(v.size() / 2);
    for (int i = 0; i < n; ++i) {
        if (SameGripPoint(VertexOf(v, i), p)) return i;
    }
    return std::nullopt;
}

// The first edge of the ring whose line passes within kOnEdge of p.
std::optional<int> FirstEdgeThrough(const std::vector<float>& v, Point2 p)
{
    const int n = int(v.size() / 2);
    for (int m = 0; m + 1 < n; ++m) {
        Line2 line;
        // An edge that yields no line is passed over, so the index returned still counts every
        // edge of the ring.
        if (LineFromPoints(VertexOf(v, m), VertexOf(v, m + 1), line) != 0) continue;
        const double norm = std::hypot(line.a, line.b);
        // Dividing by the norm turns the line's value into a distance. For a = 0, b = 2, c = -200
        // and a point at y = 100.4 the value is 0.8, the distance 0.4, and the edge is taken;
        // undivided, it would be missed.
        if (norm > 0.0 && std::fabs(line.a * p.x + line.b * p.y + line.c) / norm < kOnEdge) return m;
    }
    return std::nullopt;
}

// The arc's figure as the circle painter reads it.
CircleFigure ArcFigureOf(const ArcShape& arc)
{
    // The arc is packed into a temporary record so that ReadCircleFigure can read it like a stored
    // one. Codes and values are parallel lists: reordering one without the other would mix up
    // centre, radius and angles.
    EntityRecord record;
    record.kind = EK_ARC;
    record.subkind = arc.direction;
    record.codes = {10, 20, 40, 50, 51};
    record.values = {float(arc.centre.x), float(arc.centre.y), float(arc.radius), float(arc.startDegrees),
                     float(arc.endDegrees)};
    return ReadCircleFigure(record).value_or(CircleFigure{});
}

}  // namespace

// OnLButtonDown sets m_dragMode to 1 before this call, and only the room edge branch raises it to
// 2; setting it afterwards would lose that. What goes into slots 1 to 3 depends on the kind, and
// DrawGripPreview must read them the same way. A return before g_clickCount is set leaves the old
// count, which OnLButtonUp zeroes after each drag.
void CSelectTool::StartGripDrag(float x, float y, CQuendolView& v, EntityRecord& e, std::int16_t gripKind)
{
    m_x[0] = x;
    m_y[0] = y;
    m_grabbedKind = e.kind;
    const Point2 grabbed{x, y};
    const std::vector<float>& values = e.values;
    const int n = int(values.size() / 2);
    const auto fix = [this](int k, Point2 p) {
        m_x[std::size_t(k)] = float(p.x);
        m_y[std::size_t(k)] = float(p.y);
    };
    switch (e.kind) {
        case EK_LINE:
        case EK_FITTING_SWING:
        case EK_FITTING_FRAME:
        case EK_FITTING_PROJECTING:
        case EK_FITTING_END_MARKS:
        case EK_FITTING_STRIP:
            if (n < 2) return;
            // The grip's kind, not its position, decides which end stays fixed.
            fix(1, gripKind == SK_FIRST_END ? VertexOf(values, 1) : VertexOf(values, 0));
            g_clickCount = 1;
            return;
        case EK_SPLINE:
            // Only the vertex index is needed, since the preview redraws the whole curve from the
            // record and reads no fixed points.
            if (const std::optional<int> i = FirstVertexAt(values, grabbed)) m_gripVertex = *i;
            return;
        case EK_CIRCLE: {
            if (values.size() >= 3 && gripKind >= SK_LEFTMOST && gripKind <= SK_HIGHEST) {
                const std::array<Point2, 4> quadrants = CircleQuadrants({values[0], values[1]}, values[2]);
                // Leftmost and rightmost, lowest and highest face each other.
                fix(1, quadrants[std::size_t((gripKind - SK_LEFTMOST) ^ 1)]);
            }
            g_clickCount = 1;
            return;
        }
        case EK_ARC:
            if (const std::optional<ArcEndGrip> grip = ArcEndGripAt(e, grabbed)) {
                fix(1, grip->fixedEnd);
                // Slots 2 and 3 hold no points here but the arc's chord, sagitta, grabbed end and
                // direction, stored as floats. The count stays 1 so that they are not taken for
                // fixed points.
                m_x[2] = float(grip->chord);
                m_y[2] = float(grip->sagitta);
                m_x[3] = float(grip->grabbedEnd);
                m_y[3] = float(grip->direction);
                g_clickCount = 1;
            }
            return;
        case EK_PART_GROUP: {
            // The far ends of the part's lines that meet at the grabbed point.
            int count = 1;
            // The count starts at 1 for slot 0, so three lines meeting at the grip fill slots 1 to
            // 3 and give 4. The part group's preview loop therefore stops before the count, unlike
            // the default one. The limit keeps the slots within kMaxClickedPoints.
            for (const EntityRecord* line = v.GetDocument().m_entities.first();
                 line && count < kMaxClickedPoints; line = line->next) {
                if (line->kind != EK_LINE || line->state != ES_SELECTED || line->values.size() < 4) continue;
                if (SameGripPoint(VertexOf(line->values, 0), grabbed)) {
                    fix(count++, VertexOf(line->values, 1));
                } else if (SameGripPoint(VertexOf(line->values, 1), grabbed)) {
                    fix(count++, VertexOf(line->values, 0));
                }
            }
            g_clickCount = count;
            return;
        }
        case EK_IMAGE:
            if (const std::optional<Point2> corner = OppositeImageCorner(values, grabbed)) fix(1, *corner);
            g_clickCount = 1;
            return;
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            if (gripKind == SK_BAND_MIDDLE) {
                const std::optional<int> edge = FirstEdgeThrough(values, grabbed);
                if (!edge) return;
                const int m = *edge;
                m_gripVertex = m;
                // Slot 0 changes from the grabbed midpoint to the edge's start, and slots 2 and 3
                // take the ring points before and after the edge. The wraps skip the repeated
                // closing point: with five stored points, edge 0 has neighbours 3 and 2, and edge
                // 3 has 2 and 1.
                fix(0, VertexOf(values, m));
                fix(1, VertexOf(values, m + 1));
                fix(2, VertexOf(values, m == 0 ? n - 2 : m - 1));
                fix(3, VertexOf(values, m == n - 2 ? 1 : m + 2));
                // Mode 2 switches the preview to DrawEdgeDragPreview and makes ComputeDragOffset
                // return an offset instead of a drop point.
                m_dragMode = 2;
                g_clickCount = 2;
                return;
            }
            // A room grip other than an edge midpoint is handled as a polygon corner.
            [[fallthrough]];
        case EK_POLYGON: {
            // A closed ring: its last point repeats the first.
            const std::optional<int> found = FirstVertexAt(values, grabbed);
            if (!found || n < 3) return;
            const int i = *found;
            m_gripVertex = i;
            // With five stored points, grabbing vertex 0 fixes 3 and 1, because point 4 is vertex
            // 0 again; grabbing vertex 3 fixes 2 and 4.
            fix(1, VertexOf(values, i > 0 ? i - 1 : n - 2));
            fix(2, VertexOf(values, i > 0 ? (i == n - 1 ? 0 : i + 1) : 1));
            g_clickCount = 2;
            return;
        }
        case EK_FITTING_POLYLINE:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_WALL: {
            const std::optional<int> found = FirstVertexAt(values, grabbed);
            if (!found || n < 2) return;
            const int i = *found;
            m_gripVertex = i;
            // These chains are open, so an end vertex has one neighbour and no wrap. In a chain of
            // four points, vertex 3 fixes only 2, while vertex 1 fixes 0 and 2.
            if (i == 0) {
                fix(1, VertexOf(values, 1));
                g_clickCount = 1;
                return;
            }
            fix(1, VertexOf(values, i - 1));
            g_clickCount = 1;
            if (i < n - 1) {
                fix(2, VertexOf(values, i + 1));
                g_clickCount = 2;
            }
            return;
        }
        default:
            return;
    }
}

// The start is kept as a logical point and converted anew on each call, which is why ForgetFigures
// has to shift it when the view moves.
Point2 CSelectTool::RawDragOffset(const CQuendolView& v, IntPoint p) const
{
    const WorldPoint at = v.LogicalToWorld(p.x, p.y);
    const WorldPoint start = v.LogicalToWorld(m_dragStart.x, m_dragStart.y);
    return {float(at.x - start.x), float(at.y - start.y)};
}

EntityRecord* CSelectTool::GrabbedEntity(const CQuendolView& v) const
{
    return m_picked.Find(v.GetDocument().m_entities);
}

void CSelectTool::DrawMovePreview(CQuendolView& v, IntPoint p)
{
    // OnMouseMove calls once with the old point to wipe and once with the new one to draw. On the
    // first move there is nothing to wipe, and a figure drawn by that call would stay on the
    // screen.
    if (!m_previewShown) {
        m_previewShown = 1;
        return;
    }
    // The preview follows the raw offset, while the commit snaps it, so the selection may land
    // slightly away from the last figure.
    const Point2 offset = RawDragOffset(v, p);
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    PreviewCanvas canvas(v, *dc);
    const auto draw = [&](const EntityRecord* e) {
        if (e->state == ES_SELECTED)
            DrawMovedEntity(canvas, *e, float(offset.x), float(offset.y), g_cadDrawingMode != 0);
    };
    // With no candidates the whole drawing is walked, and the state test in draw picks out the
    // selected entities.
    if (const std::vector<EntityRecord*> candidates = SelectionCandidates(v); !candidates.empty()) {
        for (const EntityRecord* e : candidates) draw(e);
    } else {
        for (const EntityRecord* e = v.GetDocument().m_entities.first(); e; e = e->next) draw(e);
    }
}

void CSelectTool::DrawGripPreview(CQuendolView& v, IntPoint p)
{
    const WorldPoint cursor = v.LogicalToWorld(p.x, p.y);
    Point2 moving{cursor.x, cursor.y};
    if (!m_previewShown) {
        m_previewShown = 1;
        // A spline's preview is inverting from the first call, which takes
        // the selected curve off the screen until the commit repaints.
        if (m_grabbedKind != EK_SPLINE) return;
        // The first figure is the curve with its vertex still at the grabbed point, so that it
        // covers the selected curve exactly.
        moving = {m_x[0], m_y[0]};
    }
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    PreviewCanvas canvas(v, *dc);
    const auto fixed = [this](int k) { return Point2{m_x[std::size_t(k)], m_y[std::size_t(k)]}; };
    // The default loop uses the count as its last slot index, so it must stay below
    // kMaxClickedPoints.
    const int count = std::min(g_clickCount, kMaxClickedPoints - 1);
    switch (m_grabbedKind) {
        case EK_SPLINE: {
            const EntityRecord* spline = GrabbedEntity(v);
            if (!spline) return;
            // The vertex is moved in a copy; the drawing's own spline stays unchanged until the
            // commit.
            EntityRecord reshaped;
            reshaped.kind = EK_SPLINE;
            reshaped.values = spline->values;
            const std::size_t x = std::size_t(2 * m_gripVertex);
            if (m_gripVertex >= 0 && x + 1 < reshaped.values.size()) {
                reshaped.values[x] = float(moving.x);
                reshaped.values[x + 1] = float(moving.y);
            }
            canvas.Polyline(SplinePolyline(reshaped));
            return;
        }
        case EK_ARC: {
            if (count < 1) return;
            const ArcEndGrip grip{fixed(1), m_x[2], m_y[2], int(m_x[3]), int(m_y[3])};
            // A cursor position that yields no arc draws nothing, and the wiping call for the same
            // point draws nothing either.
            if (const std::optional<ArcShape> arc = ReshapeArcByEnd(moving, grip))
                canvas.Circle(ArcFigureOf(*arc));
            return;
        }
        case EK_IMAGE: {
            if (count < 1) return;
            const Point2 c = fixed(1);
            // The fifth point repeats the first to close the outline. A cursor at (0, 0) and a
            // fixed corner at (40, 30) give (0, 0), (40, 0), (40, 30), (0, 30) and (0, 0).
            const Point2 ring[] = {moving, {c.x, moving.y}, c, {moving.x, c.y}, moving};
            for (int i = 0; i < 4; ++i) canvas.Segment(ring[i], ring[i + 1]);
            return;
        }
        case EK_PART_GROUP:
            for (int k = 1; k < count; ++k) canvas.Segment(moving, fixed(k));
            return;
        default:
            for (int k = 1; k <= count; ++k) canvas.Segment(moving, fixed(k));
            if (m_grabbedKind == EK_CIRCLE && count >= 1) {
                // The cursor and the fixed quadrant go in as the two ends of a diameter, so the
                // segment drawn above crosses the circle.
                if (const std::optional<CircleShape> circle = CircleOnDiameter(fixed(1), moving)) {
                    canvas.Circle({circle->centre.x, circle->centre.y, circle->radius});
                }
            }
            return;
    }
}

void CSelectTool::DrawEdgeDragPreview(CQuendolView& v, IntPoint p)
{
    if (!m_previewShown) {
        m_previewShown = 1;
        return;
    }
    const Point2 o = RawDragOffset(v, p);
    // Both ends take the same offset, so the edge keeps its length and direction while the
    // neighbours' far ends stay. An edge from (0, 0) to (100, 0) with offset (5, 20) is drawn from
    // (5, 20) to (105, 20).
    const Point2 a{m_x[0] + o.x, m_y[0] + o.y};
    const Point2 b{m_x[1] + o.x, m_y[1] + o.y};
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    PreviewCanvas canvas(v, *dc);
    canvas.Segment(a, b);
    canvas.Segment(a, {m_x[2], m_y[2]});
    canvas.Segment(b, {m_x[3], m_y[3]});
}
