// What the image attribute dialog shows of an image file: the picture fitted
// into its preview, and the colour depth its file's header gives (the bits
// per pixel of the pixel formats a Windows image reader reports: 32, 24, 16
// and 8, and 0 for any other).
#pragma once

#include "platform/device_context.h"

#include <filesystem>

// The rectangle of a w x h picture fitted into box in its proportions (a side
// truncated to whole pixels) and centred where more than one pixel is spare;
// the box itself for a picture without pixels.
IntRect FitImageRect(const IntRect& box, IntSize picture);

// 32, 24, 16, 8 or 0 by the file's header (BMP, PNG, GIF, JPEG); 0 for a
// file that cannot be read or has none of these.
int ImageFileDepth(const std::filesystem::path& file);
