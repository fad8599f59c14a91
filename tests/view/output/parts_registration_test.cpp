// Parts registration (32819) through recording writers: what each writer is
// handed, the save dialog of each format, the CAD-drawing mode, the modified
// flag and the snap points as they were, and the current tool told to end.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "document/protection.h"
#include "formats/binary_file_io.h"
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_header.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "support/temp_folder.h"
#include "view/state/tool_ids.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace {

// An element a writer was given, as it was then: the outline lines are gone
// once the registration has switched the CAD-drawing mode back off.
struct WrittenElement {
    // Serves as an identity to compare with wall or room pointers. For an outline line it must not
    // be followed after the command has run, which is why kind and parent are copied beside it.
    const EntityRecord* record;
    std::int16_t kind;
    // The wall or room that an outline line belongs to; the first test groups the lines by it.
    const EntityRecord* parent;
};

// What one call of a writer was given: the settings and the elements it
// writes (the selected ones).
struct WriterCall {
    ExchangeWriteSettings settings;
    std::vector<WrittenElement> selected;
};

// Fixture that stands in for the registration dialog and the three format writers. A test selects
// records by setting their state, queues a save path in services_, runs kCmdRegisterParts, then
// reads calls_, dialogFolders_ and the tool's slots to see how far the command went.
class PartsRegistrationTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        tool_ = std::make_unique<RecordingTool>(kToolSelect);
        // Answers the dialog from choice_ as it stands when the command runs, not as it was here,
        // so a test can change the format or reset the choice between two runs.
        View().Dialogs().partsRegistration = [this](const std::filesystem::path& partsFolder) {
            dialogFolders_.push_back(partsFolder);
            return choice_;
        };
        ExchangeWriters& writers = Doc().Writers();
        // The tests of the program's own writers overwrite these entries again before they run the
        // command.
        writers.dxf = Recorder("DXF");
        writers.trl = Recorder("TRL");
        writers.jww = Recorder("JWW");
        // The starting answer is the temporary folder with format 0, DXF; 1 is TRL and 2 is JWW.
        choice_ = PartsRegistrationChoice{folder_.Path(), 0};
    }
    void TearDown() override
    {
        // The tool goes first, so that the reset of the shared state also clears whatever its end
        // may leave there.
        tool_.reset();
        ResetSharedToolState();
        // The mode is a global and some tests end with it on; left at 1 it would carry over into
        // the next test.
        g_cadDrawingMode = 0;
        ViewFixture::TearDown();
    }

    // A writer that keeps what it was given and writes its name.
    ExchangeWriter Recorder(std::string name)
    {
        // The name is captured by value because the parameter is gone by the time the command
        // calls the writer.
        return [this, name](const EntityList& list, const ExchangeWriteSettings& settings) {
            // Each call adds an entry under the writer's name, so an empty calls_ means that no
            // writer ran. Looking up a name with [] adds an empty entry too, so checks for
            // emptiness have to come before such lookups.
            WriterCall& call = calls_[name].emplace_back();
            call.settings = settings;
            // Walks the whole list and keeps the selected records whatever settings.selectionOnly
            // says; the tests check that setting separately.
            for (const EntityRecord* e = list.first(); e; e = e->next)
                if (e->state == ES_SELECTED) call.selected.push_back({e, e->kind, e->parent});
            // The name is the whole content, so the text of the saved file tells which writer's
            // bytes reached the disk.
            return ExchangeWriteResult{{name.begin(), name.end()}, {}, {}};
        };
    }
    std::string FileText(const std::filesystem::path& file)
    {
        // Takes at most the first 100 bytes. A file that cannot be read gives an empty string,
        // which differs from each of the recorded names.
        const auto bytes = ReadFilePrefix(file, 100);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    std::size_t CountOf(std::int16_t kind)
    {
        const std::vector<EntityRecord*> all = Elements();
        return std::size_t(
            std::count_if(all.begin(), all.end(), [kind](auto* e) { return e->kind == kind; }));
    }

    TempFolder folder_;
    std::unique_ptr<RecordingTool> tool_;
    // An empty value stands for Cancel in the registration dialog.
    std::optional<PartsRegistrationChoice> choice_;
    // Gets one entry each time the dialog is shown, so its length also tells how often that
    // happened.
    std::vector<std::filesystem::path> dialogFolders_;
    std::map<std::string, std::vector<WriterCall>> calls_;
};

