// The point tool (general tool 0): point elements placed as construction and
// reference points, in five modes (g_toolSubMode, chosen in the general-tool
// picker): at the click, at the offset of its box from a picked point, at the
// crossings of two picked figures, moved along a picked line from a point on
// it by the distance of its box, and at the characteristic points of a picked
// figure. The points one click adds are one undo step.
//
// The class's members live in two files: point_tool.cpp (the slots the view
// calls, the one-click modes and the adding of points) and
// point_tool_two_picks.cpp (the crossings and the point moved along a line,
// whose figures are picked by two clicks, with the cancel of a first pick).
#pragma once

#include "geometry/point2.h"
#include "model/entity_handle.h"
#include "tools/framework/draw_tool.h"

#include <span>

class CPointTool : public CDrawTool {
public:
    CPointTool();

    // Modes 1 and 3, which have a numeric-entry box: the focus goes to it.
    void OnTabKey(CQuendolView& v) override;
    // The click, by mode.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Modes 2 and 3 with a first pick: the pick is shown normally again and
    // the pair starts over.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: a first pick shown highlighted again.
    void RestoreFeedback(CQuendolView& v) override;

    // Modes 2 and 3: the element the first click picked, until the second.
    EntityHandle m_firstPick;
    // Mode 3: the kind filter of the next pick: points and lines at first,
    // then plain lines after a point and points after a line.
    int m_pickFilter = kPickPointsAndLines;

private:
    // The kind filters of the picks: points and the three kinds of straight
    // line; lines, splines, free curves, circles and arcs.
    static constexpr int kPickPointsAndLines = -50;
    static constexpr int kPickCrossingFigures = -24;

    // The click handlers of modes 0 to 4, each with the click's logical point.
    void AddPointAtClick(CQuendolView& v, IntPoint p);
    void AddOffsetPoint(CQuendolView& v, IntPoint p);
    void AddIntersectionPoints(CQuendolView& v, IntPoint p);
    void AddPointAlongLine(CQuendolView& v, IntPoint p);
    void AddFeaturePoint(CQuendolView& v, IntPoint p);

    // A pick of modes 2 and 3, shown highlighted and counted: true for the
    // first, which is held until the second.
    bool HoldFirstPick(CQuendolView& v, EntityRecord& picked);
    // The second pick ends the pair: the count is cleared and both picks are
    // shown normally again. The first pick, or null (with a beep) when it
    // has left the drawing since.
    EntityRecord* EndPair(CQuendolView& v, EntityRecord& second);
    // Adds point elements at the points (world), in order, as one undo step
    // (AddingStep): each point is refused as the adding step refuses it.
    void AddPoints(CQuendolView& v, std::span<const Point2> points);
};
