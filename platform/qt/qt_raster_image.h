// Conversions between the device context's plain raster and QImage.
#pragma once

#include "platform/device_context.h"

#include <QImage>

// An image over the raster's own pixels, good while the raster lives and is
// not changed; a change to the image copies them first.
QImage ToQImage(const RasterImage& raster);
RasterImage ToRasterImage(const QImage& image);
