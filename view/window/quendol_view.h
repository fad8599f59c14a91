// The view of the drawing: the central area of the main window, a scroll
// area over the logical canvas of 14506 x 7253 units (page 100, line 10).
//
// Everything is drawn into a back buffer of the window's size (RGB32, at the
// screen's device pixel ratio) which the paint event only shows: a full
// redraw renders into it through a plain client context, while scrolling,
// resizing and invalidating render it through the prepared context (the
// scroll position as viewport origin), as a paint message would.
//
// The display state, the conversions and the paint passes come from
// ViewState; this class adds the window, the commands, the routing of the
// mouse and of the tool commands to the drawing tools, and printing. Its
// members live in the files of their concept: quendol_view.cpp (window,
// back buffer, scrolling, the current tool), view/repaint/view_paint.cpp (the
// paint pass, redraws) and window_events.cpp (initial update; paint, resize,
// move and scroll events), view/routing/view_commands.cpp (zoom, floors,
// layers, grid, module),
// view_band.cpp (the view's own rubber band and its cursors),
// tool_routing.cpp (mouse, keys, undo and context menus to the current
// tool), tool_switch.cpp (the tool commands and pickers) and
// area_table_command.cpp, view/output/view_output.cpp (clipboard, metafile
// and image output), view_printing.cpp and parts_registration.cpp.
#pragma once

#include "platform/qt/qt_image_bands.h"
#include "resources/command_binding.h"
#include "view/state/repaint_requests.h"
#include "view/state/view_dialogs.h"
#include "view/state/view_neighbours.h"
#include "view/state/view_state.h"
#include "view/state/view_zoom.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CQuendol2Doc;
class InPlaceTextBox;
struct ToolCommand;
class QPaintDevice;
class QPrinter;
class QtDeviceContext;
class QtImagePainterSlot;
class ViewTool;

// The view's own rubber band (CQuendolView::m_bandPurpose).
enum BandPurpose : std::int32_t {
    kBandZoom = 0,
    kBandImageSave = 2,
    kBandAreaTable = 3,  // the next click places the area table
};

class CQuendolView : public QAbstractScrollArea, public ViewState {
    Q_OBJECT
public:
    explicit CQuendolView(CQuendol2Doc& document, QWidget* parent = nullptr);
    ~CQuendolView() override;

    CQuendol2Doc& GetDocument() const { return document_; }
    ViewNeighbours& Neighbours() { return neighbours_; }
    ViewDialogs& Dialogs() { return dialogs_; }

    // --- Window (quendol_view.cpp).
    IntPoint GetScrollPosition() const;
    // Scrolls so that the logical point is at the window's upper-left
    // corner, as far as the canvas allows.
    void ScrollToPosition(IntPoint logical);
    // The window's size in pixels of the desktop.
    IntSize ClientSize() const;
    // A client context on the back buffer (device units) and a prepared one
    // (logical units). What is drawn shows at the next paint event.
    std::unique_ptr<QtDeviceContext> ClientDc();
    std::unique_ptr<QtDeviceContext> PreparedDc();
    const QImage& BackBuffer() const { return backBuffer_; }
    // How many times the whole back buffer was painted anew (full redraws,
    // invalidations, scrolls, zooms). Each such repaint wipes the inverting
    // figures on it: the current tool is told at once
    // (ViewTool::FeedbackWiped), and so is the view's own band.
    std::uint64_t RepaintCount() const { return repaints_; }
    InPlaceTextBox* TextEdit() const { return m_textEdit; }
    // Writes a tool's prompt (UTF-8) into the operation-message window, in
    // red when alert. The view's own commands that write a prompt over it
    // (the image band, the area-table click) bring it back when they end.
    void ShowPrompt(const std::string& prompt, bool alert = false);