// Runs the command from plan mode with one wall and one room selected beside an unselected one of
// each. The command has to switch the CAD-drawing mode on to get the outlines and off again
// afterwards, so the second half checks that nothing of this is left behind.
TEST_F(PartsRegistrationTest, TheSelectionGoesOutWithTheOutlinesOfItsWallsAndRooms)
{
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    EntityRecord* otherWall = AddWall(
        {kDrawingOriginX, kDrawingOriginY + 5000.0f, kDrawingOriginX + 3000.0f, kDrawingOriginY + 5000.0f});
    EntityRecord* room = AddRectRoom(kDrawingOriginX + 6000.0f, kDrawingOriginY, 3000, 3000);
    EntityRecord* otherRoom = AddRectRoom(kDrawingOriginX + 12000.0f, kDrawingOriginY, 3000, 3000);
    wall->state = ES_SELECTED;
    room->state = ES_SELECTED;
    // Counted before the command, as the number of room bands that must be back once the mode is
    // off.
    const std::size_t bands = CountOf(EK_WIDE_LINE);
    // Cleared after the records are added, so that a flag found set later could come only from the
    // command.
    Doc().SetModifiedFlag(false);
    const std::filesystem::path file = folder_.Path() / "part.dxf";
    services_.QueueFileToSave(file.string());

    Run(kCmdRegisterParts);

    // The dialog is shown once and is given the global parts folder, while the save dialog below
    // starts in the folder chosen in it.
    EXPECT_EQ(dialogFolders_, std::vector<std::filesystem::path>{g_partsFolder});
    ASSERT_EQ(services_.FileRequests().size(), 1u);
    const FileDialogRequest& request = services_.FileRequests()[0];
    EXPECT_EQ(request.title, "DXF形式で部品データの登録");
    EXPECT_EQ(request.initialPath, (folder_.Path() / "未設定ファイル").string());
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, "図面データ (*.DXF)");
    EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.dxf"});
    EXPECT_EQ(request.defaultExtension, "dxf");

    ASSERT_EQ(calls_["DXF"].size(), 1u);
    const WriterCall& call = calls_["DXF"][0];
    EXPECT_TRUE(call.settings.selectionOnly);
    EXPECT_EQ(call.settings.scale, 100.0f);
    // The wall and the room with their outline lines, nothing of the others.
    std::map<const EntityRecord*, int> linesOf;
    // Takes in whatever is not an outline line, so a stray element of another kind would make the
    // comparison with the wall and the room fail.
    std::set<const EntityRecord*> owners;
    for (const WrittenElement& e : call.selected) {
        if (e.kind == EK_LINE && e.parent) {
            ++linesOf[e.parent];
        } else {
            owners.insert(e.record);
        }
    }
    EXPECT_EQ(owners, (std::set<const EntityRecord*>{wall, room}));
    // A wall of one segment has four outline lines: its two long sides and its two ends.
    EXPECT_EQ(linesOf[wall], 4);
    EXPECT_GE(linesOf[room], 4);
    // Uses count() because [] would add the two records to the map.
    EXPECT_EQ(linesOf.count(otherWall) + linesOf.count(otherRoom), 0u);
    EXPECT_EQ(FileText(file), "DXF");

    // The drawing as it was: plan mode, every room with its band, not
    // modified, the selection's snap points found, and the select tool told
    // to end its selection.
    EXPECT_EQ(g_cadDrawingMode, 0);
    EXPECT_EQ(CountOf(EK_LINE), 0u);
    EXPECT_EQ(CountOf(EK_WIDE_LINE), bands);
    EXPECT_FALSE(Doc().IsModified());
    // Without this check the loop below would pass on a wall that had lost its snap points.
    ASSERT_FALSE(Doc().m_snapPoints.PointsOf(wall).empty());
    // Being listed for the wall is not enough: a search at the point's own place must find a point
    // at distance 0, so the search has to know the points again after the mode was switched.
    for (const SnapPoint* p : Doc().m_snapPoints.PointsOf(wall)) {
        const SnapHit hit = Doc().m_snapPoints.FindNearest(p->x, p->y, 1.0);
        ASSERT_NE(hit.point, nullptr);
        EXPECT_EQ(hit.distance, 0.0);
    }
    // The tool was called exactly once, with slot 10, the call by which the command ends the
    // selection.
    EXPECT_EQ(tool_->Slots(), std::vector<int>{10});
    EXPECT_TRUE(services_.Messages().empty());
}

