/*
 * Runs a drawing document against real files in a temporary folder: first start, new drawings,
 * saving and opening, failed reads and writes, and the commands behind its dialogs. The fixture
 * has already made a new drawing and its module record before a test body begins, so the element
 * list is not empty there. Round trips save through Doc() and open the file in a second
 * CQuendol2Doc, so the values compared come from disk. Pens, module size, CAD mode and the area
 * table switch are globals shared by both documents, which is why some tests set them to a
 * contrary value before opening.
 */
#include "document_fixture.h"

#include "document/area_table_switch.h"
#include "document/drawing_mail.h"
#include "document/protection.h"
#include "formats/settings/room_presets_file.h"
#include "formats/settings/settings_file.h"

#include <fstream>
#include <iterator>
#include <map>

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so a comparison with expected text fails instead of throwing.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed at the
// end of the statement and the file is complete when the function returns.
void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

class DocumentFileTest : public DocumentFixture {
protected:
    // A drawing with an element of most floor-plan and drafting kinds.
    void BuildSample()
    {
        // The area is the product of the sides in thousands, 3.64 x 2.73 = 9.9372, rounded to
        // 9.94. It is handed in by the caller, not worked out from the corners.
        AddRectRoom(0, 0, 3640, 2730, 0, 9.94f);
        const float wall[] = {0, 0, 3640, 0};
        // The last number of the braced input must equal the number of values passed with it: 4
        // for the two points here, 5 for the basin and the text below.
        Doc().AddEntity({EK_WALL, 0, 0, 2, 1, 3, 4}, 0x0000FF, 2400.0f, wall, 150.0f);
        const float door[] = {910, 0, 1820, 0};
        Doc().AddEntity({EK_FITTING_SWING, 0, 1, 0, 0, 4, 4}, 0, 2400.0f, door, 150.0f);
        const float basin[] = {2000, 1000, 30, 0, 0};
        Doc().AddFixture({EK_EQUIPMENT, 100, 0, 0, 2, 5, 5}, 0, 500.0f, basin, 900.0f);
        const std::int16_t textCodes[] = {10, 20, 30, 40, 50};
        const float text[] = {100, 200, 300, 300, 15};
        Doc().AddTextEntity({EK_TEXT, 0, 0, 3, 0, 6, 5}, textCodes, 0x00FF00, text, "\x8f\xb0",
                            "\x82\x6c\x82\x72");
        const std::int16_t lineCodes[] = {10, 20, 11, 22};
        const float line[] = {0, 0, 500.5f, 700.25f};
        // Goes straight to the entity list, since a drafting line carries its own group codes
        // beside its values, one code for each number.
        Doc().m_entities.AddEntity({EK_LINE, 0, 0, 13, 0, 7, 4}, lineCodes, 0xFF0000, line);
        // These four values are set apart from the elements, so that a round trip also covers the
        // header, the layer flags and the reserved values. A new drawing has 1 in layer flag 3, so
        // the 2 can only come back from the file.
        Doc().m_header.scale = 50.0f;
        Doc().m_layerFlags[3] = 2;
        Doc().m_otherFloorMode = 0;
        Doc().m_reservedValues[7] = 0x7FC00001;
    }

    std::filesystem::path File(const char* name) const { return Folder() / name; }
};

TEST_F(DocumentFileTest, TheFirstStartWritesTheSettingsAndTheDefaultPresets)
{
    // The body does nothing first: the fixture's OnNewDocument against a fresh data folder was the
    // first start, and the checks look at what it left behind.
    EXPECT_TRUE(std::filesystem::exists(g_dataFolder / "quendol.pr2"));
    EXPECT_EQ(g_roomPresetList.Count(), 22u);
    EXPECT_EQ(g_roomPresetList.At(0).name, Utf8ToCp932("和室"));
    EXPECT_EQ(Doc().m_settings.module, 910.0f);
}