    // --- Paint pass and repaints (view/repaint: view_paint.cpp, and
    // OnInitialUpdate with the window's events in window_events.cpp).
    // The whole drawing onto dc in its fixed order; on a printer at 1:100
    // from the window's upper-left corner.
    void OnDraw(DeviceContext& dc);
    // Run for every new or opened drawing: base scale and position, floor 0,
    // the document's layer and display states, the module record of an
    // empty drawing, the in-place text box.
    void OnInitialUpdate();
    // Paints the whole drawing again into a plain client context now.
    void FullRedraw();
    // Repaints the whole window as a paint message does: the background,
    // then the paint pass on the prepared context.
    void InvalidateView();
    // Repaints the window within `logical` (logical units) in the very
    // pixels InvalidateView leaves there, and nothing beyond: a paint
    // message for that part. Inverting figures are wiped within it only, so
    // the tool is not told its figures are gone (FeedbackWiped): an edit
    // repaints its changes (RepaintChanges, area_repaint.h) once the tool
    // has wiped its own. While the view's band shows, the whole window.
    void RepaintRect(const IntRect& logical);

    // --- Commands (view_commands.cpp).
    // Every command of the view with its update, for the main frame.
    std::vector<CommandBinding> CommandBindings();
    void OnViewRedraw();
    void OnViewBase();
    void OnViewFitAll();
    void OnViewZoom(ZoomDirection direction);
    void OnViewRangeZoom();
    void OnUpdateRangeZoom(CommandUi& ui) const;
    // Zooms to m_bandRect (the range zoom's band, and fit-all).
    void ZoomToRect(BandFit fit = BandFit::LargerSide);
    void OnFloor(std::int32_t floor);
    void OnLayer(std::int32_t layer);
    void ApplyCurrentLayer();
    void OnGrid();
    void OnGridPitch();
    void OnLayerSettings();
    void OnModuleValue();
    void OnCadDrawing();
    // 4 (the general-tool picker, when a tool is chosen): the current tool's
    // operation ends as at a tool switch (EndToolOperation), every selected
    // or highlighted entity goes back to normal, and the text box is hidden
    // unless the text tool is chosen.
    void OnHideTextBox();

    // --- Output (view_output.cpp). The paint pass, with m_copying set (no
    // grid), into an enhanced metafile with the window's mapping, and into an
    // image of the window on white.
    std::vector<std::uint8_t> RenderMetafile();
    QImage RenderImage();
    void OnEditCopy();  // the metafile and the image onto the clipboard
    // The metafile into a file. Its command gives up the view's own band
    // first (GiveUpViewCommand), as the other exports do.
    void OnSaveEmf();
    // The capture of a finished image band, its corner snapped: the window's
    // pixels under the band (logical units) saved as an image file. A band
    // of 9 units or less across either way captures nothing; pixels that
    // cannot be had are reported. The band purpose is back to the range zoom
    // afterwards, whatever happened.
    void CaptureBandImage(const BandRect& band);

    // --- Tool routing (tool_routing.cpp, tool_switch.cpp; CurrentTool and
    // OnToolCancel in quendol_view.cpp). Every routed message and command
    // finds the current tool afresh (CurrentTool); without one it does
    // nothing.
    // The current tool (FindCurrentTool) for a message or command. When a
    // repaint of the whole window has wiped its figures since its last
    // message, it first draws again those of its operation
    // (ViewTool::RestoreFeedback).
    ViewTool* CurrentTool();
    // Slot 10 of the current tool, which ends its command: "キャンセル" of
    // the context menus (32820, 32822), and the end of a parts registration.
    void OnToolCancel();
    // The tool commands 32771 to 32779 and 32781: slot 0 of the current
    // tool, the switch, the new tool's globals and its first prompt.
    void OnToolCommand(const ToolCommand& command);
    // Cancels the current tool by command (slot 7 with g_operationFinished
    // 1) and exchanges the floating picker for one of pickerKind; a picker of
    // the same kind stays, and comes back when the user closed or hid it.
    void SwitchTool(int pickerKind);
    // Ends the current tool's operation as a tool switch does (slot 0, then
    // slot 7 with g_operationFinished 1); the tool stays current. Run before
    // the drawing is replaced, while the points the tool holds and the
    // feedback it shows still belong to the drawing on screen.
    void EndToolOperation();
    // Edit > Undo (57643): slot 11, then g_areaTableShown follows whether an
    // area table is left in the drawing.
    void OnEditUndo();
    // "汎用機能" (32780, general_tool_selection.cpp): slot 0, the switch to
    // the general-tool picker, the general tool and mode chosen last, and
    // the command's prompt.
    void OnGeneralTools();
    // "数値入力..." (32821, numeric_input.cpp): the numeric-input dialog with
    // the label of the current tool's step; OK hands the number to slot 5
    // (g_typedNumber, g_numberTyped), Cancel calls slot 10. g_clickCount is
    // what it was before the dialog either way.
    void OnNumericInput();

