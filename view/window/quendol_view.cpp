/*
 * Keeps the view's back buffer matched to the window and hands out the contexts that draw on it.
 * ClientDc and PreparedDc first check the buffer, rebuild it if its size no longer fits, and ask
 * for a repaint when the context ends. The scroll bars hold the logical position of the window's
 * corner, from which the conversions start. After a full repaint FeedbackWiped sets a flag, and
 * the next CurrentTool call uses it up to have the tool's figures drawn again.
 */
#include "view/window/quendol_view.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "view/state/repaint_requests.h"
#include "view/window/back_buffer_dc.h"
#include "view/window/tool_commands.h"
#include "view/window/view_tool.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace {

constexpr int kScrollPage = 100;
constexpr int kScrollLine = 10;

// The pixels a back buffer of the window's pixel ratio has for a client
// area of `units`.
QSize BackBufferPixels(QSize units, qreal ratio)
{
    // Rounded up so that a partly covered last pixel exists too: 101 units at ratio 1.25 need
    // 126.25 pixels and get 127.
    return {int(std::ceil(units.width() * ratio)), int(std::ceil(units.height() * ratio))};
}

}  // namespace

CQuendolView::CQuendolView(CQuendol2Doc& document, QWidget* parent)
    : QAbstractScrollArea(parent),
      document_(document),
      repaintRequests_(*viewport()),
      toolPrompt_(ToolCommands().front().prompt)
{
    // These point into the document's own members, so the document must outlive the view.
    m_drawing = &document.m_entities;
    m_snapPoints = &document.m_snapPoints;
    g_screenWidth = ScreenWidth();

    setFrameShape(QFrame::NoFrame);
    // The view paints every pixel itself, from the back buffer.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setPageStep(kScrollPage);
        bar->setSingleStep(kScrollLine);
    }
    SetScrollSizes();
}

CQuendolView::~CQuendolView() = default;

int CQuendolView::ScreenWidth() const
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->geometry().width() : 1024;
}

void CQuendolView::ShowPrompt(const std::string& prompt, bool alert)
{
    // Remembered even when no window shows it, so that it can be put back after a prompt of the
    // view's own.
    toolPrompt_ = prompt;
    toolPromptAlert_ = alert;
    commandPromptShown_ = false;
    if (neighbours_.showPrompt) neighbours_.showPrompt(prompt, alert);
}

void CQuendolView::ShowCommandPrompt(const std::string& prompt)
{
    // toolPrompt_ stays untouched here, as it is the text to bring back later.
    commandPromptShown_ = true;
    if (neighbours_.showPrompt) neighbours_.showPrompt(prompt, false);
}

void CQuendolView::FeedbackWiped()
{
    ++repaints_;
    // The new transform must be set before this runs: the exchange yields the coordinates the
    // wiped figures were drawn in and records the present ones.
    const ViewTransform drawnIn = std::exchange(paintedTransform_, Transform());
    bandShown_ = false;
    // A band being dragged keeps its anchor on the drawing.
    if (m_mouseMode == 2) {
        const IntPoint anchor =
            MoveLogicalPoint({m_bandRect.anchorX, m_bandRect.anchorY}, drawnIn, paintedTransform_);
        const IntPoint corner =
            MoveLogicalPoint({m_bandRect.cornerX, m_bandRect.cornerY}, drawnIn, paintedTransform_);
        m_bandRect = {anchor.x, anchor.y, corner.x, corner.y};
    }
    // Not CurrentTool(), which could draw the figures of an earlier wipe again in the middle of
    // this one.
    if (ViewTool* tool = FindCurrentTool()) tool->FeedbackWiped(*this, drawnIn);
    toolFeedbackWiped_ = true;
}

ViewTool* CQuendolView::CurrentTool()
{
    ViewTool* tool = FindCurrentTool();
    // The flag is cleared before RestoreFeedback runs, so a nested call does not restore twice.
    // Without a tool it stays set for the next one.
    if (tool && std::exchange(toolFeedbackWiped_, false)) tool->RestoreFeedback(*this);
    return tool;
}

