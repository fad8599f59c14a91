// The image attribute dialog on its own: the fit of its preview, the depth
// read from a file's header, its two modes of the second pair, the file it
// wants on OK, and the file dialog that remembers its folder.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_image_dlg.h"
#include "dialogs/attributes/image_file_info.h"
#include "dialogs/preview_box.h"
#include "platform/memory_profile.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The files the tests need are written into a folder that is made before each test and removed
// after it, so no test depends on pictures left by another.
class ImageDialogTest : public AttributeDialogsTest {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder_ = fs::temp_directory_path() / ("quendol_image_dialog_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A picture of w x h, red on the left half and blue on the right.
    std::string Picture(const char* name, int w, int h, QImage::Format format)
    {
        // The two halves differ in colour so that a preview can be checked for its left and right
        // sides. The file format follows from the suffix of the name.
        QImage image(w, h, format);
        image.fill(Qt::blue);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x) image.setPixelColor(x, y, Qt::red);
        const std::string path = (folder_ / name).string();
        // A fatal ASSERT works only in functions that return void, so a failed save is reported
        // here and the path is returned all the same.
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }
    std::string Bytes(const char* name, const std::string& bytes)
    {
        const std::string path = (folder_ / name).string();
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the path is returned. Binary mode keeps line ends inside a header from being
        // translated.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static EntityRecord ImageRecord(const std::string& path)
    {
        // The corners are offset by kX and kY, so the dialog shows them as 0, 0 and 2000, 1500.
        EntityRecord e = Record(EK_IMAGE, 0, 0, {kX, kY, kX + 2000, kY + 1500}, {10, 20, 11, 22});
        e.text = path;
        return e;
    }

    fs::path folder_;
    // The profile belongs to the fixture object, which is made anew for each test, so a remembered
    // folder does not carry over.
    MemoryProfile profile_;
};

// The side that fills first sets the scale. A 640 x 480 picture in a 200 x 100 box is limited by
// the height: 133 wide, 67 spare, 33 of it on the left, so it runs from 33 to 166. A picture
// without a size takes the whole box instead of dividing by zero.
TEST_F(ImageDialogTest, APictureFitsItsBoxInProportionAndCentred)
{
    const struct {
        IntSize picture;
        IntRect fit;
    } cases[] = {
        {{640, 480}, {33, 0, 166, 100}}, {{100, 400}, {87, 0, 112, 100}}, {{400, 100}, {0, 25, 200, 75}},
        {{199, 100}, {0, 0, 199, 100}},  // one spare pixel stays on the right
        {{0, 0}, {0, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        const IntRect r = FitImageRect({0, 0, 200, 100}, c.picture);
        EXPECT_EQ(r.left, c.fit.left) << c.picture.cx;
        EXPECT_EQ(r.top, c.fit.top) << c.picture.cx;
        EXPECT_EQ(r.right, c.fit.right) << c.picture.cx;
        EXPECT_EQ(r.bottom, c.fit.bottom) << c.picture.cx;
    }
}

TEST_F(ImageDialogTest, TheDepthComesFromTheFilesHeader)
{
    // The buffer holds just enough of a BMP to read its depth: the signature and, at offset 28,
    // the two-byte bit count, low byte first.
    std::string bmp16(30, '\0');
    bmp16[0] = 'B';
    bmp16[1] = 'M';
    bmp16[28] = 16;
    // The hand-made headers contain zero bytes, so their lengths are passed to the string; without
    // them the text would end at the first zero. A depth of 0 stands for a file that is missing or
    // gives no depth.
    const struct {
        std::string path;
        int depth;
    } cases[] = {
        {Picture("rgb.bmp", 8, 6, QImage::Format_RGB888), 24},
        {Picture("rgb.png", 8, 6, QImage::Format_RGB32), 24},
        {Picture("argb.png", 8, 6, QImage::Format_ARGB32), 32},
        {Bytes("indexed.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x06\x08\x03", 26)),
         8},
        {Bytes("grey.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x06\x08\x00", 26)),
         0},
        {Bytes("one.gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13)), 8},
        {Bytes("rgb555.bmp", bmp16), 16},
        {Bytes("text.bmp", "plain text"), 0},
        {(folder_ / "missing.bmp").string(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageFileDepth(c.path), c.depth) << c.path;
}

// Mode 1 holds width and height, mode 0 the end corner. Going to mode 1 subtracts the first
// corner, 2100 - 100 = 2000 and 1550 - 50 = 1500, and going back adds it again.
TEST_F(ImageDialogTest, TheSecondPairConvertsBothWays)
{
    EXPECT_EQ(SecondPairInMode(100, 50, 2100, 1550, 1), (std::array<float, 2>{2000, 1500}));
    EXPECT_EQ(SecondPairInMode(100, 50, 2000, 1500, 0), (std::array<float, 2>{2100, 1550}));
}

TEST_F(ImageDialogTest, TheSizeModeShowsWidthAndHeightAndOkStoresTheSameCorners)
{
    const std::string path = Picture("photo.bmp", 640, 480, QImage::Format_RGB888);
    const EntityRecord old = ImageRecord(path);
    CChangeImageDlg dialog(ImageAttributesOf(old), profile_, services_);
    // These are user coordinates, that is, the stored values less kX and kY.
    const std::string shown[] = {"0", "0", "2000", "1500"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.CornerEdit(i)->text().toStdString(), shown[i]) << i;
    // The figures are padded to a width of six, and the first label has a space after it as well.
    EXPECT_EQ(dialog.InfoLabel(0)->text().toStdString(), "   640 ");
    EXPECT_EQ(dialog.InfoLabel(1)->text().toStdString(), "   480");
    EXPECT_EQ(dialog.InfoLabel(2)->text().toStdString(), "24 bit");

    dialog.ModeRadio(1)->click();
    EXPECT_EQ(dialog.SizeMode(), 1);
    // The image starts at 0, 0, so its size equals its end corner, and it is the two decimals that
    // show the field was written again by the switch.
    EXPECT_EQ(dialog.CornerEdit(2)->text().toStdString(), "2000.00");
    EXPECT_EQ(dialog.CornerEdit(3)->text().toStdString(), "1500.00");
    EXPECT_EQ(dialog.SecondLabel(0)->text().toStdString(), " 画像幅");
    EXPECT_EQ(dialog.SecondLabel(1)->text().toStdString(), " 画像高さ");
    dialog.ModeRadio(1)->click();  // already in force: nothing
    EXPECT_EQ(dialog.CornerEdit(2)->text().toStdString(), "2000.00");
    Render(dialog, "change_image_dlg");
    Render(*dialog.Preview(), "change_image_dlg_preview");
    // Red on the left and blue on the right, black above and below.
    const QImage preview = dialog.Preview()->grab().toImage();
    EXPECT_EQ(preview.pixelColor(40, 66), QColor(Qt::red));
    EXPECT_EQ(preview.pixelColor(110, 66), QColor(Qt::blue));
    EXPECT_EQ(preview.pixelColor(75, 5), QColor(Qt::black));

    ASSERT_TRUE(PressOk(dialog));
    const Recreation r = ImageRecreation(old, dialog.Fields());
    // The dialog is still in size mode at OK, so the width and height have to be turned back into
    // the end corner before they are stored.
    EXPECT_EQ(r.values, (std::vector<float>{kX, kY, kX + 2000, kY + 1500}));
    EXPECT_EQ(r.text, path);
    EXPECT_EQ(r.input.kind, EK_IMAGE);
}

// The switch has to read the second pair to convert it. If a value cannot be read, the mode, the
// radio, the labels and the typed text all stay as they were, so the user can correct the entry.
TEST_F(ImageDialogTest, AModeSwitchThatFailsItsCheckKeepsTheOldMode)
{
    CChangeImageDlg dialog(ImageAttributesOf(ImageRecord("")), profile_, services_);
    dialog.show();
    QApplication::processEvents();
    dialog.CornerEdit(2)->setText("2x");
    dialog.ModeRadio(1)->click();
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"画像幅の値の入力に誤りがあります！"});
    EXPECT_EQ(dialog.SizeMode(), 0);
    EXPECT_TRUE(dialog.ModeRadio(0)->isChecked());
    EXPECT_EQ(dialog.SecondLabel(0)->text().toStdString(), "終了Ｘ座標");
    EXPECT_EQ(dialog.CornerEdit(2)->text().toStdString(), "2x");
}

// A path that cannot be read does not stop the dialog from opening: the labels show 0 and the
// preview stays black. Only OK refuses it.
TEST_F(ImageDialogTest, AMissingFileShowsNothingAndOkRefusesIt)
{
    const std::string missing = (folder_ / "gone.bmp").string();
    CChangeImageDlg dialog(ImageAttributesOf(ImageRecord(missing)), profile_, services_);
    // Only the first character is compared, because the depth label has its unit after the number.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.InfoLabel(i)->text().trimmed().toStdString().front(), '0');
    const QImage preview = dialog.Preview()->grab().toImage();
    EXPECT_EQ(preview.pixelColor(75, 66), QColor(Qt::black));
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"指定された画像ファイルは存在しません。"});
    EXPECT_TRUE(dialog.PathEdit()->hasFocus());
}

TEST_F(ImageDialogTest, APathTheDrawingCannotStoreIsRefused)
{
    // The file really exists, so the refusal comes from the letter in its path and not from the
    // check for a missing file. CP932 has no code for this letter.
    const std::string path = Picture("caf\u00e9.png", 4, 4, QImage::Format_RGB32);
    CChangeImageDlg dialog(ImageAttributesOf(ImageRecord("")), profile_, services_);
    dialog.PathEdit()->setText(QString::fromStdString(path));
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"画像ファイルのパスに、図面に保存できない文字「\u00e9」があります。"});
}

