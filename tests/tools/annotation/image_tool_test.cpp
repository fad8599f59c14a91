// The image tool as the user works it through the view, one table row each:
// the two clicks, the image file chosen in the dialog (small pictures the
// test writes), and what comes of them: the image element with its
// rectangle and path, the prompt, the messages, the folder remembered. Once
// the operation is over one Undo takes the image back and nothing is left
// on screen.
#include "support/temp_folder.h"
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "platform/cp932.h"
#include "platform/memory_profile.h"
#include "tools/annotation/image_folder.h"
#include "tools/annotation/image_placement.h"
#include "tools/annotation/image_tool.h"
#include "view/painters/image_file_cache.h"
#include "view/state/tool_ids.h"

#include <QImage>
#include <QRegularExpression>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

constexpr int kImageToolKind = kToolImage - kToolPoint;
constexpr char kFirstPrompt[] = "画像を作図します。開始位置を指示して下さい。";
constexpr char kSecondPrompt[] = "終了位置を指示して下さい。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr COLORREF kPenColour = 0x00336699;
constexpr std::int16_t kPenCode = 2 + 10 * 1;

// The files a row may choose, written by the fixture.
enum class File {
    None,  // the dialog is cancelled
    Png,   // 400 x 300
    Tiff,  // 400 x 300
    UpperCaseJpeg,
    Empty,
    ZeroWidth,  // a PNG header of width 0, which no reader takes
    NoWidth,    // a drawing of width 0 that a reader takes
    LongPath,   // a path of 256 CP932 bytes
    Hangul,     // a path with a character CP932 does not hold
};

ExpectedElement Image(float left, float bottom, float right, float top, std::int16_t subkind)
{
    return {EK_IMAGE, {X(left), Y(bottom), X(right), Y(top)}, {10, 20, 11, 22}, kPenCode, kPenColour, 0, 0,
            subkind};
}

struct ImageRow {
    std::string name;
    File file;
    std::vector<Existing> drawing;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;
    std::string prompt = kFirstPrompt;
    std::vector<std::string> messages{};
    bool snap = true;
    std::int16_t protection = kNotProtected;
    RowEnd end = RowEnd::Over;
};