TEST_F(DocumentFileTest, ASettingsFileThatCannotBeReadIsKeptAndReportedOnce)
{
    // A folder in place of the file: unreadable whoever runs the test.
    const std::filesystem::path file = g_dataFolder / "quendol.pr2";
    // The fixture's own start has already written the file here, and a directory cannot be created
    // while a file has that name.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    g_roomPresetList.FreeAll();  // the second document loads the presets again

    // A separate message double, so that the count below holds the messages of this document and
    // none from the fixture's.
    ScriptedUserServices services;
    {
        CQuendol2Doc doc(services);
        ASSERT_TRUE(doc.OnNewDocument());
        // The second call meets the same unreadable path, but the list below still expects a
        // single message.
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.m_settings.module, 910.0f);
    }
    EXPECT_EQ(services.MessageTexts(),
              std::vector<std::string>{
                  "設定ファイル「" + file.string() +
                  "」を読み込めませんでした。ファイルはそのままにして、今回は初期設定で起動します。"});
    // Still a directory, so neither call replaced it with a file of default settings.
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(DocumentFileTest, ANewDrawingIsUntitledOfTodayEmptyUntilTheViewAddsItsModuleRecord)
{
    // Fills the drawing and changes its header, layers and modes, so that the checks after
    // OnNewDocument see values being reset and not values that were never touched.
    BuildSample();
    Doc().m_protection = kWriteProhibited;
    g_cadDrawingMode = 1;
    g_areaTableShown = 1;
    // The changed pens go to the file only, not to the document. Finding them in the globals
    // afterwards shows that a new drawing reads the settings file again.
    SettingsRecord record = Doc().m_settings;
    record.penColours[2] = 0x00ABCDEF;
    record.penWidths[2] = 0.7f;
    ASSERT_TRUE(SaveSettingsFile(g_dataFolder / "quendol.pr2", record));

    ASSERT_TRUE(Doc().OnNewDocument());

    EXPECT_EQ(Doc().GetTitle(), "無　題");
    EXPECT_TRUE(Doc().GetPathName().empty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_header, NewDrawingHeader(Today()));
    EXPECT_EQ(Doc().m_protection, 0);
    EXPECT_EQ(Doc().m_planInfoEntered, 0);
    EXPECT_EQ(Doc().m_layerFlags[3], 1);
    EXPECT_EQ(g_cadDrawingMode, 0);
    EXPECT_EQ(g_areaTableShown, 0);
    EXPECT_EQ(g_penColours[2], 0x00ABCDEFu);
    EXPECT_EQ(g_penWidths[2], 0.7f);
    EXPECT_TRUE(Elements().empty());

    Doc().AddModuleRecordIfEmpty();
    // The second call finds the record added by the first and must leave the list alone; the size
    // of 1 below depends on that.
    Doc().AddModuleRecordIfEmpty();
    ASSERT_EQ(Elements().size(), 1u);
    EXPECT_EQ(Elements()[0]->kind, EK_MODULE);
    EXPECT_EQ(Elements()[0]->values, (std::vector<float>{0, 0, g_moduleSize}));
    EXPECT_EQ(Doc().m_snapPoints.size(), 0u);
    // The module record is set-up and not an edit, so a drawing nobody has touched must not count
    // as modified.
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentFileTest, ADrawingComesBackFromItsFileElementByElement)
{
    BuildSample();
    const std::filesystem::path file = File("plan.qnd");
    ASSERT_TRUE(Doc().OnSaveDocument(file));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetTitle(), "plan.qnd");
    EXPECT_EQ(Doc().m_savePath, file);
    EXPECT_EQ(Doc().m_stored, 1);

    CQuendol2Doc read(services_);
    ASSERT_TRUE(read.OnOpenDocument(file));
    // Both documents report to the same services, so an empty list covers the save as well as the
    // open.
    EXPECT_TRUE(services_.Messages().empty());
    EXPECT_EQ(read.GetTitle(), "plan.qnd");
    EXPECT_EQ(read.GetPathName(), file);
    EXPECT_EQ(read.m_header.drawingName, Doc().m_header.drawingName);
    EXPECT_EQ(read.m_header.scale, 50.0f);
    EXPECT_EQ(read.m_header.version, 2);
    EXPECT_EQ(read.m_layerFlags, Doc().m_layerFlags);
    EXPECT_EQ(read.m_otherFloorMode, 0);
    EXPECT_EQ(read.m_reservedValues, Doc().m_reservedValues);
    EXPECT_EQ(read.m_planInfoEntered, 1);

    const EntityRecord* a = Doc().m_entities.first();
    const EntityRecord* b = read.m_entities.first();
    int index = 0;
    // Walks both lists in step and stops at the end of the shorter one. A lost or extra element
    // therefore shows up in the two null checks after the loop, not inside it.
    for (; a && b; a = a->next, b = b->next, ++index) {
        SCOPED_TRACE(::testing::Message() << "element " << index << " kind " << a->kind);
        EXPECT_EQ(b->kind, a->kind);
        EXPECT_EQ(b->subkind, a->subkind);
        // The file keeps the font block's length where a text's attr would be.
        if (!KindHasFont(a->kind)) {
            EXPECT_EQ(b->attr, a->attr);
        }
        EXPECT_EQ(b->penCode, a->penCode);
        EXPECT_EQ(b->floor, a->floor);
        EXPECT_EQ(b->layer, a->layer);
        EXPECT_EQ(b->category, a->category);
        EXPECT_EQ(b->sequence, a->sequence);
        EXPECT_EQ(b->colour, a->colour);
        EXPECT_EQ(b->values, a->values);
        EXPECT_EQ(b->text, a->text);
        EXPECT_EQ(b->fontName, a->fontName);
        // Relies on the order of the kind constants: the three extra values are compared from
        // EK_ROOM_RECT upwards.
        if (a->kind >= EK_ROOM_RECT) {
            EXPECT_EQ(b->memberValue, a->memberValue);
            EXPECT_EQ(b->widthValue, a->widthValue);
            EXPECT_EQ(b->areaValue, a->areaValue);
        }
        // Families are linked again by category and sequence.
        EXPECT_EQ(b->parent == nullptr, a->parent == nullptr);
        if (a->parent && b->parent) {
            EXPECT_EQ(b->parent->sequence, a->parent->sequence);
        }
    }
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
}

