// The DXF import (32810) and export (32811) of the File menu, run as the menu
// runs them.
#include "app_fixture.h"

#include "app/msg_operate_dlg.h"
#include "dialogs/settings/plan_info_dlg.h"
#include "document/quendol2_doc.h"
#include "formats/binary_file_io.h"
#include "formats/dxf/dxf_file.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jwc_reader.h"
#include "formats/jww/jwc_test_support.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_test_support.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "formats/trl/trl_test_support.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"
#include "support/drawing_builder.h"
#include "support/temp_folder.h"
#include "view/window/quendol_view.h"

#include <QAction>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A small DXF drawing as pairs of lines, a group code and its value. The two lines span (0, -910)
// to (3640, 2730) and the circle, from 455 to 1365 both ways, lies inside, so the middle is (1820,
// 910).
constexpr char kPlan[] =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n 10\n0\n 20\n0\n 11\n3640\n 21\n0\n"
    "  0\nLINE\n 10\n1820\n 20\n-910\n 11\n1820\n 21\n2730\n"
    "  0\nCIRCLE\n 10\n910\n 20\n910\n 40\n455\n"
    "  0\nENDSEC\n  0\nEOF\n";

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// when the function returns. Binary mode keeps the line ends as given.
void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    // A failed write is reported, but the test goes on with whatever the file then holds.
    EXPECT_TRUE(WriteFileReplacing(file, bytes));
}

// The kinds in list order, copied out so that they can be compared after a command has replaced
// the list. The tests use them to tell an untouched drawing from an imported one.
std::vector<std::int16_t> KindsOf(const EntityList& list)
{
    std::vector<std::int16_t> kinds;
    for (const EntityRecord* e = list.first(); e; e = e->next) kinds.push_back(e->kind);
    return kinds;
}

// Copies kind and position of each point, so the result stays valid when the document is opened
// anew and its own points are rebuilt.
std::vector<std::tuple<std::int16_t, float, float>> SnapPointsOf(SnapPointList& points)
{
    std::vector<std::tuple<std::int16_t, float, float>> out;
    for (const SnapPoint* p = points.first(); p; p = p->next) out.emplace_back(p->kind, p->x, p->y);
    return out;
}

// Each test queues the file dialog's path and the answers to questions in services_, runs the menu
// command with Run and then compares the messages shown and the kinds of the records. A dialog
// with no path queued counts as cancelled. The helpers write one small plan per format into the
// home folder.
class ExchangeCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base sets up the surroundings the program starts in, so it goes first.
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        // The mode is a global and outlives the program of one test. The export tests switch it
        // on, and the next test must not begin in it.
        g_cadDrawingMode = 0;
        AppFixture::TearDown();
    }

    CQuendol2Doc& Doc() { return *app_->GetDocument(); }
    // As the menu runs it: after the update pass, only when enabled.
    void Run(int command)
    {
        // A disabled action ignores trigger(), and the export commands change state with the
        // drawing mode, so the state has to be brought up to date first.
        app_->GetMainFrame()->UpdateCommandUi();
        app_->GetMainFrame()->CommandAction(command)->trigger();
    }
    // A modified drawing holding a wall.
    void DrawWall()
    {
        // Going through the document's AddEntity marks it modified. An import that gets as far as
        // replacing the drawing must then ask about saving.
        const float wall[] = {0, 0, 3640, 0};
        Doc().AddEntity({EK_WALL, 0, 0, 0, 1, 2, 4}, 0xFF, 2400.0f, wall, 150.0f);
    }
    // A TRL plan: a line and a dimension of 1820 mm.
    std::filesystem::path TrlPlanFile()
    {
        EntityList plan;
        const float line[] = {0, 0, 3640, 0};
        // The codes run parallel to the values, one for each, and the last number of the header is
        // their count: 4 here, 15 for the dimension below.
        plan.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, std::vector<std::int16_t>{10, 20, 11, 22}, 0, line);
        const std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
        const std::vector<float> values = {1820, 200, 0, 1120, 0,   300,  300, 100,
                                           100,  0,   0, 0,    500, 1820, 500};
        plan.AddEntity({EK_DIMENSION, 0, 0, 3, 0, 0, 15}, codes, 0, values);
        const std::filesystem::path file = Home() / "plan.trl";
        // The bytes come from the program's own writer, so the tests that damage this file begin
        // with one its reader takes.
        const std::vector<std::uint8_t> bytes = CTrlFile::WriteFile(plan, {}).bytes;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file;
    }
    // A JWC plan: a line, a circle, an arc and two texts.
    std::filesystem::path JwcPlanFile()
    {
        const std::filesystem::path file = Home() / "plan.jwc";
        WriteBytes(file, jwc_test::File(jwc_test::EveryKind(true)));
        return file;
    }
    // A JWW plan: lines, a circle, an arc and a text.
    std::filesystem::path JwwPlanFile(const std::string& name = "plan.jww")
    {
        // The two lines span (0, -910) to (3640, 2730). The circle and the arc, which reaches x
        // 3185 and y 1365, stay inside.
        EntityList plan;
        DrawingBuilder d(plan);
        d.Line(0, 0, 3640, 0);
        d.Line(1820, -910, 1820, 2730);
        d.Circle(910, 910, 455);
        d.Arc(2730, 910, 455, 0, 180);
        // Record texts are held in CP932, while the source is UTF-8.
        d.Text(100, 100, 250, 250, 0, Utf8ToCp932("台所"));
        const std::filesystem::path file = Home() / name;
        WriteBytes(file, CJwwWriter::WriteFile(plan, {}).bytes);
        return file;
    }
    std::filesystem::path PlanFile()
    {
        const std::filesystem::path file = Home() / "plan.dxf";
        // Each call writes the same file again, so a test may ask for it repeatedly.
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
    // The module record leads the list of a new drawing; the elements follow in the order of the
    // file.
    EXPECT_EQ(KindsOf(Doc().m_entities), (std::vector<std::int16_t>{EK_MODULE, EK_LINE, EK_LINE, EK_CIRCLE}));
    EXPECT_FALSE(Doc().IsModified());
    // Centred on the user origin: the middle of (0, -910) - (3640, 2730).
    const EntityRecord* line = Doc().m_entities.first()->next;
    // The first line starts at (0, 0) in the file. Moving the middle (1820, 910) onto the centre
    // puts that start 1820 to the left of it and 910 below.
    EXPECT_EQ(line->values[0], float(kImportCentreX - 1820));
    EXPECT_EQ(line->values[1], float(kImportCentreY - 910));
}

