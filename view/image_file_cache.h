// The pictures of placed images (kind 80), read from their files with Qt's
// image readers once and kept, so that a repaint does not read and decode
// every image file again. An entry is read again only when its file's
// modification time has changed: a missing or unreadable file is not retried
// at every repaint either, and a file that appears or is rewritten is read
// the next time the image is drawn.
//
// Only a regular file is read, and only up to kMostFileBytes: a name that
// leads to a named pipe, a device or a folder is opened without waiting for a
// writer and then left, so a drawing cannot stall its paint on one. Neither is
// a picture of more than kMostPixels decoded (its size is read from the
// file's header first). Each of these draws as a missing picture.
#pragma once

#include "platform/device_context.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The dimmed look of an image: red, green and blue times 0.8 (rounded),
// alpha as it was.
RasterImage DimmedImage(const RasterImage& image);

class ImageFileCache {
public:
    // Pictures beyond this many bytes in all are let go, the least recently
    // drawn first.
    static constexpr std::size_t kDefaultByteBudget = std::size_t(256) << 20;
    // Larger image files are not read.
    static constexpr std::uint64_t kMostFileBytes = std::uint64_t(256) << 20;
    // Larger pictures are not decoded (Qt's readers refuse to allocate more
    // than 256 MiB for one by default, which is as many 32-bit pixels).
    static constexpr std::int64_t kMostPixels = std::int64_t(64) << 20;

    explicit ImageFileCache(std::size_t byteBudget = kDefaultByteBudget) : byteBudget_(byteBudget) {}

    // The picture of the file whose path a drawing stores (cp932 bytes), its
    // dimmed copy when `dimmed`; null when the file is missing or cannot be
    // read. The pointer is good until the next call.
    const RasterImage* Find(std::string_view cp932Path, bool dimmed);

private:
    struct Entry {
        std::optional<std::filesystem::file_time_type> fileTime;  // none: the file was missing
        RasterImage image;                                        // empty: missing or unreadable
        std::optional<RasterImage> dimmed;                        // made when first asked for
        std::uint64_t lastUse = 0;
    };
    static std::size_t BytesOf(const Entry& entry);
    // Lets go of the least recently drawn pictures until the rest fit the
    // budget; `keep` stays whatever its size.
    void Trim(const Entry& keep);

    std::size_t byteBudget_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

// The cache that the image painter draws from.
ImageFileCache& SharedImageFileCache();
