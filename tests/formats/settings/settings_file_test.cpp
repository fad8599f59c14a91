/*
 * Checks the 920-byte settings file and the commands that change it. A setting lives in three
 * places: the file's bytes, a SettingsRecord and a global variable. Encoding and decoding lead
 * between bytes and record, CopyGlobalsToSettings and ApplySettingsToGlobals between record and
 * globals, and LoadOrCreateSettings goes the whole way from file to globals. The tests change one
 * place and look at the others, at the corrections made on loading and at what a failed read or
 * write leaves behind. Since the globals outlive a test, the fixture gives them start values
 * before each one.
 */
#include "formats/settings/settings_file.h"

#include "formats/settings/settings_commands.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <functional>
#include <limits>

namespace {

// Little-endian pokes of the test's own, so that the fixture does not share
// code with the encoder it checks.
void Poke16(std::vector<std::uint8_t>& b, std::size_t at, std::int16_t v)
{
    // Low byte first: 80 is stored as 0x50 0x00, -5 as 0xFB 0xFF. The vector must already reach
    // past at + 1, because operator[] neither grows it nor checks the index.
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(std::uint16_t(v) >> 8);
}
void Poke32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}
void PokeF32(std::vector<std::uint8_t>& b, std::size_t at, float v)
{
    // The bits of the float are stored unchanged: 910.0f is 0x44638000 and gives the bytes 00 80
    // 63 44.
    Poke32(b, at, std::bit_cast<std::uint32_t>(v));
}
void PokeText(std::vector<std::uint8_t>& b, std::size_t at, const std::string& cp932)
{
    // No NUL is written. The text ends at the zeros the vector was filled with, so it must be
    // shorter than its field; a longer one would run into the next field.
    std::copy(cp932.begin(), cp932.end(), b.begin() + at);
}

// In CP932 these are 9 single-byte and 5 double-byte characters, 19 bytes in all, so the name fits
// the parts folder field, which holds 80 bytes and a NUL.
const std::filesystem::path kPartsFolder = "/home/ab/部品データ";

// Root reads a file of mode 000 all the same, through the two capabilities
// that bypass file permissions. While this object lives they are dropped from
// the calling thread's effective set (and restored after), so that the test
// meets the file as a user does, in CI too, where the tests run as root.
class WithoutPermissionBypass {
public:
    WithoutPermissionBypass()
    {
        // When the capabilities can't be read, dropped_ stays false and the thread keeps the
        // rights it has.
        if (syscall(SYS_capget, &header_, saved_.data()) != 0) return;
        auto lowered = saved_;
        // Both capability numbers lie below 32, so their bits are in the first word. Only the
        // effective set is lowered; the permitted set stays as it was, and that is what lets the
        // destructor raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = syscall(SYS_capset, &header_, lowered.data()) == 0;
    }
    ~WithoutPermissionBypass()
    {
        // Without this check a failed capget would leave saved_ all zero, and setting that would
        // strip the thread of its capabilities instead of restoring them.
        if (dropped_) syscall(SYS_capset, &header_, saved_.data());
    }
    // A copy would run the restoring destructor a second time, perhaps after another object had
    // lowered the set again.
    WithoutPermissionBypass(const WithoutPermissionBypass&) = delete;
    WithoutPermissionBypass& operator=(const WithoutPermissionBypass&) = delete;

private:
    // Pid 0 means the calling thread. Version 3 of the interface describes the capabilities in two
    // 32-bit words, hence the array below and not a single struct.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
    bool dropped_ = false;
};