// The imported drawing snaps as it does once saved and opened again.
TEST_F(ExchangeCommandsTest, AnImportSnapsAsTheSameDrawingOpenedNatively)
{
    // The four files are written here, before the first import runs.
    const std::pair<int, std::filesystem::path> imports[] = {{kCmdImportDxf, PlanFile()},
                                                             {kCmdImportTrl, TrlPlanFile()},
                                                             {kCmdImportJwc, JwcPlanFile()},
                                                             {kCmdImportJww, JwwPlanFile()}};
    for (const auto& [command, file] : imports) {
        SCOPED_TRACE(file.string());
        services_.QueueFileToOpen(file.string());
        Run(command);
        // The messages add up over the passes, so this also covers the save and the reopening of
        // the pass before. No save question comes either, as each import replaces a drawing just
        // opened.
        EXPECT_TRUE(services_.Messages().empty());
        EXPECT_EQ(Doc().m_entities.first()->kind, EK_MODULE);
        const auto imported = SnapPointsOf(Doc().m_snapPoints);
        // Two empty lists would compare equal below, so there must be points to compare.
        ASSERT_GT(imported.size(), 3u);

        const std::filesystem::path native = Home() / "plan.qnd";
        // The first save of the imported drawing asks for its information.
        AnswerNextDialog<CPlanInfoDlg>([](CPlanInfoDlg& information) { information.reject(); });
        // This answer has to be used, unlike one that is merely tolerated: an imported drawing
        // counts as new and asks at its first save.
        ASSERT_TRUE(Doc().OnSaveDocument(native));
        // Opening replaces the document's contents with those of the file, so the points compared
        // next are the ones built on opening.
        ASSERT_TRUE(Doc().OnOpenDocument(native));
        // Kind, position and order must all agree exactly, with no tolerance.
        EXPECT_EQ(SnapPointsOf(Doc().m_snapPoints), imported);
    }
}

TEST_F(ExchangeCommandsTest, TrlImportCentresTheDrawingAndRebuildsDimensionTexts)
{
    services_.QueueFileToOpen(TrlPlanFile().string());
    Run(kCmdImportTrl);

    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "TRLファイル指定");
    EXPECT_EQ(services_.FileRequests()[0].filters[0].label, "TRLファイル (*.TRL)");
    EXPECT_TRUE(services_.Messages().empty());
    EXPECT_FALSE(Doc().IsModified());
    const std::vector<std::int16_t> kinds = KindsOf(Doc().m_entities);
    // The module record, the line, the dimension and at least one text.
    ASSERT_GE(kinds.size(), 4u);
    EXPECT_EQ(kinds[1], EK_LINE);
    EXPECT_EQ(kinds[2], EK_DIMENSION);
    // No text was put into the plan, so any found here was made by the import from the dimension.
    EXPECT_NE(std::ranges::find(kinds, EK_TEXT), kinds.end());  // the dimension's text
    const EntityRecord* line = Doc().m_entities.first()->next;
    // Centring moves the line without scaling it.
    EXPECT_FLOAT_EQ(line->values[2] - line->values[0], 3640.0f);
    // The middle of the line and the dimension's extents on the user origin.
    EXPECT_FLOAT_EQ((line->values[0] + line->values[2]) / 2, float(kImportCentreX));
}

// Elements whose values the drawing cannot keep are left out and said once.
TEST_F(ExchangeCommandsTest, TrlImportSaysOnceHowManyElementsItLeftOut)
{
    EntityList plan;
    // The wall makes the drawing modified, so the import has to ask before replacing it.
    DrawWall();
    // A writer of this program writes no value that is not a number: two
    // lines' starts are made such in the file. The lines run from x 0 to
    // 1000 in a box widened by 100, so that they start at 100, 211 and 322.
    DrawingBuilder d(plan);
    // The three starts differ, so that the bytes of each can be found on their own in the file.
    for (const float x : {0.0f, 111.0f, 222.0f}) d.Line(x, 0, 1000, 0);
    std::vector<std::uint8_t> bytes = CTrlFile::WriteFile(plan, {}).bytes;
    for (const float start : {211.0f, 322.0f}) {
        // Looks for the float's four bytes as they lie in memory, at any offset. Two lines are
        // changed and the one starting at 100 is left whole.
        const auto found =
            std::search(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(&start),
                        reinterpret_cast<const std::uint8_t*>(&start) + 4);
        ASSERT_NE(found, bytes.end());
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Overwrites in place: the length and the counts in the file stay right, and the values
        // alone are at fault.
        std::memcpy(&*found, &nan, 4);
    }
    const std::filesystem::path file = Home() / "nan.trl";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    services_.QueueAnswer(MessageAnswer::No);  // not saving the wall
    services_.QueueFileToOpen(file.string());
    Run(kCmdImportTrl);
    // The save question comes first, the report of the two lines left out second.
    ASSERT_EQ(services_.MessageTexts().size(), 2u);
    EXPECT_EQ(services_.MessageTexts()[1], "値が正しくない図形 2 個は読み込みませんでした。");
    // The wall is gone, as saving it was declined, and the whole line is the one element taken.
    EXPECT_EQ(KindsOf(Doc().m_entities), (std::vector<std::int16_t>{EK_MODULE, EK_LINE}));
}

TEST_F(ExchangeCommandsTest, JwcImportCentresTheDrawingInItsColours)
{
    services_.QueueFileToOpen(JwcPlanFile().string());
    Run(kCmdImportJwc);

    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "ＪＷＣファイル指定");
    EXPECT_EQ(services_.FileRequests()[0].filters[0].label, "ＪＷＣファイル (*.JWC)");
    EXPECT_TRUE(services_.Messages().empty());
    EXPECT_FALSE(Doc().IsModified());
    // The order is that of the file, with both texts at the end.
    EXPECT_EQ(KindsOf(Doc().m_entities),
              (std::vector<std::int16_t>{EK_MODULE, EK_LINE, EK_CIRCLE, EK_ARC, EK_TEXT, EK_TEXT}));
    // The line (-1000, -500) - (1000, 500) about the user origin.
    const EntityRecord* line = Doc().m_entities.first()->next;
    // values[0] is the x of the line's start and values[3] the y of its end, so the two checks
    // cover both directions.
    EXPECT_EQ(line->values[0], float(kImportCentreX - 1000));
    EXPECT_EQ(line->values[3], float(kImportCentreY + 500));
    EXPECT_EQ(line->colour, RGB(0x00, 0xFF, 0x00));  // colour 3: palette 14
    // The second text is empty and is still taken as an element.
    EXPECT_EQ(Doc().m_entities.last()->text, "");
}

