#include "view/image_file_cache.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

class ImageFileCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The path of a file in the folder, as a drawing stores it.
    std::string Path(const char* utf8Name) const
    {
        return Utf8ToCp932(dir_.filePath(QString::fromUtf8(utf8Name)).toStdString());
    }
    static std::filesystem::path Local(const std::string& cp932Path) { return Cp932ToUtf8(cp932Path); }

    static void WritePicture(const std::string& path, QColor colour, int width = 8)
    {
        QImage picture(width, 4, QImage::Format_ARGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(Cp932ToUtf8(path)), "PNG"));
    }
    static void WriteBytes(const std::string& path, const char* bytes)
    {
        QFile file(QString::fromStdString(Cp932ToUtf8(path)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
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
    const RasterImage* red = cache.Find(path, false);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->width, 8);
    EXPECT_EQ(red->pixels[0], 0xFFFF0000u);
    EXPECT_EQ(cache.Find(path, true)->pixels[0], 0xFFCC0000u);

    // Rewritten behind the cache's back with the same time: still the old one.
    RewriteKeepingTime(path, [&] { WritePicture(path, QColor(0, 0, 255)); });
    EXPECT_EQ(cache.Find(path, false)->pixels[0], 0xFFFF0000u);
    Touch(path);
    EXPECT_EQ(cache.Find(path, false)->pixels[0], 0xFF0000FFu);
    EXPECT_EQ(cache.Find(path, true)->pixels[0], 0xFF0000CCu);

    std::filesystem::remove(Local(path));
    EXPECT_EQ(cache.Find(path, false), nullptr);
}

TEST_F(ImageFileCacheTest, AMissingOrUnreadableFileIsNotReadAgainUntilItsTimeChanges)
{
    ImageFileCache cache;
    const std::string path = Path("broken.png");
    EXPECT_EQ(cache.Find(path, false), nullptr);  // missing
    WriteBytes(path, "not a picture");
    EXPECT_EQ(cache.Find(path, false), nullptr);  // it appeared, and cannot be read

    RewriteKeepingTime(path, [&] { WritePicture(path, QColor(0, 255, 0)); });
    EXPECT_EQ(cache.Find(path, false), nullptr);  // not tried again
    Touch(path);
    ASSERT_NE(cache.Find(path, false), nullptr);
    EXPECT_EQ(cache.Find(path, false)->pixels[0], 0xFF00FF00u);
}

TEST_F(ImageFileCacheTest, PicturesBeyondTheBudgetAreLetGoLeastRecentlyDrawnFirst)
{
    // Room for one picture of 8 x 4 and its dimmed copy.
    ImageFileCache cache(2 * 8 * 4 * 4);
    const std::string first = Path("a.png"), second = Path("b.png");
    WritePicture(first, QColor(255, 0, 0));
    WritePicture(second, QColor(0, 0, 255));
    ASSERT_NE(cache.Find(first, true), nullptr);
    ASSERT_NE(cache.Find(second, false), nullptr);
    // The first was let go: a rewrite with the same time is seen.
    RewriteKeepingTime(first, [&] { WritePicture(first, QColor(0, 255, 0)); });
    EXPECT_EQ(cache.Find(first, false)->pixels[0], 0xFF00FF00u);
    // A picture larger than the whole budget is still drawn.
    const std::string large = Path("large.png");
    WritePicture(large, QColor(0, 0, 0), 64);
    ASSERT_NE(cache.Find(large, true), nullptr);
    EXPECT_EQ(cache.Find(large, true)->width, 64);
}

}  // namespace