// The file a first run writes, field by field from the settings file's table,
// with the globals at their start values.
std::vector<std::uint8_t> FirstRunFile()
{
    // Starting from zeros states an expectation too: bytes that no line below pokes, such as 40 to
    // 115 and 268 to 299, must come out of the encoder as 0.
    std::vector<std::uint8_t> b(920, 0);
    Poke16(b, 0, 40);
    Poke16(b, 2, 80);
    const std::int16_t options[14] = {0, 0, 1, 0, 3, 1, 1, 1, 0, 1, 0, 0, 0, 0};
    // Two bytes each from offset 4: options[4], which is 3, lies at 12, and the table ends at 32
    // where the next field starts.
    for (int i = 0; i < 14; ++i) Poke16(b, 4 + 2 * i, options[i]);
    Poke32(b, 32, 1);
    Poke32(b, 36, 1);
    PokeF32(b, 116, 910.0f);
    const float values[26] = {910, 910, 910, 0, 910, 100, 100, 500, 0,   90,  910, 910, 0,
                              910, 100, 1,   0, 100, 100, 0,   200, 300, 100, 910, 910, 0};
    // 26 floats fill the offsets 120 to 223.
    for (int i = 0; i < 26; ++i) PokeF32(b, 120 + 4 * i, values[i]);
    PokeF32(b, 224, 150.0f);
    PokeF32(b, 228, 150.0f);
    const std::uint32_t penColours[8] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0x4080C0};
    const float widths[8] = {0.13f, 0.25f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f};
    const float reservedWidths[8] = {0.1f, 0.2f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    for (int i = 0; i < 8; ++i) {
        Poke32(b, 236 + 4 * i, penColours[i]);
        PokeF32(b, 300 + 4 * i, widths[i]);
        // The same widths are stored in two tables, so entry 2, 0.35, is at 308 and again at 340.
        // The table at 364 has values of its own.
        PokeF32(b, 332 + 4 * i, widths[i]);
        PokeF32(b, 364 + 4 * i, reservedWidths[i]);
    }
    const std::uint32_t reservedColours[7] = {0xFFFFFF, 0x00FF00, 0x0000FF, 0xFF0000,
                                              0xFF00FF, 0x000000, 0xA0A0A0};
    for (int i = 0; i < 7; ++i) Poke32(b, 396 + 4 * i, reservedColours[i]);
    const std::uint32_t palette[32] = {0xD2FFFF, 0xFFE6FF, 0xFFFFD2, 0xD2FFD2, 0xFFD2D2, 0xF0F0F0, 0x99FFFF,
                                       0x00CCFF, 0x0099FF, 0x99CCFF, 0x5186FF, 0x9999FF, 0xFFCCFF, 0xFFCC99,
                                       0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0x7F007F,
                                       0x00FFFF, 0xFF00FF, 0x007F7F, 0x7F7F00, 0x007F00, 0x00007F, 0xA8A8A8,
                                       0x99CC66, 0x99E1CC, 0x33E1CC, 0x51B7B7};
    for (int i = 0; i < 32; ++i) Poke32(b, 424 + 4 * i, palette[i]);
    // Sixteen greys in even steps, from 0x000000 through 0x101010 to 0xF0F0F0.
    for (int i = 0; i < 16; ++i) Poke32(b, 552 + 4 * i, std::uint32_t(i) * 0x101010);
    const std::uint32_t equip1[12] = {0xCCCCCC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x527CA6,
                                      0x39628C, 0xFFFFFF, 0x00E100, 0x0000FF, 0xFFFFFF, 0xFFFFFF};
    const std::uint32_t equip2[12] = {0x666666, 0xFFFF80, 0xFFFF80, 0xFFFFFF, 0xE6E6E6, 0x244C75,
                                      0x244C75, 0xFFFFFF, 0x009980, 0xFFFF00, 0xFFFFFF, 0xFFFFFF};
    for (int i = 0; i < 12; ++i) {
        Poke32(b, 616 + 4 * i, equip1[i]);
        Poke32(b, 664 + 4 * i, equip2[i]);
    }
    PokeText(b, 712, Utf8ToCp932("ＭＳゴシック"));
    const char* pillars[5] = {"四角柱", "管柱", "円柱", "階段柱", "通し柱"};
    // A name field has 15 bytes, 14 for text and one for the NUL. The third name starts at 790,
    // and the fifth field ends at 835, where the parts folder begins.
    for (int i = 0; i < 5; ++i) PokeText(b, 760 + 15 * i, Utf8ToCp932(pillars[i]));
    PokeText(b, 835, Utf8ToCp932(kPartsFolder.string()));
    return b;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_moduleSize = 910.0f;  // the start values that follow the module take 910
        ApplySettingStartValues();
        g_partsFolder = kPartsFolder;
        // The data folder isn't created here, so a test starts without a settings file until it
        // writes one or lets the code under test create it.
        file_ = temp_.Path() / "data" / "quendol.pr2";
    }
    // A settings file made for a test that has none creates the parts folder:
    // the test's own, not the one the records name.
    void PartsFolderOfTheTest() { g_partsFolder = temp_.Path() / "部品データ"; }

    // A file holding the first-run record with one change applied to it.
    template <typename Change>
    void WriteRecord(Change change)
    {
        SettingsRecord record = FirstRunSettingsRecord();
        // The order matters: the globals overwrite the first-run values, and the change comes last
        // so that nothing overwrites it. In a loop the globals are those the previous round left
        // behind.
        CopyGlobalsToSettings(record);
        change(record);
        // The file can't be opened for writing while its folder is missing, and in a fresh fixture
        // it is.
        std::filesystem::create_directories(file_.parent_path());
        WriteBytes(file_, EncodeSettingsRecord(record));
    }

    TempFolder temp_;
    std::filesystem::path file_;
};

