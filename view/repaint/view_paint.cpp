// The paint pass: background, grid, the visible rectangle, then rooms,
// walls, symbols and every other entity, in that order, the floor below
// first and the current floor over it; on a printer at the printer's
// resolution and 1:100. The window's own repaints, of the whole window
// (FullRedraw, InvalidateView) or of a part (RepaintRect), paint the same
// passes in bands, on every core.
#include "view/window/quendol_view.h"

#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_image_bands.h"
#include "view/place_index/place_index.h"

#include <cstddef>

namespace {

constexpr double kMillimetresPerInch = 25.4;

// A drawing of at most as many records is painted on the calling thread: its
// picture takes less than waking the bands' threads and copying their rows.
constexpr std::size_t kLightPictureRecords = 2000;

}  // namespace

void CQuendolView::OnDraw(DeviceContext& dc)
{
    const ViewTransform screen = Transform();
    m_printing = 0;
    m_drawTarget = 1;
    if (dc.IsPrinting()) {
        m_drawTarget = 2;
        // The world point at the window's upper-left corner becomes the
        // page's logical (0, 0). The scale is the printer's pixels per
        // millimetre exactly: adding 0.5 to it, as the program once did,
        // printed 2 % too large at 600 dpi (1:97.9 instead of 1:100).
        const WorldPoint corner = WindowCornerWorld();
        m_scale = float(dc.GetLogPixelsX() / kMillimetresPerInch);
        m_originX = SaturatingTrunc(m_scale * corner.x / m_zoom + 0.5f);
        m_originY = SaturatingTrunc(m_scale * corner.y / m_zoom + 0.5f) - m_extentY;
        m_printing = 1;
        m_printerPixelsPerMm = float(dc.GetLogPixelsX()) / 25.4f;
    }
    if (m_eraseBackground) EraseBackground();
    if (!dc.IsPrinting() && m_copying == 0 && m_gridOn > 0) DrawGrid(dc);

    UpdateVisibleRect();
    DrawDrawing(dc);

    if (dc.IsPrinting()) SetTransform(screen);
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

void CQuendolView::PaintBackBuffer(IntPoint scrollPosition)
{
    m_printing = 0;
    m_drawTarget = 1;
    UpdateVisibleRect();
    // Built here, once: the bands only read it. Whatever changed is painted now.
    if (m_cullPainting) {
        PreparePlaceIndex();
        m_placeIndex->TakeChanged();
    }
    const double unitsPerPixel = double(m_zoom) / double(m_scale);
    const bool light = !m_drawing || (m_cullPainting && m_placeIndex->Size() <= kLightPictureRecords);
    bandPlanner_.Paint(backBuffer_, scrollPosition, unitsPerPixel, light,
                       [this](QtDeviceContext& dc) { PaintWindowPart(dc); });
}

void CQuendolView::PaintWindowPart(QtDeviceContext& dc)
{
    // The part's background, as EraseBackground fills the whole.
    dc.FillRect(dc.GetClipBox(), {BrushStyle::Solid, m_backgroundColour});
    if (m_copying == 0 && m_gridOn > 0) DrawGrid(dc);
    DrawDrawing(dc);
}

void CQuendolView::RepaintRect(const IntRect& logical)
{
    // The view's own band would be cut where the part crosses it: the whole
    // window wipes it, and draws it again.
    if (bandShown_) {
        InvalidateView();
        return;
    }
    ResizeBackBuffer();
    if (backBuffer_.isNull()) return;
    m_printing = 0;
    m_drawTarget = 1;
    UpdateVisibleRect();
    if (m_cullPainting) PreparePlaceIndex();
    const IntPoint scroll = GetScrollPosition();
    const IntRect pixels{logical.left - scroll.x, logical.top - scroll.y, logical.right - scroll.x,
                         logical.bottom - scroll.y};
    if (!PaintImageRect(backBuffer_, scroll, pixels, [this](QtDeviceContext& dc) { PaintWindowPart(dc); })) {
        InvalidateView();
        return;
    }
    viewport()->update(pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top);
}

void CQuendolView::UpdateVisibleRect()
{
    const IntSize client = ClientSize();
    const IntPoint d = LogicalToDevice({0, 0});
    m_visibleRect.left = float(m_originX - d.x) / m_scale * m_zoom;
    m_visibleRect.top = float(m_extentY + d.y + m_originY) / m_scale * m_zoom;
    m_visibleRect.right = m_visibleRect.left + float(client.cx) / m_scale * m_zoom;
    m_visibleRect.bottom = m_visibleRect.top - float(client.cy) / m_scale * m_zoom;
}
