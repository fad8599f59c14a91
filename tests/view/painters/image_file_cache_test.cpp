#include "view/painters/image_file_cache.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// More pixels than any picture of these tests holds.
constexpr IntSize kWhole{4096, 4096};

class ImageFileCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The path of a file in the folder, as a drawing stores it.
    std::string Path(const char* utf8Name) const
    {
        return Utf8ToCp932(dir_.filePath(QString::fromUtf8(utf8Name)).toStdString());
    }
    static std::filesystem::path Local(const std::string& cp932Path) { return Cp932ToUtf8(cp932Path); }

    static void WritePicture(const std::string& path, QColor colour, int width = 8, int height = 4)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(Cp932ToUtf8(path)), "PNG"));
    }
    static void WriteBytes(const std::string& path, std::string_view bytes)
    {
        QFile file(QString::fromStdString(Cp932ToUtf8(path)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qsizetype(bytes.size()));
    }
    // Writes the file anew while keeping its modification time.
    template <typename Write>
    static void RewriteKeepingTime(const std::string& path, Write write)
    {
        const auto time = std::filesystem::last_write_time(Local(path));
        write();
        std::filesystem::last_write_time(Local(path), time);
    }
    static void Touch(const std::string& path)
    {
        const auto time = std::filesystem::last_write_time(Local(path));
        std::filesystem::last_write_time(Local(path), time + std::chrono::seconds(5));
    }

    QTemporaryDir dir_;
};

// Red, green, blue and yellow quarters, from the upper left clockwise.
constexpr QRgb kQuarters[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};

void WriteQuarteredPicture(const std::string& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    const int w = width / 2, h = height / 2;
    picture.fill(kQuarters[0]);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x >= w && y < h) picture.setPixel(x, y, kQuarters[1]);
            if (x >= w && y >= h) picture.setPixel(x, y, kQuarters[2]);
            if (x < w && y >= h) picture.setPixel(x, y, kQuarters[3]);
        }
    ASSERT_TRUE(picture.save(QString::fromStdString(Cp932ToUtf8(path)), "PNG"));
}

// The colours in the middle of the picture's quarters, in the order above.
std::vector<QRgb> QuarterColours(const RasterImage& image)
{
    std::vector<QRgb> colours;
    const int w = image.width, h = image.height;
    for (const auto& [x, y] :
         {std::pair{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}})
        colours.push_back(image.pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
    return colours;
}

IntSize SizeOf(const std::shared_ptr<const RasterImage>& image)
{
    return image ? IntSize{image->width, image->height} : IntSize{};
}

TEST(DimmedImage, ScalesTheColoursByFourFifthsAndKeepsAlpha)
{
    const RasterImage image{2, 1, {0xFFFF8000u, 0x80102030u}};
    const RasterImage dimmed = DimmedImage(image);
    EXPECT_EQ(dimmed.width, 2);
    EXPECT_EQ(dimmed.pixels, (std::vector<std::uint32_t>{0xFFCC6600u, 0x800D1A26u}));
}

TEST_F(ImageFileCacheTest, APictureIsReadOnceUntilItsFileChanges)
{
    ImageFileCache cache;
    const std::string path = Path("平面図.png");
    WritePicture(path, QColor(255, 0, 0));
    const auto red = cache.Find(path, false, kWhole);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->width, 8);
    EXPECT_EQ(red->pixels[0], 0xFFFF0000u);
    EXPECT_EQ(cache.Find(path, true, kWhole)->pixels[0], 0xFFCC0000u);

    // Rewritten behind the cache's back with the same time: still the old one.
    RewriteKeepingTime(path, [&] { WritePicture(path, QColor(0, 0, 255)); });
    EXPECT_EQ(cache.Find(path, false, kWhole)->pixels[0], 0xFFFF0000u);
    Touch(path);
    EXPECT_EQ(cache.Find(path, false, kWhole)->pixels[0], 0xFF0000FFu);
    EXPECT_EQ(cache.Find(path, true, kWhole)->pixels[0], 0xFF0000CCu);

    std::filesystem::remove(Local(path));
    EXPECT_EQ(cache.Find(path, false, kWhole), nullptr);
}

TEST_F(ImageFileCacheTest, AMissingOrUnreadableFileIsNotReadAgainUntilItsTimeChanges)
{
    ImageFileCache cache;
    const std::string path = Path("broken.png");
    EXPECT_EQ(cache.Find(path, false, kWhole), nullptr);  // missing
    WriteBytes(path, "not a picture");
    EXPECT_EQ(cache.Find(path, false, kWhole), nullptr);  // it appeared, and cannot be read

    RewriteKeepingTime(path, [&] { WritePicture(path, QColor(0, 255, 0)); });
    EXPECT_EQ(cache.Find(path, false, kWhole), nullptr);  // not tried again
    Touch(path);
    ASSERT_NE(cache.Find(path, false, kWhole), nullptr);
    EXPECT_EQ(cache.Find(path, false, kWhole)->pixels[0], 0xFF00FF00u);
}

