// A drawing whose pictures name a named pipe, a device and a folder, beside
// one picture that is there: saved, opened, painted and printed. Read as
// pictures, the pipe would wait for a writer for ever and the device give
// bytes without end; each of the three shows as a missing picture, its area
// left empty. The window is kept as test-artefacts/picture_files.png in the
// test's working directory.
#include "view_fixture.h"

#include "platform/recording_device_context.h"
#include "view/view_coordinates.h"

#include <sys/stat.h>

#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <filesystem>

namespace {

constexpr float kX = kDrawingOriginX;
constexpr float kY = kDrawingOriginY;
constexpr float kSide = 2000.0f;
constexpr float kPitch = 3000.0f;
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PictureFilesTest : public ViewFixture {};

TEST_F(PictureFilesTest, PicturesNamingAPipeADeviceOrAFolderShowAsMissingInTheWindowAndInPrint)
{
    const std::filesystem::path picture = Folder() / "赤.png", pipe = Folder() / "pipe.png",
                                folder = Folder() / "folder.png";
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString(picture.string())));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::array<std::filesystem::path, 4> names = {picture, pipe, "/dev/zero", folder};

    // The pictures in a row, with lines above and below that fit all takes in.
    const std::int16_t codes[] = {10, 20, 11, 22};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = kX + kPitch * float(i);
        const float values[] = {x, kY, x + kSide, kY + kSide};
        Doc().m_entities.AddEntity({EK_IMAGE, 0, 0, 0, 0, 0, 4}, codes, 0, values,
                                   Utf8ToCp932(names[i].string()));
    }
    const float right = kX + kPitch * float(names.size());
    AddLine(kX, kY - 500, right, kY - 500, 0);
    AddLine(kX, kY + kSide + 500, right, kY + kSide + 500, 0);
    const std::filesystem::path file = Folder() / "pictures.qnd";
    ASSERT_TRUE(Doc().OnSaveDocument(file));
    ASSERT_TRUE(Doc().OnOpenDocument(file));
    View().OnInitialUpdate();
    View().m_gridOn = 0;
    View().OnViewFitAll();

    View().FullRedraw();
    const QImage& window = View().BackBuffer();
    ASSERT_TRUE(QDir().mkpath("test-artefacts"));
    EXPECT_TRUE(window.save("test-artefacts/picture_files.png"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = kX + kPitch * float(i);
        const IntPoint middle = DevicePoint(x + kSide / 2, kY + kSide / 2);
        const IntPoint corner = DevicePoint(x + kSide / 10, kY + kSide / 10);
        const QRgb expected = i == 0 ? qRgb(255, 0, 0) : Pixel(kWhite);
        EXPECT_EQ(window.pixel(middle.x, middle.y), expected) << names[i];
        EXPECT_EQ(window.pixel(corner.x, corner.y), expected) << names[i];
    }

    // Printed: the one picture there is, and through the print switch's path
    // into a PDF file.
    RecordingDeviceContext page({4960, 7016}, true, 600);
    View().OnDraw(page);
    int pictures = 0;
    for (const RecordedPrimitive& p : page.primitives) pictures += p.kind == RecordedPrimitive::Kind::Image;
    EXPECT_EQ(pictures, 1);
    const std::filesystem::path pdf = Folder() / "pictures.pdf";
    EXPECT_TRUE(View().OnFilePrintDirect(pdf.string()));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

}  // namespace
