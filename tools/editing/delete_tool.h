// The delete tool (command 32781 "削除処理"): a click removes the element under
// the cursor with the group it belongs to; a drag of 10 logical units or more
// removes everything inside the dragged rectangle on the current floor and
// layer, each with its group. Every deletion is one undo step. A protected
// drawing is no bar to deleting.
#pragma once

#include "tools/framework/draw_tool.h"

class CDeleteTool : public CDrawTool {
public:
    CDeleteTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The dotted rubber rectangle from the press, while the button is held.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Deletes by the window from the press to p, or at p by a click.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;

    std::int32_t m_dragging = 0;  // 1 from the button press until its release

private:
    // The window delete: what lies inside the rectangle from m_anchor to p is
    // marked (state 1) and its groups marked for removal (DeleteSelected).
    void DeleteInWindow(CQuendolView& v, IntPoint p);
    void DeleteSelected(CQuendolView& v);
    // The click delete: the element under p with its group, when it lies on
    // the current floor and layer; else a beep.
    void DeletePicked(CQuendolView& v, IntPoint p);
    // The marked groups leave the drawing as one undo step.
    void RemoveMarked(CQuendolView& v);
};
