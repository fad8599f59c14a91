// The curve tool (general tool 2): smooth curves through clicked points (the
// uniform cubic B-spline the mode list calls "ベジェ曲線"), chains of arcs
// through three points each, and freehand curves dragged with the mouse, one
// mode each (g_toolSubMode). Every curve is an element of its own, added in
// an undo step of the click (or release) that ends it.
//
// The class's members live in the files of their modes: curve_tool.cpp (the
// slots the view calls and the spline), curve_tool_arcs.cpp (the chain of
// arcs) and freehand_stroke.cpp (the freehand curve).
#pragma once

#include "geometry/three_point_arc.h"
#include "tools/framework/draw_tool.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class CCurveTool : public CDrawTool {
public:
    CCurveTool();

    // Mode 2: a drag starts here.
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click, by mode; in mode 2 the end of the drag.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The spline's preview (mode 0), the rubber arc (mode 1) or the freehand
    // stroke (mode 2); then, in modes 0 and 1, the snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // With points clicked: mode 0 adds the spline, mode 1 drops the pending
    // arc (the arcs added stay); the operation is over. A drag goes on.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the crosses at the points clicked, or the stroke
    // dragged so far.
    void RestoreFeedback(CQuendolView& v) override;

    // Mode 2: the world points of the stroke being dragged, from the press
    // on; empty while no drag is in progress.
    std::vector<WorldPoint> m_freeCurve;
    // Mode 1: the rubber arc on screen (the arc through the two points
    // clicked and the cursor at m_point2), if any.
    std::optional<StoredArc> m_rubberArc;

private:
    // The previews follow the cursor afresh at the next move.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;

    static constexpr int kSplineMode = 0;
    static constexpr int kArcChainMode = 1;
    static constexpr int kFreeCurveMode = 2;
    // The prompt with which a mode starts (the general-tool picker's).
    static std::string FirstPrompt(int mode);

    // --- Mode 0, the spline on the points m_x, m_y 0 .. g_clickCount - 1.
    // A click: the next point, or at the limit the end of the spline.
    void AddSplinePoint(CQuendolView& v, IntPoint p);
    // Wipes the feedback and adds the spline of the points clicked (two at
    // least, else a beep); the tool waits for a first point again.
    void FinishSpline(CQuendolView& v);
    // The preview (m_work1, drawn for m_point2) follows the cursor.
    void MoveSplinePreview(CQuendolView& v, IntPoint cursor);
    // Draws, inverting, the spline of the points clicked and the cursor
    // (logical): the same call again wipes it.
    void DrawSplinePreview(CQuendolView& v, IntPoint cursor);
    // Wipes the preview (m_work1) and the cross at the last point.
    void WipeSplineFeedback(CQuendolView& v);

    // --- Mode 1, the chain of arcs.
    void ClickContinuousArc(CQuendolView& v, IntPoint p);
    // The rubber arc follows the cursor.
    void DrawArcRubberBand(CQuendolView& v, IntPoint cursor);
    // Draws the arc inverting: the same call again wipes it.
    void DrawRubberArc(CQuendolView& v, const StoredArc& arc);
    // Wipes the crosses at the points clicked and the rubber arc.
    void WipeArcFeedback(CQuendolView& v);

    // --- Mode 2, the freehand curve.
    void StartFreeCurve(CQuendolView& v, IntPoint p);
    void ExtendFreeCurve(CQuendolView& v, IntPoint p);
    void FinishFreeCurve(CQuendolView& v);
    // The stroke's pieces between the logical points, in the pen the curve
    // will have.
    void DrawStroke(CQuendolView& v, std::span<const IntPoint> points);
};