    // --- The view's own band (view_band.cpp).
    // 32818: arms the image band, with its prompt.
    void OnSaveImage();
    // A command on the drawing as a whole (CAD図面化, the exports) gives up
    // what the view itself waits for (a range zoom or image band, the click
    // that places the area table) and puts back the tool's prompt, so that
    // the message window says what the next click does.
    void GiveUpViewCommand();
    // The end of an image band: its corner goes to the point found on the
    // figure under it (while snapping is on), then CaptureBandImage.
    void CaptureBandBitmap();

    // --- The area table (area_table_command.cpp).
    // 32782: switches the area table; off frees it at once (not undoable), on
    // rebuilds the one there is or places a new one at the next click.
    void OnAreaTable();
    // The click of band purpose 3: a new table, its lower-left corner at the
    // point found on the figure under the click or else at the click.
    void PlaceAreaTable(IntPoint logical);

    // --- Parts registration (parts_registration.cpp). 32819: the selection,
    // with the outline lines of its walls and rooms, as a part file in the
    // folder and format the registration dialog gives; the CAD-drawing mode
    // and the modified flag are as before afterwards, and the current tool
    // ends its command.
    void OnRegisterParts();
    void RegisterPartsTrl(const std::filesystem::path& folder);
    void RegisterPartsJww(const std::filesystem::path& folder);

    // --- Printing (view_printing.cpp).
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // Prints without a dialog, on the default printer or the named one (a
    // name ending in ".pdf" prints into that PDF file); a failure is
    // reported with its reason, and gives false.
    bool OnFilePrintDirect(const std::string& printerName);
    // Prints the drawing on a page of device (a printer, a PDF writer: a job
    // of one page); false when the device cannot be opened.
    bool PrintTo(QPaintDevice& device);
    QPrinter& Printer();

    // The mouse capture: while the view holds it, the left button's release
    // reaches the current tool. A button-down takes it and the release gives
    // it back; a tool whose double click stands for a second click takes it
    // there, and gives it up when it opens a dialog that ends the click.
    void SetCapture() { mouseCaptured_ = true; }
    void ReleaseCapture() { mouseCaptured_ = false; }

