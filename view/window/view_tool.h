// A drawing tool as the view sees it: the fourteen operations (slots 0 to
// 13) through which the view hands it the mouse, the keys and a few
// commands, its id, and the colours the view copies into it before each
// mouse move. The tools' base class (tools/framework/draw_tool.h) implements it; the
// view never keeps a tool, but looks the current one up afresh by
// g_currentToolId for every routed message and command.
#pragma once

#include "platform/colour.h"
#include "view/state/view_coordinates.h"

#include <cstdint>
#include <vector>

class CQuendolView;

// Key-state flags of a mouse message, as the view passes them and the tools
// test them.
namespace MouseKeys {
inline constexpr unsigned kLeftButton = 0x01;
inline constexpr unsigned kRightButton = 0x02;
inline constexpr unsigned kShift = 0x04;
inline constexpr unsigned kControl = 0x08;
inline constexpr unsigned kMiddleButton = 0x10;
}  // namespace MouseKeys

class ViewTool {
public:
    virtual ~ViewTool();
    ViewTool(const ViewTool&) = delete;
    ViewTool& operator=(const ViewTool&) = delete;

    // 0: before every tool, floor, layer, zoom, grid, area-table and
    // CAD-drawing command: deselects, hides the in-place text box, wipes the
    // snap marker and, with it, the symbol preview.
    virtual void Deactivate(CQuendolView& v) = 0;
    virtual void OnReturnKey(CQuendolView& v) = 0;  // 1: Enter
    virtual void OnTabKey(CQuendolView& v) = 0;     // 2: Tab
    // 3 to 7: mouse messages with the key flags and the point in logical
    // units (slot 7 from the right button: the window point as delivered).
    virtual void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) = 0;
    virtual void OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p) = 0;
    // 5: also the numeric input, with flags 0 and (100, 100) while
    // g_numberTyped is 1. The result is not used.
    virtual int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) = 0;
    virtual void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) = 0;
    // 7: also the cancel by command, with flags 0 and (0, 0) while
    // g_operationFinished is 1: the tool then ends its whole operation.
    virtual void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) = 0;
    virtual void OnReserved(void* data) = 0;  // 8: nothing calls it
    virtual void OnCancel() = 0;              // 9: nothing calls it
    // 10: "キャンセル" of the context menus, cancelled numeric input.
    virtual void OnEndCommand(CQuendolView& v) = 0;
    // 11: Edit > Undo: the one-step undo of the drawing and the repaint of
    // what it moved.
    virtual void OnEditUndo(CQuendolView& v) = 0;
    virtual void OnDeleteKey(CQuendolView& v) = 0;  // 12
    virtual void OnSelectAll(CQuendolView& v) = 0;  // 13

    // Slot 7 as a cancel by command: with g_operationFinished 1, flags 0 and
    // the point (0, 0); g_operationFinished is 0 again afterwards.
    void CancelOperation(CQuendolView& v);

    // A repaint of the whole window (a scroll, a zoom, a command's redraw)
    // has wiped every inverting figure of the tool. Its logical points were
    // taken in `drawnIn`, the view's coordinates before the repaint: the
    // tool forgets what it showed and takes its points to the view's present
    // coordinates, so that the next mouse move draws its figures afresh.
    virtual void FeedbackWiped(CQuendolView& v, const ViewTransform& drawnIn) = 0;
    // After FeedbackWiped, before the tool's next message: the figures that
    // stand for the operation itself rather than for the cursor (crosses at
    // clicked points, the clicked path, picks shown highlighted) are drawn
    // again, so that what later wipes them finds them there.
    virtual void RestoreFeedback(CQuendolView& v) = 0;
    // The figures of the tools' shared feedback on the screen (a snap marker,
    // a rubber band, a preview: g_snapMarkerKind, g_rubberBandShown,
    // g_previewShown) drawn once more, inverting: they come off the screen,
    // and the same call again puts them back where they were. A repaint of a
    // part of the window takes them off around it. False, with nothing drawn,
    // when the tool cannot draw every one of them so.
    virtual bool ToggleSharedFeedback(CQuendolView& v) = 0;

    std::int32_t m_toolId = 0;
    // Rubber lines, clicked polylines and previews; black until the view
    // copies its colours in.
    COLORREF m_rubberColour = 0;
    COLORREF m_markerColour = 0;  // the snap marker and the default rubber rectangle
    COLORREF m_spareColour = 0;   // copied with the other two; nothing draws with it

protected:
    // Stores the id and appends the tool to g_toolList.
    explicit ViewTool(std::int32_t toolId);
};

// Every tool object, in construction order. The ViewTool constructor
// appends the new tool, its destructor takes it out again.
extern std::vector<ViewTool*> g_toolList;

// The first tool of g_toolList whose id is g_currentToolId; null when no tool
// has that id (8, 21 and ids outside the table), and the call is dropped.
ViewTool* FindCurrentTool();
// Slot 0 of the current tool, when there is one (CQuendolView::CurrentTool).
void DeactivateCurrentTool(CQuendolView& view);
