// The drawing outside the program: the paint pass into an enhanced metafile
// for the clipboard (57634) and for a file (32817), and into an image for the
// clipboard, while m_copying is set, so that no grid is drawn; and the pixels
// of the window under an image band into an image file (32818).
#include "document/quendol2_doc.h"
#include "formats/binary_file_io.h"
#include "platform/emf_device_context.h"
#include "platform/file_error_text.h"
#include "platform/qt/qt_device_context.h"
#include "view/output/image_file_save.h"
#include "view/window/quendol_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr double kMillimetresPerInch = 25.4;

const FileDialogRequest kSaveEmfRequest{
    "メタファイル形式で図面データの保存", "未設定ファイル", {{"メタファイル (*.EMF)", {"*.emf"}}}, "emf"};

// Texts in the metafile are laid out with the widths they have on the
// screen, so that labels and dimensions keep their places.
TextMeasure ScreenTextMeasure()
{
    auto scratch = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    auto dc = std::make_shared<QtDeviceContext>(*scratch);
    return [scratch, dc](const FontSpec& font, std::string_view cp932) {
        dc->SelectFont(font);
        return dc->GetTextExtent(cp932);
    };
}

// The screen the window is on, as the metafile's reference device.
EmfReference ScreenReference(const QWidget& widget)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    EmfReference reference;
    if (!screen) return reference;
    const QSize pixels = screen->geometry().size();
    const QSizeF millimetres = screen->physicalSize();
    reference.pixels = {pixels.width(), pixels.height()};
    const double dpi = screen->logicalDotsPerInch() > 0 ? screen->logicalDotsPerInch() : 96.0;
    reference.millimetres =
        millimetres.isEmpty()
            ? IntSize{int(std::lround(pixels.width() * kMillimetresPerInch / dpi)),
                      int(std::lround(pixels.height() * kMillimetresPerInch / dpi))}
            : IntSize{int(std::lround(millimetres.width())), int(std::lround(millimetres.height()))};
    return reference;
}

}  // namespace

std::vector<std::uint8_t> CQuendolView::RenderMetafile()
{
    EmfDeviceContext dc(ScreenReference(*this), ScreenTextMeasure());
    // The window's mapping: its upper-left corner is the picture's origin.
    const IntPoint scroll = GetScrollPosition();
    dc.SetViewportOrg({-scroll.x, -scroll.y});
    OnDraw(dc);
    return dc.Finish();
}

QImage CQuendolView::RenderImage()
{
    const IntSize client = ClientSize();
    QImage image(std::max(client.cx, 1), std::max(client.cy, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QtDeviceContext dc(image, GetScrollPosition());
    OnDraw(dc);
    return image;
}

void CQuendolView::OnEditCopy()
{
    m_copying = 1;
    const std::vector<std::uint8_t> metafile = RenderMetafile();
    const QImage image = RenderImage();
    m_copying = 0;

    const QByteArray bytes(reinterpret_cast<const char*>(metafile.data()), qsizetype(metafile.size()));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/emf"), bytes);
    data->setData(QStringLiteral("image/x-emf"), bytes);
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CQuendolView::OnSaveEmf()
{
    UserServices& services = document_.GetUserServices();
    const std::optional<std::string> path = services.ChooseFileToSave(kSaveEmfRequest);
    if (!path) return;
    m_copying = 1;
    const std::vector<std::uint8_t> metafile = RenderMetafile();
    m_copying = 0;
    // Written whole to a temporary file that then takes the name, so that a
    // failed save leaves no half-written metafile.
    if (const std::error_code error = ReplaceFile(*path, metafile))
        services.ShowMessage(WriteFailureMessage(*path, error.value()));
}

void CQuendolView::CaptureBandImage(const BandRect& band)
{
    m_bandPurpose = kBandZoom;
    const int width = std::abs(band.cornerX - band.anchorX);
    const int height = std::abs(band.cornerY - band.anchorY);
    if (width < kSmallestBand || height < kSmallestBand) return;

    // The band's pixels as the window shows them, 1:1 (every physical pixel
    // on a scaled desktop).
    const IntPoint corner =
        LogicalToDevice({std::min(band.anchorX, band.cornerX), std::min(band.anchorY, band.cornerY)});
    const qreal ratio = backBuffer_.devicePixelRatio();
    QImage pixels;
    if (!backBuffer_.isNull())
        pixels = backBuffer_.copy(
            QRectF(corner.x * ratio, corner.y * ratio, width * ratio, height * ratio).toAlignedRect());
    UserServices& services = document_.GetUserServices();
    if (pixels.isNull()) {
        services.Beep();
        services.ShowMessage("デバイスコンテキスト取得エラー");
        return;
    }
    pixels.setDevicePixelRatio(1.0);
    SaveBitmapAsImageFile(pixels, services);
}