TEST_F(SettingsFile, FirstRunRecordMatchesTheFileLayoutByteForByte)
{
    SettingsRecord record = FirstRunSettingsRecord();
    CopyGlobalsToSettings(record);
    const auto bytes = EncodeSettingsRecord(record);
    ASSERT_EQ(bytes.size(), 920u);
    EXPECT_EQ(bytes, FirstRunFile());

    // A few fields by hand: module 910.0f, the first palette entry, the font.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 116, bytes.begin() + 120),
              (std::vector<std::uint8_t>{0x00, 0x80, 0x63, 0x44}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 424, bytes.begin() + 428),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xD2, 0x00}));
    // 0x82 0x6C is the full-width Ｍ in CP932, the first character of the font name.
    EXPECT_EQ(bytes[712], 0x82);
    EXPECT_EQ(bytes[713], 0x6C);
    EXPECT_EQ(bytes[835], '/');
    // The last byte of the parts folder field, which must stay NUL however long the path is.
    EXPECT_EQ(bytes[915], 0);

    SettingsRecord decoded;
    // Decodes the bytes made by hand and not the encoder's output, so that an error made alike in
    // both directions can't cancel out.
    DecodeSettingsRecord(FirstRunFile(), decoded);
    EXPECT_EQ(decoded, record);
}

TEST_F(SettingsFile, MissingFileIsCreatedWithTheFirstRunRecordAndTheFolders)
{
    PartsFolderOfTheTest();
    const SettingsRecord record = LoadOrCreateSettings(file_).record;

    EXPECT_TRUE(std::filesystem::is_directory(g_partsFolder));
    const auto written = ReadBytes(file_);
    // The returned record and the file just written must agree, or the running program and its
    // next start would work with different settings.
    EXPECT_EQ(written, EncodeSettingsRecord(record));
    EXPECT_EQ(record.roomColours, kFirstRunRoomColours);
    // The file's equipment colours replace the globals' start values.
    EXPECT_EQ(g_equipPaintColour1[5], 0x527CA6u);
    EXPECT_EQ(g_equipPaintColour2[8], 0x009980u);
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".tmp"));
}

// Only a path with nothing at it counts as a first run. In these three cases something is there
// that can't be read, and creating a new file over it would destroy what the user has.
TEST_F(SettingsFile, AFileThatIsThereButUnreadableIsKeptAndReported)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"mode 000",
         [](const fs::path& file) {
             WriteBytes(file, FirstRunFile());
             fs::permissions(file, fs::perms::none);
         }},
        {"a folder of that name", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to nothing", [](const fs::path& file) { fs::create_symlink("elsewhere.pr2", file); }},
    };
    for (const Case& c : cases) {
        // Each case needs the folder to itself for the count of one entry further down. The file
        // of mode 000 can be removed all the same, since deleting takes rights on the folder and
        // not on the file.
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        c.make(file_);
        // symlink_status looks at the link itself. status would follow the link to its missing
        // target and report nothing found, so a replaced or deleted link couldn't be told from a
        // kept one.
        const auto before = fs::symlink_status(file_);
        // A value that is neither stored nor a default. Without it the check for 910 at the end
        // would pass even if loading had left the globals alone.
        g_moduleSize = 1200.0f;

        StartupSettings startup;
        {
            // Lives only for this block, so the checks and the clean-up that follow have the full
            // rights again.
            const WithoutPermissionBypass asAUser;
            char byte;
            // Makes sure that the case is a real one. It reads a byte because opening alone proves
            // nothing: on Linux a stream may open a folder and fail only when reading.
            ASSERT_FALSE(std::ifstream(file_).read(&byte, 1)) << c.what;
            startup = LoadOrCreateSettings(file_);
        }
        EXPECT_EQ(startup.message, "設定ファイル「" + file_.string() +
                                       "」を読み込めませんでした。ファイルはそのままにして、"
                                       "今回は初期設定で起動します。")
            << c.what;
        // Nothing written: the same entry, alone in its folder.
        EXPECT_EQ(fs::symlink_status(file_).type(), before.type()) << c.what;
        EXPECT_EQ(fs::symlink_status(file_).permissions(), before.permissions()) << c.what;
        // A temporary file left behind by an attempted write would make this 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()), 1)
            << c.what;
        // The defaults hold for this run.
        SettingsRecord expected = FirstRunSettingsRecord();
        // These globals are the ones the load has just set, so a wrong one would appear on both
        // sides of the comparison. The module is therefore checked against a plain number as well.
        CopyGlobalsToSettings(expected);
        EXPECT_EQ(startup.record, expected) << c.what;
        EXPECT_EQ(g_moduleSize, 910.0f) << c.what;
    }
}

