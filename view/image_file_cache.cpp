#include "view/image_file_cache.h"

#include "formats/binary_file_io.h"
#include "platform/cp932.h"
#include "platform/qt/qt_raster_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QString>

#include <system_error>
#include <vector>

namespace {

std::uint32_t Dimmed(std::uint32_t channel)
{
    return (channel * 4 + 2) / 5;
}

// The local file of a path as drawings store it.
std::filesystem::path LocalPath(std::string_view cp932Path)
{
    return QFile::encodeName(QString::fromStdString(Cp932ToUtf8(cp932Path))).toStdString();
}

std::optional<std::filesystem::file_time_type> FileTimeOf(const std::filesystem::path& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return time;
}

// The picture in the file; nothing for anything but a regular file of at
// most kMostFileBytes holding a picture of at most kMostPixels that Qt reads.
std::optional<RasterImage> ReadPicture(const std::filesystem::path& file)
{
    // Opening does not wait on a named pipe, and only a regular file has a
    // length: a pipe, a device or a folder is never read.
    ReadableFile opened(file);
    const std::optional<std::uint64_t> length = opened.Length();
    if (!length || *length > ImageFileCache::kMostFileBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (opened.ReadOn(bytes, std::size_t(*length)) != 0) return std::nullopt;

    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size from the header, before any pixel is decoded.
    const QSize stated = reader.size();
    if (stated.isValid() && std::int64_t(stated.width()) * stated.height() > ImageFileCache::kMostPixels)
        return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return ToRasterImage(image);
}

}  // namespace

RasterImage DimmedImage(const RasterImage& image)
{
    RasterImage dimmed = image;
    for (std::uint32_t& pixel : dimmed.pixels) {
        const std::uint32_t a = pixel >> 24, r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF,
                            b = pixel & 0xFF;
        pixel = a << 24 | Dimmed(r) << 16 | Dimmed(g) << 8 | Dimmed(b);
    }
    return dimmed;
}

const RasterImage* ImageFileCache::Find(std::string_view cp932Path, bool dimmed)
{
    const std::filesystem::path file = LocalPath(cp932Path);
    const auto time = FileTimeOf(file);
    auto [it, added] = entries_.try_emplace(std::string(cp932Path));
    Entry& entry = it->second;
    if (added || entry.fileTime != time) {
        bytes_ -= BytesOf(entry);
        entry = {};
        entry.fileTime = time;
        if (time) entry.image = ReadPicture(file).value_or(RasterImage{});
        bytes_ += BytesOf(entry);
    }
    entry.lastUse = ++uses_;
    if (entry.image.Empty()) return nullptr;
    if (!dimmed) {
        Trim(entry);
        return &entry.image;
    }
    if (!entry.dimmed) {
        entry.dimmed = DimmedImage(entry.image);
        bytes_ += entry.dimmed->pixels.size() * sizeof(std::uint32_t);
    }
    Trim(entry);
    return &*entry.dimmed;
}

std::size_t ImageFileCache::BytesOf(const Entry& entry)
{
    const std::size_t picture = entry.image.pixels.size() * sizeof(std::uint32_t);
    return entry.dimmed ? 2 * picture : picture;
}

void ImageFileCache::Trim(const Entry& keep)
{
    while (bytes_ > byteBudget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (&it->second == &keep || BytesOf(it->second) == 0) continue;
            if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == entries_.end()) return;
        bytes_ -= BytesOf(oldest->second);
        entries_.erase(oldest);
    }
}

ImageFileCache& SharedImageFileCache()
{
    static ImageFileCache cache;
    return cache;
}
