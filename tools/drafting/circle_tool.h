// The circle and arc tool (general tool 3): circles by centre and radius, by
// a diameter and through three points, and arcs the same three ways, one
// mode each (g_toolSubMode, chosen in the general-tool picker). Modes 0 and
// 3 place a figure of their box's radius (and angles) at one click, or take
// the radius from the mouse or a number typed through the view's right-click
// menu; the arcs of modes 3 and 4 fix their circle first, then their start
// and end on it, and read their direction from the way the cursor moves
// (start angle and sweep may be typed too). Every figure is one undo step.
//
// The feedback of a figure in progress (cross markers, the rubber and guide
// circles, the rubber line from the centre, the rubber arc) follows from the
// tool's state alone: each step wipes it by drawing it again, changes the
// state and draws it anew, so that what is wiped is always what was drawn.
// The rubber figures are drawn from the same computation that builds the
// figure a click adds.
//
// The class's members live in the files of their modes: circle_tool.cpp (the
// slots the view calls, the feedback, the adding of a figure, modes 0 to 2
// and 5, the preset figures) and circle_tool_arcs.cpp (the arcs of modes 3
// and 4 by the mouse).
#pragma once

#include "geometry/arc_direction.h"
#include "geometry/point2.h"
#include "geometry/stored_arc.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/entity_recreation.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ClickPoint;

class CCircleTool : public CDrawTool {
public:
    // The modes (g_toolSubMode), as the general-tool picker lists them.
    enum Mode {
        kCircleByRadius,
        kCircleByDiameter,
        kThreePointCircle,
        kArcByRadius,
        kArcByDiameter,
        kThreePointArc,
    };

    CCircleTool();

    // Modes 0 and 3, which have a box of preset values: the focus goes to it.
    void OnTabKey(CQuendolView& v) override;
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click, by mode; a number typed through the menu arrives here too
    // (g_numberTyped), in place of the click's point.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The rubber figures and the snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Where the view offers its numeric-entry menu the right button is the
    // menu's; elsewhere it ends the figure unmade. Figures added stay.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The numeric entry was cancelled: the figure ends unmade.
    void OnEndCommand(CQuendolView& v) override;
    // After a repaint: the feedback of the present state without the rubber
    // figures, as after a click.
    void RestoreFeedback(CQuendolView& v) override;

private:
    // An arc's rubber line starts on its centre again.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;

    // --- The click handlers, each with the click's logical point.
    // Modes 0 and 3 with the box's preset values: one click, one figure.
    void AddPresetFigure(CQuendolView& v, IntPoint p);
    // The first click of modes 0, 1, 3 and 4 by the mouse: the centre or the
    // diameter's first end, with its cross.
    void ClickFirstPoint(CQuendolView& v, IntPoint p);
    // Modes 0 and 1 by the mouse: centre and radius, or the diameter's ends.
    void ClickCircle(CQuendolView& v, IntPoint p);
    // Modes 2 and 5: the circle or arc through three points.
    void ClickThreePoints(CQuendolView& v, IntPoint p);
    // Modes 3 and 4 by the mouse: the first two clicks fix the circle, the
    // third the arc's start on it, the fourth its end.
    void ClickArcStart(CQuendolView& v, IntPoint p);
    void ClickArcEnd(CQuendolView& v, IntPoint p);
    // The point of a click in the first clicks of a figure: the marked snap
    // point, else the point picked on an element (in modes 2 and 5 a point
    // element only), else the click's own.
    ClickPoint PointOfClick(CQuendolView& v, IntPoint p) const;

    // --- The cursor, while a figure is pending.
    void FollowCursor(CQuendolView& v, IntPoint p);
    // Modes 3 and 4 once their circle is fixed: the rubber line from the
    // centre (held on the circle inside it) and, once the start is there,
    // the rubber arc and the direction the cursor gives it.
    void FollowCursorAboutCentre(CQuendolView& v, IntPoint p);

    // --- The feedback.
    // What the present state shows: crosses at clicked points, a rubber
    // line, and a circle or arc as the element it would add (the rubber
    // figures only once the cursor moved since the last click,
    // g_rubberBandShown).
    struct Feedback {
        std::vector<IntPoint> crosses;  // logical
        std::optional<std::pair<IntPoint, IntPoint>> line;
        std::optional<Recreation> figure;
    };
    Feedback FeedbackOf(const CQuendolView& v) const;
    // Modes 3 and 4 from the second click: the guide circle, or the cross
    // at the start; the rubber line and the rubber arc.
    Feedback ArcConstructionFeedback(const CQuendolView& v) const;
    // Draws the feedback of the present state, inverting: the same call
    // again wipes it.
    void ToggleFeedback(CQuendolView& v);
    // Wipes the feedback before the state changes.
    void BeginStep(CQuendolView& v);
    // After the state changed: its prompt, and its feedback without the
    // rubber figures (the cursor has not moved since).
    void EndStep(CQuendolView& v);
    // Wipes the feedback and ends the figure unmade, with the mode's first
    // prompt.
    void EndFigure(CQuendolView& v);

    // --- The figures, each computed once for the rubber figure and for
    // what the click adds.
    // Modes 0, 1, 3 and 4: the circle about the first point through
    // `second`, or on the diameter from the first point to `second`;
    // nothing when they are equal. The rubber circle runs to the cursor.
    std::optional<Circle2> CircleFromFirstPoint(Point2 second) const;
    std::optional<Circle2> CircleToCursor(const CQuendolView& v) const;
    // Mode 5: the arc from the first clicked point through the cursor
    // (m_point2) to the second; nothing when they are in line.
    std::optional<StoredArc> ThreePointRubberArc(const CQuendolView& v) const;
    // Modes 3 and 4 once their circle is fixed: centre (m_value1, m_value2)
    // and radius m_value3.
    Circle2 ArcCircle() const;
    // The arc from the start (m_x[0], m_y[0]) to the direction of `end`, in
    // the direction the cursor gave (clockwise while unsettled).
    StoredArc ArcTowards(Point2 end) const;
    // Modes 3 and 4 from the third click: where the rubber arc ends, the
    // point of the circle in the direction of the rubber line's end
    // (m_current); nothing when that lies on the centre.
    std::optional<Point2> RubberArcEnd(const CQuendolView& v) const;

    // The prompt of the present mode and click count.
    static std::string Prompt();

    // Modes 3 and 4 from the third click: the direction of the arc, read
    // from the cursor's way about the centre.
    ArcDirectionTracker m_arcDirection;
};
