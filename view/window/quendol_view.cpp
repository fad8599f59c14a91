#include "view/window/quendol_view.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "view/state/repaint_requests.h"
#include "view/window/back_buffer_dc.h"
#include "view/window/in_place_text_box.h"
#include "view/window/tool_commands.h"
#include "view/window/view_tool.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace {

constexpr int kScrollPage = 100;
constexpr int kScrollLine = 10;

int ScreenWidth(const QWidget& widget)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

// The pixels a back buffer of the window's pixel ratio has for a client
// area of `units`.
QSize BackBufferPixels(QSize units, qreal ratio)
{
    return {int(std::ceil(units.width() * ratio)), int(std::ceil(units.height() * ratio))};
}

}  // namespace

CQuendolView::CQuendolView(CQuendol2Doc& document, QWidget* parent)
    : QAbstractScrollArea(parent),
      document_(document),
      repaintRequests_(*viewport()),
      toolPrompt_(ToolCommands().front().prompt)
{
    m_drawing = &document.m_entities;
    m_snapPoints = &document.m_snapPoints;
    g_screenWidth = ScreenWidth(*this);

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

void CQuendolView::OnInitialUpdate()
{
    SetTransform({kBaseScale, kBaseZoom, 0, 0, kCanvasHeight});
    m_worldWidth = kWorldWidth;
    m_worldHeight = kWorldHeight;
    m_mouseMode = 0;
    m_bandPurpose = kBandZoom;
    m_currentFloor = 0;
    m_currentLayer = 0;
    m_extentX = kCanvasWidth;
    m_extentY = kCanvasHeight;

    SetScrollSizes();
    renderOnScroll_ = false;
    ScrollToPosition({kCanvasWidth / 2, kCanvasHeight / 2});
    renderOnScroll_ = true;

    m_currentLayer = document_.m_currentLayer;
    std::copy_n(document_.m_layerFlags.begin(), kLayerCount, m_layerStates.begin());
    m_otherFloorMode = document_.m_otherFloorMode;

    // The tool in force stays so: its prompt comes back over what the old
    // drawing's commands showed.
    ShowPrompt(toolPrompt_, toolPromptAlert_);
    document_.AddModuleRecordIfEmpty();
    g_displayWidth = ScreenWidth(*this);
    if (!m_textEdit) {
        m_textEdit = new InPlaceTextBox(viewport(), this);
    }
    if (neighbours_.fillGridCombo) neighbours_.fillGridCombo();
    InvalidateView();
}

void CQuendolView::ShowPrompt(const std::string& prompt, bool alert)
{
    toolPrompt_ = prompt;
    toolPromptAlert_ = alert;
    commandPromptShown_ = false;
    if (neighbours_.showPrompt) neighbours_.showPrompt(prompt, alert);
}

void CQuendolView::ShowCommandPrompt(const std::string& prompt)
{
    commandPromptShown_ = true;
    if (neighbours_.showPrompt) neighbours_.showPrompt(prompt, false);
}

void CQuendolView::FullRedraw()
{
    ResizeBackBuffer();
    if (backBuffer_.isNull()) return;
    m_eraseBackground = 1;
    m_redrawMode = 1;
    PaintBackBuffer({});
    m_eraseBackground = 0;
    m_redrawMode = 0;
    FeedbackWiped();
    viewport()->update();
}

void CQuendolView::InvalidateView()
{
    ResizeBackBuffer();
    if (backBuffer_.isNull()) return;
    PaintBackBuffer(GetScrollPosition());
    FeedbackWiped();
    viewport()->update();
}

void CQuendolView::FeedbackWiped()
{
    ++repaints_;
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
    if (ViewTool* tool = FindCurrentTool()) tool->FeedbackWiped(*this, drawnIn);
    toolFeedbackWiped_ = true;
}

ViewTool* CQuendolView::CurrentTool()
{
    ViewTool* tool = FindCurrentTool();
    if (tool && std::exchange(toolFeedbackWiped_, false)) tool->RestoreFeedback(*this);
    return tool;
}

void CQuendolView::OnToolCancel()
{
    if (ViewTool* tool = CurrentTool()) tool->OnEndCommand(*this);
}

void CQuendolView::EraseBackground()
{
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
    return {int(std::floor(device.x())) + scroll.x, int(std::floor(device.y())) + scroll.y};
}

void CQuendolView::ResetCurrentTool()
{
    if (neighbours_.resetCurrentTool) neighbours_.resetCurrentTool();
}

void CQuendolView::paintEvent(QPaintEvent* event)
{
    // On a screen of another pixel ratio than the back buffer was made in
    // (the window moved there, or the screen's ratio changed) the whole
    // buffer is painted anew in the window's, and its feedback with it.
    if (!backBuffer_.isNull() && backBuffer_.devicePixelRatio() != viewport()->devicePixelRatioF())
        InvalidateView();
    repaintRequests_.Painted();
    QPainter painter(viewport());
    if (backBuffer_.isNull()) {
        painter.fillRect(viewport()->rect(),
                         QColor::fromRgb(GetRValue(m_backgroundColour), GetGValue(m_backgroundColour),
                                         GetBValue(m_backgroundColour)));
        return;
    }
    // The painter is clipped to the parts asked for, and Qt copies those
    // alone: a tool's feedback asks for the few pixels it changed. (Copying
    // each part from its own source rectangle would put the parts' edges
    // half a pixel off on a desktop scaled by a fraction.) Parts of several
    // rectangles (a feedback and a snap marker changed at one move) Qt
    // copies through its general path, spread over its threads and several
    // times slower than a rectangle's copy: where a pixel of the buffer is
    // one of the window, each rectangle is copied under a clip of its own.
    const QRegion& parts = event->region();
    if (parts.rectCount() > 1 && backBuffer_.devicePixelRatio() == 1.0) {
        for (const QRect& part : parts) {
            painter.setClipRect(part);
            painter.drawImage(0, 0, backBuffer_);
        }
        return;
    }
    painter.drawImage(0, 0, backBuffer_);
}

void CQuendolView::resizeEvent(QResizeEvent*)
{
    renderOnScroll_ = false;
    SetScrollSizes();
    renderOnScroll_ = true;
    InvalidateView();
}

void CQuendolView::moveEvent(QMoveEvent* event)
{
    QAbstractScrollArea::moveEvent(event);
    const QPoint shift = event->pos() - event->oldPos();
    if (shift.isNull() || !isVisible()) return;
    renderOnScroll_ = false;
    const IntPoint scroll = GetScrollPosition();
    ScrollToPosition({scroll.x + shift.x(), scroll.y + shift.y()});
    renderOnScroll_ = true;
    // The resize that comes with most moves paints the window at the new
    // place; a move alone is painted once the events of the move are done.
    const std::uint64_t painted = repaints_;
    QMetaObject::invokeMethod(
        this,
        [this, painted] {
            if (repaints_ == painted) InvalidateView();
        },
        Qt::QueuedConnection);
}

void CQuendolView::scrollContentsBy(int, int)
{
    if (preparedDc_) {
        const IntPoint scroll = GetScrollPosition();
        preparedDc_->SetViewportOrg({-scroll.x, -scroll.y});
    }
    if (renderOnScroll_) InvalidateView();
}
