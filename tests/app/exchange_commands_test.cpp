// The DXF import (32810) and export (32811) of the File menu, run as the menu
// runs them.
#include "app_fixture.h"

#include "dialogs/settings/plan_info_dlg.h"
#include "document/quendol2_doc.h"
#include "formats/dxf_extents.h"
#include "formats/dxf_file.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"
#include "support/temp_folder.h"

#include <QAction>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr char kPlan[] =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n 10\n0\n 20\n0\n 11\n3640\n 21\n0\n"
    "  0\nLINE\n 10\n1820\n 20\n-910\n 11\n1820\n 21\n2730\n"
    "  0\nCIRCLE\n 10\n910\n 20\n910\n 40\n455\n"
    "  0\nENDSEC\n  0\nEOF\n";

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::int16_t> KindsOf(const EntityList& list)
{
    std::vector<std::int16_t> kinds;
    for (const EntityRecord* e = list.first(); e; e = e->next) kinds.push_back(e->kind);
    return kinds;
}

std::vector<std::tuple<std::int16_t, float, float>> SnapPointsOf(const SnapPointList& points)
{
    std::vector<std::tuple<std::int16_t, float, float>> out;
    for (const SnapPoint* p = points.first(); p; p = p->next) out.emplace_back(p->kind, p->x, p->y);
    return out;
}

class ExchangeCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        g_cadDrawingMode = 0;
        AppFixture::TearDown();
    }

    CQuendol2Doc& Doc() { return *app_->GetDocument(); }
    // As the menu runs it: after the update pass, only when enabled.
    void Run(int command)
    {
        app_->GetMainFrame()->UpdateCommandUi();
        app_->GetMainFrame()->CommandAction(command)->trigger();
    }
    // A modified drawing holding a wall.
    void DrawWall()
    {
        const float wall[] = {0, 0, 3640, 0};
        Doc().AddEntity({EK_WALL, 0, 0, 0, 1, 2, 4}, 0xFF, 2400.0f, wall, 150.0f);
    }
    std::filesystem::path PlanFile()
    {
        const std::filesystem::path file = Home() / "plan.dxf";
        WriteText(file, kPlan);
        return file;
    }
};

TEST_F(ExchangeCommandsTest, ImportReadsTheFileIntoANewDrawingThatIsNotModified)
{
    services_.QueueFileToOpen(PlanFile().string());
    Run(kCmdImportDxf);

    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "ＤＸＦファイル指定");
    EXPECT_EQ(services_.FileRequests()[0].filters[0].label, "ＤＸＦファイル (*.DXF)");
    EXPECT_TRUE(services_.Messages().empty());
    EXPECT_EQ(KindsOf(Doc().m_entities), (std::vector<std::int16_t>{EK_MODULE, EK_LINE, EK_LINE, EK_CIRCLE}));
    EXPECT_FALSE(Doc().IsModified());
    // Centred on the user origin: the middle of (0, -910) - (3640, 2730).
    const EntityRecord* line = Doc().m_entities.first()->next;
    EXPECT_EQ(line->values[0], float(kImportCentreX - 1820));
    EXPECT_EQ(line->values[1], float(kImportCentreY - 910));
}

// The imported drawing snaps as it does once saved and opened again.
TEST_F(ExchangeCommandsTest, AnImportSnapsAsTheSameDrawingOpenedNatively)
{
    services_.QueueFileToOpen(PlanFile().string());
    Run(kCmdImportDxf);
    const auto imported = SnapPointsOf(Doc().m_snapPoints);
    ASSERT_GT(imported.size(), 8u);

    const std::filesystem::path native = Home() / "plan.qnd";
    // The first save of the imported drawing asks for its information.
    AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });
    ASSERT_TRUE(Doc().OnSaveDocument(native));
    ASSERT_TRUE(Doc().OnOpenDocument(native));
    EXPECT_EQ(SnapPointsOf(Doc().m_snapPoints), imported);
}

TEST_F(ExchangeCommandsTest, CancelsAndRefusalsLeaveTheDrawingAsItWas)
{
    TempFolder folder;
    const std::filesystem::path damaged = folder.Path() / "damaged.dxf";
    WriteText(damaged, "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\nabc\n  0\nENDSEC\n  0\nEOF\n");
    struct Case {
        const char* name;
        std::string file;                    // empty: the dialog is cancelled
        std::vector<MessageAnswer> answers;  // to the save question
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"the open dialog cancelled", "", {}, {}},
        {"a damaged file", damaged.string(), {}, {"ＤＸＦファイルが壊れています（8 行目）。"}},
        {"the save question cancelled",
         PlanFile().string(),
         {MessageAnswer::Cancel},
         {"無　題 への変更を保存しますか?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWall();
        const std::vector<std::int16_t> before = KindsOf(Doc().m_entities);
        if (!c.file.empty()) services_.QueueFileToOpen(c.file);
        for (MessageAnswer answer : c.answers) services_.QueueAnswer(answer);

        Run(kCmdImportDxf);

        EXPECT_EQ(services_.MessageTexts(), c.messages);
        EXPECT_EQ(KindsOf(Doc().m_entities), before);
        EXPECT_TRUE(Doc().IsModified());
        services_ = ScriptedUserServices();
    }
}

TEST_F(ExchangeCommandsTest, ExportIsEnabledOnlyInCadDrawingMode)
{
    CMainFrame& frame = *app_->GetMainFrame();
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.CommandAction(kCmdExportDxf)->isEnabled());
    EXPECT_TRUE(frame.CommandAction(kCmdImportDxf)->isEnabled());
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.CommandAction(kCmdExportDxf)->isEnabled());
}

TEST_F(ExchangeCommandsTest, ExportWritesTheDrawingAndMarksItModifiedOnlyWhenWritten)
{
    DrawWall();
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    Doc().SetModifiedFlag(false);
    const std::filesystem::path file = Home() / "plan.dxf";

    Run(kCmdExportDxf);  // the dialog cancelled
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "DXF形式で図面データの保存");
    EXPECT_EQ(services_.FileRequests()[0].initialPath, "未設定ファイル");
    EXPECT_EQ(services_.FileRequests()[0].defaultExtension, "dxf");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(Doc().IsModified());

    // A read-only target is kept byte for byte.
    WriteText(file, "old");
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportDxf);
    EXPECT_EQ(ReadBytes(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    ASSERT_EQ(services_.MessageTexts().size(), 1u);
    EXPECT_EQ(services_.MessageTexts()[0],
              std::string(kDxfWriteOpenError) + "\n" + file.string() + ": 書き込む権限がありません。");
    EXPECT_FALSE(Doc().IsModified());

    std::filesystem::permissions(file, std::filesystem::perms(0644));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportDxf);
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
    EXPECT_TRUE(Doc().IsModified());
    // The wall went out as its outline lines.
    EntityList read;
    CDxfFile dxf;
    ASSERT_TRUE(dxf.ReadFile(false, file).ok);
    dxf.AppendTo(read);
    EXPECT_GE(KindsOf(read).size(), 4u);
}

}  // namespace