// The program's own DXF and TRL writers: the selected wall's outline lines
// only; a target that may not be written is kept and said so.
TEST_F(PartsRegistrationTest, TheProgramsWritersWriteTheSelectionAsAPartFile)
{
    // One format with its file name, the first line of its failure message and a function that
    // reads the file back.
    struct Case {
        std::int32_t format;
        const char* file;
        const char* writeFailure;
        // A function because the DXF and TRL readers have element types of their own; both are
        // reduced to a list of record kinds that can be compared.
        std::function<std::vector<std::int16_t>(const std::filesystem::path&)> kindsRead;
    };
    const Case cases[] = {
        {0, "part.dxf", kDxfWriteOpenError,
         [](const std::filesystem::path& file) {
             CDxfFile dxf;
             EXPECT_TRUE(dxf.ReadFile(false, file).ok);
             std::vector<std::int16_t> kinds;
             for (const DxfElement& e : dxf.Elements()) kinds.push_back(e.input.kind);
             return kinds;
         }},
        {1, "part.trl", kTrlWriteOpenError,
         [](const std::filesystem::path& file) {
             CTrlFile trl;
             EXPECT_TRUE(trl.ReadFile(false, file).ok);
             std::vector<std::int16_t> kinds;
             for (const TrlElement& e : trl.Elements()) kinds.push_back(e.input.kind);
             return kinds;
         }},
    };
    Doc().Writers().dxf = CDxfFile::WriteFile;
    Doc().Writers().trl = CTrlFile::WriteFile;
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    // Stays unselected. If it were written as well, eight lines would be read back instead of
    // four.
    AddWall(
        {kDrawingOriginX, kDrawingOriginY + 5000.0f, kDrawingOriginX + 3000.0f, kDrawingOriginY + 5000.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path file = folder_.Path() / c.file;
        // Selected anew before each run, so that a run does not depend on the state the one before
        // it left.
        wall->state = ES_SELECTED;
        choice_->format = c.format;
        // Fresh services drop the messages and requests of the previous format, so the checks
        // below see those of this one.
        services_ = ScriptedUserServices();
        services_.QueueFileToSave(file.string());
        Run(kCmdRegisterParts);
        EXPECT_TRUE(services_.Messages().empty());
        EXPECT_EQ(c.kindsRead(file), std::vector<std::int16_t>(4, EK_LINE));

        const std::string before = FileText(file);
        // Takes away the write permission of the file just written, so the second run meets a
        // target that exists and must keep its content.
        std::filesystem::permissions(file, std::filesystem::perms(0444));
        wall->state = ES_SELECTED;
        services_.QueueFileToSave(file.string());
        Run(kCmdRegisterParts);
        EXPECT_EQ(FileText(file), before);
        // The message is the writer's own error text, then on a new line the path and the reason.
        EXPECT_EQ(services_.MessageTexts(),
                  std::vector<std::string>{std::string(c.writeFailure) + "\n" + file.string() +
                                           ": 書き込む権限がありません。"});
        std::filesystem::permissions(file, std::filesystem::perms(0644));
    }
}

// The program's own JWW writer: the selected wall's four outline lines, at
// the scale 100 of part files; the selected hatching, which JWW cannot hold,
// is said to be left out.
TEST_F(PartsRegistrationTest, TheJwwWriterWritesTheSelectionAsAPartFile)
{
    Doc().Writers().jww = CJwwWriter::WriteFile;
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    AddWall(
        {kDrawingOriginX, kDrawingOriginY + 5000.0f, kDrawingOriginX + 3000.0f, kDrawingOriginY + 5000.0f});
    wall->state = ES_SELECTED;
    // Thirteen codes go with the thirteen values below, and the 13 in the key repeats that number.
    // The last six values, under codes 10 and 20, are the corners (0, 0), (100, 0) and (0, 100) of
    // a triangle.
    const std::vector<std::int16_t> hatchCodes = {3, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20};
    const std::vector<float> hatch = {100, 100, 0, 0, 0, 100, 100, 0, 0, 100, 0, 0, 100};
    Doc().m_entities.AddEntity({EK_HATCH, 0, 0, 1, 0, 0, 13}, hatchCodes, 0, hatch);
    // AddEntity has just appended the hatching, so it is the last record of the list.
    Doc().m_entities.last()->state = ES_SELECTED;
    choice_->format = 2;
    const std::filesystem::path file = folder_.Path() / "part.jww";
    services_.QueueFileToSave(file.string());

    Run(kCmdRegisterParts);

    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"書き出せなかった図形: ハッチング 1 個"});
    // Two bytes more than the header, to reach the count that follows it.
    const auto bytes = ReadFilePrefix(file, kJwwHeaderSize + 2);
    ASSERT_TRUE(bytes);
    ByteReader in(*bytes);
    EXPECT_EQ(in.FixedStringAt(0, kJwwSignature.size()), kJwwSignature);
    EXPECT_EQ(in.F64At(29), 100.0);  // the scale of the first layer group
    // The count right after the header is 4: the wall's lines, without the hatching and without
    // the other wall.
    EXPECT_EQ(in.U16At(kJwwHeaderSize), 4u);
}