TEST_F(DocumentFileTest, ReadingRelinksFamiliesAndTakesPenColoursAndTheModule)
{
    const std::int16_t lineCodes[] = {10, 20, 11, 22};
    const float line[] = {0, 0, 100, 100};
    Doc().m_entities.AddEntity({EK_LINE, 0, 0, 13, 0, 0, 4}, lineCodes, 0x0000FF, line);
    // Same pen code 13 as the line before but another colour. Both feed pen 3, and the later
    // element wins, so 0xFF0000 is expected after reading.
    Doc().m_entities.AddEntity({EK_LINE, 0, 0, 13, 0, 0, 4}, lineCodes, 0xFF0000, line);
    EntityRecord* room = AddRectRoom(0, 0, 1000, 1000);
    // Two rooms: each child must find its own owner again.
    AddRectRoom(2000, 0, 1000, 1000);
    const std::size_t roomChildren = ChildrenOf(room).size();
    const struct {
        float stored;
        float read;
    } modules[] = {{2500.0f, 2500.0f}, {3000.0f, 3000.0f}, {449.0f, 910.0f}, {3000.5f, 910.0f}};
    for (const auto& module : modules) {
        // The first element is the module record the fixture added; its third value is the module
        // size.
        Doc().m_entities.first()->values[2] = module.stored;
        ASSERT_TRUE(Doc().OnSaveDocument(File("plan.qnd")));
        // Both globals are shared with the document that saved, so they are put back each round.
        // Otherwise the values of the previous round could pass for ones read from the file.
        g_penColours[3] = 0;
        g_moduleSize = 910.0f;

        CQuendol2Doc read(services_);
        ASSERT_TRUE(read.OnOpenDocument(File("plan.qnd")));
        EXPECT_EQ(g_moduleSize, module.read);
        EXPECT_EQ(read.m_entities.first()->values[2], module.read);
        EXPECT_EQ(g_penColours[3], 0xFF0000u);
        for (const EntityRecord* e = read.m_entities.first(); e; e = e->next) {
            if (e->kind != EK_ROOM_RECT) continue;
            std::size_t children = 0;
            // Counts the unbroken run of elements behind the room that name it as parent. A child
            // linked to the other room, or moved away from its owner, makes the count too small.
            for (const EntityRecord* c = e->next; c && c->parent == e; c = c->next) ++children;
            EXPECT_EQ(children, roomChildren);
        }
    }
}

TEST_F(DocumentFileTest, ReadingSwitchesTheAreaTableOnExactlyWhenTheDrawingHoldsOne)
{
    AddRectRoom(0, 0, 1000, 1000);
    // Saved before the table is added, so the two files differ by that one element.
    ASSERT_TRUE(Doc().OnSaveDocument(File("without.qnd")));
    const PlacedAreaTable placed = MakePlacedAreaTable(Doc().m_entities, 0.0f, 5000.0f, 5000.0f);
    // The third field carries the number of table rows, and the last one the number of values,
    // narrowed to 16 bits.
    const EntityInput table{EK_AREA_TABLE, 0, placed.rows, 0, 0, 0, std::int16_t(placed.values.size())};
    ASSERT_TRUE(Doc().AddEntity(table, 0, 0.0f, placed.values, 0.0f));
    ASSERT_TRUE(Doc().OnSaveDocument(File("with.qnd")));
    const struct {
        const char* file;
        std::int16_t shown;
    } cases[] = {{"with.qnd", 1}, {"without.qnd", 0}, {"with.qnd", 1}};
    for (const auto& c : cases) {
        // Starts from the opposite state, so opening has to change the switch in each case: 0
        // before a drawing with a table, 1 before one without.
        g_areaTableShown = std::int16_t(1 - c.shown);
        CQuendol2Doc read(services_);
        ASSERT_TRUE(read.OnOpenDocument(File(c.file)));
        EXPECT_EQ(g_areaTableShown, c.shown) << c.file;
    }
}

