// Raster images as the bytes of an image file: BMP, JPEG, PNG and TIFF
// through Qt's image writers (TIFF through the image-format plugins), GIF
// through giflib, which Qt cannot write.
#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

enum class ImageFileFormat { Bmp, Jpeg, Png, Gif, Tiff };

// The file's bytes, or nothing when the format's encoder is missing or fails.
// A GIF holds at most 256 colours: an image with more is dithered to them.
std::optional<std::vector<std::uint8_t>> EncodeImage(const QImage& image, ImageFileFormat format);
