// The pictures of placed images (kind 80), read from their files with Qt's
// image readers and kept, so that a repaint does not read and decode every
// image file again.
//
// A picture is decoded no larger than the paint that asks for it needs (the
// pixels its image covers on the surface) and never larger than its file
// holds: ten photographs of 5000 x 5000 pixels seen whole in a window take
// some hundred pixels a side each, and stay within the budget where whole
// ones would be decoded anew at every repaint. It is decoded at the full size
// or the smallest halving of it that holds the need, and an entry keeps each
// halving it has decoded. What a paint draws is a copy scaled to the size it
// needs from the halving for that size, whatever else the entry holds, so
// that an image at one zoom shows the same pixels however the view came to
// it; the copy is kept for the repaints that follow, so that a repaint copies
// pixels one to one rather than scaling the picture again.
//
// An entry is read again when its file's modification time has changed: a
// missing or unreadable file is not retried at every repaint, and a file that
// appears or is rewritten is read the next time the image is drawn.
//
// Only a regular file is read, and only up to kMostFileBytes: a name that
// leads to a named pipe, a device or a folder is opened without waiting for a
// writer and then left, so a drawing cannot stall its paint on one. Neither is
// a picture of more than kMostPixels decoded (its size is read from the
// file's header first). Each of these draws as a missing picture.
#pragma once

#include "platform/device_context.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

    // `mostPixels` below kMostPixels lets the fuzz target try the bound on
    // small pictures, which decode quickly under the sanitizers.
    explicit ImageFileCache(std::size_t byteBudget = kDefaultByteBudget,
                            std::int64_t mostPixels = kMostPixels)
        : byteBudget_(byteBudget), mostPixels_(mostPixels)
    {
    }

    // The picture of the file whose path a drawing stores (cp932 bytes), its
    // dimmed copy when `dimmed`, at `need` pixels where the file holds that
    // many (at the file's size on a side where it holds fewer); null when the
    // file is missing or cannot be read. Safe to call from several threads
    // at once (the bands of one repaint): each holds what it was given while
    // others let the cache's entries go or replace them.
    std::shared_ptr<const RasterImage> Find(std::string_view cp932Path, bool dimmed, IntSize need);

private:
    struct Entry {
        std::optional<std::filesystem::file_time_type> fileTime;  // none: the file was missing
        IntSize fullSize;                                         // the picture's size in its file
        // The halvings decoded, of the full size or less; none: missing or
        // unreadable.
        std::vector<std::shared_ptr<const RasterImage>> decoded;
        // A decoded picture at the size last drawn, as it is ([0], null while
        // that size is a decoded one's) and dimmed ([1]).
        std::array<std::shared_ptr<const RasterImage>, 2> shown;
        std::uint64_t lastUse = 0;
    };
    static std::size_t BytesOf(const Entry& entry);
    // The entry's halving for `need`; null when it has not decoded it.
    static std::shared_ptr<const RasterImage> HalvingFor(const Entry& entry, IntSize need);
    // Reads the picture at the size for `need` beside what the entry holds;
    // a file that cannot be read adds nothing.
    void Load(const std::filesystem::path& file, IntSize need, Entry& entry) const;
    // The picture at `size` (at most the halving's) from the halving, dimmed or not.
    static std::shared_ptr<const RasterImage> Shown(Entry& entry,
                                                    const std::shared_ptr<const RasterImage>& halving,
                                                    IntSize size, bool dimmed);
    // Lets go of the least recently drawn pictures until the rest fit the
    // budget; `keep` stays whatever its size.
    void Trim(const Entry& keep);

    std::mutex mutex_;
    std::size_t byteBudget_;
    std::int64_t mostPixels_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

// The cache that the image painter draws from.
ImageFileCache& SharedImageFileCache();