TEST_F(SettingsFile, StoredValuesReachTheGlobals)
{
    WriteRecord([](SettingsRecord& r) {
        r.pickerX = 120;
        r.options[kOptPolyVertexCount] = 6;
        r.memberPens[kWallPenSlot].pen = 5;
        r.module = 1000.0f;
        r.values[kValRadius] = 750.0f;
        r.penColours[2] = 0x123456;
        r.penWidths[7] = 2.0f;
        r.customColours[3] = 0xABCDEF;
        r.fontName = Utf8ToCp932("ＭＳ明朝");
        r.pillarNames[4] = Utf8ToCp932("大黒柱");
        r.partsFolder = Utf8ToCp932("/srv/部品");
        r.reserved268[0] = 77;
    });
    const SettingsRecord record = LoadOrCreateSettings(file_).record;

    // A reserved field has no global to go to. It has to survive in the record, or the next save
    // would lose it.
    EXPECT_EQ(record.reserved268[0], 77);
    EXPECT_EQ(g_pickerX, 120);
    EXPECT_EQ(g_polyVertexCount, 6);
    // The wall pen is one slot of memberPens in the record but a variable of its own among the
    // globals; the slot constant ties the two together.
    EXPECT_EQ(g_wallPen, 5);
    EXPECT_EQ(g_moduleSize, 1000.0f);
    EXPECT_EQ(g_radius, 750.0f);
    EXPECT_EQ(g_penColours[2], 0x123456u);
    EXPECT_EQ(g_penWidths[7], 2.0f);
    EXPECT_EQ(g_customColours[3], 0xABCDEFu);
    EXPECT_EQ(g_fontName, Utf8ToCp932("ＭＳ明朝"));
    EXPECT_EQ(g_pillarNames[4], Utf8ToCp932("大黒柱"));
    EXPECT_EQ(g_partsFolder, std::filesystem::path("/srv/部品"));
    // Lengths whose start value is the module keep it.
    EXPECT_EQ(g_stairsWidth, 910.0f);
}

TEST_F(SettingsFile, LoadCorrectsModuleAndPickerOffsets)
{
    struct Case {
        float module;
        std::int16_t pickerX, pickerY;
        float expectedModule;
        std::int32_t expectedX, expectedY;
    };
    // A module of 450 is too small and becomes 910, not the nearest limit, while 500 is accepted.
    // Offsets of 0 and -5 fall back to 40 and 80, but 1 and 2 stand. NaN compares false with every
    // number, so a test for "too small or too large" alone would let it through.
    const Case cases[] = {
        {450.0f, 0, -5, 910.0f, 40, 80},
        {500.0f, 1, 2, 500.0f, 1, 2},
        {std::numeric_limits<float>::quiet_NaN(), 300, 400, 910.0f, 300, 400},
    };
    for (const Case& c : cases) {
        // From the second round on, the globals copied into the record come from the previous
        // case. That does no harm, because each case sets the three fields it checks.
        WriteRecord([&](SettingsRecord& r) {
            r.module = c.module;
            r.pickerX = c.pickerX;
            r.pickerY = c.pickerY;
        });
        SettingsRecord record = FirstRunSettingsRecord();
        ASSERT_TRUE(LoadSettingsFile(file_, record));
        // The module must be right in the record as soon as it is loaded; the picker offsets are
        // looked at only after they have reached the globals.
        EXPECT_EQ(record.module, c.expectedModule) << c.module;
        ApplySettingsToGlobals(record);
        EXPECT_EQ(g_moduleSize, c.expectedModule);
        EXPECT_EQ(g_pickerX, c.expectedX);
        EXPECT_EQ(g_pickerY, c.expectedY);
    }
}

