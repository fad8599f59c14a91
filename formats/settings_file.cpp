/*
 * Moves settings between three places: the file's bytes, a SettingsRecord and the process-wide
 * globals. Loading decodes the bytes over a record that already holds fallback values and then
 * corrects the result; saving encodes the whole record. Both directions run through
 * VisitSettingsFields, with a codec that either writes or reads. Tables of pointers, indexed by
 * the header's enums, tie options, box values and member pens to their globals, so copying in and
 * out shares one order. LoadSettingsFile and SaveSettingsFile do not touch the globals, so a
 * caller copies them in before a save or out after a load.
 */
#include "formats/settings_file.h"

#include "formats/binary_file_io.h"
#include "formats/byte_codec.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

static_assert(sizeof(float) == 4, "the settings file holds 32-bit floats");

// A COLORREF keeps red in its low byte, so 0x00CCFF is red 255, green 204, blue 0.
const std::array<COLORREF, kRoomPaletteSize> kFirstRunRoomColours = {
    0xD2FFFF, 0xFFE6FF, 0xFFFFD2, 0xD2FFD2, 0xFFD2D2, 0xF0F0F0, 0x99FFFF, 0x00CCFF,
    0x0099FF, 0x99CCFF, 0x5186FF, 0x9999FF, 0xFFCCFF, 0xFFCC99, 0x000000, 0xFFFFFF,
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0x7F007F, 0x00FFFF, 0xFF00FF, 0x007F7F,
    0x7F7F00, 0x007F00, 0x00007F, 0xA8A8A8, 0x99CC66, 0x99E1CC, 0x33E1CC, 0x51B7B7};
const std::array<COLORREF, 12> kFirstRunEquipColours1 = {0xCCCCCC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                                         0xFFFFFF, 0x527CA6, 0x39628C, 0xFFFFFF,
                                                         0x00E100, 0x0000FF, 0xFFFFFF, 0xFFFFFF};
const std::array<COLORREF, 12> kFirstRunEquipColours2 = {0x666666, 0xFFFF80, 0xFFFF80, 0xFFFFFF,
                                                         0xE6E6E6, 0x244C75, 0x244C75, 0xFFFFFF,
                                                         0x009980, 0xFFFF00, 0xFFFFFF, 0xFFFFFF};
const std::array<COLORREF, 7> kFirstRunReservedColours = {0xFFFFFF, 0x00FF00, 0x0000FF, 0xFF0000,
                                                          0xFF00FF, 0x000000, 0xA0A0A0};

namespace {

constexpr float kDefaultModule = 910.0f;
constexpr float kMinimumModule = 500.0f;
constexpr std::int16_t kDefaultPickerX = 40;
constexpr std::int16_t kDefaultPickerY = 80;
constexpr std::int32_t kLastPen = static_cast<std::int32_t>(kPenCount) - 1;

// Each field of the record once, at its offset; the encoder and the decoder
// both walk this list, so the two directions cannot disagree on the layout.
template <typename Record, typename Codec>
void VisitSettingsFields(Record& r, Codec& c)
{
    // Elements lie back to back, so the step is the element's size: options[2] is at 4 + 2 * 2 = 8
    // and values[2] at 120 + 2 * 4 = 128.
    auto array = [&c](std::size_t offset, auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i) c.Scalar(offset + i * sizeof(values[i]), values[i]);
    };
    c.Scalar(0, r.pickerX);
    c.Scalar(2, r.pickerY);
    array(4, r.options);
    array(32, r.reserved32);
    // Each entry takes 12 bytes, its pen and then two reserved numbers. The sixth starts at 44 +
    // 60 = 104 and ends at 116, where the module begins.
    for (std::size_t i = 0; i < kMemberPenCount; ++i) {
        c.Scalar(44 + 12 * i, r.memberPens[i].pen);
        array(48 + 12 * i, r.memberPens[i].reserved);
    }
    c.Scalar(116, r.module);
    array(120, r.values);
    c.Scalar(224, r.pillarSize);
    c.Scalar(228, r.wallWidth);
    c.Scalar(232, r.wallColour);
    array(236, r.penColours);
    array(268, r.reserved268);
    array(300, r.penWidths);
    array(332, r.reservedWidths332);
    array(364, r.reservedWidths364);
    array(396, r.reservedColours396);
    array(424, r.roomColours);
    array(552, r.customColours);
    array(616, r.equipColours1);
    array(664, r.equipColours2);
    c.Text(712, kFontNameFieldSize, r.fontName);
    // The five names fill 760 to 834, which puts the parts folder at the odd offset 835. Fields
    // are therefore placed by offset and not by the layout of a struct.
    for (std::size_t i = 0; i < r.pillarNames.size(); ++i)
        c.Text(760 + kPillarNameFieldSize * i, kPillarNameFieldSize, r.pillarNames[i]);
    c.Text(835, kPartsFolderFieldSize, r.partsFolder);
    // These four bytes end at 920, so the last field closes exactly at kSettingsRecordSize.
    array(916, r.reserved916);
}

