// The view's own rubber band: armed by the range-zoom and image-save
// commands (mouse mode 1), its first click sets the anchor and arms the drag
// (mode 2), the dotted inverting rectangle follows the cursor, and the next
// click wipes it and zooms to it (purpose 0) or saves it as an image
// (purpose 2, armed by 32818). While it runs the tool gets no button or move
// messages.
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "view/picking/entity_picking.h"
#include "view/routing/band_cursors.h"
#include "view/window/quendol_view.h"

#include <algorithm>

namespace {

constexpr char kImageBandStartPrompt[] = "画像保存する開始位置をクリックしてください。";
constexpr char kImageBandEndPrompt[] = "画像保存する図形を囲んで終了位置をクリックしてください。";

}  // namespace

void CQuendolView::OnSaveImage()
{
    // A band being dragged is wiped as it is given up, not left on the screen.
    if (m_mouseMode == 2) WipeBand();
    m_mouseMode = 1;
    m_bandPurpose = kBandImageSave;
    ShowCommandPrompt(kImageBandStartPrompt);
    UpdateBandCursor();
}

IntPoint CQuendolView::SnapBandPoint(IntPoint logical) const
{
    float wx = 0.0f;
    float wy = 0.0f;
    if (!PickEntity(SnapPickFilter(kPickAnyKind), logical.x, logical.y, wx, wy)) return logical;
    return WorldToLogical(wx, wy);
}

void CQuendolView::StartBand(IntPoint logical)
{
    // An image band starts on the figure under the click.
    const IntPoint anchor = m_bandPurpose == kBandImageSave ? SnapBandPoint(logical) : logical;
    m_bandRect = {anchor.x, anchor.y, anchor.x, anchor.y};
    m_bandSavedRop2 = std::int32_t(PreparedDc()->GetRop2());
}

void CQuendolView::DragBand(IntPoint logical)
{
    if (logical.x == m_bandRect.cornerX && logical.y == m_bandRect.cornerY) return;
    WipeBand();
    m_bandRect.cornerX = logical.x;
    m_bandRect.cornerY = logical.y;
    DrawBand();
}

void CQuendolView::BandButtonUp()
{
    if (m_mouseMode == 1) {
        m_mouseMode = 2;
        if (m_bandPurpose == kBandImageSave) ShowCommandPrompt(kImageBandEndPrompt);
        UpdateBandCursor();
        return;
    }
    m_mouseMode = 0;
    WipeBand();
    if (m_bandPurpose == kBandZoom) {
        ZoomToRect();
    } else if (m_bandPurpose == kBandImageSave) {
        CaptureBandBitmap();
    }
    EndBandCommand();
}

void CQuendolView::GiveUpViewCommand()
{
    // A band being dragged is wiped as it is given up, not left on the screen.
    if (m_mouseMode == 2) WipeBand();
    m_mouseMode = 0;
    EndBandCommand();
}

void CQuendolView::EndBandCommand()
{
    m_bandPurpose = kBandZoom;
    UpdateBandCursor();
    if (!commandPromptShown_) return;
    ShowPrompt(toolPrompt_, toolPromptAlert_);
}

void CQuendolView::DrawBand()
{
    const int left = std::min(m_bandRect.anchorX, m_bandRect.cornerX);
    const int right = std::max(m_bandRect.anchorX, m_bandRect.cornerX);
    const int top = std::min(m_bandRect.anchorY, m_bandRect.cornerY);
    const int bottom = std::max(m_bandRect.anchorY, m_bandRect.cornerY);
    // An empty band draws nothing, so that the first move of a drag leaves
    // no dot behind.
    if (left == right || top == bottom) return;
    const std::unique_ptr<QtDeviceContext> dc = PreparedDc();
    const RasterOp saved = dc->SetRop2(RasterOp::NotXorPen);
    dc->SelectPen(MakePen(PenStyle::Dot, 1, m_bandPenColour));
    dc->SelectBrush({BrushStyle::Null});
    dc->Rectangle({left, top, right, bottom});
    dc->SetRop2(saved);
    bandShown_ = !bandShown_;
}

void CQuendolView::WipeBand()
{
    // A repaint may have wiped it already: drawn again, it would stay.
    if (bandShown_) DrawBand();
}

void CQuendolView::UpdateBandCursor()
{
    const int resource = BandCursorResource(m_bandPurpose, m_mouseMode);
    if (resource == bandCursor_) return;
    bandCursor_ = resource;
    if (resource == 0) {
        viewport()->unsetCursor();
    } else {
        viewport()->setCursor(BandCursor(resource));
    }
}

void CQuendolView::CaptureBandBitmap()
{
    // The corner is taken as the anchor was, after the band was wiped: the
    // pixels saved are the drawing's, without the dotted rectangle.
    const IntPoint corner = SnapBandPoint({m_bandRect.cornerX, m_bandRect.cornerY});
    m_bandRect.cornerX = corner.x;
    m_bandRect.cornerY = corner.y;
    CaptureBandImage(m_bandRect);
}