TEST_F(SettingsFile, FieldsOutsideTheirRangesTakeTheirFirstRunValues)
{
    // Each row damages one field of a good file; the file reads back as the
    // good one (but for an empty parts folder field, which keeps the folder
    // in force).
    struct Case {
        const char* what;
        std::function<void(SettingsRecord&)> damage;
    };
    // A value out of range is replaced, not moved to the nearest limit: a module of 3001 becomes
    // 910 and not 3000, and a width of 99.5 for pen 0 becomes 0.13 and not 99.
    const Case cases[] = {
        {"module 1e30", [](SettingsRecord& r) { r.module = 1e30f; }},
        {"module past 3000", [](SettingsRecord& r) { r.module = 3001.0f; }},
        {"pen width of a damaged file", [](SettingsRecord& r) { r.penWidths[3] = -1.78e9f; }},
        {"pen width past 99 mm", [](SettingsRecord& r) { r.penWidths[0] = 99.5f; }},
        {"font name of control characters", [](SettingsRecord& r) { r.fontName = "\x01\x02\x03"; }},
        {"font name of undefined bytes", [](SettingsRecord& r) { r.fontName = std::string(47, '\xFF'); }},
        {"pillar name with a tab", [](SettingsRecord& r) { r.pillarNames[2] = Utf8ToCp932("円") + "\t"; }},
        {"parts folder ending in half a character",
         [](SettingsRecord& r) { r.partsFolder = Utf8ToCp932("/srv/部品") + "\x82"; }},
        {"member pen 9", [](SettingsRecord& r) { r.memberPens[kTatamiPenSlot].pen = 9; }},
        {"polygon of 100 vertices", [](SettingsRecord& r) { r.options[kOptPolyVertexCount] = 100; }},
        {"hatch pattern -4", [](SettingsRecord& r) { r.options[kOptHatchPattern] = -4; }},
        {"nine decimals", [](SettingsRecord& r) { r.options[kOptDimDecimals] = 9; }},
        {"pen colour with a top byte", [](SettingsRecord& r) { r.penColours[1] = 0xFF0000FF; }},
        {"wall colour with a top byte", [](SettingsRecord& r) { r.wallColour = 0x80FFFFFF; }},
        {"room colour with a top byte", [](SettingsRecord& r) { r.roomColours[31] = 0x01000000; }},
        {"custom colour with a top byte", [](SettingsRecord& r) { r.customColours[15] = 0xFFFFFFFF; }},
        {"equipment colour with a top byte", [](SettingsRecord& r) { r.equipColours2[0] = 0x10000000; }},
        {"point beyond the drawing", [](SettingsRecord& r) { r.values[kValPointX] = 2e8f; }},
        {"radius 0", [](SettingsRecord& r) { r.values[kValRadius] = 0.0f; }},
        {"negative text height", [](SettingsRecord& r) { r.values[kValTextHeight] = -910.0f; }},
        {"text angle of 1e20 degrees", [](SettingsRecord& r) { r.values[kValTextAngle] = 1e20f; }},
        {"shape angle past a turn", [](SettingsRecord& r) { r.values[kValShapeAngle] = 361.0f; }},
        {"hatch lines 1 mm apart", [](SettingsRecord& r) { r.values[kValHatchSpacingX] = 1.0f; }},
        {"move scale 0", [](SettingsRecord& r) { r.values[kValMoveScale] = 0.0f; }},
        {"negative corner distance", [](SettingsRecord& r) { r.values[kValCornerDistance] = -1.0f; }},
        {"pillar size 0", [](SettingsRecord& r) { r.pillarSize = 0.0f; }},
        {"negative wall width", [](SettingsRecord& r) { r.wallWidth = -150.0f; }},
        {"picker far off any desktop", [](SettingsRecord& r) { r.pickerX = 30000; }},
    };
    // Taken once, before any damage. Each load must bring the globals back to these same values,
    // so every later WriteRecord also starts from a good record and damages one field only.
    SettingsRecord good = FirstRunSettingsRecord();
    CopyGlobalsToSettings(good);
    for (const Case& c : cases) {
        WriteRecord(c.damage);
        const StartupSettings startup = LoadOrCreateSettings(file_);
        SettingsRecord expected = good;
        // Excuses the parts folder field alone, and only when it was read back empty. The check of
        // g_partsFolder below still demands that the folder in force survives.
        if (startup.record.partsFolder.empty()) expected.partsFolder.clear();
        EXPECT_EQ(startup.record, expected) << c.what;
        EXPECT_EQ(g_partsFolder, kPartsFolder) << c.what;
        EXPECT_EQ(g_moduleSize, 910.0f) << c.what;
        // Index 3 is the pen that one of the rows damages; 0.5 is its first-run width.
        EXPECT_EQ(g_penWidths[3], 0.5f) << c.what;
        EXPECT_EQ(g_fontName, Utf8ToCp932("ＭＳゴシック")) << c.what;
        // Corrected fields are replaced silently; a message is kept for a file that couldn't be
        // read at all.
        EXPECT_TRUE(startup.message.empty()) << c.what;
    }
}

TEST_F(SettingsFile, ValuesAtTheEndsOfTheirRangesAreKept)
{
    // The same changes go into the file and into the expected record, so equality means that
    // loading altered none of them. Together with the test above this pins the limits: pen 7 is
    // kept and 9 is not, width 99 is kept and 99.5 is not, module 3000 is kept and 3001 is not.
    auto edges = [](SettingsRecord& r) {
        r.pickerX = 16384;
        r.module = 3000.0f;
        r.memberPens[kEquipPenSlot].pen = 7;
        r.options[kOptPolyVertexCount] = 24;
        r.options[kOptTextStyle] = 42;  // the subkind of new texts: any value
        r.penWidths[0] = 0.0f;
        r.penWidths[7] = 99.0f;
        r.penColours[7] = 0xFFFFFF;
        r.values[kValPointX] = -9999999.0f;
        r.values[kValPointY] = 9999999.0f;
        r.values[kValDistance] = -500.0f;  // the other side of the base line
        r.values[kValBoxWidth] = -910.0f;
        r.values[kValRadius] = 0.001f;
        r.values[kValArcStartAngle] = -360.0f;
        r.values[kValTextAngle] = 3600.0f;
        r.values[kValCornerDistance] = 0.0f;
        r.values[kValHatchSpacingX] = 50.0f;
        r.values[kValHatchSpacingY] = 10000.0f;
        r.values[kValMoveScale] = 1000.0f;
        r.fontName.clear();  // new texts then take the default face
        // Reserved fields carry no meaning here and are kept whatever they hold.
        r.reserved32[2] = -5;
        r.reservedWidths364[0] = -1e30f;
        r.reservedColours396[0] = 0xFF000000;
    };
    WriteRecord(edges);
    SettingsRecord expected = FirstRunSettingsRecord();
    CopyGlobalsToSettings(expected);
    edges(expected);
    SettingsRecord record = FirstRunSettingsRecord();
    ASSERT_TRUE(LoadSettingsFile(file_, record));
    EXPECT_EQ(record, expected);

    // A flag is on for any non-zero value.
    WriteRecord([](SettingsRecord& r) { r.options[kOptRadiusByMouse] = -1; });
    ASSERT_TRUE(LoadSettingsFile(file_, record));
    // The stored -1 is brought to 1, so code that compares the option with 1 sees it as on.
    EXPECT_EQ(record.options[kOptRadiusByMouse], 1);
}