// Runs the three formats one after another on the same drawing with the CAD-drawing mode already
// on, where the command has to leave both the mode and the outline lines alone.
TEST_F(PartsRegistrationTest, EachFormatHasItsSaveDialogAndWriterAndTheModeStaysOn)
{
    struct Case {
        std::int32_t format;
        const char* writer;
        const char* title;
        const char* filter;
        const char* extension;
    };
    const Case cases[] = {
        {0, "DXF", "DXF形式で部品データの登録", "図面データ (*.DXF)", "dxf"},
        {1, "TRL", "TRL形式で部品データの登録", "図面データ (*.TRL)", "trl"},
        {2, "JWW", "JWW形式で部品データの登録", "図面データ (*.JWW)", "jww"},
    };
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    Doc().ToggleCadDrawing();
    // In the mode the select tool takes the lines as they are drawn.
    for (EntityRecord* e : Elements())
        if (e == wall || e->parent == wall) e->state = ES_SELECTED;
    // Taken after the mode is switched on, so it holds the outline lines too.
    const std::vector<EntityRecord*> drawing = Elements();
    // Set to true here, where the first test sets it to false: together they show that the command
    // keeps the flag instead of clearing or setting it.
    Doc().SetModifiedFlag(true);
    for (const Case& c : cases) {
        choice_->format = c.format;
        const std::filesystem::path file = folder_.Path() / (std::string("part.") + c.extension);
        services_.QueueFileToSave(file.string());
        Run(kCmdRegisterParts);
        const FileDialogRequest& request = services_.FileRequests().back();
        EXPECT_EQ(request.title, c.title);
        EXPECT_EQ(request.filters.at(0).label, c.filter);
        EXPECT_EQ(request.defaultExtension, c.extension);
        ASSERT_EQ(calls_[c.writer].size(), 1u) << c.writer;
        EXPECT_TRUE(calls_[c.writer][0].settings.selectionOnly);
        EXPECT_EQ(calls_[c.writer][0].selected.size(), 5u) << c.writer;  // the wall and its four lines
        EXPECT_EQ(FileText(file), c.writer);
        // The mode was on and stays on, with the same lines.
        EXPECT_EQ(g_cadDrawingMode, 1);
        // Compares the record pointers and their order, so a line removed or added by the command
        // would show.
        EXPECT_EQ(Elements(), drawing);
        EXPECT_TRUE(Doc().IsModified());
    }
    // One save dialog for each format, and below no writer other than the three expected.
    EXPECT_EQ(services_.FileRequests().size(), 3u);
    EXPECT_EQ(calls_.size(), 3u);
}

TEST_F(PartsRegistrationTest, CancellingTheSaveDialogWritesNothingAndEndsTheSelection)
{
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    wall->state = ES_SELECTED;
    // Kept to show that asking for a file in another folder leaves the working directory of the
    // process as it was.
    const std::filesystem::path directory = std::filesystem::current_path();
    const std::vector<EntityRecord*> drawing = Elements();
    Run(kCmdRegisterParts);  // no file queued: the save dialog is cancelled
    EXPECT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
    EXPECT_EQ(Elements(), drawing);
    EXPECT_EQ(tool_->Slots(), std::vector<int>{10});
    EXPECT_EQ(std::filesystem::current_path(), directory);

    // Cancel in the registration dialog ends the command there.
    choice_.reset();
    // The request count and the slots stay as after the first run, so this run reached neither the
    // save dialog nor the tool.
    Run(kCmdRegisterParts);
    EXPECT_EQ(services_.FileRequests().size(), 1u);
    EXPECT_EQ(tool_->Slots(), std::vector<int>{10});
}

