// The text tool (general tool 5): plain texts at a clicked point (mode 0)
// and texts with a leader line that points at something (mode 1). The user
// types the text into the view's in-place text box, which the tool moves to
// the point, and adds it with Enter; a right click drops it. A click in mode
// 0 on a free text (one that belongs to no room, dimension or part) opens
// the box over it with its text, and Enter puts the new text in its place
// as one undo step.
#pragma once

#include "model/entity_handle.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/entity_recreation.h"

#include <string>

class CTextTool : public CDrawTool {
public:
    CTextTool();

    // Enter while the box takes a text: the text is added (or replaces the
    // edited one) and the box goes. A text with a character the drawing
    // cannot store is refused with a message and stays in the box.
    void OnReturnKey(CQuendolView& v) override;
    // The focus goes to the operation box.
    void OnTabKey(CQuendolView& v) override;
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Mode 0: the box opens at the point; mode 1: the leader's two points,
    // the second opening the box beside it.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The leader's rubber line from its first point, and the snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Mode 0: the box goes and its text is dropped. Mode 1: a leader with
    // its first point ends; an open box stays. The view's cancel by command
    // ends both.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the cross at a leader's first point.
    void RestoreFeedback(CQuendolView& v) override;

    // 1 while the box edits the free text m_editedText.
    int m_editing = 0;
    EntityHandle m_editedText;

private:
    void ClickPlainText(CQuendolView& v, IntPoint p);
    void ClickLeaderText(CQuendolView& v, IntPoint p);
    // The box at the logical point for a text of `mode`, keeping its text;
    // the view is painted anew.
    void OpenBox(CQuendolView& v, IntPoint logical, int mode);
    // Hides the box when it is open; Enter then adds nothing.
    void CloseBox(CQuendolView& v);
    // The text of `mode` from the points clicked and the settings of the
    // boxes, holding the CP932 text.
    Recreation MakeText(const CQuendolView& v, int mode, std::string cp932) const;

    // The mode the box was opened for: what Enter makes, whatever mode the
    // picker has chosen since.
    int m_boxMode = 0;
};