TEST_F(ImageDialogTest, TheBrowseButtonAsksForABmpAndRemembersItsFolder)
{
    const std::string path = Picture("plan.png", 40, 20, QImage::Format_ARGB32);
    CChangeImageDlg dialog(ImageAttributesOf(ImageRecord("")), profile_, services_);
    // The answer is queued first, because the click opens the file dialog and takes it at once.
    services_.QueueFileToOpen(path);
    dialog.BrowseButton()->click();
    // The count is asserted before the first request is used below.
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    const FileDialogRequest& request = services_.FileRequests()[0];
    EXPECT_EQ(request.title, "ＢＭＰ画像ファイル指定");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].label, "ＢＭＰ画像ファイル (*.BMP)");
    EXPECT_EQ(request.filters[1].label, "全てのファイル (*.*)");
    EXPECT_EQ(dialog.PathEdit()->text().toStdString(), path);
    // The folder is stored without the file name. The default of "-" would come back if nothing
    // had been written.
    EXPECT_EQ(profile_.GetString("TrellCAD", "OpenDir", "-"), folder_.string());
    // Browsing reads the picture's header right away, so size and depth are shown before OK. A PNG
    // is accepted although the title asks for a BMP.
    EXPECT_EQ(dialog.InfoLabel(0)->text().toStdString(), "    40 ");
    EXPECT_EQ(dialog.InfoLabel(2)->text().toStdString(), "32 bit");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().path, path);
}

}  // namespace
