/*
 * Draws one line and takes it out of the view as an enhanced metafile in three ways: rendered
 * directly, copied to the clipboard and saved to a file. The bytes of each go through WalkEmf,
 * whose records and faults show whether the metafile is well formed and holds the line. Positions
 * are compared with DevicePoint, so the output has to use the window's mapping. m_copying is 1
 * while the direct test renders, and the commands must leave it at 0.
 */
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "platform/emf_walker.h"
#include "resources/command_ids.h"
#include "support/temp_folder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <filesystem>

namespace {

// The type number of a polyline record in the enhanced metafile format, EMR_POLYLINE.
constexpr std::uint32_t kPolyline = 4;

class ViewOutputTest : public ViewFixture {
protected:
    // The first polyline's points in the metafile.
    static std::vector<IntPoint> FirstPolyline(const std::vector<std::uint8_t>& bytes)
    {
        const ByteReader in(bytes);
        for (const EmfRecord& r : WalkEmf(bytes).records) {
            if (r.type != kPolyline) continue;
            std::vector<IntPoint> points;
            // The point count lies 24 bytes into the record, after type, size and bounds, and the
            // points follow from byte 28 with 8 bytes each. The second point thus has x at 36 and
            // y at 40.
            for (std::uint32_t i = 0; i < *in.U32At(r.offset + 24); ++i)
                points.push_back({*in.I32At(r.offset + 28 + 8 * i), *in.I32At(r.offset + 32 + 8 * i)});
            return points;
        }
        // With no polyline the list is empty, which fails the caller's check for two points.
        return {};
    }
};

TEST_F(ViewOutputTest, TheMetafileHasTheWindowsMappingAndNoGrid)
{
    // The grid has to be on, or its absence from the metafile would prove nothing.
    ASSERT_EQ(View().m_gridOn, 1);
    // Set by hand because RenderMetafile is called directly here, without the command.
    View().m_copying = 1;
    const EmfWalk empty = WalkEmf(View().RenderMetafile());
    EXPECT_TRUE(empty.faults.empty());
    EXPECT_EQ(empty.records.size(), 2u);  // header and end: no grid

    AddLine(160400, 68700, 163000, 68700, RGB(255, 0, 0));
    const std::vector<std::uint8_t> bytes = View().RenderMetafile();
    View().m_copying = 0;
    const EmfWalk walk = WalkEmf(bytes);
    for (const std::string& fault : walk.faults) ADD_FAILURE() << fault;
    const std::vector<IntPoint> line = FirstPolyline(bytes);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line.front(), DevicePoint(160400, 68700));
    EXPECT_EQ(line.back(), DevicePoint(163000, 68700));
}

TEST_F(ViewOutputTest, CopyPutsBothMetafileFormatsAndAnImageOnTheClipboard)
{
    AddLine(160400, 68700, 163000, 68700, RGB(255, 0, 0));
    Run(kCmdEditCopy);
    EXPECT_EQ(View().m_copying, 0);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray emf = data->data(QStringLiteral("image/emf"));
    // The same bytes are offered under both type names, so one of them is enough for the checks
    // below.
    EXPECT_EQ(data->data(QStringLiteral("image/x-emf")), emf);
    const EmfWalk walk = WalkEmf(std::vector<std::uint8_t>(emf.begin(), emf.end()));
    EXPECT_TRUE(walk.faults.empty());
    EXPECT_EQ(walk.Count(kPolyline), 1u);

    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), QSize(1000, 500));
    const IntPoint middle = DevicePoint(161700, 68700);
    // Opaque red at the middle of the line: (160400 + 163000) / 2 = 161700.
    EXPECT_EQ(image.pixel(middle.x, middle.y), 0xFFFF0000);
    // White elsewhere: no grid dots, no background of the window.
    EXPECT_EQ(image.pixel(3, 3), 0xFFFFFFFF);
}

TEST_F(ViewOutputTest, SavingTheMetafileWritesTheChosenFileOrSaysWhyNot)
{
    TempFolder folder;
    AddLine(160400, 68700, 163000, 68700, RGB(255, 0, 0));
    const std::filesystem::path file = folder.Path() / "plan.emf";
    services_.QueueFileToSave(file.string());
    Run(kCmdSaveEmf);
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    const FileDialogRequest& request = services_.FileRequests()[0];
    EXPECT_EQ(request.title, "メタファイル形式で図面データの保存");
    // A bare name without a folder, as the drawing has not been saved yet.
    EXPECT_EQ(request.initialPath, "未設定ファイル");
    EXPECT_EQ(request.defaultExtension, "emf");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, "メタファイル (*.EMF)");
    const EmfWalk walk = WalkEmf(ReadBytes(file));
    EXPECT_TRUE(walk.faults.empty());
    EXPECT_EQ(walk.Count(kPolyline), 1u);
    EXPECT_EQ(View().m_copying, 0);

    // Cancel writes nothing; a folder that is not there is reported once.
    Run(kCmdSaveEmf);
    const std::filesystem::path missing = folder.Path() / "missing" / "plan.emf";
    services_.QueueFileToSave(missing.string());
    Run(kCmdSaveEmf);
    // The messages of all three runs are compared at once, so the saved file and the cancelled
    // dialog must have given none.
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"ファイルの書き込みに失敗しました。\n" + missing.string() +
                                       ": 保存先のフォルダーが見つかりません。"});
    // The missing folder is not created on the way to the failure.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

}  // namespace
