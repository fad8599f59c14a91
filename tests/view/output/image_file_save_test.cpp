/*
 * Saves images through the save dialog and reads the files back with Qt. The dialog is scripted: a
 * test queues the path it will answer, an empty queue acts as a cancelled dialog, and requests,
 * messages and beeps are kept for checking. The choice of format comes first, then the pixels on
 * disk and the failures; the last tests go through the view, which cuts a band out of its back
 * buffer.
 */
#include "view/view_fixture.h"

#include "support/temp_folder.h"
#include "view/output/image_file_save.h"

#include <QImageReader>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

TEST(ImageFormatForSave, ExtensionsInAnyCaseAndBareNamesByTheirFilter)
{
    using F = ImageFileFormat;
    // An extension decides whatever the filter: plan.JPG with filter 2 is a JPEG. The filter
    // counts only for a name without one, which includes a trailing dot and a dot in a folder's
    // name. An unknown extension gives no format, even with a picture filter chosen.
    const struct {
        const char* path;
        std::size_t filter;
        std::optional<F> format;
    } rows[] = {
        {"/d/plan.bmp", 4, F::Bmp}, {"/d/plan.TIF", 0, F::Tiff},      {"/d/plan.tiff", 0, F::Tiff},
        {"/d/plan.Png", 0, F::Png}, {"/d/plan.jpeg", 0, F::Jpeg},     {"/d/plan.JPG", 2, F::Jpeg},
        {"/d/plan.gif", 0, F::Gif}, {"/d/plan", 0, F::Bmp},           {"/d/plan", 1, F::Jpeg},
        {"/d/plan", 2, F::Png},     {"/d/plan", 3, F::Gif},           {"/d/plan", 4, F::Tiff},
        {"/d/plan", 5, F::Bmp},     {"/d/plan.", 2, F::Png},          {"/d/v1.5/plan", 3, F::Gif},
        {"/d/平面図", 2, F::Png},   {"/d/plan.txt", 2, std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ImageFormatForSave(row.path, row.filter), row.format) << row.path;
}

// A picture of few colours: white, a red diagonal, a blue block, a green dot.
QImage Picture()
{
    // Four colours fit a GIF palette, so GIF can be held to exact pixels too. A row of 41 pixels
    // takes 123 bytes at three bytes each, no multiple of four, so wrong row padding would show.
    QImage image(41, 23, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(0, 0, 40, 22);
    painter.fillRect(20, 2, 15, 8, Qt::blue);
    painter.end();
    image.setPixel(5, 18, qRgb(0, 160, 0));
    return image;
}

// The largest and the mean difference of the colour channels.
std::pair<int, double> Differences(const QImage& a, const QImage& b)
{
    // b must be at least as large as a, and a must not be empty, as the mean divides by its area.
    // White against red in one pixel differs by 0, 255 and 255: largest 255, mean 170.
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))}) {
                largest = std::max(largest, d);
                sum += d;
            }
        }
    }
    return {largest, sum / (3.0 * a.width() * a.height())};
}

TEST(SaveBitmapAsImageFile, EveryFormatReadsBackWithTheSizeAndPixels)
{
    TempFolder folder;
    const QImage picture = Picture();
    const struct {
        const char* name;
        std::size_t filter;
        const char* readerFormat;
        bool lossy;
    } rows[] = {
        {"plan.bmp", 0, "bmp", false}, {"plan.JPG", 5, "jpeg", true},  {"plan.Png", 0, "png", false},
        {"plan", 3, "gif", false},     {"plan.TIF", 0, "tiff", false},
    };
    for (const auto& row : rows) {
        ScriptedUserServices services;
        const std::filesystem::path file = folder.Path() / row.name;
        services.QueueFileToSave(file.string(), row.filter);
        EXPECT_EQ(SaveBitmapAsImageFile(picture, services), 0) << row.name;
        EXPECT_TRUE(services.Messages().empty()) << row.name;

        // The bare name plan is read back under that same name, so nothing may be appended to it,
        // and the GIF has to be known by its content.
        QImageReader reader(QString::fromStdString(file.string()));
        EXPECT_EQ(reader.format().toStdString(), row.readerFormat) << row.name;
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(read.size(), picture.size()) << row.name;
        const auto [largest, mean] = Differences(read, picture);
        // JPEG blurs one-pixel lines and dots; the picture as a whole stays.
        if (row.lossy) {
            EXPECT_LE(mean, 16.0) << row.name;
            // Both samples keep off the edges: this one covers x 24 to 30 and y 4 to 7 inside the
            // blue block (x 20 to 34, y 2 to 9), the next is plain white.
            EXPECT_LE(Differences(read.copy(24, 4, 7, 4), picture.copy(24, 4, 7, 4)).first, 30) << row.name;
            EXPECT_LE(Differences(read.copy(8, 12, 6, 6), picture.copy(8, 12, 6, 6)).first, 30) << row.name;
        } else {
            EXPECT_EQ(largest, 0) << row.name;
        }
    }
}

