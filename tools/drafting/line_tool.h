// The line tool (general tool 1): straight lines, endless horizontal and
// vertical lines, parallel lines, lines at an angle, polylines,
// horizontal/vertical chains, lines with width and tangents, one mode each
// (g_toolSubMode, chosen in the general-tool picker). Every line it makes is
// a line element of its own, added in an undo step of the click that made it.
//
// The class's members live in the files of their modes: line_tool.cpp (the
// slots the view calls, the rubber band and the adding of a line),
// line_tool_basic_modes.cpp (modes 0 to 4), line_tool_polylines.cpp (modes 5
// to 7), line_tool_tangents.cpp (mode 8).
#pragma once

#include "geometry/construction_lines.h"
#include "model/entity_handle.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/entity_recreation.h"
#include "tools/framework/shared_tool_bodies.h"

#include <array>
#include <cstdint>
#include <string>

class AddingStep;

class CLineTool : public CDrawTool {
public:
    CLineTool();

    // Modes 3, 4 and 7, which have a numeric-entry box: the focus goes to it.
    void OnTabKey(CQuendolView& v) override;
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Ends a chain (or a straight line) after its last point as the right
    // click does.
    void OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click, by mode.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The rubber band from the last point (modes 0, 5, 6 and 7) and the snap
    // marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Modes 0, 5, 6 and 7 with a point clicked: the band and the cross are
    // wiped and the operation ends; lines added stay. Modes 3 and 8 end only
    // when the view cancels them (g_operationFinished): the first pick is
    // shown normally again. Other modes: nothing.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the cross at the last point clicked, or the first
    // pick of modes 3 and 8 shown highlighted again.
    void RestoreFeedback(CQuendolView& v) override;

    // Mode 3: the line picked as the base of the parallel line, from the
    // first click to the second.
    EntityHandle m_baseLine;
    // Modes 7 and 8: the elements of the previous segment's offset lines
    // (left, right; empty for a side without one), or the two picks of a
    // tangent.
    std::array<EntityHandle, 2> m_picked;
    // Mode 8: whether each pick was a whole circle.
    std::array<bool, 2> m_pickedIsCircle{};

private:
    // The modes that hold a first pick between two clicks.
    static constexpr int kParallelLineMode = 3;
    static constexpr int kTangentMode = 8;

    // The click handlers of modes 0 to 4, each with the click's logical point.
    void DrawStraightLine(CQuendolView& v, IntPoint p);
    void DrawHorizontalConstructionLine(CQuendolView& v, IntPoint p);
    void DrawVerticalConstructionLine(CQuendolView& v, IntPoint p);
    void DrawParallelLine(CQuendolView& v, IntPoint p);
    void DrawAngleLine(CQuendolView& v, IntPoint p);
    // Mode 8's click handler.
    void DrawTangentLine(CQuendolView& v, IntPoint p);
    // Mode 8 between its clicks, left by a tool command or an Edit > Undo:
    // the first pick is shown normally again and the next click starts over.
    void CancelTangentLine(CQuendolView& v);
    // Mode 3 between its clicks, left the same ways: the base line likewise.
    void CancelParallelLine(CQuendolView& v);
    // The element of the first pick of mode 3 or 8 while it is held in the
    // drawing, else null.
    EntityRecord* FirstPick(const CQuendolView& v) const;

    // Modes 5 to 7, each with the click's logical point: a click of a chain
    // of segments that run free (DrawPolyline) or horizontal and vertical in
    // turn (DrawOrthoPolyline); withWidth: the line with width along it.
    void DrawPolyline(CQuendolView& v, IntPoint p, bool withWidth);
    void DrawOrthoPolyline(CQuendolView& v, IntPoint p, bool withWidth);
    void ChainClick(CQuendolView& v, IntPoint p, RubberLine band, bool withWidth);
    // The lines of one segment in the click's undo step.
    void AddChainSegment(CQuendolView& v, AddingStep& step, const Segment2& segment, bool withWidth);

    // The first click of mode 3: the base line picked and shown highlighted.
    void PickParallelBase(CQuendolView& v, IntPoint p);
    // The prompt with which a mode starts (the general-tool picker's).
    static std::string FirstPrompt(int mode);
    // A new line element of `kind` (20, 21 or 22).
    static Recreation NewLine(const CQuendolView& v, std::int16_t kind, const Segment2& line);
    // NewLine through the adding step, an undo step of its own; the element,
    // or null when it was refused.
    EntityRecord* AddLine(CQuendolView& v, std::int16_t kind, const Segment2& line);
};