TEST_F(DocumentFileTest, SavingSwitchesTheCadDrawingModeOffFirstAlsoWhenProtected)
{
    AddRectRoom(0, 0, 3640, 2730, 0, 9.94f);
    // Protection set while the mode is on, as the drawing-information
    // dialog can: the save still writes the bands.
    for (const ProtectionMode mode : {kNotProtected, kWriteProhibited, kPasswordProtected}) {
        // Clears the protection left by the previous round, so that the mode is switched on in an
        // unprotected drawing and the protection comes afterwards. The save has switched the mode
        // off again, so the toggle turns it on each time.
        Doc().m_protection = kNotProtected;
        ASSERT_TRUE(Doc().ToggleCadDrawing());
        Doc().m_protection = mode;
        // The document keeps the protection in its own member and in the header. Both are set, as
        // the drawing-information command leaves them equal too.
        Doc().m_header.protection = std::int8_t(mode);
        ASSERT_TRUE(Doc().OnSaveDocument(File("cad.qnd")));
        EXPECT_EQ(g_cadDrawingMode, 0);
        EXPECT_EQ(Doc().m_stored, 1);
        EXPECT_TRUE(services_.Messages().empty());

        // The file holds the room's band, not its outline lines.
        CQuendol2Doc read(services_);
        ASSERT_TRUE(read.OnOpenDocument(File("cad.qnd")));
        EXPECT_EQ(read.m_protection, mode);
        std::map<std::int16_t, int> kinds;
        // Indexing the map creates a missing kind with count 0, so the check for EK_LINE also
        // works when no line was read.
        for (const EntityRecord* e = read.m_entities.first(); e; e = e->next) ++kinds[e->kind];
        EXPECT_EQ(kinds[EK_WIDE_LINE], 1) << mode;
        EXPECT_EQ(kinds[EK_LINE], 0) << mode;
    }
}

TEST_F(DocumentFileTest, ABrokenFileIsReportedAndTheDrawingOnShowStays)
{
    BuildSample();
    ASSERT_TRUE(Doc().OnSaveDocument(File("plan.qnd")));
    // Added after the save, so the drawing in memory is ahead of its file. A failed open must not
    // lose this room or clear the modified mark.
    AddRectRoom(0, 0, 500, 500);
    const std::vector<EntityRecord*> before = Elements();
    const DrawingHeader header = Doc().m_header;
    WriteText(File("broken.qnd"), "QDL\0 this is not a drawing");

    EXPECT_FALSE(Doc().OnOpenDocument(File("broken.qnd")));

    ASSERT_EQ(services_.Messages().size(), 1u);
    EXPECT_NE(services_.Messages()[0].text.find(File("broken.qnd").string()), std::string::npos);
    // Compares pointers, not contents: the very same elements must still be in the list, so
    // clearing it and building equal ones again would fail.
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(Doc().m_header, header);
    EXPECT_EQ(Doc().GetTitle(), "plan.qnd");
    EXPECT_EQ(Doc().GetPathName(), File("plan.qnd"));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DocumentFileTest, AFailedSaveIsReportedAndKeepsTheDrawingModifiedAndTheOldFile)
{
    // A file nobody may write is not replaced, whoever runs the test.
    const std::filesystem::path file = File("plan.qnd");
    WriteText(file, "the previous file");
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    Doc().SetModifiedFlag(true);

    EXPECT_FALSE(Doc().OnSaveDocument(file));

    ASSERT_EQ(services_.Messages().size(), 1u);
    // rfind with start 0 finds a match only at the beginning, so this tests the prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(services_.Messages()[0].text.rfind("ファイルの書き込みに失敗しました。", 0), 0u);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().m_stored, 0);
    EXPECT_EQ(ReadText(file), "the previous file");
    EXPECT_EQ(Doc().GetTitle(), "無　題");
}