void PrintTo(const ImageRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<Step> kHorizontal = {ClickStep(1000, 1000), MoveStep(4000, 1100), ClickStep(4000, 1100)};
const ExpectedElement kHorizontalImage = Image(1000, 1000, 4000, 3250, 1);

const std::vector<ImageRow>& Rows()
{
    static const std::vector<ImageRow> rows = {
        {"AHorizontalSideHasTheImageAboveIt", File::Png, {}, kHorizontal, {kHorizontalImage}},
        {"AVerticalSideHasTheImageRightOfIt",
         File::Png,
         {},
         {ClickStep(1000, 1000), MoveStep(1000, 4000), ClickStep(1000, 4000)},
         {Image(1000, 1000, 5000, 4000, 0)}},
        {"ASecondClickLeftOfTheFirst",
         File::Png,
         {},
         {ClickStep(4000, 1000), MoveStep(1000, 1100), ClickStep(1000, 1100)},
         {Image(1000, 1000, 4000, 3250, 1)}},
        {"BothCornersFromTheSnapMarker",
         File::Png,
         {UserPoint(1000, 1000), UserPoint(4000, 1000)},
         {ClickStep(1040, 1020), MoveStep(4040, 1060), ClickStep(4040, 1060)},
         {kHorizontalImage}},
        {"SnappingOffTakesTheCursor",
         File::Png,
         {UserPoint(1000, 1000)},
         {ClickStep(1040, 1000), MoveStep(4040, 1100), ClickStep(4040, 1100)},
         {Image(1040, 1000, 4040, 3250, 1)},
         kFirstPrompt,
         {},
         false},
        {"ATiff", File::Tiff, {}, kHorizontal, {kHorizontalImage}},
        {"AnUpperCaseJpeg", File::UpperCaseJpeg, {}, kHorizontal, {kHorizontalImage}},
        {"TheSecondClickOnTheFirstAddsNothing",
         File::Png,
         {},
         {ClickStep(1000, 1000), MoveStep(2000, 1000), ClickStep(1000, 1000)},
         {}},
        {"ACancelledDialogAddsNothing", File::None, {}, kHorizontal, {}},
        {"ARightClickGivesTheImageUp",
         File::Png,
         {},
         {ClickStep(1000, 1000), MoveStep(4000, 1100), RightClickStep()},
         {}},
        {"ARightClickBeforeAnyClickDoesNothing", File::Png, {}, {RightClickStep()}, {}},
        {"AfterTheFirstClick",
         File::Png,
         {},
         {ClickStep(1000, 1000), MoveStep(4000, 1100)},
         {},
         kSecondPrompt,
         {},
         true,
         kNotProtected,
         RowEnd::MidOperation},
        {"AnEmptyFileIsRefused",
         File::Empty,
         {},
         kHorizontal,
         {},
         kFirstPrompt,
         {"画像ファイルを読み込めません。"}},
        {"AnImageFileOfNoWidthCannotBeRead",
         File::ZeroWidth,
         {},
         kHorizontal,
         {},
         kFirstPrompt,
         {"画像ファイルを読み込めません。"}},
        {"AnImageOfNoWidthIsRefused",
         File::NoWidth,
         {},
         kHorizontal,
         {},
         kFirstPrompt,
         {"画像の幅または高さが0のため、貼り付けられません。"}},
        {"APathOverTheTextsLengthIsRefused",
         File::LongPath,
         {},
         kHorizontal,
         {},
         kFirstPrompt,
         {"画像ファイルのパスが長すぎます（255バイトまで）。"}},
        {"APathCp932CannotHoldIsRefused",
         File::Hangul,
         {},
         kHorizontal,
         {},
         kFirstPrompt,
         {"画像ファイルのパスに、図面に保存できない文字「한」があります。"}},
        {"AProtectedDrawingAddsNothing",
         File::Png,
         {},
         kHorizontal,
         {},
         kFirstPrompt,
         {kWriteProhibitedMessage},
         true,
         kWriteProhibited},
    };
    return rows;
}

class ImageToolTest : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() / ("quendol_image_tool_" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Show(0.1f, 3000, 2500);
        ChoosePen(2, 1);
        GeneralToolPicking::TakePenColour(kPenColour);
        Choose(kImageToolKind, 0);
        Current<CImageTool>().m_folderProfile = &profile_;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        DraftingToolFixture::TearDown();
    }

    // Writes the file and queues it in the dialog; its path (UTF-8).
    std::string Queue(File file)
    {
        std::string path;
        const auto picture = [&](const char* name, const char* format) {
            path = (folder_ / name).string();
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        };
        switch (file) {
            case File::None:
                return {};
            case File::Png:
                picture("photo.png", "PNG");
                break;
            case File::Tiff:
                picture("scan.tif", "TIFF");
                break;
            case File::UpperCaseJpeg:
                picture("PHOTO.JPG", "JPG");
                break;
            case File::Empty:
                path = (folder_ / "empty.png").string();
                std::ofstream(path, std::ios::binary).flush();
                break;
            case File::ZeroWidth:
                path = (folder_ / "zero.png").string();
                WriteZeroWidthPng(path);
                break;
            case File::NoWidth:
                path = (folder_ / "line.svg").string();
                std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="300"/>)";
                break;
            case File::LongPath:
                // 256 bytes: the folder, a separator and the name.
                path = folder_.string() + "/" + std::string(256 - folder_.string().size() - 5, 'a') + ".png";
                break;
            case File::Hangul:
                path = (folder_ / "写真한.png").string();
                break;
        }
        services_.QueueFileToOpen(path);
        return path;
    }

    // A PNG file whose header chunk gives a width of 0 and a height of 300.
    static void WriteZeroWidthPng(const std::string& path)
    {
        std::vector<std::uint8_t> chunk = {'I', 'H', 'D', 'R', 0, 0, 0, 0, 0, 0, 1, 44, 8, 2, 0, 0, 0};
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const std::uint8_t byte : chunk) {
            crc ^= byte;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xFFFFFFFFu;
        std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
        b.insert(b.end(), chunk.begin(), chunk.end());
        for (int i = 3; i >= 0; --i) b.push_back(std::uint8_t(crc >> (8 * i)));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }

    std::filesystem::path folder_;
    MemoryProfile profile_;
};

