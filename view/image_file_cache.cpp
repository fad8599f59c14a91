#include "view/image_file_cache.h"

#include "platform/cp932.h"
#include "platform/qt/qt_raster_image.h"

#include <QFile>
#include <QImageReader>
#include <QString>

#include <system_error>

namespace {

std::uint32_t Dimmed(std::uint32_t channel)
{
    return (channel * 4 + 2) / 5;
}

// The local file name of a path as drawings store it.
QString LocalFileName(std::string_view cp932Path)
{
    return QString::fromStdString(Cp932ToUtf8(cp932Path));
}

std::optional<std::filesystem::file_time_type> FileTimeOf(const QString& fileName)
{
    std::error_code error;
    const QByteArray local = QFile::encodeName(fileName);
    const auto time = std::filesystem::last_write_time(std::filesystem::path(local.toStdString()), error);
    if (error) return std::nullopt;
    return time;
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
    const std::string key(cp932Path);
    const auto time = FileTimeOf(LocalFileName(cp932Path));
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    if (added || entry.fileTime != time) {
        bytes_ -= BytesOf(entry);
        entry = {};
        entry.fileTime = time;
        if (time) Load(key, entry);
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

void ImageFileCache::Load(const std::string& cp932Path, Entry& entry)
{
    QImageReader reader(LocalFileName(cp932Path));
    const QImage image = reader.read();
    if (!image.isNull()) entry.image = ToRasterImage(image);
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