    // --- The view's band and mouse state.
    std::int32_t m_mouseMode = 0;  // 0 mouse to the current tool, 1 band armed, 2 band being dragged
    std::int32_t m_bandPurpose = kBandZoom;
    COLORREF m_bandPenColour = 0;
    std::int32_t m_bandSavedRop2 = 0;
    BandRect m_bandRect;
    InPlaceTextBox* m_textEdit = nullptr;  // the in-place text box (child id 1000)

protected:
    // The window's events that paint it (view/repaint/window_events.cpp).
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Bars that come or go beside the view move it in the window (the
    // operation bar at each change of the general tool's mode): the drawing
    // stays where it was on the screen, the view scrolled by as much.
    void moveEvent(QMoveEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The mouse's events, routed to the current tool or the view's band
    // (view/routing/tool_routing.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The key and command bindings of the tool routing, for CommandBindings.
    std::vector<CommandBinding> ToolCommandBindings();
    void OnLButtonDown(IntPoint logical, unsigned flags);
    void OnLButtonUp(IntPoint logical, unsigned flags);
    void OnRButtonDown(IntPoint device, unsigned flags);
    void OnMouseMove(IntPoint logical, unsigned flags);
    void ShowCursorPosition(IntPoint logical);
    // The band: its first click, a move while it is dragged, the release of
    // a click (the first arms the drag, the second ends the band), and
    // drawing it (inverting, so that drawing it again wipes it). WipeBand
    // draws it again only while it is on the screen (bandShown_).
    void StartBand(IntPoint logical);
    void DragBand(IntPoint logical);
    void BandButtonUp();
    void DrawBand();
    void WipeBand();
    // Where a band's anchor or corner goes: the logical point of the point
    // found on the figure under it while snapping is on, else the point.
    IntPoint SnapBandPoint(IntPoint logical) const;
    // The cursor of the band's state (what the window system asks for on
    // every move).
    void UpdateBandCursor();
    // The prompt of the image band or the area-table click, over the tool's.
    void ShowCommandPrompt(const std::string& prompt);
    // The end of the image band or of the wait for the area-table click,
    // done or given up: the band purpose back to the range zoom, its cursor,
    // and the tool's prompt back in the message window.
    void EndBandCommand();
    // The save dialog of one part format in `folder`, and the file written by
    // its writer.
    void RegisterPartFile(std::size_t format, const std::filesystem::path& folder);
    // Logical units of a point of the window.
    IntPoint DeviceToLogical(QPointF device) const;
    // The width in pixels of the screen the window is on (or of the primary
    // screen).
    int ScreenWidth() const;
    void ResetCurrentTool();
    void SetScrollSizes();
    // Makes the back buffer again where it is missing or of another size
    // or pixel ratio than the window's.
    void ResizeBackBuffer();
    // The same before a context of the back buffer draws, the buffer's own
    // pixel ratio taken for the window's (see paintEvent).
    void KeepBackBuffer();
    // The window's background, as a separate client context fills it.
    void EraseBackground();
    // The whole window into the back buffer, in bands on every core: the
    // background, the grid and the drawing's passes, as OnDraw paints them
    // on the screen, on a context at the scroll position (the prepared
    // one's) or at none (a plain client context, with the device flag set).
    void PaintBackBuffer(IntPoint scrollPosition);
    // What PaintBackBuffer paints on each context: the background within
    // its clip, the grid and the drawing's passes.
    void PaintWindowPart(QtDeviceContext& dc);
    // m_visibleRect from the window's size, scale and origins.
    void UpdateVisibleRect();
    // After the whole back buffer was painted anew: the inverting figures on
    // it are gone. The current tool and the view's band forget theirs and
    // take their logical points to the present coordinates.
    void FeedbackWiped();
    // The world point at the window's upper-left corner.
    WorldPoint WindowCornerWorld() const;

    CQuendol2Doc& document_;
    ViewNeighbours neighbours_;
    ViewDialogs dialogs_;
    QImage backBuffer_;
    std::unique_ptr<QtDeviceContext> preparedDc_;  // LogicalToDevice converts through it
    // The painter the client contexts share while the back buffer stays.
    std::shared_ptr<QtImagePainterSlot> backBufferPainter_;
    RepaintRequests repaintRequests_;  // what the client contexts asked the viewport to show
    ImageBandPlanner bandPlanner_;     // how many bands each repaint is painted in
    std::unique_ptr<QPrinter> printer_;
    // Scrolling inside a command that ends with a full redraw renders nothing.
    bool renderOnScroll_ = true;
    // The view holds the mouse from a left button-down to its button-up.
    bool mouseCaptured_ = false;
    std::uint64_t repaints_ = 0;
    // The coordinates of the last repaint of the whole back buffer: those in
    // which the figures on it were drawn, every change of them being painted.
    ViewTransform paintedTransform_;
    // A repaint wiped the current tool's figures since its last message.
    bool toolFeedbackWiped_ = false;
    // The view's band is on the screen.
    bool bandShown_ = false;
    int bandCursor_ = 0;  // the cursor resource on show; 0 the default
    // The prompt the current tool wrote last (the select tool's, current at
    // the start), and whether a prompt of the view's own stands over it.
    std::string toolPrompt_;
    bool toolPromptAlert_ = false;
    bool commandPromptShown_ = false;
};