TEST_F(ExchangeCommandsTest, JwcImportSaysOnceHowManyElementsItLeftOut)
{
    jwc_test::Drawing plan;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first line is good. The second has a start that is not a number and, with the infinite
    // value in the text below, makes up the 2 in the message.
    plan.lines = {{0, 0, 1000, 0}, {nan, 0, 1000, 0}};
    plan.texts = {{0, std::numeric_limits<float>::infinity(), 10, 0, "A"}};
    const std::filesystem::path file = Home() / "nan.jwc";
    WriteBytes(file, jwc_test::File(plan));
    services_.QueueFileToOpen(file.string());
    Run(kCmdImportJwc);
    // The whole list is compared, so no save question came: the drawing had not been changed.
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"値が正しくない図形 2 個は読み込みませんでした。"});
    EXPECT_EQ(KindsOf(Doc().m_entities), (std::vector<std::int16_t>{EK_MODULE, EK_LINE}));
}

// Prepares one file for each way an import can fail, then runs them all through one loop. The loop
// draws a wall before each import, so the drawing is modified in every case, and checks the
// messages, the records and the modified mark afterwards.
TEST_F(ExchangeCommandsTest, CancelsAndRefusalsLeaveTheDrawingAsItWas)
{
    TempFolder folder;
    const std::filesystem::path damaged = folder.Path() / "damaged.dxf";
    WriteText(damaged, "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\nabc\n  0\nENDSEC\n  0\nEOF\n");
    const std::filesystem::path cut = folder.Path() / "cut.trl";
    {
        std::vector<std::uint8_t> bytes = ReadBytes(TrlPlanFile());
        // Cutting a good file at its end leaves the start readable, so the refusal has to come
        // from the missing rest.
        bytes.resize(bytes.size() - 10);
        std::ofstream(cut, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const std::filesystem::path version4 = folder.Path() / "version4.trl";
    {
        std::vector<std::uint8_t> bytes = ReadBytes(TrlPlanFile());
        // This one byte is changed and the rest stays a good file, so the version is the reason
        // for the refusal.
        bytes[158] = 4;
        std::ofstream(version4, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const std::filesystem::path cutJwc = folder.Path() / "cut.jwc";
    {
        std::vector<std::uint8_t> bytes = jwc_test::File(jwc_test::EveryKind(true));
        bytes.resize(1760);  // within the text heights
        WriteBytes(cutJwc, bytes);
    }
    const std::filesystem::path infiniteJwc = folder.Path() / "infinite.jwc";
    {
        jwc_test::Drawing infinite = jwc_test::EveryKind(false);
        // With a divisor of 0 the coordinates cannot be worked out, though the file has its full
        // length. It must be refused as a whole and not counted element by element.
        infinite.divisor = 0;
        WriteBytes(infiniteJwc, jwc_test::File(infinite));
    }
    const std::filesystem::path jwwVersion200 = folder.Path() / "version200.jww";
    {
        std::vector<std::uint8_t> bytes = ReadBytes(JwwPlanFile());
        // Again a single byte of a good file, the one that holds the version.
        bytes[8] = 200;
        WriteBytes(jwwVersion200, bytes);
    }
    const std::filesystem::path polylineOnly = folder.Path() / "polyline.dxf";
    // Well formed to its end, but with nothing in it that the import turns into a record.
    WriteText(polylineOnly,
              "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n2\n 10\n0\n 20\n0\n 10\n5\n 20\n5\n"
              "  0\nENDSEC\n  0\nEOF\n");
    // An arc of 150 km radius and half a degree: its curve fits the area, but
    // centred, its centre lies too far to keep its precision. The list
    // refuses it as it takes the elements.
    const std::filesystem::path largeArcDxf = folder.Path() / "arc.dxf";
    WriteText(largeArcDxf,
              "  0\nSECTION\n  2\nENTITIES\n"
              "  0\nARC\n 10\n0\n 20\n0\n 40\n150000000\n 50\n0\n 51\n0.5\n"
              "  0\nENDSEC\n  0\nEOF\n");
    const std::filesystem::path largeArcTrl = folder.Path() / "arc.trl";
    WriteBytes(largeArcTrl, trl_test::LaterVersion(5, {{EK_ARC, 1, {0, 0, 150e6, 0, 0.5}}}));
    const std::filesystem::path largeArcJww = folder.Path() / "arc.jww";
    {
        jww_test::JwwFile file;
        // Angles are in radians here, so half a degree is 0.5 * pi / 180, about 0.0087. The DXF
        // and TRL files above give it in degrees.
        file.Count(1).NewClass("CDataEnko").Arc(0, 0, 150e6, 0, 0.5 * std::numbers::pi / 180, 0);
        WriteBytes(largeArcJww, file.bytes());
    }
    const std::filesystem::path largeArcJwc = folder.Path() / "arc.jwc";
    {
        jwc_test::Drawing arc;
        arc.arcs = {{0, 0, 150e6f, 0, 32768}};  // half of 65536ths of a degree
        WriteBytes(largeArcJwc, jwc_test::File(arc));
    }
    // Two sentences in one message: nothing was left to import, and why. It is the same for the
    // four formats, since the refusal comes from the list and not from a reader.
    const std::string nothingButTooLarge =
        "読み込める図形はありませんでした。\n図面に収まらないほど大きい図形 1 個は読み込みませんでした。";
    const std::filesystem::path jwwCutSettings = folder.Path() / "cut.jww";
    {
        std::vector<std::uint8_t> bytes = ReadBytes(JwwPlanFile());
        // One byte short of the header, so the file ends before any element could be read. A cut
        // further on, in the element list, is treated differently and has its own test below.
        bytes.resize(kJwwHeaderSize - 1);
        WriteBytes(jwwCutSettings, bytes);
    }
    struct Case {
        const char* name;
        int command;
        std::string file;                    // empty: the dialog is cancelled
        std::vector<MessageAnswer> answers;  // to the save question
        std::vector<std::string> messages;
    };
    // All files but the last are refused or give nothing, and none of those cases expects a save
    // question although the drawing is modified. The import therefore reads the file before it
    // asks; the question appears with the one good file.
    const Case cases[] = {
        {"the open dialog cancelled", kCmdImportDxf, "", {}, {}},
        {"a damaged file", kCmdImportDxf, damaged.string(), {}, {"ＤＸＦファイルが壊れています（8 行目）。"}},
        {"a cut TRL file", kCmdImportTrl, cut.string(), {}, {kTrlDamaged}},
        {"a TRL file of version 4", kCmdImportTrl, version4.string(), {}, {kTrlUnknownVersion}},
        {"a TRL file that is missing",
         kCmdImportTrl,
         (folder.Path() / "missing.trl").string(),
         {},
         {std::string(kTrlReadOpenError) + "\n" + (folder.Path() / "missing.trl").string() +
          ": ファイルが見つかりません。"}},
        {"a cut JWC file", kCmdImportJwc, cutJwc.string(), {}, {"ERROR:READ (06) 文字の高さ"}},
        {"a JWC file of divisor 0", kCmdImportJwc, infiniteJwc.string(), {}, {kJwcReadError}},
        {"a JWC file that is missing",
         kCmdImportJwc,
         (folder.Path() / "missing.jwc").string(),
         {},
         {std::string(kJwcOpenError) + "\n" + (folder.Path() / "missing.jwc").string() +
          ": ファイルが見つかりません。"}},
        {"a JWW file that is missing",
         kCmdImportJww,
         (folder.Path() / "missing.jww").string(),
         {},
         {std::string(kJwwOpenError) + "\n" + (folder.Path() / "missing.jww").string() +
          ": ファイルが見つかりません。"}},
        {"a DXF file as JWW", kCmdImportJww, PlanFile().string(), {}, {kJwwNotJww}},
        {"a JWW file of version 200", kCmdImportJww, jwwVersion200.string(), {}, {kJwwOldVersion}},
        {"a JWW file cut in its settings", kCmdImportJww, jwwCutSettings.string(), {}, {kJwwTruncated}},
        {"a DXF file of nothing the program reads",
         kCmdImportDxf,
         polylineOnly.string(),
         {},
         {"読み込める図形はありませんでした。\n読み込めなかった図形: LWPOLYLINE 1 個"}},
        {"a DXF file of one arc too large", kCmdImportDxf, largeArcDxf.string(), {}, {nothingButTooLarge}},
        {"a TRL file of one arc too large", kCmdImportTrl, largeArcTrl.string(), {}, {nothingButTooLarge}},
        {"a JWW file of one arc too large", kCmdImportJww, largeArcJww.string(), {}, {nothingButTooLarge}},
        {"a JWC file of one arc too large", kCmdImportJwc, largeArcJwc.string(), {}, {nothingButTooLarge}},
        {"the save question cancelled",
         kCmdImportDxf,
         PlanFile().string(),
         {MessageAnswer::Cancel},
         {"無　題 への変更を保存しますか?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The walls add up from case to case, as nothing replaces the drawing. That is why the
        // kinds are taken anew in each pass.
        DrawWall();
        const std::vector<std::int16_t> before = KindsOf(Doc().m_entities);
        // With no path queued the dialog returns as cancelled.
        if (!c.file.empty()) services_.QueueFileToOpen(c.file);
        for (MessageAnswer answer : c.answers) services_.QueueAnswer(answer);

        Run(c.command);

        EXPECT_EQ(services_.MessageTexts(), c.messages);
        // A new drawing would hold the module record alone, so unchanged kinds show that the old
        // one is still there.
        EXPECT_EQ(KindsOf(Doc().m_entities), before);
        // The mark must stay as well, or the wall could be lost without a question.
        EXPECT_TRUE(Doc().IsModified());
        // Fresh services drop the messages and any answers not used, so that no case sees those of
        // the one before.
        services_ = ScriptedUserServices();
    }
}

// A file that is no regular file, or one far beyond what a reader takes, is
// refused on opening, before a byte is read: none of them may hold the
// program up (a pipe whose writer never ends would block the read for good;
// a regression then fails by the test's time-out) or fill its memory
// (/dev/zero never ends; the sparse file takes no room on the disk).
TEST_F(ExchangeCommandsTest, ImportsRefuseAPipeADeviceAFolderAndAnOversizedFileAtOnce)
{
    TempFolder folder;
    const std::filesystem::path idlePipe = folder.Path() / "idle.dxf";
    // No one has this pipe open for writing. A plain open for reading would already wait here,
    // before any read.
    ASSERT_EQ(::mkfifo(idlePipe.c_str(), 0600), 0) << std::strerror(errno);
    const std::filesystem::path fedPipe = folder.Path() / "fed.dxf";
    ASSERT_EQ(::mkfifo(fedPipe.c_str(), 0600), 0) << std::strerror(errno);
    // Held open for writing and never closed until the test ends.
    const FileDescriptor writer(::open(fedPipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(writer) << std::strerror(errno);
    // These four bytes begin a good DXF file. A reader that took the pipe would get them and then
    // wait for the rest.
    ASSERT_EQ(::write(writer.get(), "  0\n", 4), 4);
    const std::filesystem::path oversized = folder.Path() / "oversized";
    WriteText(oversized, kPlan);
    // One byte over the bound is the smallest size that must be refused. The file still begins
    // with a good drawing, so its size is the sole reason.
    std::filesystem::resize_file(oversized, kMaxDxfFileBytes + 1);
    // One oversized file serves the four formats, which holds while their bounds are equal. Should
    // one change, this stops the build instead of leaving a format untested.
    static_assert(kMaxDxfFileBytes == kMaxTrlFileBytes && kMaxDxfFileBytes == kMaxJwcFileBytes &&
                  kMaxDxfFileBytes == kMaxJwwFileBytes);

    // The first line of each message depends on the format, the reason after the path on the file.
    // Each of the four imports is run with each of the five files, 20 passes in all.
    const std::pair<int, const char*> imports[] = {{kCmdImportDxf, kDxfReadOpenError},
                                                   {kCmdImportTrl, kTrlReadOpenError},
                                                   {kCmdImportJwc, kJwcOpenError},
                                                   {kCmdImportJww, kJwwOpenError}};
    const std::pair<std::filesystem::path, const char*> files[] = {
        {idlePipe, "通常のファイルではありません。"},    {fedPipe, "通常のファイルではありません。"},
        {"/dev/zero", "通常のファイルではありません。"}, {folder.Path(), "ファイルではなくフォルダーです。"},
        {oversized, "ファイルが大きすぎます。"},
    };
    for (const auto& [command, firstLine] : imports) {
        for (const auto& [file, reason] : files) {
            SCOPED_TRACE(std::string(firstLine) + " " + file.string());
            // The modified drawing shows two things at once: a refused file leaves it alone, and
            // the refusal comes before any save question.
            DrawWall();
            const std::vector<std::int16_t> before = KindsOf(Doc().m_entities);
            services_.QueueFileToOpen(file.string());

            Run(command);

            // The path is part of the message, so the user can tell which file was meant.
            EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{std::string(firstLine) + "\n" +
                                                                         file.string() + ": " + reason});
            EXPECT_EQ(KindsOf(Doc().m_entities), before);
            EXPECT_TRUE(Doc().IsModified());
            services_ = ScriptedUserServices();
        }
    }
}

// A file of more elements than the program takes is refused whole, naming
// the file and its format and saying how many elements it holds (all of
// them, counted past the bound) and how many are taken; one of as many as
// are taken is imported. The bound is made small
// here; the benchmark imports files of the real figure.
TEST_F(ExchangeCommandsTest, AnImportOfMoreElementsThanTheBoundIsRefusedWithTheirCount)
{
    // Small enough that the files can be written out here, and below the two counts that have to
    // be refused, 5 and 11.
    constexpr std::size_t kBound = 4;
    app_->SetMostImportedElements(kBound);
    TempFolder folder;
    // Lines of each format, written by its writer (JWC put together).
    const auto write = [&](int command, int lines) {
        EntityList plan;
        DrawingBuilder d(plan);
        jwc_test::Drawing jwc;
        for (int i = 0; i < lines; ++i) {
            // The lines lie 100 apart and are all 3640 long, so none is left out as too large or
            // too far from the rest.
            d.Line(0, float(100 * i), 3640, float(100 * i));
            jwc.lines.push_back({0, float(100 * i), 3640, float(100 * i)});
        }
        const std::filesystem::path file =
            folder.Path() / ("plan" + std::to_string(command) + "_" + std::to_string(lines));
        switch (command) {
            case kCmdImportDxf:
                WriteBytes(file, CDxfFile::WriteFile(plan, {}).bytes);
                break;
            case kCmdImportTrl:
                WriteBytes(file, CTrlFile::WriteFile(plan, {}).bytes);
                break;
            case kCmdImportJww:
                WriteBytes(file, CJwwWriter::WriteFile(plan, {}).bytes);
                break;
            // JWC is the one remaining format. It takes the separately built drawing, where the
            // others take the list.
            default:
                WriteBytes(file, jwc_test::File(jwc));
        }
        return file.string();
    };
    const std::pair<int, const char*> formats[] = {
        {kCmdImportDxf, kDxfReadOpenError},
        {kCmdImportTrl, kTrlReadOpenError},
        {kCmdImportJwc, kJwcOpenError},
        {kCmdImportJww, kJwwOpenError},
    };
    for (const auto& [command, format] : formats) {
        // 5 is the first count past the bound. 11 is well past it and shows that the message gives
        // the true total, not the place where counting stopped.
        for (const int lines : {int(kBound) + 1, 11}) {
            SCOPED_TRACE(std::to_string(command) + ": " + std::to_string(lines) + " lines");
            DrawWall();
            const std::vector<std::int16_t> before = KindsOf(Doc().m_entities);
            const std::string file = write(command, lines);
            services_.QueueFileToOpen(file);

            Run(command);

            // The refusal is again the only message, so it comes before the save question.
            EXPECT_EQ(services_.MessageTexts(),
                      std::vector<std::string>{std::string(format) + "\n" + file +
                                               ": このファイルには図形が " + std::to_string(lines) +
                                               " 個あります。読み込める図形は 4 個までです。"});
            EXPECT_EQ(KindsOf(Doc().m_entities), before);
            services_ = ScriptedUserServices();
        }
        SCOPED_TRACE(std::to_string(command) + ": as many lines as are taken");
        // Exactly 4 lines are taken, so the bound itself is still allowed.
        services_.QueueFileToOpen(write(command, kBound));
        // The walls of the refused passes are still in the drawing, so this import asks about
        // saving and needs an answer.
        services_.QueueAnswer(MessageAnswer::No);  // the wall is not saved
        Run(command);
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"無　題 への変更を保存しますか?"});
        // The four lines have replaced the walls. The next format begins with this drawing and
        // makes it modified again with its own wall.
        EXPECT_EQ(KindsOf(Doc().m_entities),
                  (std::vector<std::int16_t>{EK_MODULE, EK_LINE, EK_LINE, EK_LINE, EK_LINE}));
        services_ = ScriptedUserServices();
    }
}

TEST_F(ExchangeCommandsTest, ExportIsEnabledOnlyInCadDrawingMode)
{
    CMainFrame& frame = *app_->GetMainFrame();
    // The states change in the update pass, so one has to run before the first checks and another
    // after the mode is switched.
    frame.UpdateCommandUi();
    for (const int command : {kCmdExportDxf, kCmdExportTrl, kCmdExportJww})
        EXPECT_FALSE(frame.CommandAction(command)->isEnabled());
    for (const int command : {kCmdImportDxf, kCmdImportTrl, kCmdImportJwc, kCmdImportJww})
        EXPECT_TRUE(frame.CommandAction(command)->isEnabled());
    // The switch can be refused, and the checks below would mean nothing without it.
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    frame.UpdateCommandUi();
    for (const int command : {kCmdExportDxf, kCmdExportTrl, kCmdExportJww})
        EXPECT_TRUE(frame.CommandAction(command)->isEnabled());
}

TEST_F(ExchangeCommandsTest, AnExportGivesUpTheWaitForTheAreaTableClickAndItsPrompt)
{
    // Exports are enabled in this mode only, and Run would do nothing with a disabled command.
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    const CQuendolView& view = *app_->GetMainFrame()->GetView();
    const CMsgOperateDlg& message = *app_->GetMainFrame()->MessageWindow();
    // Kept as the text to come back to. The assertion after the area table command makes sure that
    // the prompt did change in between.
    const QString toolPrompt = message.Text();
    Run(kCmdAreaTable);
    ASSERT_EQ(view.m_bandPurpose, kBandAreaTable);
    ASSERT_NE(message.Text(), toolPrompt);
    // No path is queued, so no file is written. The wait ends all the same, which ties it to the
    // command being run and not to its success.
    Run(kCmdExportDxf);  // the dialog cancelled
    EXPECT_EQ(view.m_bandPurpose, kBandZoom);
    EXPECT_EQ(message.Text(), toolPrompt);
    // Another global that outlives the program of this test. TearDown does not reset it, so it is
    // done here.
    g_areaTableShown = 0;
}

TEST_F(ExchangeCommandsTest, ExportWritesTheDrawingAndMarksItModifiedOnlyWhenWritten)
{
    DrawWall();
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    // Drawing the wall has set the mark. Cleared, it can tell below whether an export sets it.
    Doc().SetModifiedFlag(false);
    const std::filesystem::path file = Home() / "plan.dxf";

    // Nothing is queued yet, so the request is recorded and then answered as cancelled.
    Run(kCmdExportDxf);  // the dialog cancelled
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "DXF形式で図面データの保存");
    // The drawing has no file of its own yet, so a placeholder name is offered.
    EXPECT_EQ(services_.FileRequests()[0].initialPath, "未設定ファイル");
    EXPECT_EQ(services_.FileRequests()[0].defaultExtension, "dxf");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(Doc().IsModified());

    // A read-only target is kept byte for byte.
    WriteText(file, "old");
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportDxf);
    // The old contents have to survive whole, so the target must not be emptied before it is known
    // to be writable.
    EXPECT_EQ(ReadBytes(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    ASSERT_EQ(services_.MessageTexts().size(), 1u);
    EXPECT_EQ(services_.MessageTexts()[0],
              std::string(kDxfWriteOpenError) + "\n" + file.string() + ": 書き込む権限がありません。");
    // Neither the cancelled nor the failed export sets the mark.
    EXPECT_FALSE(Doc().IsModified());

    std::filesystem::permissions(file, std::filesystem::perms(0644));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportDxf);
    // Still the message of the failed try: an export that loses nothing reports nothing.
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
    // Exporting does not count as saving. A successful one even sets the mark, so the drawing
    // itself is still asked about later.
    EXPECT_TRUE(Doc().IsModified());
    // The wall went out as its outline lines.
    EntityList read;
    CDxfFile dxf;
    ASSERT_TRUE(dxf.ReadFile(false, file).ok);
    dxf.AppendTo(read);
    // A wall seen from above is a long rectangle, so its outline gives at least four lines.
    EXPECT_GE(KindsOf(read).size(), 4u);
}

TEST_F(ExchangeCommandsTest, TrlExportWritesTheNameAndAuthorAndKeepsAFileItCannotWrite)
{
    DrawWall();
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    // The header holds CP932, and the export writes these bytes as they stand. The author's name
    // is plain ASCII and needs no conversion.
    Doc().m_header.drawingName = Utf8ToCp932("山田邸");
    Doc().m_header.authorName = "Yamada";
    // Cleared so that the mark seen after each export comes from that export.
    Doc().SetModifiedFlag(false);
    const std::filesystem::path file = Home() / "plan.trl";

    WriteText(file, "old");
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportTrl);
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "TRL形式で図面データの保存");
    EXPECT_EQ(services_.FileRequests()[0].defaultExtension, "trl");
    // As with DXF, a target that cannot be written keeps its old bytes, and the drawing stays
    // unmarked.
    EXPECT_EQ(ReadBytes(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{std::string(kTrlWriteOpenError) + "\n" + file.string() +
                                       ": 書き込む権限がありません。"});
    EXPECT_FALSE(Doc().IsModified());

    std::filesystem::permissions(file, std::filesystem::perms(0644));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportTrl);
    // Set by the second export, which was written; the failed one above left it clear.
    EXPECT_TRUE(Doc().IsModified());
    CTrlFile trl;
    ASSERT_TRUE(trl.ReadFile(false, file).ok);
    EXPECT_GE(trl.Elements().size(), 4u);  // the wall's outline lines
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    // Both names are read as strings ending in a zero byte, the drawing's from offset 4 and the
    // author's from offset 65.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), Utf8ToCp932("山田邸"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[65])), "Yamada");
}

TEST_F(ExchangeCommandsTest, JwwImportCentresTheDrawingOnTheUserOrigin)
{
    services_.QueueFileToOpen(JwwPlanFile().string());
    Run(kCmdImportJww);

    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "ＪＷＷファイル指定");
    EXPECT_EQ(services_.FileRequests()[0].filters[0].label, "ＪＷＷファイル (*.JWW)");
    EXPECT_TRUE(services_.Messages().empty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(KindsOf(Doc().m_entities),
              (std::vector<std::int16_t>{EK_MODULE, EK_LINE, EK_LINE, EK_CIRCLE, EK_ARC, EK_TEXT}));
    const EntityRecord* line = Doc().m_entities.first()->next;
    // The format keeps sizes as on paper, so a length is divided and multiplied by the scale on
    // its way and may come back slightly off. Hence the tolerance here and below.
    EXPECT_NEAR(line->values[2] - line->values[0], 3640.0f, 0.01f);
    // The middle is taken over all the records, not from the first line, as the whole drawing is
    // what gets centred.
    const DxfExtents extents = ComputeExtents(Doc().m_entities);
    EXPECT_NEAR((extents.minX + extents.maxX) / 2, kImportCentreX, 0.02);
    EXPECT_NEAR((extents.minY + extents.maxY) / 2, kImportCentreY, 0.02);
    const EntityRecord* text = Doc().m_entities.last();
    EXPECT_EQ(text->text, Utf8ToCp932("台所"));
}

// A file damaged in its element list gives what was read before the damage
// and says so once; elements the drawing cannot keep are counted apart.
TEST_F(ExchangeCommandsTest, JwwImportOfADamagedFileKeepsWhatWasReadAndSaysWhyOnce)
{
    std::vector<std::uint8_t> bytes = ReadBytes(JwwPlanFile());
    // The text was drawn last and so is the last element in the file. The cut costs that one
    // alone.
    bytes.resize(bytes.size() - 20);  // inside the text's record
    const std::filesystem::path cut = Home() / "cut.jww";
    WriteBytes(cut, bytes);
    services_.QueueFileToOpen(cut.string());
    Run(kCmdImportJww);
    // One message in all, though the import went through: the damage is reported together with a
    // drawing that can be used.
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kJwwTruncated});
    EXPECT_EQ(KindsOf(Doc().m_entities),
              (std::vector<std::int16_t>{EK_MODULE, EK_LINE, EK_LINE, EK_CIRCLE, EK_ARC}));
    // What was read counts as a complete import, so the mark is clear as after an undamaged file.
    EXPECT_FALSE(Doc().IsModified());
    // The snap points are built for a partly read drawing too.
    EXPECT_FALSE(SnapPointsOf(Doc().m_snapPoints).empty());

    // A writer of this program writes no value that is not a number: the
    // second line's start is made one in the file.
    EntityList plan;
    DrawingBuilder d(plan);
    d.Line(0, 0, 1000, 0);
    // 12345 occurs nowhere else in the plan, so its stored value can be picked out below.
    d.Line(12345, 0, 1000, 0);
    std::vector<std::uint8_t> file = CJwwWriter::WriteFile(plan, {}).bytes;
    const double start = (12345.0 - kUserOriginX) / 100.0;  // on paper at 1:100
    bool made = false;
    // Tries every byte offset, since the value need not be aligned, and stops at the first match.
    // The bound at + 8 keeps the eight bytes copied inside the file.
    for (std::size_t at = 0; at + 8 <= file.size() && !made; ++at) {
        double value = 0;
        std::memcpy(&value, file.data() + at, 8);
        // Arbitrary bytes can read as NaN, for which each comparison is false. Written as a
        // negated <=, the test skips those as well; a plain > would let them through.
        if (!(std::fabs(value - start) <= 1e-3)) continue;  // no NaN either
        const double infinity = std::numeric_limits<double>::infinity();
        // Eight bytes replace eight, so the file keeps its structure and the reader meets a value
        // that is not finite.
        std::memcpy(file.data() + at, &infinity, 8);
        made = true;
    }
    ASSERT_TRUE(made);
    const std::filesystem::path infinite = Home() / "infinite.jww";
    WriteBytes(infinite, file);
    // Drops the message of the cut file, so that the one expected below stands alone.
    services_ = ScriptedUserServices();
    services_.QueueFileToOpen(infinite.string());
    Run(kCmdImportJww);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"値が正しくない図形 1 個は読み込みませんでした。"});
    // The list holds the first line only: the damaged one is left out, and the four elements of
    // the import before have been replaced.
    EXPECT_EQ(KindsOf(Doc().m_entities), (std::vector<std::int16_t>{EK_MODULE, EK_LINE}));
}

