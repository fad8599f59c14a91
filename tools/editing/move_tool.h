// The move, copy and mirror tool (general tool 9): the user boxes part of
// the drawing (a drag, or two clicks at least 10 logical units apart) or
// takes the whole current floor and layer with Select All, then clicks a base
// point and, to move or copy, a destination. Moves and copies turn and scale
// the selection about the base point by the move box's angle and scale;
// mirrors reflect it in the vertical or horizontal line through the base
// point. Each operation replaces the selection (or adds the copies) in one
// undo step. The selection lives in the entities' state 1.
//
// The feedback (the dotted box, the cross at the base point, the mirror
// axis) follows from the tool's state alone: each step wipes it by drawing it
// again, changes the state and draws it anew. The box shown is the box the
// selection takes, and the axis stands where a click would put the base.
#pragma once

#include "tools/framework/draw_tool.h"

#include <optional>
#include <string>
#include <utility>

struct ClickPoint;
struct Placement;

class CMoveTool : public CDrawTool {
public:
    // The modes (g_toolSubMode), as the general-tool picker lists them.
    enum Mode {
        kMove,
        kCopy,
        kMirrorLeftRightMove,
        kMirrorLeftRightCopy,
        kMirrorTopBottomMove,
        kMirrorTopBottomCopy,
    };

    CMoveTool();

    // Move and copy: the focus goes to the move box.
    void OnTabKey(CQuendolView& v) override;
    // A press at the first step starts a box that a drag draws.
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click of the mode's step; a release less than 10 logical units
    // from the press of a box counts as a click.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The box while it is drawn, the mirror axis, the snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Ends the operation: the feedback wiped, the selection released.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Selects every entity of the current floor and layer that the tool
    // moves (not the module record, endless lines or the area table); the
    // next click is the base point.
    void OnSelectAll(CQuendolView& v) override;
    // After a repaint: the cross at the base point.
    void RestoreFeedback(CQuendolView& v) override;

private:
    // The box and the axis follow the cursor afresh at the next move.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;

    // One click of modes 0 and 1 (box, box end, base, destination) and of the
    // mirror modes (box and box end as those of a move, then the base).
    void StepMoveCopy(CQuendolView& v, IntPoint p);
    void StepMirror(CQuendolView& v, IntPoint p);
    // The box end: selects in the box; false (with a beep) when it took nothing.
    bool SelectInBox(CQuendolView& v, IntPoint p);
    // Re-creates the selection placed by the move box's values, or mirrored.
    void TransformSelection(CQuendolView& v, bool isMove);
    void MirrorSelection(CQuendolView& v, bool isMove);
    // Replaces the selection by the rule (a copy keeps it) and repaints.
    void CommitPlacement(CQuendolView& v, const Placement& placement, bool isMove);

    // The point a click at p takes: the marked snap point, else the point
    // picked on the nearest element, else its own.
    ClickPoint PointOfClick(const CQuendolView& v, IntPoint p) const;
    // The point of the click stored as clicked point `index` (m_x, m_y).
    ClickPoint TakePoint(const CQuendolView& v, IntPoint p, int index);

    // --- The feedback.
    struct Feedback {
        std::optional<std::pair<IntPoint, IntPoint>> box;  // logical corners
        std::optional<IntPoint> cross;                     // logical
        std::optional<IntPoint> axis;                      // logical point the axis runs through
    };
    Feedback FeedbackOf() const;
    // Draws the feedback of the present state, inverting: the same call
    // again wipes it.
    void ToggleFeedback(CQuendolView& v);
    // Wipes the feedback and the marker and ends the operation with the
    // selection released.
    void EndOperation(CQuendolView& v);

    static bool IsMirrorMode();
    // The mode's first prompt, as the general-tool picker writes it.
    static std::string BoxPrompt();

    std::int32_t m_buttonDown = 0;  // 1 from a press at the first step until the next move
};
