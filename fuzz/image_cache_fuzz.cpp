// libFuzzer target of the placed pictures' image cache: the input is the
// picture's file, which the cache reads and decodes with whichever of Qt's
// image plugins recognises it (BMP, GIF, ICNS, ICO, JPEG, MNG, PBM/PGM/PPM,
// PNG, SVG, TGA, TIFF, WBMP, WebP, XBM, XPM), first at a small size, then at
// its full size, dimmed. Any file must give a picture or none without a
// crash or undefined behaviour; a picture holds its pixels and at a small
// need is as large as the need or as the file's picture, whichever is
// smaller.
#include "fuzz/process_folder.h"
#include "fuzz/require.h"
#include "view/painters/image_file_cache.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

const std::string& PictureFile()
{
    static const ProcessFolder folder("quendol-image-cache-fuzz");
    static const std::string file = folder.Path() / "picture";
    return file;
}

void WriteFile(const std::string& file, const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(fd >= 0);
    Require(::write(fd, data, size) == ssize_t(size));
    ::close(fd);
}

// Pictures stated larger are not decoded: the bound is tried on pictures
// that decode within the target's time under the sanitizers.
constexpr std::int64_t kMostPixels = 1 << 20;

void CheckPicture(const RasterImage& picture)
{
    Require(!picture.Empty());
    Require(picture.pixels.size() == std::size_t(picture.width) * std::size_t(picture.height));
}

}  // namespace

// Fontconfig keeps the fonts it matched for the whole process, which Qt does
// not free at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Decoders set aside what a picture's header states, before they find how
// much data follows: the icns reader a buffer of the length an entry claims,
// libmng a frame of the size its header gives. Here, as on a system that
// does not promise memory it lacks, such a request fails at once rather
// than being taken for running out of memory.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

// SVG pictures draw their texts, which takes the fonts of a GUI application,
// as the program has one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int appArgc = 1;
    static QGuiApplication app(appArgc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFile(PictureFile(), data, size);
    ImageFileCache cache(ImageFileCache::kDefaultByteBudget, kMostPixels);
    const IntSize need{1 + int(size % 61), 1 + int(size % 37)};
    const std::shared_ptr<const RasterImage> small = cache.Find(PictureFile(), false, need);
    const std::shared_ptr<const RasterImage> whole = cache.Find(PictureFile(), true, {1 << 16, 1 << 16});
    if (small) CheckPicture(*small);
    if (whole) CheckPicture(*whole);
    if (small && whole) {
        Require(small->width == std::min(need.cx, whole->width));
        Require(small->height == std::min(need.cy, whole->height));
    }
    return 0;
}