// Outside the mode the command would have to change the drawing to get the outlines, and
// protection forbids that. The last part shows that the same protection does not stop the command
// when the mode is already on.
TEST_F(PartsRegistrationTest, AProtectedDrawingOutsideTheModeIsRefusedWhole)
{
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    EntityRecord* room = AddRectRoom(kDrawingOriginX, kDrawingOriginY + 5000.0f, 3000, 3000);
    wall->state = ES_SELECTED;
    room->state = ES_SELECTED;
    Doc().SetModifiedFlag(false);
    for (const ProtectionMode mode : {kWriteProhibited, kPasswordProtected}) {
        const std::vector<EntityRecord*> drawing = Elements();
        Doc().m_protection = mode;
        services_ = ScriptedUserServices();
        // Queued so that a command which went on despite the protection would have a path to write
        // to, and the checks for an empty folder would notice.
        services_.QueueFileToSave((folder_.Path() / "part.dxf").string());

        Run(kCmdRegisterParts);

        // One message before any dialog; the bands, the mode and the
        // selection as they were; no file.
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{*ProtectionRefusal(mode)});
        EXPECT_TRUE(dialogFolders_.empty());
        EXPECT_TRUE(services_.FileRequests().empty());
        EXPECT_TRUE(calls_.empty());
        EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
        EXPECT_EQ(Elements(), drawing);
        // The one room has one band; it would be missing if the mode had been switched on and not
        // back.
        EXPECT_EQ(CountOf(EK_WIDE_LINE), 1u);
        EXPECT_EQ(g_cadDrawingMode, 0);
        EXPECT_EQ(room->state, ES_SELECTED);
        EXPECT_FALSE(Doc().IsModified());
    }

    // In the mode nothing is switched: the part is written as asked.
    Doc().m_protection = kNotProtected;
    // The room is left out so that the five written elements can only be the wall and its lines.
    room->state = ES_NORMAL;
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    for (EntityRecord* e : Elements())
        if (e == wall || e->parent == wall) e->state = ES_SELECTED;
    // Protected again only after the switch, which the lifted protection above allows.
    Doc().m_protection = kWriteProhibited;
    services_ = ScriptedUserServices();
    services_.QueueFileToSave((folder_.Path() / "part.dxf").string());
    Run(kCmdRegisterParts);
    EXPECT_TRUE(services_.Messages().empty());
    // A single call in all, as the two refused runs recorded none.
    ASSERT_EQ(calls_["DXF"].size(), 1u);
    EXPECT_EQ(calls_["DXF"][0].selected.size(), 5u);  // the wall and its four lines
    EXPECT_EQ(FileText(folder_.Path() / "part.dxf"), "DXF");
    EXPECT_EQ(g_cadDrawingMode, 1);
}

TEST_F(PartsRegistrationTest, NothingSelectedAndAFileNotWrittenAreSaid)
{
    EntityRecord* wall =
        AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3000.0f, kDrawingOriginY});
    // The wall is there but not selected, so the message is about the selection and not about an
    // empty drawing.
    Run(kCmdRegisterParts);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"登録する図形が選択されていません。"});
    EXPECT_TRUE(dialogFolders_.empty());
    EXPECT_EQ(tool_->Slots(), std::vector<int>{10});

    wall->state = ES_SELECTED;
    // The recorder itself succeeds, so the failure comes from saving its bytes into a folder that
    // does not exist.
    const std::filesystem::path missing = folder_.Path() / "missing" / "part.jww";
    choice_->format = 2;
    services_.QueueFileToSave(missing.string());
    Run(kCmdRegisterParts);
    EXPECT_EQ(services_.MessageTexts().back(),
              "JWW File WriteOpen ERROR!\n" + missing.string() + ": 保存先のフォルダーが見つかりません。");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
    // Two messages over both runs, one for each.
    EXPECT_EQ(services_.Messages().size(), 2u);
}

}  // namespace