TEST_F(DocumentFileTest, TheFirstSaveAsksForTheDrawingInformationOnceAndCancelStillSaves)
{
    std::vector<std::int16_t> modes;
    Doc().Dialogs().planInfo = [&](const PlanInfoFields& fields) -> std::optional<PlanInfoFields> {
        modes.push_back(fields.mode);
        return std::nullopt;
    };
    ASSERT_TRUE(Doc().OnSaveDocument(File("a.qnd")));
    ASSERT_TRUE(Doc().OnSaveDocument(File("b.qnd")));
    // One entry after two saves: the second did not ask again, although the first dialog was
    // cancelled. Mode 0 is the request made by saving; the command below passes 1.
    EXPECT_EQ(modes, std::vector<std::int16_t>{0});
    EXPECT_TRUE(std::filesystem::exists(File("a.qnd")));

    Doc().Dialogs().planInfo = [&](const PlanInfoFields& fields) -> std::optional<PlanInfoFields> {
        modes.push_back(fields.mode);
        PlanInfoFields confirmed = fields;
        confirmed.protection = kPasswordProtected;
        confirmed.buildingArea = "66.5";
        return confirmed;
    };
    EXPECT_FALSE(Doc().IsModified());
    Doc().OnPlanInfo();
    EXPECT_EQ(modes, (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(Doc().m_protection, kPasswordProtected);
    EXPECT_EQ(Doc().m_header.protection, kPasswordProtected);
    EXPECT_EQ(Doc().m_buildingArea, 66.5f);
    // Changed information marks the drawing modified; the same again does not.
    EXPECT_TRUE(Doc().IsModified());
    // The dialog returns the same values again, so clearing the flag first shows whether the
    // command compares or simply marks the drawing.
    Doc().SetModifiedFlag(false);
    Doc().OnPlanInfo();
    EXPECT_FALSE(Doc().IsModified());
}

// Stands in for the mail program: it notes the files it is given and, when starts is false, calls
// failed before returning, so the resulting message is already there when the command ends.
class RecordingMail : public MailClient {
public:
    bool Available() const override { return true; }
    void ComposeWithAttachment(const std::filesystem::path& file, std::function<void()> failed) override
    {
        sent.push_back(file);
        if (!starts) failed();
    }
    bool starts = true;
    std::vector<std::filesystem::path> sent;
};

// Only a drawing saved just now is sent; a mail program that cannot be
// started is said once the drawing was saved, naming the file.
TEST_F(DocumentFileTest, MailSendsTheSavedFileOnlyWhenSavedAndSaysWhenItCannotStart)
{
    RecordingMail mail;
    const auto saveAs = [this] { Doc().OnSaveDocument(File("mail.qnd")); };

    // A save step that writes nothing, like a cancelled file dialog. The drawing has not been
    // saved yet, so no file may be handed over.
    Doc().OnFileSendMail([] {}, mail);
    EXPECT_TRUE(mail.sent.empty());
    Doc().OnFileSendMail(saveAs, mail);
    EXPECT_EQ(mail.sent, std::vector<std::filesystem::path>{File("mail.qnd")});
    EXPECT_TRUE(services_.MessageTexts().empty());

    mail.starts = false;
    // Removes the file of the first mailing, so that finding it again proves this run saved before
    // the mail program failed.
    std::filesystem::remove(File("mail.qnd"));
    Doc().OnFileSendMail(saveAs, mail);
    EXPECT_TRUE(std::filesystem::exists(File("mail.qnd")));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{
                  "メールソフトを起動できませんでした。図面は次のファイルに保存されています。\n" +
                  File("mail.qnd").string()});
}

TEST_F(DocumentFileTest, SettingsCommandsRunTheirDialogsAndKeepTheirRules)
{
    // The room colours count even when the dialog is cancelled.
    Doc().Dialogs().roomAttributes = [](RoomColourSettings& colours) { colours.roomColours[0] = 0x010203; };
    Doc().OnRoomAttributes();
    EXPECT_EQ(Doc().m_settings.roomColours[0], 0x010203u);

    // The pen dialog writes the file and only then sets the pens.
    Doc().Dialogs().penSettings = [](const SettingsRecord& base) -> std::optional<SettingsRecord> {
        SettingsRecord edited = base;
        edited.penColours[5] = 0x00445566;
        return edited;
    };
    Doc().OnPenSettings();
    EXPECT_EQ(g_penColours[5], 0x00445566u);
    SettingsRecord stored = Doc().m_settings;
    ASSERT_TRUE(LoadSettingsFile(g_dataFolder / "quendol.pr2", stored));
    EXPECT_EQ(stored.penColours[5], 0x00445566u);

    // A command without its dialog does nothing.
    Doc().Dialogs() = DocumentDialogs();
    Doc().OnPillarWallAttributes();
    Doc().OnPartsFolder();
    Doc().OnEquipmentColours();
    EXPECT_TRUE(services_.Messages().empty());
}

}  // namespace