TEST(SaveBitmapAsImageFile, AGifHoldsAtMost256ColoursOfAColourfulImage)
{
    TempFolder folder;
    QImage colourful(64, 64, QImage::Format_RGB32);
    // Red and green alone differ for each pixel, which makes 64 x 64 = 4096 colours, far above a
    // palette's 256. The lower bound below catches a reduction that flattens the picture.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) colourful.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    ScriptedUserServices services;
    const std::filesystem::path file = folder.Path() / "colours.gif";
    services.QueueFileToSave(file.string());
    EXPECT_EQ(SaveBitmapAsImageFile(colourful, services), 0);
    const QImage read(QString::fromStdString(file.string()));
    ASSERT_EQ(read.size(), colourful.size());
    std::set<QRgb> colours;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) colours.insert(read.pixel(x, y));
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 16u);
}

TEST(SaveBitmapAsImageFile, TheDialogIsTheImageSaveAndFailuresSayWhyAndLeaveNoFile)
{
    TempFolder folder;
    ScriptedUserServices services;
    EXPECT_EQ(SaveBitmapAsImageFile(Picture(), services), 0);  // cancelled
    ASSERT_EQ(services.FileRequests().size(), 1u);
    const FileDialogRequest& request = services.FileRequests()[0];
    EXPECT_EQ(request.title, "画像データの保存");
    EXPECT_EQ(request.initialPath, "未設定ファイル");
    ASSERT_EQ(request.filters.size(), 6u);
    EXPECT_EQ(request.filters[2].label, "ＰＮＧ(*.png)");
    EXPECT_EQ(request.filters[5].label, "その他のデータ(*.*)");

    const std::filesystem::path missing = folder.Path() / "missing" / "plan.png";
    services.QueueFileToSave(missing.string());
    EXPECT_EQ(SaveBitmapAsImageFile(Picture(), services), -1);
    const std::filesystem::path text = folder.Path() / "plan.txt";
    services.QueueFileToSave(text.string());
    EXPECT_EQ(SaveBitmapAsImageFile(Picture(), services), -1);

    ASSERT_EQ(services.Messages().size(), 2u);
    EXPECT_EQ(services.MessageTexts()[0], "ファイルの書き込みに失敗しました。\n" + missing.string() +
                                              ": 保存先のフォルダーが見つかりません。");
    // Only the start is compared, as rfind from position 0 can match nowhere else; the reason
    // after the colon is left open.
    EXPECT_EQ(
        services.MessageTexts()[1].rfind("ファイルの書き込みに失敗しました。\n" + text.string() + ": ", 0),
        0u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

class CaptureBandImageTest : public ViewFixture {};

TEST_F(CaptureBandImageTest, ABandOfTenUnitsSavesTheWindowsPixelsAndNineCapturesNothing)
{
    TempFolder folder;
    AddLine(160400, 68700, 163000, 68700, RGB(255, 0, 0));
    View().FullRedraw();
    const IntPoint on = DevicePoint(161000, 68700);
    const IntPoint logical = View().WorldToLogical(161000, 68700);

    const std::filesystem::path file = folder.Path() / "band.png";
    services_.QueueFileToSave(file.string());
    View().m_bandPurpose = kBandImageSave;
    // The band reaches 5 units each way and one unit is one pixel here, so the image is 10 x 10
    // with the line's point at pixel (5, 5).
    View().CaptureBandImage({logical.x - 5, logical.y + 5, logical.x + 5, logical.y - 5});
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    const QImage read(QString::fromStdString(file.string()));
    ASSERT_EQ(read.size(), QSize(10, 10));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              View().BackBuffer().copy(on.x - 5, on.y - 5, 10, 10));
    EXPECT_EQ(read.pixel(5, 5), 0xFFFF0000);

    View().m_bandPurpose = kBandImageSave;
    // One side under ten is enough to capture nothing, although the other is 50. The purpose had
    // to be set again because the first capture put it back to zoom, as this one must too.
    View().CaptureBandImage({logical.x, logical.y, logical.x + 9, logical.y + 50});
    EXPECT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(View().m_bandPurpose, kBandZoom);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(CaptureBandImageTest, AWindowWithoutPixelsBeepsAndSaysSo)
{
    View().resize(0, 0);
    View().InvalidateView();
    ASSERT_TRUE(View().BackBuffer().isNull());
    // The band is well over ten units, so it is the missing back buffer and not the size that
    // stops the capture, before a dialog opens.
    View().CaptureBandImage({0, 0, 100, 100});
    EXPECT_EQ(services_.BeepCount(), 1u);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"デバイスコンテキスト取得エラー"});
    EXPECT_TRUE(services_.FileRequests().empty());
}

}  // namespace