class ImageToolTable : public ImageToolTest, public ::testing::WithParamInterface<ImageRow> {};

TEST_P(ImageToolTable, Row)
{
    const ImageRow& row = GetParam();
    for (const Existing& e : row.drawing) AddElement(e.kind, e.values);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    Doc().m_protection = row.protection;
    SetSnap(row.snap);
    const std::string path = Queue(row.file);
    MarkDrawing();
    g_operationFinished = 0;
    Play(row.steps);

    const std::vector<EntityRecord*> added = Added();
    if (!added.empty()) {
        EXPECT_EQ(added.back()->text, Utf8ToCp932(path));
        // The painter finds the picture again by the stored path.
        EXPECT_NE(SharedImageFileCache().Find(added.back()->text, false, {40, 30}), nullptr);
    }
    // The folder is remembered once the dialog gave a file.
    const bool chosen = !services_.FileRequests().empty() && row.file != File::None;
    EXPECT_EQ(profile_.GetString("TrellCAD", "OpenDir", "-"), chosen ? folder_.string() : "-");
    ExpectRowEnd(row.added, row.prompt, 0, row.messages, row.end);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageToolTable, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

// The dialog: its title, the filters (upper-case names match too) and the
// folder remembered from the last image.
TEST_F(ImageToolTest, TheDialogOpensInTheFolderLastChosen)
{
    profile_.WriteString("TrellCAD", "OpenDir", "/home/someone/pictures");
    Queue(File::Png);
    Play(kHorizontal);
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    const FileDialogRequest& request = services_.FileRequests()[0];
    EXPECT_EQ(request.title, "画像ファイル指定");
    EXPECT_EQ(request.initialPath, "/home/someone/pictures");
    std::vector<std::string> labels;
    for (const FileFilter& f : request.filters) labels.push_back(f.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"すべてのファイル(*.*)", "jpg(*.jpg)", "gif(*.gif)",
                                                "png(*.png)", "tif(*.tif)"}));
    const auto matches = [](const FileFilter& filter, const QString& name) {
        for (const std::string& pattern : filter.patterns)
            if (QRegularExpression(
                    QRegularExpression::wildcardToRegularExpression(QString::fromStdString(pattern)))
                    .match(name)
                    .hasMatch())
                return true;
        return false;
    };
    EXPECT_TRUE(matches(request.filters[1], "PHOTO.JPG"));
    EXPECT_TRUE(matches(request.filters[1], "photo.jpg"));
    EXPECT_TRUE(matches(request.filters[4], "SCAN.TIF"));
    EXPECT_FALSE(matches(request.filters[4], "scan.fif"));
    EXPECT_EQ(profile_.GetString("TrellCAD", "OpenDir", ""), folder_.string());
}

