/*
 * Turns a QImage into the bytes of an image file in memory, through giflib for GIF and
 * QImageWriter for the other formats. Both paths collect their output in a buffer and hand it over
 * only when encoding succeeded; a failure gives nullopt, never a partial file.
 */
#include "platform/qt/image_encoding.h"

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace {

const char* QtFormatName(ImageFileFormat format)
{
    switch (format) {
        case ImageFileFormat::Jpeg:
            return "jpeg";
        case ImageFileFormat::Png:
            return "png";
        case ImageFileFormat::Tiff:
            return "tiff";
        default:
            return "bmp";
    }
}

std::optional<std::vector<std::uint8_t>> EncodeWithQt(const QImage& image, ImageFileFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QtFormatName(format));
    if (!writer.write(image)) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The write callback giflib calls with each run of output. UserData is the vector given to
// EGifOpen, and returning the full length reports that everything was taken.
int AppendToVector(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Closes the encoder on the early returns of EncodeGif, where the result no longer matters.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColourMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::optional<std::vector<std::uint8_t>> EncodeGif(const QImage& image)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = indexed.colorTable();
    if (indexed.isNull() || table.isEmpty()) return std::nullopt;
    // The colour map's size is a power of two; the unused entries stay black.
    int size = 2;
    while (size < table.size()) size *= 2;
    // Five colours, for instance, need a map of 8, with three black entries at the end.
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};
    const std::unique_ptr<ColorMapObject, ColourMapFree> map(GifMakeMapObject(size, colours.data()));
    if (!map) return std::nullopt;

    // Declared before gif so that it outlives it: closing on an early return still writes through
    // AppendToVector into this vector.
    std::vector<std::uint8_t> bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendToVector, &error));
    if (!gif) return std::nullopt;
    const int width = indexed.width();
    const int height = indexed.height();
    // GifBitSize turns the map size into bits per pixel, 3 for a map of 8. The image has no map of
    // its own (nullptr) and uses the screen's.
    if (EGifPutScreenDesc(gif.get(), width, height, GifBitSize(size), 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return std::nullopt;
    // EGifPutLine takes a pointer it may write through, so each scan line is copied out of the
    // const image first.
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const uchar* line = indexed.constScanLine(y);
        std::copy(line, line + width, row.begin());
        if (EGifPutLine(gif.get(), row.data(), width) == GIF_ERROR) return std::nullopt;
    }
    // Closing writes the trailer; the file is whole only after it.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeImage(const QImage& image, ImageFileFormat format)
{
    // A null image is refused here for both encoders.
    if (image.isNull()) return std::nullopt;
    return format == ImageFileFormat::Gif ? EncodeGif(image) : EncodeWithQt(image, format);
}