TEST_F(ImageFileCacheTest, PicturesBeyondTheBudgetAreLetGoLeastRecentlyDrawnFirst)
{
    // Room for one picture of 8 x 4 and its dimmed copy.
    ImageFileCache cache(2 * 8 * 4 * 4);
    const std::string first = Path("a.png"), second = Path("b.png");
    WritePicture(first, QColor(255, 0, 0));
    WritePicture(second, QColor(0, 0, 255));
    ASSERT_NE(cache.Find(first, true, kWhole), nullptr);
    ASSERT_NE(cache.Find(second, false, kWhole), nullptr);
    // The first was let go: a rewrite with the same time is seen.
    RewriteKeepingTime(first, [&] { WritePicture(first, QColor(0, 255, 0)); });
    EXPECT_EQ(cache.Find(first, false, kWhole)->pixels[0], 0xFF00FF00u);
    // A picture larger than the whole budget is still drawn.
    const std::string large = Path("large.png");
    WritePicture(large, QColor(0, 0, 0), 64);
    ASSERT_NE(cache.Find(large, true, kWhole), nullptr);
    EXPECT_EQ(cache.Find(large, true, kWhole)->width, 64);
}

TEST_F(ImageFileCacheTest, APictureIsDecodedAtTheSizeItsPaintNeedsAndNoLarger)
{
    ImageFileCache cache;
    const std::string path = Path("quarters.png");
    WriteQuarteredPicture(path, 400, 300);
    const std::vector<QRgb> quarters(std::begin(kQuarters), std::end(kQuarters));
    const std::vector<QRgb> black(4, 0xFF000000u);
    // A rewrite that keeps the file's time shows whether the file is read again.
    const auto rewrite = [&](bool quartered) {
        RewriteKeepingTime(path, [&] {
            if (quartered)
                WriteQuarteredPicture(path, 400, 300);
            else
                WritePicture(path, QColor(0, 0, 0), 400, 300);
        });
    };

    // Given at the size needed; decoded at 100 x 75, the smallest halving that
    // holds it.
    const auto small = cache.Find(path, false, {90, 70});
    EXPECT_EQ(SizeOf(small), (IntSize{90, 70}));
    EXPECT_EQ(QuarterColours(*small), quarters);
    rewrite(false);
    EXPECT_EQ(QuarterColours(*cache.Find(path, false, {100, 75})), quarters);
    // A larger need is decoded again, at 200 x 150; so is a smaller one, at
    // its own halving, 13 x 10, and the halvings decoded are kept.
    EXPECT_EQ(QuarterColours(*cache.Find(path, false, {101, 10})), black);
    rewrite(true);
    const auto smaller = cache.Find(path, false, {10, 10});
    EXPECT_EQ(SizeOf(smaller), (IntSize{10, 10}));
    EXPECT_EQ(QuarterColours(*smaller), quarters);
    rewrite(false);
    EXPECT_EQ(QuarterColours(*cache.Find(path, false, {200, 150})), black);
    EXPECT_EQ(QuarterColours(*cache.Find(path, false, {90, 70})), quarters);
    EXPECT_EQ(QuarterColours(*cache.Find(path, false, {12, 9})), quarters);
    // Never larger than the file's picture.
    const auto whole = cache.Find(path, false, {5000, 200});
    EXPECT_EQ(SizeOf(whole), (IntSize{400, 200}));
    EXPECT_EQ(QuarterColours(*whole), black);
    rewrite(true);
    EXPECT_EQ(SizeOf(cache.Find(path, false, {9000, 9000})), (IntSize{400, 300}));
    EXPECT_EQ(QuarterColours(*cache.Find(path, false, {9000, 9000})), black);
    // The dimmed copy at its own size.
    const auto dimmed = cache.Find(path, true, {40, 30});
    EXPECT_EQ(SizeOf(dimmed), (IntSize{40, 30}));
    EXPECT_EQ(QuarterColours(*dimmed)[0], 0xFFCC0000u);
}

TEST_F(ImageFileCacheTest, APictureAtOneSizeIsTheSameWhateverWasDrawnBefore)
{
    // Fine detail, which a copy scaled from another halving shows otherwise.
    const std::string path = Path("detail.png");
    QImage picture(400, 300, QImage::Format_ARGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, qRgb((x * 37) % 256, (y * 59) % 256, (x ^ y) % 256));
    ASSERT_TRUE(picture.save(QString::fromStdString(Cp932ToUtf8(path)), "PNG"));
    for (const bool dimmed : {false, true}) {
        ImageFileCache fresh;
        const auto first = fresh.Find(path, dimmed, {37, 29});
        ImageFileCache seen;
        // Closer zooms first: larger halvings are held.
        ASSERT_NE(seen.Find(path, dimmed, {390, 290}), nullptr);
        ASSERT_NE(seen.Find(path, dimmed, {120, 90}), nullptr);
        const auto again = seen.Find(path, dimmed, {37, 29});
        ASSERT_EQ(SizeOf(again), SizeOf(first));
        EXPECT_EQ(again->pixels, first->pixels) << "dimmed " << dimmed;
    }
}

