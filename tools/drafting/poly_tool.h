// The polygon tool (general tool 4): rectangles by two corners or from the
// box's sizes, parallelograms on a base line, and regular polygons drawn with
// the mouse (radius and angle also typed through the view's numeric-input
// menu) or from the polygon box's count, radius and angle, one mode each
// (g_toolSubMode). Every figure is one polygon element, added in an undo step
// of its own.
//
// The class's members live in two files: poly_tool.cpp (the slots the view
// calls, the cancel and the adding of a figure) and poly_tool_figures.cpp
// (the click handlers of the modes and their inverting previews).
#pragma once

#include "geometry/polygon_figures.h"
#include "tools/framework/draw_tool.h"

#include <cstdint>
#include <optional>
#include <string>

class CPolyTool : public CDrawTool {
public:
    CPolyTool();

    // Modes 0 and 2, which have a numeric-entry box: the focus goes to it.
    void OnTabKey(CQuendolView& v) override;
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click, by mode; also a number typed in the numeric-input dialog
    // (g_numberTyped), which the view hands over as a click.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The rubber figure of the step under way and the snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Modes 0 and 1 with a point clicked: the figure is dropped. In mode 2
    // the right button belongs to the view's numeric-input menu; only the
    // view's own cancel (a tool command, Edit > Undo) drops the polygon.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The numeric input cancelled, or "キャンセル": the figure is dropped.
    void OnEndCommand(CQuendolView& v) override;
    // After a repaint: the cross at the point the step under way starts
    // from.
    void RestoreFeedback(CQuendolView& v) override;

    // The polygon preview waits until the cursor has left the centre after
    // the radius point was given.
    bool m_previewArmed = false;

private:
    // The previews follow the cursor afresh at the next move.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;

    // The modes, as the general-tool picker lists them.
    static constexpr int kBoxMode = 0;
    static constexpr int kParallelogramMode = 1;
    static constexpr int kPolygonMode = 2;
    // The prompt with which a mode starts (the general-tool picker's).
    static std::string FirstPrompt(int mode);

    // The click handlers, each with the click's logical point.
    void DrawRectangle(CQuendolView& v, IntPoint p);
    void AddRectangleFromBox(CQuendolView& v, IntPoint p);
    void DrawParallelogram(CQuendolView& v, IntPoint p);
    void DrawRegularPolygon(CQuendolView& v, IntPoint p);
    void AddPolygonFromBox(CQuendolView& v, IntPoint p);

    // The inverting previews, each drawn again to be wiped.
    // The circle about the centre through the cursor and its radius line,
    // with the rubber protocol of g_rubberBandShown.
    void DrawRadiusPreview(CQuendolView& v, IntPoint p);
    // The parallelogram for the cursor as its third point.
    void DrawParallelogramPreview(CQuendolView& v, IntPoint p);
    // The polygon with its first vertex towards the cursor, and the line
    // from the centre to the cursor.
    void DrawPolygonPreview(CQuendolView& v, IntPoint p);
    // The figures the previews draw for a cursor point, inverting: the
    // parallelogram (whether one stands on the cursor and was drawn), and
    // the polygon with its radius line.
    bool InvertParallelogram(CQuendolView& v, IntPoint cursor);
    void InvertPolygon(CQuendolView& v, IntPoint cursor);
    // Wipes the band of the step under way when it is on screen and clears
    // g_rubberBandShown, so that the next move draws it afresh.
    void WipeBand(CQuendolView& v);
    // Wipes exactly what the step under way shows, writes the mode's first
    // prompt and ends the operation; nothing is added.
    void Cancel(CQuendolView& v);

    // The regular polygon of the clicked centre and radius point, its first
    // vertex in the direction of `towards` (world), or at the typed angle.
    std::optional<PolygonRing> PolygonTowards(WorldPoint towards) const;
    std::optional<PolygonRing> PolygonAt(double startDegrees) const;
    // The figure as a polygon element of `subkind` through the adding step.
    void AddPolygon(CQuendolView& v, std::int16_t subkind, const PolygonRing& ring);
};
