// The length of the segment being drawn, shown beside it as an inverted
// label that the same call wipes again.
#include "platform/default_palette.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_raster_image.h"
#include "tools/draw_tool.h"
#include "tools/feedback_geometry.h"
#include "view/quendol_view.h"
#include "view/shared_tool_state.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kLabelWidth = 60;
constexpr int kLabelHeight = 15;
constexpr IntPoint kLabelTextPoint{25, 15};  // centred on x, its bottom on the label's bottom
constexpr int kLabelTextColourIndex = 15;
constexpr int kLabelRaise = 15;

// The system's title font, as the desktop gives it, in character height.
FontSpec TitleFont()
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    FontSpec spec;
    spec.faceName = font.family().toStdString();
    spec.height = -std::max(1, QFontInfo(font).pixelSize());
    return spec;
}

// The label: the text written on the black label image.
RasterImage LabelImage(std::string_view text)
{
    QImage image(kLabelWidth, kLabelHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QtDeviceContext dc(image);
        dc.SelectFont(TitleFont());
        dc.SetTextAlign(TextAlign::Center | TextAlign::Bottom);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.SetTextColour(PaletteIndexColour(kLabelTextColourIndex));
        dc.TextOut(kLabelTextPoint, text);
    }
    return ToRasterImage(image);
}

}  // namespace

void CDrawTool::DrawXorLabel(CQuendolView& v, int x, int y, std::string_view text)
{
    const RasterImage label = LabelImage(text);
    // Black pixels leave the view as it is; the text's pixels invert it.
    v.ClientDc()->DrawImage({x, y, x + kLabelWidth, y + kLabelHeight}, label, BlitOp::SrcInvert);
}

void CDrawTool::ShowSegmentLength(float x, float y, CQuendolView& v)
{
    if (g_clickCount <= 0) return;
    const int n = std::min(g_clickCount, kMaxClickedPoints);
    const float lx = m_x[n - 1];
    const float ly = m_y[n - 1];
    const auto label = MakeSegmentLengthLabel(lx, ly, x, y);
    if (!label) return;
    IntPoint anchor = v.WorldToLogical(float((double(lx) + x) / 2.0), float((double(ly) + y) / 2.0));
    anchor.y -= kLabelRaise;
    anchor.x -= label->shiftLeft;
    const IntPoint device = v.LogicalToDevice(anchor);
    DrawXorLabel(v, device.x, device.y, label->text);
}