void CQuendolView::OnToolCancel()
{
    if (ViewTool* tool = CurrentTool()) tool->OnEndCommand(*this);
}

void CQuendolView::EraseBackground()
{
    // A plain context rather than a BackBufferDc, so the fill itself asks for no repaint.
    QtDeviceContext client(backBuffer_);
    client.FillRect(client.GetClipBox(), {BrushStyle::Solid, m_backgroundColour});
}

void CQuendolView::ResizeBackBuffer()
{
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = BackBufferPixels(viewport()->size(), ratio);
    if (backBuffer_.size() == pixels && backBuffer_.devicePixelRatio() == ratio && preparedDc_) return;
    if (pixels.isEmpty()) {
        backBuffer_ = QImage();
    } else {
        backBuffer_ = QImage(pixels, QImage::Format_RGB32);
        backBuffer_.setDevicePixelRatio(ratio);
    }
    // The context, the raw pointer LogicalToDevice reads and the painter slot are all renewed with
    // the image; a kept one would still belong to the replaced buffer.
    preparedDc_ = std::make_unique<QtDeviceContext>(backBuffer_, GetScrollPosition());
    m_preparedDc = preparedDc_.get();
    backBufferPainter_ = QtDeviceContext::MakeImagePainterSlot();
}

void CQuendolView::KeepBackBuffer()
{
    // Asking the window for its pixel ratio costs more than the few pixels
    // a mouse move's feedback draws: the buffer's own stands for it, and a
    // change of the window's is found where the window is painted, which
    // any change of it brings about (paintEvent).
    if (preparedDc_ &&
        backBuffer_.size() == BackBufferPixels(viewport()->size(), backBuffer_.devicePixelRatio()))
        return;
    ResizeBackBuffer();
}

std::unique_ptr<QtDeviceContext> CQuendolView::ClientDc()
{
    KeepBackBuffer();
    // A zero scroll position makes the units those of the window, whereas PreparedDc takes the
    // scroll position as it is at the call.
    return std::make_unique<BackBufferDc>(backBuffer_, IntPoint{}, backBufferPainter_, repaintRequests_);
}

std::unique_ptr<QtDeviceContext> CQuendolView::PreparedDc()
{
    KeepBackBuffer();
    return std::make_unique<BackBufferDc>(backBuffer_, GetScrollPosition(), backBufferPainter_,
                                          repaintRequests_);
}

IntPoint CQuendolView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CQuendolView::ScrollToPosition(IntPoint logical)
{
    // Each bar clamps the value to its range, so the position reached can differ from the one
    // asked for.
    horizontalScrollBar()->setValue(logical.x);
    verticalScrollBar()->setValue(logical.y);
}

IntSize CQuendolView::ClientSize() const
{
    return {viewport()->width(), viewport()->height()};
}

void CQuendolView::SetScrollSizes()
{
    const IntSize client = ClientSize();
    // The range ends where the canvas edge meets the window's: an extent of 14506 and a client
    // width of 1200 give 0 to 13306. A window larger than the canvas gets 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_extentX - client.cx));
    verticalScrollBar()->setRange(0, std::max(0, m_extentY - client.cy));
}

WorldPoint CQuendolView::WindowCornerWorld() const
{
    const IntPoint scroll = GetScrollPosition();
    return LogicalToWorld(scroll.x, scroll.y);
}

IntPoint CQuendolView::DeviceToLogical(QPointF device) const
{
    const IntPoint scroll = GetScrollPosition();
    // Floor, not truncation, so that a point dragged just outside the window at -0.5 becomes -1
    // and not 0.
    return {int(std::floor(device.x())) + scroll.x, int(std::floor(device.y())) + scroll.y};
}

void CQuendolView::ResetCurrentTool()
{
    if (neighbours_.resetCurrentTool) neighbours_.resetCurrentTool();
}