// Writing half of the codec pair. It seeks before every field, so the position never depends on
// what was written before.
class RecordEncoder {
public:
    explicit RecordEncoder(std::vector<std::uint8_t>& out) : writer_(out) {}

    template <typename T>
    void Scalar(std::size_t offset, const T& value)
    {
        writer_.Seek(offset);
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            writer_.PutU8(value);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            writer_.PutI16(value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            writer_.PutI32(value);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            writer_.PutU32(value);
        } else {
            // A field of a type without a branch stops the build here instead of being written at
            // a wrong width.
            static_assert(std::is_same_v<T, float>, "a field type the settings file does not hold");
            writer_.PutF32(value);
        }
    }
    void Text(std::size_t offset, std::size_t fieldSize, const std::string& text)
    {
        writer_.Seek(offset);
        writer_.PutFixedString(text, fieldSize);
    }

private:
    ByteWriter writer_;
};

// Reading half of the codec pair, with the same two calls as RecordEncoder. A field that cannot be
// read leaves its target alone, which is how the caller's fallback values survive a short file.
class RecordDecoder {
public:
    explicit RecordDecoder(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

    template <typename T>
    void Scalar(std::size_t offset, T& value)
    {
        std::optional<T> read;
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            read = reader_.U8At(offset);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            read = reader_.I16At(offset);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            read = reader_.I32At(offset);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            read = reader_.U32At(offset);
        } else {
            static_assert(std::is_same_v<T, float>, "a field type the settings file does not hold");
            read = reader_.F32At(offset);
            // NaN and infinity are treated like a missing field, so they cannot reach the box
            // values or sizes.
            if (read && !std::isfinite(*read)) read.reset();
        }
        if (read) value = *read;
    }
    // The cut at fieldSize - 1 keeps room for the NUL when the text is saved again: a 15-byte
    // pillar name field gives at most 14 bytes.
    void Text(std::size_t offset, std::size_t fieldSize, std::string& text)
    {
        // A field without a NUL is cut as if its last byte were one.
        if (auto read = reader_.FixedStringAt(offset, fieldSize))
            text.assign(TruncateCp932(*read, fieldSize - 1));
    }

private:
    ByteReader reader_;
};

// The options, in file order, with the global each mirrors and the values it
// can take. Flags are tested for non-zero, so any other value becomes 1.
struct OptionRule {
    std::int16_t* global;
    // Both bounds are inclusive, and neither is used when flag is set.
    std::int16_t min;
    std::int16_t max;
    bool flag;
};
// With these two as bounds the clamp changes nothing, so the text style keeps whatever 16-bit
// value it has.
constexpr std::int16_t kNoMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kNoMax = std::numeric_limits<std::int16_t>::max();
// The row's position is its SettingsOption index. The compiler does not check the order, and a
// missing row would leave a null pointer at the end for the copy loops to follow.
const std::array<OptionRule, kSettingsOptionCount> kOptionRules = {{
    {&g_wideLineMode, 0, 1, true},
    {&g_wideLineCentre, 0, 1, true},
    {&g_radiusByMouse, 0, 1, true},
    {&g_arcDirection, 0, 1, false},
    {&g_polyVertexCount, 3, 24, false},
    {&g_shapeByMouse, 0, 1, true},
    {&g_cornerTrimLine1, 0, 1, true},
    {&g_cornerTrimLine2, 0, 1, true},
    {&g_cornerMode, 0, 2, false},
    {&g_hatchPattern, 0, 3, false},
    {&g_endMarkKind, 0, 3, false},
    {&g_dimDecimals, 0, 4, false},
    {&g_leaderTextStyle, 0, 2, false},
    {&g_textStyle, kNoMin, kNoMax, false},
}};

