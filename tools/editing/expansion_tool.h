// The stretch, cut and join tool (general tool 7): extends or trims a line,
// circle or arc to another figure or to a position (mode 0), lines to one
// reference line (mode 1), cuts a span out of a line, circle or arc with a
// preview of the cut that follows the cursor (mode 2), cuts every line that
// crosses two chosen lines between them (mode 3), and joins two lines or
// closes an arc into its circle (mode 4), one mode each (g_toolSubMode,
// chosen in the general-tool picker).
//
// Nothing is changed in place: every click that changes the drawing replaces
// the old figures by new ones through the selection replacement, in one
// undo step that one Edit > Undo takes back. The geometry is plain functions
// on coordinates (geometry/figure_trim.h, geometry/figure_cuts.h); the tool
// reads the records and passes their points.
//
// The class's members live in the files of their modes: expansion_tool.cpp
// (the slots, the right click, the replacement, modes 0 and 1),
// expansion_tool_cuts.cpp (modes 2 and 3, the cut preview) and
// expansion_tool_joins.cpp (mode 4).
#pragma once

#include "geometry/figure_cuts.h"
#include "geometry/point2.h"
#include "geometry/stored_arc.h"
#include "model/entity_handle.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/entity_recreation.h"

#include <optional>
#include <string>
#include <vector>

class CExpansionTool : public CDrawTool {
public:
    // The modes (g_toolSubMode), as the general-tool picker lists them.
    enum Mode { kStretch, kStretchToReference, kCut, kCutBetweenLines, kJoin };

    CExpansionTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click, by mode.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Mode 2 with a figure picked: the cut preview follows the cursor.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Ends the operation in progress: the preview and the cross are wiped,
    // the picked figure shown normally again and the mode's first prompt
    // written. Nothing with no figure picked.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the figure to stretch shown highlighted again, or the
    // cross at a cut's start.
    void RestoreFeedback(CQuendolView& v) override;

    // The figure the first click of the operation picked: mode 0 the one to
    // stretch, 1 the reference line, 2 the one to cut, 3 the first bounding
    // line, 4 the first line to join.
    EntityHandle m_figure;
    // Mode 2, the cut preview on screen (m_work1): of a line, the position
    // on it that the cursor names (the tick's foot, the end of the span from
    // the start position); of a circle or arc, the span from the start to
    // the cursor once the start is clicked.
    std::optional<Point2> m_previewFoot;
    std::optional<StoredArc> m_previewArc;

    // One click's change: each old figure and the figures that replace it
    // (none: it goes).
    struct Change {
        EntityRecord* figure;
        std::vector<Recreation> replacements;
    };

private:
    // The cut preview follows the cursor afresh at the next move.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;

    // --- Modes 0 and 1.
    void ExtendOrTrim(CQuendolView& v, IntPoint p);
    // The figure picked at m_x[0], m_y[0] to the boundary picked at the
    // point b (none: to the position b); nothing when they give no change.
    std::optional<Recreation> Stretched(const CQuendolView& v, const EntityRecord& figure,
                                        const EntityRecord* boundary, Point2 b) const;
    void PickReferenceLine(CQuendolView& v, IntPoint p);
    void ExtendToBoundaryLine(CQuendolView& v, IntPoint p);

    // --- Mode 2.
    void PickCutFigure(CQuendolView& v, IntPoint p);
    void CutLineSpan(CQuendolView& v, IntPoint p);
    void CutArcSpan(CQuendolView& v, IntPoint p);
    // Draws the preview the state holds (the same call again wipes it):
    // for a line the 2000 mm tick across it at m_previewFoot and, from the
    // second click, the segment to it from the start (m_anchor); for a
    // circle or arc the radius line from the centre (m_anchor) to
    // m_current and, from the second click, m_previewArc.
    void ToggleCutPreview(CQuendolView& v);
    // Wipes the preview when it is on screen.
    void WipeCutPreview(CQuendolView& v);
    // The preview for the cursor at p, drawn anew.
    void FollowCut(CQuendolView& v, IntPoint p);
    // Mode 2 from the second click on a circle or arc: the span's start and
    // the way the cursor went round.
    std::optional<CutSpan> m_span;
    // The last point of the circle the cursor named: a cursor on the centre
    // keeps it.
    std::optional<Point2> m_radialPoint;
    // Mode 2 on a line, from the second click: the start position, kept in
    // double precision for the test of an end.
    Point2 m_cutStart;

    // --- Mode 3.
    void CutBetweenLines(CQuendolView& v, IntPoint p);
    // --- Mode 4.
    void JoinFigures(CQuendolView& v, IntPoint p);

    // --- Shared.
    // The picked figure, while it is in the drawing.
    EntityRecord* Figure(const CQuendolView& v) const;
    // Ends the operation: the mode's first prompt, no click counted, the
    // picked figure shown normally.
    void EndOperation(CQuendolView& v);
    // The replacement of one click, an undo step of its own; a protected
    // drawing, or a new figure beyond the drawing area, refuses it with one
    // message and changes nothing, and the previous undo step stays whole.
    void Replace(CQuendolView& v, const std::vector<Change>& changes);
    static std::string FirstPrompt();
};
