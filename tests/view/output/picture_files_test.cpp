// Drawings of pictures, saved, opened, painted and printed. One names a
// named pipe, a device and a folder beside a picture that is there: read as
// pictures, the pipe would wait for a writer for ever and the device give
// bytes without end; each of the three shows as a missing picture, its area
// left empty. Its window is kept as the test artefact picture_files.png.
// Another shows that a picture is drawn from as many
// of its pixels as it covers, more on a printed page than in the window.
#include "view/view_fixture.h"

#include "platform/recording_device_context.h"
#include "support/test_artefacts.h"
#include "view/state/view_coordinates.h"

#include <sys/stat.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <vector>

namespace {

constexpr float kX = kDrawingOriginX;
constexpr float kY = kDrawingOriginY;
constexpr float kSide = 2000.0f;
constexpr float kPitch = 3000.0f;
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PictureFilesTest : public ViewFixture {
protected:
    static void WriteRedPicture(const std::filesystem::path& file, int width, int height)
    {
        QImage red(width, height, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        ASSERT_TRUE(red.save(QString::fromStdString(file.string())));
    }
    // A drawing of pictures of these files in a row, with lines above and
    // below that fit all takes in, saved, opened and fitted into the window.
    void OpenDrawingOf(std::span<const std::filesystem::path> files)
    {
        const std::int16_t codes[] = {10, 20, 11, 22};
        for (std::size_t i = 0; i < files.size(); ++i) {
            const float x = kX + kPitch * float(i);
            const float values[] = {x, kY, x + kSide, kY + kSide};
            Doc().m_entities.AddEntity({EK_IMAGE, 0, 0, 0, 0, 0, 4}, codes, 0, values,
                                       Utf8ToCp932(files[i].string()));
        }
        const float right = kX + kPitch * float(files.size());
        AddLine(kX, kY - 500, right, kY - 500, 0);
        AddLine(kX, kY + kSide + 500, right, kY + kSide + 500, 0);
        const std::filesystem::path file = Folder() / "pictures.qnd";
        ASSERT_TRUE(Doc().OnSaveDocument(file));
        ASSERT_TRUE(Doc().OnOpenDocument(file));
        View().OnInitialUpdate();
        View().m_gridOn = 0;
        View().OnViewFitAll();
    }
    // The pictures a paint draws, on the screen or on a page at 600 dots per inch.
    std::vector<RecordedPrimitive> PicturesDrawn(bool printing)
    {
        RecordingDeviceContext dc({4960, 7016}, printing, printing ? 600 : 96);
        View().m_redrawMode = printing ? 0 : 1;
        View().OnDraw(dc);
        View().m_redrawMode = 0;
        std::vector<RecordedPrimitive> pictures;
        for (const RecordedPrimitive& p : dc.primitives)
            if (p.kind == RecordedPrimitive::Kind::Image) pictures.push_back(p);
        return pictures;
    }
};

TEST_F(PictureFilesTest, PicturesNamingAPipeADeviceOrAFolderShowAsMissingInTheWindowAndInPrint)
{
    const std::filesystem::path picture = Folder() / "赤.png", pipe = Folder() / "pipe.png",
                                folder = Folder() / "folder.png";
    WriteRedPicture(picture, 40, 30);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::array<std::filesystem::path, 4> names = {picture, pipe, "/dev/zero", folder};
    OpenDrawingOf(names);

    View().FullRedraw();
    const QImage& window = View().BackBuffer();
    EXPECT_TRUE(window.save(TestArtefactPath("picture_files.png")));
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
    EXPECT_EQ(PicturesDrawn(true).size(), 1u);
    const std::filesystem::path pdf = Folder() / "pictures.pdf";
    EXPECT_TRUE(View().OnFilePrintDirect(pdf.string()));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

TEST_F(PictureFilesTest, APictureIsDrawnAtThePixelsItCoversOnTheScreenAndOnThePage)
{
    const std::filesystem::path picture = Folder() / "large.png";
    WriteRedPicture(picture, 1600, 1200);
    OpenDrawingOf(std::array{picture});
    const std::vector<RecordedPrimitive> screen = PicturesDrawn(false), page = PicturesDrawn(true);
    ASSERT_EQ(screen.size(), 1u);
    ASSERT_EQ(page.size(), 1u);
    for (const RecordedPrimitive& drawn : {screen[0], page[0]}) {
        const IntRect& box = drawn.box;
        EXPECT_EQ(drawn.imageSize, (IntSize{std::min(box.Width(), 1600), std::min(box.Height(), 1200)}));
    }
    // The page needs more of the picture than the window.
    EXPECT_GT(page[0].imageSize.cx, screen[0].imageSize.cx);
}

}  // namespace
