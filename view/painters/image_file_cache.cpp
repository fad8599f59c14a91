#include "view/painters/image_file_cache.h"

#include "formats/binary_file_io.h"
#include "platform/cp932.h"
#include "platform/qt/qt_raster_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <new>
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

// The size a picture of `full` pixels is decoded at for a paint that covers
// `need` pixels: the full size halved as often as both sides stay at least
// the need. Halving steps, rather than the need itself, let a zoom that comes
// closer a tenth at a time decode again only once it needs twice the detail.
IntSize DecodedSize(IntSize full, IntSize need)
{
    IntSize size = full;
    for (;;) {
        const IntSize half{(size.cx + 1) / 2, (size.cy + 1) / 2};
        if (half == size || half.cx < need.cx || half.cy < need.cy) return size;
        size = half;
    }
}

IntSize SizeOf(const RasterImage& image)
{
    return {image.width, image.height};
}

// The picture smoothly scaled to `size`.
RasterImage ScaledRaster(const RasterImage& image, IntSize size)
{
    return ToRasterImage(
        ToQImage(image).scaled(size.cx, size.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

struct Picture {
    RasterImage image;
    IntSize fullSize;
};

// The picture that `bytes` hold at the size for `need`; nothing when Qt
// reads none or it is larger than `mostPixels`.
std::optional<Picture> DecodePicture(const std::vector<std::uint8_t>& bytes, IntSize need,
                                     std::int64_t mostPixels)
{
    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size from the header, before any pixel is decoded.
    const QSize stated = reader.size();
    if (stated.isValid()) {
        if (std::int64_t(stated.width()) * stated.height() > mostPixels) return std::nullopt;
        const IntSize size = DecodedSize({stated.width(), stated.height()}, need);
        if (size != IntSize{stated.width(), stated.height()}) reader.setScaledSize(QSize(size.cx, size.cy));
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    const IntSize full =
        stated.isValid() ? IntSize{stated.width(), stated.height()} : IntSize{image.width(), image.height()};
    // A reader that cannot tell the size first has decoded the whole picture.
    const IntSize size = DecodedSize(full, need);
    if (image.size() != QSize(size.cx, size.cy))
        image = image.scaled(size.cx, size.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Picture{ToRasterImage(image), full};
}

// The picture in the file at the size for `need`; nothing for anything but a
// regular file of at most kMostFileBytes holding a picture of at most
// `mostPixels` that Qt reads.
std::optional<Picture> ReadPicture(const std::filesystem::path& file, IntSize need, std::int64_t mostPixels)
{
    ReadableFile opened = OpenUserFile(file, ImageFileCache::kMostFileBytes);
    std::vector<std::uint8_t> bytes;
    if (opened.OpenError() != 0 || opened.ReadOn(bytes, std::size_t(*opened.Length())) != 0)
        return std::nullopt;
    // Some readers set aside what a damaged header claims (the icns reader a
    // buffer of an entry's stated length) and throw when the system refuses
    // it: the picture is then missing, and the paint goes on.
    try {
        return DecodePicture(bytes, need, mostPixels);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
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

std::shared_ptr<const RasterImage> ImageFileCache::Find(std::string_view cp932Path, bool dimmed, IntSize need)
{
    need = {std::max(need.cx, 1), std::max(need.cy, 1)};
    const std::filesystem::path file = LocalPath(cp932Path);
    const auto time = FileTimeOf(file);
    const std::lock_guard<std::mutex> lock(mutex_);
    auto [it, added] = entries_.try_emplace(std::string(cp932Path));
    Entry& entry = it->second;
    bytes_ -= BytesOf(entry);
    if (added || entry.fileTime != time) {
        entry = {};
        entry.fileTime = time;
        if (time) Load(file, need, entry);
    } else if (!entry.decoded.empty() && !HalvingFor(entry, need)) {
        Load(file, need, entry);
    }
    std::shared_ptr<const RasterImage> picture;
    if (const std::shared_ptr<const RasterImage> halving = HalvingFor(entry, need)) {
        const IntSize size{std::min(need.cx, entry.fullSize.cx), std::min(need.cy, entry.fullSize.cy)};
        picture = Shown(entry, halving, size, dimmed);
    }
    bytes_ += BytesOf(entry);
    entry.lastUse = ++uses_;
    Trim(entry);
    return picture;
}

std::size_t ImageFileCache::BytesOf(const Entry& entry)
{
    std::size_t pixels = 0;
    for (const auto& halving : entry.decoded) pixels += halving->pixels.size();
    for (const auto& shown : entry.shown) pixels += shown ? shown->pixels.size() : 0;
    return pixels * sizeof(std::uint32_t);
}

std::shared_ptr<const RasterImage> ImageFileCache::HalvingFor(const Entry& entry, IntSize need)
{
    const IntSize size = DecodedSize(entry.fullSize, need);
    for (const auto& halving : entry.decoded)
        if (SizeOf(*halving) == size) return halving;
    return nullptr;
}

void ImageFileCache::Load(const std::filesystem::path& file, IntSize need, Entry& entry) const
{
    std::optional<Picture> picture = ReadPicture(file, need, mostPixels_);
    if (!picture || picture->image.Empty()) return;
    // A file rewritten within its time's resolution may hold another size:
    // what was decoded of the old one goes.
    if (picture->fullSize != entry.fullSize) entry.decoded.clear();
    entry.fullSize = picture->fullSize;
    entry.decoded.push_back(std::make_shared<const RasterImage>(std::move(picture->image)));
    entry.shown = {};
}

std::shared_ptr<const RasterImage> ImageFileCache::Shown(Entry& entry,
                                                         const std::shared_ptr<const RasterImage>& halving,
                                                         IntSize size, bool dimmed)
{
    // One size has one halving: a copy of that size was made from this one.
    const bool asDecoded = size == SizeOf(*halving);
    if (asDecoded && !dimmed) {
        entry.shown[0] = nullptr;
        return halving;
    }
    std::shared_ptr<const RasterImage>& shown = entry.shown[dimmed ? 1 : 0];
    if (!shown || SizeOf(*shown) != size) {
        RasterImage scaled = asDecoded ? *halving : ScaledRaster(*halving, size);
        shown = std::make_shared<const RasterImage>(dimmed ? DimmedImage(scaled) : std::move(scaled));
    }
    return shown;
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
