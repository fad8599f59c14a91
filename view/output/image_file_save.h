// Saving a raster image of the window (the image band of command 32818) as
// a BMP, JPEG, PNG, GIF or TIFF file of the user's choosing.
#pragma once

#include "platform/qt/image_encoding.h"
#include "platform/user_services.h"

#include <QImage>

#include <cstddef>
#include <optional>
#include <string>

// The format a file name asks for by its extension, in any case ("plan.TIF",
// "plan.Png", "plan.jpeg"); a name without one takes the format of the
// dialog's filter `filter` (BMP for "all files"). Nothing for an extension of
// no image format.
std::optional<ImageFileFormat> ImageFormatForSave(const std::string& path, std::size_t filter);

// Runs the save dialog "画像データの保存" and writes the image in the chosen
// format, whole or not at all (through a temporary file that takes the name
// at the end). 0 when saved or cancelled; -1, after a message that names
// the file and the reason, when nothing could be saved.
int SaveBitmapAsImageFile(const QImage& bitmap, UserServices& services);
