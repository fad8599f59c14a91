#include "platform/qt/qt_raster_image.h"

#include <algorithm>
#include <cstring>

QImage ToQImage(const RasterImage& raster)
{
    if (raster.Empty() || raster.pixels.size() < std::size_t(raster.width) * std::size_t(raster.height)) {
        return {};
    }
    QImage image(raster.width, raster.height, QImage::Format_ARGB32);
    for (int y = 0; y < raster.height; ++y) {
        std::memcpy(image.scanLine(y), raster.pixels.data() + std::size_t(y) * raster.width,
                    std::size_t(raster.width) * sizeof(std::uint32_t));
    }
    return image;
}

RasterImage ToRasterImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    RasterImage raster{argb.width(), argb.height(), {}};
    raster.pixels.resize(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::copy(row, row + argb.width(), raster.pixels.begin() + std::ptrdiff_t(y) * argb.width());
    }
    return raster;
}