TEST_F(SettingsFile, FirstRunRecordHoldsTheStartValuesOfTheGlobals)
{
    SettingsRecord record = FirstRunSettingsRecord();
    // The folder comes from the fixture and is set by hand, which leaves the other fields to show
    // whether the start values kept in the record and in the globals agree.
    record.partsFolder = Utf8ToCp932(kPartsFolder.string());
    SettingsRecord fromGlobals = FirstRunSettingsRecord();
    CopyGlobalsToSettings(fromGlobals);
    EXPECT_EQ(fromGlobals, record);
    // Every first-run value lies in its field's range.
    SettingsRecord corrected = record;
    // Correction falls back on the first-run values, so one that lay outside its own range could
    // never be corrected into it.
    CorrectLoadedSettings(corrected);
    EXPECT_EQ(corrected, record);
}

TEST_F(SettingsFile, ShortFileKeepsTheRestOfTheRecord)
{
    auto bytes = FirstRunFile();
    PokeF32(bytes, 116, 1200.0f);
    PokeF32(bytes, 120, 3.0f);  // cut in half below: the field keeps its value
    // 122 bytes hold the module at 116 to 119 in full but only two of the four bytes of the float
    // at 120.
    bytes.resize(122);
    std::filesystem::create_directories(file_.parent_path());
    WriteBytes(file_, bytes);

    SettingsRecord record = FirstRunSettingsRecord();
    // 55 is neither the first-run 910 nor the 3 put into the file, and 123 is not the usual 150,
    // so these values can only have come from the record passed in.
    record.values[kValPointX] = 55.0f;
    record.wallWidth = 123.0f;
    // A file that ends early still counts as loaded; what it lacks stays as the caller set it.
    ASSERT_TRUE(LoadSettingsFile(file_, record));
    EXPECT_EQ(record.module, 1200.0f);
    EXPECT_EQ(record.values[kValPointX], 55.0f);
    EXPECT_EQ(record.wallWidth, 123.0f);
    EXPECT_EQ(record.roomColours, kFirstRunRoomColours);
}

TEST_F(SettingsFile, TextsWithoutNulAreTerminatedInsideTheirField)
{
    auto bytes = FirstRunFile();
    std::fill(bytes.begin() + 712, bytes.begin() + 760, std::uint8_t('F'));
    // Seven double-byte characters and a lead byte fill a pillar name field.
    for (int i = 0; i < 15; ++i) bytes[760 + i] = (i % 2 == 0) ? 0x82 : 0xA0;
    std::fill(bytes.begin() + 835, bytes.begin() + 916, std::uint8_t('p'));
    SettingsRecord record;
    // Decoding has to stop at the end of each field by itself, since the bytes offer no NUL to
    // stop at.
    DecodeSettingsRecord(bytes, record);

    // The field has 48 bytes and the last is given up for the NUL.
    EXPECT_EQ(record.fontName, std::string(47, 'F'));
    // Of the 15 bytes 14 remain, which are seven whole characters. The lone lead byte at the end
    // goes, as it would otherwise swallow the byte after it.
    EXPECT_EQ(record.pillarNames[0].size(), 14u);
    // The second name starts right behind the first; it must neither be changed by it nor become
    // part of it.
    EXPECT_EQ(record.pillarNames[1], Utf8ToCp932("管柱"));
    EXPECT_EQ(record.partsFolder, std::string(80, 'p'));
    EXPECT_EQ(EncodeSettingsRecord(record)[915], 0);  // written back terminated
}

TEST_F(SettingsFile, PartsFolderIsStoredOnlyWhenTheFieldCanHoldIt)
{
    EXPECT_EQ(PartsFolderField("/home/ab/部品データ"), Utf8ToCp932("/home/ab/部品データ"));
    // A slash and 79 letters are 80 bytes, the longest path that leaves room for the NUL in a
    // field of 81.
    EXPECT_EQ(PartsFolderField("/" + std::string(79, 'a')), "/" + std::string(79, 'a'));
    // One byte more is refused and not cut, because a shortened path would name a different
    // folder.
    EXPECT_FALSE(PartsFolderField("/" + std::string(80, 'a')));
    EXPECT_FALSE(PartsFolderField("/home/josé/部品データ"));  // CP932 has no é

    // Such a folder leaves the stored one in place, and the command refuses it.
    SettingsRecord record;
    record.partsFolder = "/kept";
    g_partsFolder = "/home/josé/部品データ";
    // The copy skips a folder it can't express and leaves the field alone, so the next save keeps
    // a usable path.
    CopyGlobalsToSettings(record);
    EXPECT_EQ(record.partsFolder, "/kept");
    EXPECT_FALSE(ApplyPartsFolderSetting("/" + std::string(80, 'a')));
    EXPECT_EQ(g_partsFolder, std::filesystem::path("/home/josé/部品データ"));
    EXPECT_TRUE(ApplyPartsFolderSetting("/srv/parts"));
    EXPECT_EQ(g_partsFolder, std::filesystem::path("/srv/parts"));

    // An empty or undecodable field keeps the folder in force.
    record.partsFolder = "\x82";
    ApplySettingsToGlobals(record);
    EXPECT_EQ(g_partsFolder, std::filesystem::path("/srv/parts"));
}

