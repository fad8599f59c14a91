/*
 * Paints a dialog's sample into a white box with a thin black frame. SetSample stores the function
 * and requests a repaint; paintEvent then fills an image with black, lets DrawPreviewBox clear the
 * inside and run the sample, and copies the image to the widget.
 */
#include "dialogs/preview_box.h"

#include "model/entity_record.h"
#include "platform/default_palette.h"
#include "platform/qt/qt_device_context.h"

#include <QImage>
#include <QPainter>

#include <utility>

namespace {

constexpr std::uint8_t kFixedPitch = 1;
constexpr int kWhite = 19;  // palette entries
constexpr int kBlack = 0;

}  // namespace

void DrawPreviewBox(DeviceContext& dc, IntSize client, const PreviewSample& sample)
{
    // A client area of 100 by 96 gives an inner rectangle from (1, 1) to (99, 95).
    const IntRect inner{1, 1, client.cx - 1, client.cy - 1};
    const COLORREF white = PaletteIndexColour(kWhite);
    const PenSpec oldPen = dc.SelectPen(MakePen(PenStyle::Solid, 1, white));
    const BrushSpec oldBrush = dc.SelectBrush({BrushStyle::Solid, white});
    dc.Rectangle(inner);
    // The old brush returns before the sample runs, so the sample starts with the caller's brush
    // and not the white one.
    dc.SelectBrush(oldBrush);
    dc.SelectPen(MakePen(PenStyle::Solid, 1, PaletteIndexColour(kBlack)));
    // Calling an empty std::function would throw, so a box without a sample just stays white.
    if (sample) sample(dc, inner);
    dc.SelectPen(oldPen);
}

void DrawSampleText(DeviceContext& dc, IntPoint at, std::string_view text)
{
    static const FontSpec font{13, 7, 0, 0, 0, false, false, kShiftJisCharset, kFixedPitch, kDefaultFontName};
    const FontSpec oldFont = dc.SelectFont(font);
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    dc.TextOut(at, text);
    dc.SetBkMode(oldMode);
    dc.SelectFont(oldFont);
}

CPreviewBox::CPreviewBox(QSize size, QWidget* parent) : QWidget(parent)
{
    setFixedSize(size);
}

void CPreviewBox::SetSample(PreviewSample sample)
{
    sample_ = std::move(sample);
    update();
}

void CPreviewBox::paintEvent(QPaintEvent*)
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::black);  // the frame: the preview leaves a pixel on each side
    {
        // The inner scope destroys the device context before the image is drawn to the widget.
        QtDeviceContext dc(image);
        DrawPreviewBox(dc, {width(), height()}, sample_);
    }
    QPainter(this).drawImage(0, 0, image);
}
