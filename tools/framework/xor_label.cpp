#include "tools/framework/xor_label.h"

#include "platform/default_palette.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_raster_image.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

namespace {

constexpr int kBoxWidth = 60;
constexpr int kBoxHeight = 15;
constexpr IntPoint kTextPoint{25, 15};  // in the box: centred on x, its bottom on the box's bottom
constexpr int kTextColourIndex = 15;
// Kept clear of ink around the glyphs' cell where the box grows: bearings
// and the rounding of the metrics at fractional pixel ratios.
constexpr int kClearance = 1;

// The system's title font, as the desktop gives it, in character height.
FontSpec TitleFont()
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    FontSpec spec;
    spec.faceName = font.family().toStdString();
    spec.height = -std::max(1, QFontInfo(font).pixelSize());
    return spec;
}

QImage ImageAt(QSize pixels, double pixelRatio)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

}  // namespace

XorLabel MakeXorLabel(IntPoint at, std::string_view text, double pixelRatio)
{
    const FontSpec font = TitleFont();
    // The text's cell as the device context lays it out at this ratio.
    QImage probe = ImageAt({1, 1}, pixelRatio);
    const IntSize cell = [&] {
        QtDeviceContext dc(probe);
        dc.SelectFont(font);
        return dc.GetTextExtent(text);
    }();
    const int left = std::max(kTextPoint.x, cell.cx / 2 + kClearance);
    const int right = std::max(kBoxWidth - kTextPoint.x, cell.cx - cell.cx / 2 + kClearance);
    const int height = std::max(kBoxHeight, cell.cy + kClearance);
    const IntPoint anchor{at.x + kTextPoint.x, at.y + kTextPoint.y};

    XorLabel label;
    label.place = {anchor.x - left, anchor.y - height, anchor.x + right, anchor.y};
    // Exactly the device pixels the place covers, so that the label is
    // combined with the view unscaled.
    const QRect pixels = QRectF(label.place.left * pixelRatio, label.place.top * pixelRatio,
                                (left + right) * pixelRatio, height * pixelRatio)
                             .toAlignedRect();
    label.image = ImageAt(pixels.size(), pixelRatio);
    label.image.fill(Qt::black);
    {
        QtDeviceContext dc(label.image);
        dc.SelectFont(font);
        dc.SetTextAlign(TextAlign::Center | TextAlign::Bottom);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.SetTextColour(PaletteIndexColour(kTextColourIndex));
        dc.TextOut({left, height}, text);
    }
    return label;
}

void InvertXorLabel(DeviceContext& dc, double pixelRatio, IntPoint at, std::string_view text)
{
    const XorLabel label = MakeXorLabel(at, text, pixelRatio);
    dc.DrawImage(label.place, ToRasterImage(label.image), BlitOp::SrcInvert);
}