TEST_F(SettingsFile, PenCommandWritesTheDialogCopyAndThenSetsThePens)
{
    PartsFolderOfTheTest();
    const SettingsRecord document = LoadOrCreateSettings(file_).record;
    g_wallWidth = 999.0f;  // changed by the pillar and wall dialog, never saved

    // The dialog works on a copy. Its base must carry the wall width of the file, 150, and not the
    // 999 that is only in the global, or saving the pens would store that change along with them.
    SettingsRecord edited = SettingsCommandBaseRecord(file_, document);
    edited.penColours[0] = 0x0000FF;
    edited.penWidths[1] = 0.8f;
    edited.memberPens[kStairsPenSlot].pen = 3;
    // The result is an error code, so false means that the file was written.
    ASSERT_FALSE(ApplyPenSettings(file_, edited));

    EXPECT_EQ(g_penColours[0], 0x0000FFu);
    EXPECT_EQ(g_penWidths[1], 0.8f);
    EXPECT_EQ(g_stairsPen, 3);
    SettingsRecord stored = FirstRunSettingsRecord();
    ASSERT_TRUE(LoadSettingsFile(file_, stored));
    EXPECT_EQ(stored.wallWidth, 150.0f);
    EXPECT_EQ(stored.penColours[0], 0x0000FFu);
}

TEST_F(SettingsFile, FailedWritesAreReportedAndLeaveGlobalsAndFile)
{
    // A regular file where the data folder should be: nothing can be written.
    WriteBytes(temp_.Path() / "blocked", std::vector<std::uint8_t>{1});
    const auto unwritable = temp_.Path() / "blocked" / "quendol.pr2";
    SettingsRecord edited = FirstRunSettingsRecord();
    edited.penColours[0] = 0x0000FF;
    // The path leads through a regular file as if it were a folder, which the system answers with
    // this error.
    EXPECT_EQ(ApplyPenSettings(unwritable, edited), std::errc::not_a_directory);
    // The file comes first and the globals follow only when it was written, so the pens in use
    // never differ from the stored ones after a failure.
    EXPECT_EQ(g_penColours[0], 0x000000u);
    EXPECT_EQ(ApplyEquipmentColours(unwritable, edited), std::errc::not_a_directory);
    // Here false means failure, the opposite of the error codes returned by the two commands
    // above.
    EXPECT_FALSE(SaveSettingsFile(unwritable, edited));
}

TEST_F(SettingsFile, EquipmentColourCommandChangesOnlyTheColourFields)
{
    PartsFolderOfTheTest();
    const SettingsRecord document = LoadOrCreateSettings(file_).record;
    const auto before = ReadBytes(file_);
    g_equipPaintColour1[0] = 0x010203;
    g_equipPaintColour2[11] = 0x040506;
    // The new colours are not put into the record here; the command has to fetch them from the
    // globals itself.
    ASSERT_FALSE(ApplyEquipmentColours(file_, SettingsCommandBaseRecord(file_, document)));

    const auto after = ReadBytes(file_);
    ASSERT_EQ(after.size(), 920u);
    // The bytes 616 to 711 hold two tables of twelve 4-byte colours. Every byte outside them must
    // equal the one written before.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < 616 || i >= 712) {
            EXPECT_EQ(after[i], before[i]) << "offset " << i;
        }
    // The lowest byte of 0x010203 comes first.
    EXPECT_EQ(after[616], 0x03);
    // Entry 11 of the second table lies at 664 + 4 * 11 = 708.
    EXPECT_EQ(after[708], 0x06);
}