// A text this program wrote whole comes in cut to what the JWW reader keeps,
// and the import says how many it cut.
TEST_F(ExchangeCommandsTest, JwwImportSaysHowManyTextsItCut)
{
    std::string text;
    // 2499 characters of two bytes and the two letters after them make 5000 bytes, far beyond what
    // the reader keeps.
    for (int i = 0; i < 2499; ++i) text += Utf8ToCp932("和");
    text += "AB";
    EntityList plan;
    DrawingBuilder d(plan);
    d.Text(0, 0, 350, 300, 0, text);
    // A short text beside the long one shows that the count in the message covers the cut texts
    // alone.
    d.Text(0, 1000, 350, 300, 0, Utf8ToCp932("台所"));
    const std::filesystem::path file = Home() / "long.jww";
    WriteBytes(file, CJwwWriter::WriteFile(plan, {}).bytes);
    services_.QueueFileToOpen(file.string());
    Run(kCmdImportJww);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"長すぎる文字列 1 個は切り詰めて読み込みました。"});
    std::vector<std::string> texts;
    for (const EntityRecord* e = Doc().m_entities.first(); e; e = e->next)
        if (e->kind == EK_TEXT) texts.push_back(e->text);
    // 126 bytes are 63 whole characters of two bytes, so the cut does not fall inside one.
    EXPECT_EQ(texts, (std::vector<std::string>{text.substr(0, 126), Utf8ToCp932("台所")}));
    // Shortening a text on the way in is reported but does not count as a change to the drawing.
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ExchangeCommandsTest, JwwExportWritesTheDrawingAtItsScaleAndKeepsAFileItCannotWrite)
{
    DrawWall();
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    // Set so that the scale read back at the end can be told from the 1:100 used elsewhere in this
    // file.
    Doc().m_header.scale = 50.0f;
    Doc().SetModifiedFlag(false);
    const std::filesystem::path file = Home() / "plan.jww";

    WriteText(file, "old");
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportJww);
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(services_.FileRequests()[0].title, "JWW形式で図面データの保存");
    EXPECT_EQ(services_.FileRequests()[0].initialPath, "未設定ファイル");
    EXPECT_EQ(services_.FileRequests()[0].defaultExtension, "jww");
    // The target kept its bytes, so the refusal came before anything was written to it.
    EXPECT_EQ(ReadBytes(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{std::string(kJwwWriteOpenError) + "\n" + file.string() +
                                       ": 書き込む権限がありません。"});
    EXPECT_FALSE(Doc().IsModified());

    std::filesystem::permissions(file, std::filesystem::perms(0644));
    services_.QueueFileToSave(file.string());
    Run(kCmdExportJww);
    // Still the one message of the refused try; the second export had nothing to report.
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
    EXPECT_TRUE(Doc().IsModified());
    CJwwReader jww;
    // Reading the file back with the program's own reader checks that it is complete: a cut one
    // would give a message.
    const JwwReadResult read = jww.ReadFile(file);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.message, "");
    // The scale travels in the file, so exact equality is expected.
    EXPECT_EQ(jww.Scale(), 50.0f);
    EXPECT_GE(jww.Elements().size(), 4u);  // the wall's outline lines
}