// The last rubber line before the second click is the image's side, in
// logical units.
TEST_F(ImageToolTest, TheRubberLineIsTheImagesSide)
{
    SetSnap(false);
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        Queue(File::Png);
        MarkDrawing();
        const float endX = horizontal ? 4000.0f : 1100.0f;
        const float endY = horizontal ? 1100.0f : 4000.0f;
        // The first move after a click draws the band from the anchor to
        // where it last ended; the next follows the cursor.
        Play({ClickStep(1000, 1000), MoveStep(endX, endY), MoveStep(endX, endY)});
        const CImageTool& tool = Current<CImageTool>();
        const IntPoint anchor = tool.m_anchor;
        const IntPoint bandEnd =
            horizontal ? IntPoint{tool.m_current.x, anchor.y} : IntPoint{anchor.x, tool.m_current.y};
        Play({ClickStep(endX, endY)});
        const std::vector<EntityRecord*> added = Added();
        ASSERT_EQ(added.size(), 1u);
        const auto& v = added[0]->values;
        const IntPoint from = View().WorldToLogical(v[0], v[1]);
        const IntPoint to =
            horizontal ? View().WorldToLogical(v[2], v[1]) : View().WorldToLogical(v[0], v[3]);
        EXPECT_NEAR(from.x, anchor.x, 1);
        EXPECT_NEAR(from.y, anchor.y, 1);
        EXPECT_NEAR(to.x, bandEnd.x, 1);
        EXPECT_NEAR(to.y, bandEnd.y, 1);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

// The view's cancel command ends the image as a right click does.
TEST_F(ImageToolTest, TheEndCommandGivesTheImageUp)
{
    Play({ClickStep(1000, 1000), MoveStep(4000, 1100)});
    Current<CImageTool>().OnEndCommand(View());
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kFirstPrompt);
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST(ImageFolderTest, IsTheChosenPathCutBeforeItsLastSeparator)
{
    MemoryProfile profile;
    EXPECT_EQ(ReadImageFolder(profile), "");
    RememberImageFolder(profile, "/home/someone/写真/PHOTO.JPG");
    EXPECT_EQ(ReadImageFolder(profile), "/home/someone/写真");
    RememberImageFolder(profile, "PHOTO.JPG");  // no folder: the last one stays
    EXPECT_EQ(ReadImageFolder(profile), "/home/someone/写真");
    RememberImageFolder(profile, "/PHOTO.JPG");
    EXPECT_EQ(ReadImageFolder(profile), "/");
    EXPECT_EQ(profile.GetString("TrellCAD", "OpenDir", ""), "/");
    EXPECT_EQ(TrellCadProfileFile().filename(), "TrellCAD.ini");
}

// The size is read from the file's header: a TIFF and a GIF as well.
TEST(ImageSizeTest, IsReadFromTheFilesHeader)
{
    TempFolder folder;
    for (const char* format : {"PNG", "TIFF", "JPG"}) {
        const std::string path = (folder.Path() / (std::string("picture.") + format)).string();
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << format;
        const ImageSize size = ReadImageSize(path);
        EXPECT_EQ(size.pixels, (IntSize{7, 5})) << format;
        EXPECT_FALSE(size.refusal.has_value()) << format;
    }
    // Qt writes no GIF: one pixel's picture, its screen and image 7 x 5.
    const unsigned char gif[] = {'G', 'I',  'F',  '8',  '9', 'a', 7, 0,    5,    0, 0x80, 0,
                                 0,   0xFF, 0xFF, 0xFF, 0,   0,   0, 0x2C, 0,    0, 0,    0,
                                 7,   0,    5,    0,    0,   2,   2, 0x44, 0x01, 0, 0x3B};
    const std::string gifPath = (folder.Path() / "picture.gif").string();
    std::ofstream(gifPath, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
    EXPECT_EQ(ReadImageSize(gifPath).pixels, (IntSize{7, 5}));
    EXPECT_TRUE(ReadImageSize((folder.Path() / "missing.png").string()).refusal.has_value());
}

// Opened as the painter opens a picture: a pipe nobody writes, a device
// that never ends and a folder are refused before anything waits on them.
TEST(ImageSizeTest, RefusesAnythingButARegularFileUnread)
{
    TempFolder folder;
    const std::string pipe = (folder.Path() / "pipe.png").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    const std::pair<std::string, const char*> cases[] = {
        {pipe, "通常のファイルではありません。"},
        {"/dev/zero", "通常のファイルではありません。"},
        {folder.Path().string(), "ファイルではなくフォルダーです。"},
    };
    for (const auto& [path, reason] : cases) {
        const ImageSize size = ReadImageSize(path);
        EXPECT_EQ(size.refusal, "画像ファイルを読み込めません。\n" + path + ": " + reason);
    }
}

}  // namespace