// Must stay in the order of SettingsValue, since an entry's index is also its place in the file.
const std::array<float*, kSettingsValueCount> kValueGlobals = {
    &g_pointX,          &g_pointY,           &g_distance,       &g_lineAngle,     &g_lineLength,
    &g_wideLineLeftGap, &g_wideLineRightGap, &g_radius,         &g_arcStartAngle, &g_arcEndAngle,
    &g_boxWidth,        &g_boxHeight,        &g_shapeAngle,     &g_polyRadius,    &g_cornerDistance,
    &g_moveScale,       &g_moveAngle,        &g_hatchSpacingX,  &g_hatchSpacingY, &g_hatchAngle,
    &g_dimTextSize,     &g_dimLeaderAbove,   &g_dimLeaderBelow, &g_textHeight,    &g_textWidth,
    &g_textAngle};

// Must stay in the order of MemberPenSlot; saving and CopyMemberPensToGlobals both index it.
const std::array<std::int32_t*, kMemberPenCount> kMemberPenGlobals = {
    &g_tatamiPen, &g_pillarPen, &g_wallPen, &g_fittingPen, &g_stairsPen, &g_equipPen};

std::int16_t ToInt16(std::int32_t value)
{
    // Clamping before the cast turns 40000 into 32767, where the cast alone would wrap it to
    // -25536.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, kNoMin, kNoMax));
}

}  // namespace

std::vector<std::uint8_t> EncodeSettingsRecord(const SettingsRecord& record)
{
    std::vector<std::uint8_t> bytes(kSettingsRecordSize, 0);
    RecordEncoder encoder(bytes);
    // The record is const here, so Record is deduced as a const type and the walk that fills a
    // record can also read one.
    VisitSettingsFields(record, encoder);
    return bytes;
}

void DecodeSettingsRecord(std::span<const std::uint8_t> bytes, SettingsRecord& record)
{
    // first() must not be asked for more bytes than there are, hence the minimum. Arrays are read
    // element by element: 310 bytes fill penWidths[0] and [1], while the element at 308 is cut
    // short and keeps its value.
    RecordDecoder decoder(bytes.first(std::min(bytes.size(), kSettingsRecordSize)));
    VisitSettingsFields(record, decoder);
}

void CorrectLoadedSettings(SettingsRecord& record)
{
    // The negated test is also true for NaN, which a plain "less than" would let through. Exactly
    // 500 is kept.
    if (!(record.module >= kMinimumModule)) record.module = kDefaultModule;
    if (record.pickerX <= 0) record.pickerX = kDefaultPickerX;
    if (record.pickerY <= 0) record.pickerY = kDefaultPickerY;
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i) {
        const OptionRule& rule = kOptionRules[i];
        std::int16_t& value = record.options[i];
        // The two cases differ for odd values: -3 becomes 1 in a flag but 0 in the arc direction,
        // and 30 polygon vertices become 24.
        value = rule.flag ? std::int16_t(value != 0) : std::clamp(value, rule.min, rule.max);
    }
    for (MemberPenEntry& entry : record.memberPens) entry.pen = std::clamp(entry.pen, 0, kLastPen);
}