// An import says once what the file held that the drawing did not get, by
// kind, what lay too far from the rest and what was too large for the
// drawing.
TEST_F(ExchangeCommandsTest, ImportSaysWhatItLeftOutByKind)
{
    // One line that is kept, followed by 120 polylines and 5 block references that are not. The
    // message must sum them up by kind and not name each.
    std::string entities = "  0\nLINE\n 10\n0\n 20\n0\n 11\n3640\n 21\n0\n";
    for (int i = 0; i < 120; ++i) entities += "  0\nLWPOLYLINE\n 90\n2\n 10\n0\n 20\n0\n 10\n5\n 20\n5\n";
    for (int i = 0; i < 5; ++i) entities += "  0\nINSERT\n  2\nB\n 10\n0\n 20\n0\n";
    struct Case {
        const char* name;
        std::string entities;
        std::size_t kept;
        std::string message;
    };
    // In the second case two elements lie between 20,000,000 and 21,000,000, about 1 km apart, and
    // one point lies at 0, some 20 km from the nearest: two are kept. In the third, the line of
    // 1e9 is too large and the point at 1e20 too far, which leaves the points at 0 and 5.
    const Case cases[] = {
        {"polylines and block references", entities, 1,
         "読み込めなかった図形: LWPOLYLINE 120 個、INSERT 5 個"},
        {"a point 21 km from the others",
         "  0\nPOINT\n 10\n0\n 20\n0\n  0\nPOINT\n 10\n21000000\n 20\n0\n"
         "  0\nLINE\n 10\n20000000\n 20\n0\n 11\n20003640\n 21\n0\n",
         2, "ほかの図形から離れすぎている図形 1 個は読み込みませんでした。"},
        {"a line too long for the drawing and a point far from the others",
         "  0\nLINE\n 10\n0\n 20\n0\n 11\n1e9\n 21\n0\n"
         "  0\nPOINT\n 10\n0\n 20\n0\n  0\nPOINT\n 10\n1e20\n 20\n0\n"
         "  0\nPOINT\n 10\n5\n 20\n0\n",
         2,
         "ほかの図形から離れすぎている図形 1 個は読み込みませんでした。\n"
         "図面に収まらないほど大きい図形 1 個は読み込みませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = Home() / "plan.dxf";
        // The cases supply the entities alone; the section around them is added here.
        WriteText(file, "  0\nSECTION\n  2\nENTITIES\n" + c.entities + "  0\nENDSEC\n  0\nEOF\n");
        services_.QueueFileToOpen(file.string());
        Run(kCmdImportDxf);
        // Several reasons are joined in one message, a line for each, with the distance before the
        // size.
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(KindsOf(Doc().m_entities).size(), 1 + c.kept);  // the module record first
        // Leaving elements out does not mark the drawing, so the next pass can import without a
        // save question.
        EXPECT_FALSE(Doc().IsModified());
        services_ = ScriptedUserServices();
    }
}

// An export says once what the format had no place for; TRL holds it all.
TEST_F(ExchangeCommandsTest, ExportSaysWhatTheFormatLeftOut)
{
    DrawWall();
    // Seven leading codes and then four pairs of 10 and 20 for the corners, 15 in all as the
    // header says. The values give a square of 1000 from (0, 0).
    const std::vector<std::int16_t> hatchCodes = {4, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20, 10, 20};
    const std::vector<float> hatch = {100, 100, 0, 0, 0, 1000, 1000, 0, 0, 1000, 0, 1000, 1000, 0, 1000};
    // Added to the list itself, not through the document's AddEntity that DrawWall uses.
    Doc().m_entities.AddEntity({EK_HATCH, 0, 0, 1, 0, 0, 15}, hatchCodes, 0, hatch);
    const std::vector<std::int16_t> fillCodes = {10, 20, 10, 20, 10, 20};
    // Three corners, (0, 0), (500, 0) and (0, 500), make a triangle of six values.
    const std::vector<float> fill = {0, 0, 500, 0, 0, 500};
    Doc().m_entities.AddEntity({EK_SOLID_FILL, 3, 0, 1, 0, 0, 6}, fillCodes, 0, fill);
    const std::vector<std::int16_t> arrowCodes = {10, 20, 30, 40, 50, 60, 61, 70, 71};
    const std::vector<float> arrow = {0, 0, 200, 200, 0, 500, 500, 900, 900};
    // This record is the one counted as 端末記号 in the JWW message below.
    Doc().m_entities.AddEntity({EK_LEADER_TEXT, 3, 0, 1, 0, 0, 9}, arrowCodes, 0, arrow, "A");
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    struct Case {
        int command;
        const char* file;
        std::vector<std::string> messages;
    };
    // The same drawing goes to the three formats. JWW has no place for the three added records,
    // DXF lacks the fill alone, and TRL keeps them all. The wall is in no message, as it goes out
    // as lines.
    const Case cases[] = {
        {kCmdExportJww,
         "plan.jww",
         {"書き出せなかった図形: ハッチング 1 個、塗りつぶし 1 個、端末記号 1 個"}},
        {kCmdExportDxf, "plan.dxf", {"書き出せなかった図形: 塗りつぶし 1 個"}},
        {kCmdExportTrl, "plan.trl", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        services_.QueueFileToSave((Home() / c.file).string());
        Run(c.command);
        EXPECT_EQ(services_.MessageTexts(), c.messages);
        // The message reports a loss, not a failure: the file has been written with the rest.
        EXPECT_TRUE(std::filesystem::exists(Home() / c.file));
        services_ = ScriptedUserServices();
    }
}

// A writer that cannot hold the drawing says so, and the old file stays.
TEST_F(ExchangeCommandsTest, AnExportTheFormatCannotHoldLeavesTheOldFile)
{
    DrawWall();
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    Doc().SetModifiedFlag(false);
    // Stands in for the real writer and returns no bytes with an error text. The failure can thus
    // be tested without building a drawing too large for the format.
    Doc().Writers().trl = [](const EntityList&, const ExchangeWriteSettings&) {
        return ExchangeWriteResult{{}, kTrlTooLarge, {}};
    };
    const std::filesystem::path file = Home() / "plan.trl";
    WriteText(file, "old");
    services_.QueueFileToSave(file.string());
    Run(kCmdExportTrl);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kTrlTooLarge});
    // The result of the writer has to be checked before the target is touched, or the old file
    // would be replaced by an empty one.
    EXPECT_EQ(ReadBytes(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    // As with a target that cannot be written, an export that fails leaves the mark clear.
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