TEST_F(ImageFileCacheTest, PicturesDecodedSmallFitTheBudgetTheirFilesWouldNot)
{
    // Room for two pictures of 8 x 4; the files hold 64 x 32.
    ImageFileCache cache(2 * 8 * 4 * 4);
    const std::string first = Path("a.png"), second = Path("b.png");
    WritePicture(first, QColor(255, 0, 0), 64, 32);
    WritePicture(second, QColor(0, 0, 255), 64, 32);
    EXPECT_EQ(SizeOf(cache.Find(first, false, {8, 4})), (IntSize{8, 4}));
    EXPECT_EQ(SizeOf(cache.Find(second, false, {8, 4})), (IntSize{8, 4}));
    // Both kept: a rewrite with the same time is not seen.
    RewriteKeepingTime(first, [&] { WritePicture(first, QColor(0, 255, 0), 64, 32); });
    EXPECT_EQ(cache.Find(first, false, {8, 4})->pixels[0], 0xFFFF0000u);
}

// The header of a 24-bit BMP of width x height pixels, without its pixels.
std::string BmpHeader(std::int32_t width, std::int32_t height)
{
    std::string bytes(54, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + std::size_t(i)] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54, 4);   // the file's size, as far as it goes
    put(10, 54, 4);  // where the pixels start
    put(14, 40, 4);  // the size of the information header
    put(18, std::uint32_t(width), 4);
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);   // planes
    put(28, 24, 2);  // bits per pixel
    return bytes;
}

TEST_F(ImageFileCacheTest, ANameThatIsNoBoundedRegularPictureIsMissingAndRememberedSo)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        // Opening a pipe to read waits for a writer; reading it, for the writer's end.
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(Local(path).c_str(), 0600), 0); }},
        {"a folder",
         [](const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(Local(path))); }},
        {"a file beyond the bound",
         [](const std::string& path) {
             WriteBytes(path, "");
             std::filesystem::resize_file(Local(path), ImageFileCache::kMostFileBytes + 1);
         }},
        {"a picture of 100 million pixels",
         [](const std::string& path) { WriteBytes(path, BmpHeader(10000, 10000)); }},
    };
    ImageFileCache cache;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path((std::string(c.what) + ".png").c_str());
        c.make(path);
        EXPECT_EQ(cache.Find(path, false, {100, 100}), nullptr);
        // Not opened again until its time changes, even by a paint that needs more.
        const auto time = std::filesystem::last_write_time(Local(path));
        std::filesystem::remove_all(Local(path));
        WritePicture(path, QColor(0, 255, 0));
        std::filesystem::last_write_time(Local(path), time);
        EXPECT_EQ(cache.Find(path, false, kWhole), nullptr);
        Touch(path);
        EXPECT_NE(cache.Find(path, false, kWhole), nullptr);
    }
    // A device that would give bytes without end.
    EXPECT_EQ(cache.Find("/dev/zero", false, kWhole), nullptr);
}

// An icns file whose table of contents gives its one entry, a PNG picture,
// a length shorter than the entry's own header: the icns reader takes the
// length left, some 4 GB, for the buffer it reads the entry into.
std::string IcnsOfAnEntryShorterThanItsHeader()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.save(&buffer, "PNG");
    const auto big = [](std::uint32_t value) {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char(value >> shift);
        return bytes;
    };
    const std::string entries =
        "TOC " + big(16) + "ic08" + big(0) + "ic08" + big(8 + std::uint32_t(png.size())) + png.toStdString();
    return "icns" + big(8 + std::uint32_t(entries.size())) + entries;
}

// Exits with 0 when the picture at `path` is missing to a cache that the
// address space leaves half a gigabyte to grow by.
[[noreturn]] void FindWithLittleMemoryLeft(const std::string& path)
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(512) << 20);
    const rlimit bound{limit, limit};
    ::setrlimit(RLIMIT_AS, &bound);
    ImageFileCache cache;
    std::_Exit(cache.Find(path, false, {100, 100}) == nullptr ? 0 : 1);
}

// The sanitizers' allocators cannot run within such a bound.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
TEST_F(ImageFileCacheTest, DISABLED_APictureWhoseReaderIsRefusedMemoryIsMissing)
#else
TEST_F(ImageFileCacheTest, APictureWhoseReaderIsRefusedMemoryIsMissing)
#endif
{
    const std::string path = Path("claims.jpg");  // told by its bytes, not its name
    WriteBytes(path, IcnsOfAnEntryShorterThanItsHeader());
    // In a child whose address space cannot grow by a gigabyte, as on a
    // system that does not promise memory it lacks; a child started afresh,
    // as the repaint's threads may hold what a forked one would wait for.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FindWithLittleMemoryLeft(path), ::testing::ExitedWithCode(0), "");
}

}  // namespace
