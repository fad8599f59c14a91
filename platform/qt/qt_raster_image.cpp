#include "platform/qt/qt_raster_image.h"

#include <algorithm>

QImage ToQImage(const RasterImage& raster)
{
    if (raster.Empty() || raster.pixels.size() < std::size_t(raster.width) * std::size_t(raster.height)) {
        return {};
    }
    // The raster's rows are those of a QImage of 32-bit pixels: shared, not
    // copied (a picture of some million pixels is drawn at every repaint).
    return QImage(reinterpret_cast<const uchar*>(raster.pixels.data()), raster.width, raster.height,
                  qsizetype(raster.width) * qsizetype(sizeof(std::uint32_t)),
                  raster.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

RasterImage ToRasterImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    RasterImage raster{argb.width(), argb.height(), {}, !image.hasAlphaChannel()};
    raster.pixels.resize(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::copy(row, row + argb.width(), raster.pixels.begin() + std::ptrdiff_t(y) * argb.width());
    }
    return raster;
}
