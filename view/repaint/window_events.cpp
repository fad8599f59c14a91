// The window's own events, each of which ends in painting the back buffer
// anew: the first update for a new or opened drawing, the paint event when
// the buffer was made for another pixel ratio, a resize, a move and a scroll.
// (The mouse's events are routed to the tools, view/routing.)
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "view/window/in_place_text_box.h"
#include "view/window/quendol_view.h"

#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
    g_displayWidth = ScreenWidth();
    if (!m_textEdit) {
        m_textEdit = new InPlaceTextBox(viewport(), this);
    }
    if (neighbours_.fillGridCombo) neighbours_.fillGridCombo();
    InvalidateView();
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
