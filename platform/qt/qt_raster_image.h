// Conversions between the device context's plain raster and QImage.
#pragma once

#include "platform/device_context.h"

#include <QImage>

QImage ToQImage(const RasterImage& raster);
RasterImage ToRasterImage(const QImage& image);