// Fields not set here keep their zero or empty defaults. LoadOrCreateSettings then lays the
// globals over the record.
SettingsRecord FirstRunSettingsRecord()
{
    SettingsRecord record;
    record.reserved32 = {1, 1, 0};
    record.module = kDefaultModule;
    record.reservedWidths332 = {0.13f, 0.25f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f};
    record.reservedWidths364 = {0.1f, 0.2f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    record.reservedColours396 = kFirstRunReservedColours;
    record.roomColours = kFirstRunRoomColours;
    // Sixteen greys in even steps, from 0x000000 through 0x101010 up to 0xF0F0F0.
    for (std::size_t i = 0; i < record.customColours.size(); ++i)
        record.customColours[i] = COLORREF(i * 0x101010);
    record.equipColours1 = kFirstRunEquipColours1;
    record.equipColours2 = kFirstRunEquipColours2;
    return record;
}

bool LoadSettingsFile(const std::filesystem::path& file, SettingsRecord& record)
{
    // The bytes are fetched before the record is touched, so a failed read changes nothing.
    // Anything after the first 920 bytes is ignored.
    const auto bytes = ReadFilePrefix(file, kSettingsRecordSize);
    if (!bytes) return false;
    DecodeSettingsRecord(*bytes, record);
    CorrectLoadedSettings(record);
    return true;
}

bool SaveSettingsFile(const std::filesystem::path& file, const SettingsRecord& record)
{
    // No result is checked here; a folder that could not be made shows up as a failed write.
    CreateParentFolder(file);
    return WriteFileReplacing(file, EncodeSettingsRecord(record));
}

// The field's last byte belongs to the NUL, so a CP932 form of 80 bytes fits and one of 81 gives
// nothing.
std::optional<std::string> PartsFolderField(const std::filesystem::path& folder)
{
    const std::string utf8 = folder.string();
    std::string cp932 = Utf8ToCp932(utf8);
    // A folder that CP932 cannot spell, or that is too long for the field,
    // would come back from the file as a different folder.
    if (cp932.size() >= kPartsFolderFieldSize || cp932.find('\0') != std::string::npos) return std::nullopt;
    // Converting back catches characters that were replaced or merged on the way to CP932.
    if (Cp932ToUtf8(cp932) != utf8) return std::nullopt;
    return cp932;
}

void CopyGlobalsToSettings(SettingsRecord& record)
{
    record.pickerX = ToInt16(g_pickerX);
    record.pickerY = ToInt16(g_pickerY);
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i) record.options[i] = *kOptionRules[i].global;
    for (std::size_t i = 0; i < kSettingsValueCount; ++i) record.values[i] = *kValueGlobals[i];
    record.fontName = g_fontName;
    record.pillarNames = g_pillarNames;
    if (auto field = PartsFolderField(g_partsFolder)) record.partsFolder = *field;
    record.pillarSize = g_pillarSize;
    record.wallColour = g_wallColour;
    record.wallWidth = g_wallWidth;
    record.penColours = g_penColours;
    record.penWidths = g_penWidths;
    // Only the pen number is assigned, so the reserved numbers beside it survive a save.
    for (std::size_t i = 0; i < kMemberPenCount; ++i) record.memberPens[i].pen = *kMemberPenGlobals[i];
}

void CopyPenStylesToGlobals(const SettingsRecord& record)
{
    g_penColours = record.penColours;
    g_penWidths = record.penWidths;
}

void CopyMemberPensToGlobals(const SettingsRecord& record)
{
    for (std::size_t i = 0; i < kMemberPenCount; ++i) *kMemberPenGlobals[i] = record.memberPens[i].pen;
}

// The room palette is not copied, since it lives in the record alone.
void ApplySettingsToGlobals(const SettingsRecord& record)
{
    g_pickerX = record.pickerX;
    g_pickerY = record.pickerY;
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i) *kOptionRules[i].global = record.options[i];
    CopyMemberPensToGlobals(record);
    g_moduleSize = record.module;
    for (std::size_t i = 0; i < kSettingsValueCount; ++i) *kValueGlobals[i] = record.values[i];
    g_pillarSize = record.pillarSize;
    g_wallWidth = record.wallWidth;
    g_wallColour = record.wallColour;
    CopyPenStylesToGlobals(record);
    g_customColours = record.customColours;
    g_equipPaintColour1 = record.equipColours1;
    g_equipPaintColour2 = record.equipColours2;
    SetFontName(record.fontName);
    // kPillarKindCount must not exceed the five names that the record holds.
    for (std::size_t i = 0; i < kPillarKindCount; ++i) SetPillarName(i, record.pillarNames[i]);
    if (!record.partsFolder.empty()) {
        const std::string utf8 = Cp932ToUtf8(record.partsFolder);
        // Bytes that are not valid CP932 do not convert back to themselves, so the folder in use
        // stays.
        if (Utf8ToCp932(utf8) == record.partsFolder) g_partsFolder = utf8;
    }
}

SettingsRecord LoadOrCreateSettings(const std::filesystem::path& file)
{
    // The first-run record is also the base under a short file, so that the
    // fields it lacks take sound values rather than zeros.
    SettingsRecord record = FirstRunSettingsRecord();
    // The order sets the precedence: globals replace first-run values, and the file then replaces
    // both.
    CopyGlobalsToSettings(record);
    if (!LoadSettingsFile(file, record)) {
        std::error_code ec;
        // The error code overload keeps a folder that cannot be created from ending start-up with
        // an exception.
        std::filesystem::create_directories(g_partsFolder, ec);
        SaveSettingsFile(file, record);
    }
    // Needed on a first run too, because the first-run custom and equipment colours reach their
    // globals only here.
    ApplySettingsToGlobals(record);
    return record;
}

void ReloadSettingsForNewDrawing(const std::filesystem::path& file, SettingsRecord& record)
{
    LoadSettingsFile(file, record);
    // The whole record is refreshed, but only pen styles go to the globals, so options and box
    // values in use stay.
    CopyPenStylesToGlobals(record);
}
