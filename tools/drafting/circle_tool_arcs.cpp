// The arcs of modes 3 and 4 drawn with the mouse: the circle is fixed first
// (its centre and a point on it, or its diameter), then the arc's start and
// its end on it, each carried onto the circle along its ray from the centre.
// The arc's direction is read from the way the cursor moves about the
// centre. Radius, start angle and sweep may be typed instead of clicked.
#include "document/quendol2_doc.h"
#include "geometry/circle_construction.h"
#include "model/global_settings.h"
#include "tools/drafting/circle_tool.h"
#include "tools/framework/circle_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <cmath>
#include <optional>

namespace {

// A typed sweep smaller than a whole turn that leaves the end on the start
// would make an arc the painter shows as the whole circle.
constexpr double kWholeTurn = 360.0;

// The rubber arc is left out while the cursor is within about a degree of
// the start's direction either side: its two rays would be one, and an arc
// with equal rays is the whole circle.
bool TooShortToShow(double degreesFromStart)
{
    const int whole = int(degreesFromStart);
    return whole <= 1 || whole >= 359;
}

Point2 ToPoint(WorldPoint p)
{
    return {p.x, p.y};
}

// The arc's end and start fall on one ray.
bool ClosesOnItself(const StoredArc& arc)
{
    return float(arc.startDegrees) == float(arc.endDegrees);
}

// The point a click picks for the arc's start or end: the point found on an
// element (the snap marker does not count here), else the click's own.
Point2 PickedPoint(const CQuendolView& v, IntPoint p)
{
    return ToPoint(PickedClickPoint(v, p, SnapPickFilter(kPickAnyKind)).world);
}

}  // namespace

Circle2 CCircleTool::ArcCircle() const
{
    return {{m_value1, m_value2}, m_value3};
}

StoredArc CCircleTool::ArcTowards(Point2 end) const
{
    return ArcBetween(ArcCircle(), {m_x[0], m_y[0]}, end, m_arcDirection.Direction() == 1 ? 1 : -1);
}

std::optional<Point2> CCircleTool::RubberArcEnd(const CQuendolView& v) const
{
    return RadialProjection(ArcCircle(), ToPoint(v.LogicalToWorld(m_current.x, m_current.y)));
}

void CCircleTool::ClickArcStart(CQuendolView& v, IntPoint p)
{
    if (g_clickCount == 0) {
        ClickFirstPoint(v, p);
        return;
    }
    const Point2 first{m_x[0], m_y[0]};
    std::optional<Circle2> circle;
    if (g_toolSubMode == kArcByRadius && g_numberTyped != 0) {
        g_numberTyped = 0;
        // To the right of the centre, or left for a negative number: a radius
        // however small at this zoom, compared in world units.
        circle = CircleByCentre(first, {first.x + double(g_typedNumber), first.y});
    } else {
        const ClickPoint click = PointOfClick(v, p);
        // A click on the first one's pixel fixes nothing.
        if (click.logical != m_anchor) circle = CircleFromFirstPoint(ToPoint(click.world));
    }
    // Not taken: the user clicks (or types) again.
    if (!circle) return;
    BeginStep(v);
    m_value1 = circle->centre.x;
    m_value2 = circle->centre.y;
    m_value3 = circle->radius;
    // From now on the rubber line runs from the centre.
    m_anchor = m_current = v.WorldToLogical(float(circle->centre.x), float(circle->centre.y));
    g_clickCount = 2;
    EndStep(v);
}

void CCircleTool::ClickArcEnd(CQuendolView& v, IntPoint p)
{
    const Circle2 circle = ArcCircle();
    if (g_clickCount == 2) {
        Point2 start;
        if (g_numberTyped != 0) {
            g_numberTyped = 0;
            start = PointAtDegrees(circle, g_typedNumber);
        } else {
            start = PickedPoint(v, p);
        }
        const std::optional<Point2> onCircle = RadialProjection(circle, start);
        // A click on the centre gives no direction: told by a beep, and the
        // next click may.
        if (!onCircle) {
            RefuseWithBeep(v);
            return;
        }
        BeginStep(v);
        m_x[0] = float(onCircle->x);
        m_y[0] = float(onCircle->y);
        m_point3 = v.WorldToLogical(m_x[0], m_y[0]);
        m_arcDirection = ArcDirectionTracker(circle.centre, {m_x[0], m_y[0]});
        g_clickCount = 3;
        EndStep(v);
        return;
    }
    StoredArc arc;
    if (g_numberTyped != 0) {
        g_numberTyped = 0;
        // The sweep from the start angle, counter-clockwise when positive.
        const double sweep = g_typedNumber;
        const double startDegrees = StoredDegrees(circle.centre, {m_x[0], m_y[0]});
        arc = ArcBetween(circle, {m_x[0], m_y[0]}, PointAtDegrees(circle, startDegrees + sweep),
                         sweep > 0 ? 1 : -1);
        // A sweep of 0 would be taken as the whole circle: refused, and asked
        // again.
        if (ClosesOnItself(arc) && std::fabs(sweep) < kWholeTurn) {
            RefuseWithBeep(v);
            ShowToolPrompt(v, Prompt());
            return;
        }
    } else {
        const Point2 end = PickedPoint(v, p);
        arc = ArcTowards(end);
        // On the centre, or on the start's own ray: no direction, or an arc
        // that would be taken as the whole circle.
        if (!RadialProjection(circle, end) || ClosesOnItself(arc)) {
            RefuseWithBeep(v);
            return;
        }
    }
    BeginStep(v);
    g_clickCount = 0;
    EndStep(v);
    AddDraftingElement(*this, v, ArcElement(v, arc));
}

void CCircleTool::FollowCursorAboutCentre(CQuendolView& v, IntPoint p)
{
    const Circle2 circle = ArcCircle();
    const Point2 cursor = ToPoint(v.LogicalToWorld(p.x, p.y));
    const std::optional<Point2> onCircle = RadialProjection(circle, cursor);
    // On the centre the cursor has no direction: told by a beep, and the
    // feedback stays as it is.
    if (!onCircle) {
        RefuseWithBeep(v);
        return;
    }
    ToggleFeedback(v);
    // Inside the circle the line is held on it.
    const bool inside = std::hypot(cursor.x - circle.centre.x, cursor.y - circle.centre.y) < circle.radius;
    m_current = inside ? v.WorldToLogical(float(onCircle->x), float(onCircle->y)) : p;
    if (g_clickCount == 3) {
        if (const std::optional<Point2> end = RubberArcEnd(v)) m_arcDirection.Follow(*end);
    }
    g_rubberBandShown = 1;
    ToggleFeedback(v);
}

CCircleTool::Feedback CCircleTool::ArcConstructionFeedback(const CQuendolView& v) const
{
    Feedback feedback;
    if (g_clickCount == 2) {
        feedback.figure = CircleElement(v, ArcCircle());
    } else {
        feedback.crosses.push_back(m_point3);
    }
    if (g_rubberBandShown != 1) return feedback;
    feedback.line = {m_anchor, m_current};
    if (g_clickCount != 3) return feedback;
    // The arc from the start to the cursor's direction, in the direction
    // found so far: what the end click at the cursor adds.
    const std::optional<Point2> end = RubberArcEnd(v);
    if (end && !TooShortToShow(m_arcDirection.AngleFromStart(*end)))
        feedback.figure = ArcElement(v, ArcTowards(*end));
    return feedback;
}