TEST_F(SettingsFile, RoomAndPillarWallCommandsSetTheirSettings)
{
    SettingsRecord record = FirstRunSettingsRecord();
    // The dialog edits this extract; the record changes only when it is applied.
    RoomColourSettings colours = RoomColourSettingsFrom(record);
    colours.roomColours[31] = 0x111111;
    colours.customColours[0] = 0x222222;
    ApplyRoomColourSettings(record, colours);
    EXPECT_EQ(record.roomColours[31], 0x111111u);
    EXPECT_EQ(record.customColours[0], 0x222222u);
    EXPECT_EQ(g_customColours[0], 0x222222u);

    // These settings start from the globals and go back to them, without a record or a file in
    // between.
    PillarWallSettings pillarWall = PillarWallSettingsFromGlobals();
    pillarWall.wallWidth = 120.0f;
    pillarWall.pillarNames[0] = Utf8ToCp932("ABCDEFGHIJKLMN");    // 14 bytes
    pillarWall.pillarNames[1] = Utf8ToCp932("ＡＢＣＤＥＦＧＨ");  // 16 bytes
    pillarWall.pillarNames[2] = Utf8ToCp932("ABCＤＥＦＧＨ");     // a double-byte character across byte 12
    ApplyPillarWallSettings(pillarWall);
    EXPECT_EQ(g_wallWidth, 120.0f);
    // The names keep their first 12 bytes, never half a character.
    EXPECT_EQ(g_pillarNames[0], "ABCDEFGHIJKL");
    // Six characters of two bytes make exactly 12. In the third name ABC and four double-byte
    // characters make 11; the next would take bytes 12 and 13, so the cut comes before it.
    EXPECT_EQ(g_pillarNames[1], Utf8ToCp932("ＡＢＣＤＥＦ"));
    EXPECT_EQ(g_pillarNames[2], Utf8ToCp932("ABCＤＥＦＧ"));
}

TEST_F(SettingsFile, NewDrawingTakesOnlyThePenStylesFromTheFile)
{
    WriteRecord([](SettingsRecord& r) {
        r.penColours[4] = 0x444444;
        r.wallWidth = 300.0f;
    });
    SettingsRecord record = FirstRunSettingsRecord();
    // The record receives the file's wall width of 300 but the global stays at 150; of the two
    // changes only the pen colour gets through to the globals.
    ReloadSettingsForNewDrawing(file_, record);
    EXPECT_EQ(record.wallWidth, 300.0f);
    EXPECT_EQ(g_penColours[4], 0x444444u);
    EXPECT_EQ(g_wallWidth, 150.0f);
}

}  // namespace

TEST_F(SettingsFile, FactoryPenSettingsSetTheirValuesByOffsetAndKeepTheUntouchedRanges)
{
    // A record whose every byte differs from the factory values, and globals
    // that differ from the first run's.
    SettingsRecord record = FirstRunSettingsRecord();
    std::vector<std::uint8_t> scrambled = EncodeSettingsRecord(record);
    for (std::uint8_t& byte : scrambled) byte = std::uint8_t(byte ^ 0x15);
    // Scrambled text fields have no NUL and lose bytes in decoding. The comparison below therefore
    // encodes the decoded record again and does not use the scrambled bytes themselves.
    DecodeSettingsRecord(scrambled, record);
    record.fontName = "Font";
    const SettingsRecord before = record;
    const std::string fontBefore = g_fontName;
    // These three differ from both the record and the first-run values, so finding them in the
    // result proves that they were taken from the globals.
    g_fontName = "Factory";
    g_lineAngle = 33.0f;
    g_textStyle = 2;

    RestoreFactoryPenSettings(record);
    const std::vector<std::uint8_t> old = EncodeSettingsRecord(before);
    const std::vector<std::uint8_t> now = EncodeSettingsRecord(record);
    const SettingsRecord factory = FirstRunSettingsRecord();
    const std::vector<std::uint8_t> first = EncodeSettingsRecord(factory);
    // Compares the bytes from "from" up to but not including "to", at the same offsets in both
    // vectors.
    auto same = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::size_t from,
                   std::size_t to) { return std::equal(a.begin() + from, a.begin() + to, b.begin() + from); };
    struct Range {
        std::size_t from, to;
    };
    // With the list below, the picker at 0 to 3 and the zeros at 44 to 111, these ranges cover the
    // file except for the options at 4 to 31, the values at 120 to 223 and the font name at 712 to
    // 759. Those take values from the globals and are checked through the line angle, the text
    // style and the font.
    for (const Range kept : {Range{112, 116}, Range{224, 228}, Range{268, 300}, Range{332, 396},
                             Range{616, 712}, Range{760, 920}})
        EXPECT_TRUE(same(now, old, kept.from, kept.to)) << kept.from;
    for (const Range firstRun :
         {Range{32, 44}, Range{116, 120}, Range{228, 268}, Range{300, 332}, Range{396, 616}})
        EXPECT_TRUE(same(now, first, firstRun.from, firstRun.to)) << firstRun.from;
    // The offsets become 0 and not the first-run 40 and 80. By the loading rule tested above, 0
    // falls back to those when the file is next read.
    EXPECT_EQ(record.pickerX, 0);
    EXPECT_EQ(record.pickerY, 0);
    EXPECT_TRUE(std::all_of(now.begin() + 44, now.begin() + 112, [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(record.values[kValLineAngle], 33.0f);
    EXPECT_EQ(record.options[kOptTextStyle], 2);
    EXPECT_EQ(record.fontName, "Factory");
    // A spot check by field name: width 2 lies at 308, inside the range 300 to 332 that was
    // compared as bytes.
    EXPECT_EQ(record.penWidths[2], 0.35f);
    EXPECT_EQ(record.penColours[7], 0x4080C0u);
    g_fontName = fontBefore;
}
