#include "formats/settings/settings_file.h"

#include "formats/binary_file_io.h"
#include "formats/native/native_drawing_file.h"
#include "model/global_settings.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

static_assert(sizeof(float) == 4, "the settings file holds 32-bit floats");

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
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The values a numeric field may hold. Reading puts a value outside them back
// to the field's first-run value; a flag is on for any non-zero value (the
// program tests it so) and reads as 1.
struct FieldRange {
    double min;
    double max;
    bool flag = false;

    template <typename T>
    bool Holds(T value) const
    {
        return value >= min && value <= max;  // false for not a number
    }
};

// Reserved fields carry no meaning here: any value is kept as it was read.
constexpr FieldRange kAnyValue{-kInfinity, kInfinity};
constexpr FieldRange kFlag{0, 1, true};
// Beyond any desktop: a picker there could never be seen.
constexpr FieldRange kPickerOffset{1, 16384};
constexpr FieldRange kPenNumber{0, static_cast<double>(kPenCount - 1)};
// The drawing reader's module range, whose lower end the settings file has
// always raised to 500: every module taken from here survives a drawing's
// save and reopening.
constexpr FieldRange kModule{500, kMaximumReadModule};
// COLORREF: 0x00BBGGRR, the top byte zero.
constexpr FieldRange kColour{0, 0xFFFFFF};
// What the pen dialog accepts, in mm.
constexpr FieldRange kPenWidth{0, 99};
// Lengths and coordinates in mm stay where the stored drawing can hold what
// they make: within the far ends of the endless lines, inside the bounds the
// drawing reader applies.
constexpr double kLengthLimit = 9999999.0;
constexpr FieldRange kSignedLength{-kLengthLimit, kLengthLimit};
constexpr FieldRange kDistance{0, kLengthLimit};
constexpr FieldRange kSize{0.001, kLengthLimit};
constexpr FieldRange kMoveScale{0.001, 1000};
// The boxes that check their angles hold them to -360..360; the others take
// any finite angle, of which ten turns either way is plenty.
constexpr FieldRange kCheckedAngle{-360, 360};
constexpr FieldRange kAngle{-3600, 3600};
// What the hatching box accepts: closer lines would fill an area with
// millions of them.
constexpr FieldRange kHatchSpacing{50, 10000};

const std::array<FieldRange, kSettingsOptionCount> kOptionRanges = {{
    kFlag,     // wide-line mode
    kFlag,     // wide-line centre line
    kFlag,     // radius by mouse
    {0, 1},    // arc direction
    {3, 24},   // polygon vertex count
    kFlag,     // shape by mouse
    kFlag,     // corner trim line 1
    kFlag,     // corner trim line 2
    {0, 2},    // corner mode
    {0, 3},    // hatch pattern
    {0, 3},    // end mark kind
    {0, 4},    // dimension decimals
    {0, 2},    // leader-text style
    kAnyValue  // text style: the subkind of new texts, any value
}};

const std::array<FieldRange, kSettingsValueCount> kValueRanges = {{
    kSignedLength,  // point X
    kSignedLength,  // point Y
    kSignedLength,  // distance of a parallel line, either side
    kAngle,         // line angle
    kSignedLength,  // line length
    kSignedLength,  // wide-line left gap
    kSignedLength,  // wide-line right gap
    kSize,          // radius
    kCheckedAngle,  // arc start angle
    kCheckedAngle,  // arc end angle
    kSignedLength,  // box width
    kSignedLength,  // box height
    kCheckedAngle,  // shape angle
    kSize,          // polygon radius
    kDistance,      // corner distance
    kMoveScale,     // move scale
    kCheckedAngle,  // move angle
    kHatchSpacing,  // hatch spacing X
    kHatchSpacing,  // hatch spacing Y
    kAngle,         // hatch angle
    kSize,          // dimension text size
    kSignedLength,  // dimension leader above
    kSignedLength,  // dimension leader below
    kSize,          // text height
    kSize,          // text width
    kAngle          // text angle
}};

const FieldRange& RangeAt(const FieldRange& range, std::size_t)
{
    return range;
}
template <std::size_t N>
const FieldRange& RangeAt(const std::array<FieldRange, N>& ranges, std::size_t i)
{
    return ranges[i];
}

// Each field of the record once, at its offset and with its range; the
// encoder, the decoder and the corrections all walk this list, so that none
// of them can disagree on the layout or miss a field.
template <typename Record, typename Codec>
void VisitSettingsFields(Record& r, Codec& c)
{
    auto array = [&c](std::size_t offset, auto& values, const auto& ranges) {
        for (std::size_t i = 0; i < values.size(); ++i)
            c.Scalar(offset + i * sizeof(values[i]), values[i], RangeAt(ranges, i));
    };
    c.Scalar(0, r.pickerX, kPickerOffset);
    c.Scalar(2, r.pickerY, kPickerOffset);
    array(4, r.options, kOptionRanges);
    array(32, r.reserved32, kAnyValue);
    for (std::size_t i = 0; i < kMemberPenCount; ++i) {
        c.Scalar(44 + 12 * i, r.memberPens[i].pen, kPenNumber);
        array(48 + 12 * i, r.memberPens[i].reserved, kAnyValue);
    }
    c.Scalar(116, r.module, kModule);
    array(120, r.values, kValueRanges);
    c.Scalar(224, r.pillarSize, kSize);
    c.Scalar(228, r.wallWidth, kSize);
    c.Scalar(232, r.wallColour, kColour);
    array(236, r.penColours, kColour);
    array(268, r.reserved268, kAnyValue);
    array(300, r.penWidths, kPenWidth);
    array(332, r.reservedWidths332, kAnyValue);
    array(364, r.reservedWidths364, kAnyValue);
    array(396, r.reservedColours396, kAnyValue);
    array(424, r.roomColours, kColour);
    array(552, r.customColours, kColour);
    array(616, r.equipColours1, kColour);
    array(664, r.equipColours2, kColour);
    c.Text(712, kFontNameFieldSize, r.fontName);
    for (std::size_t i = 0; i < r.pillarNames.size(); ++i)
        c.Text(760 + kPillarNameFieldSize * i, kPillarNameFieldSize, r.pillarNames[i]);
    c.Text(835, kPartsFolderFieldSize, r.partsFolder);
    array(916, r.reserved916, kAnyValue);
}

class RecordEncoder {
public:
    explicit RecordEncoder(std::vector<std::uint8_t>& out) : writer_(out) {}

    template <typename T>
    void Scalar(std::size_t offset, const T& value, const FieldRange&)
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

class RecordDecoder {
public:
    explicit RecordDecoder(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

    template <typename T>
    void Scalar(std::size_t offset, T& value, const FieldRange&)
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
            if (read && !std::isfinite(*read)) read.reset();
        }
        if (read) value = *read;
    }
    void Text(std::size_t offset, std::size_t fieldSize, std::string& text)
    {
        // A field without a NUL is cut as if its last byte were one.
        if (auto read = reader_.FixedStringAt(offset, fieldSize))
            text.assign(TruncateCp932(*read, fieldSize - 1));
    }

private:
    ByteReader reader_;
};

// Puts each field that lies outside its range back to its first-run value,
// read from the first-run record's bytes at the field's offset. Texts must be
// printable CP932.
class RecordCorrector {
public:
    explicit RecordCorrector(std::span<const std::uint8_t> firstRun) : firstRun_(firstRun) {}

    template <typename T>
    void Scalar(std::size_t offset, T& value, const FieldRange& range)
    {
        if (range.flag) {
            value = static_cast<T>(value != 0);
        } else if (!range.Holds(value)) {
            firstRun_.Scalar(offset, value, range);
        }
    }
    void Text(std::size_t offset, std::size_t fieldSize, std::string& text)
    {
        if (!IsPrintableCp932(text)) firstRun_.Text(offset, fieldSize, text);
    }

private:
    RecordDecoder firstRun_;
};

// The globals that the options mirror, in file order.
const std::array<std::int16_t*, kSettingsOptionCount> kOptionGlobals = {
    &g_wideLineMode, &g_wideLineCentre,  &g_radiusByMouse,   &g_arcDirection, &g_polyVertexCount,
    &g_shapeByMouse, &g_cornerTrimLine1, &g_cornerTrimLine2, &g_cornerMode,   &g_hatchPattern,
    &g_endMarkKind,  &g_dimDecimals,     &g_leaderTextStyle, &g_textStyle};

const std::array<float*, kSettingsValueCount> kValueGlobals = {
    &g_pointX,          &g_pointY,           &g_distance,       &g_lineAngle,     &g_lineLength,
    &g_wideLineLeftGap, &g_wideLineRightGap, &g_radius,         &g_arcStartAngle, &g_arcEndAngle,
    &g_boxWidth,        &g_boxHeight,        &g_shapeAngle,     &g_polyRadius,    &g_cornerDistance,
    &g_moveScale,       &g_moveAngle,        &g_hatchSpacingX,  &g_hatchSpacingY, &g_hatchAngle,
    &g_dimTextSize,     &g_dimLeaderAbove,   &g_dimLeaderBelow, &g_textHeight,    &g_textWidth,
    &g_textAngle};

const std::array<std::int32_t*, kMemberPenCount> kMemberPenGlobals = {
    &g_tatamiPen, &g_pillarPen, &g_wallPen, &g_fittingPen, &g_stairsPen, &g_equipPen};

std::int16_t ToInt16(std::int32_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::vector<std::uint8_t> EncodeSettingsRecord(const SettingsRecord& record)
{
    std::vector<std::uint8_t> bytes(kSettingsRecordSize, 0);
    RecordEncoder encoder(bytes);
    VisitSettingsFields(record, encoder);
    return bytes;
}

void DecodeSettingsRecord(std::span<const std::uint8_t> bytes, SettingsRecord& record)
{
    RecordDecoder decoder(bytes.first(std::min(bytes.size(), kSettingsRecordSize)));
    VisitSettingsFields(record, decoder);
}

void CorrectLoadedSettings(SettingsRecord& record)
{
    static const std::vector<std::uint8_t> firstRun = EncodeSettingsRecord(FirstRunSettingsRecord());
    RecordCorrector corrector(firstRun);
    VisitSettingsFields(record, corrector);
}

SettingsRecord FirstRunSettingsRecord()
{
    const float module = kDefaultModule;
    SettingsRecord record;
    record.pickerX = 40;
    record.pickerY = 80;
    record.options = {0, 0, 1, 0, 3, 1, 1, 1, 0, 1, 0, 0, 0, 0};
    record.reserved32 = {1, 1, 0};
    record.module = kDefaultModule;
    record.values = {module, module, module, 0.0f,   module, 100.0f, 100.0f, 500.0f, 0.0f,
                     90.0f,  module, module, 0.0f,   module, 100.0f, 1.0f,   0.0f,   100.0f,
                     100.0f, 0.0f,   200.0f, 300.0f, 100.0f, module, module, 0.0f};
    record.pillarSize = 150.0f;
    record.wallWidth = 150.0f;
    record.wallColour = 0x000000;
    record.penColours = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0x4080C0};
    record.penWidths = {0.13f, 0.25f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f};
    record.reservedWidths332 = {0.13f, 0.25f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f};
    record.reservedWidths364 = {0.1f, 0.2f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    record.reservedColours396 = kFirstRunReservedColours;
    record.roomColours = kFirstRunRoomColours;
    for (std::size_t i = 0; i < record.customColours.size(); ++i)
        record.customColours[i] = COLORREF(i * 0x101010);
    record.equipColours1 = kFirstRunEquipColours1;
    record.equipColours2 = kFirstRunEquipColours2;
    record.fontName = Utf8ToCp932("ＭＳゴシック");
    const char* const pillarNames[] = {"四角柱", "管柱", "円柱", "階段柱", "通し柱"};
    for (std::size_t i = 0; i < record.pillarNames.size(); ++i)
        record.pillarNames[i] = Utf8ToCp932(pillarNames[i]);
    return record;
}

bool LoadSettingsFile(const std::filesystem::path& file, SettingsRecord& record)
{
    const auto bytes = ReadFilePrefix(file, kSettingsRecordSize);
    if (!bytes) return false;
    DecodeSettingsRecord(*bytes, record);
    CorrectLoadedSettings(record);
    return true;
}

bool SaveSettingsFile(const std::filesystem::path& file, const SettingsRecord& record)
{
    return !WriteSettingsFile(file, record);
}

std::error_code WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record)
{
    CreateParentFolder(file);
    return ReplaceFile(file, EncodeSettingsRecord(record));
}

std::optional<std::string> PartsFolderField(const std::filesystem::path& folder)
{
    const std::string utf8 = folder.string();
    std::string cp932 = Utf8ToCp932(utf8);
    // A folder that CP932 cannot spell, or that is too long for the field,
    // would come back from the file as a different folder.
    if (cp932.size() >= kPartsFolderFieldSize || cp932.find('\0') != std::string::npos) return std::nullopt;
    if (Cp932ToUtf8(cp932) != utf8) return std::nullopt;
    return cp932;
}

void CopyGlobalsToSettings(SettingsRecord& record)
{
    record.pickerX = ToInt16(g_pickerX);
    record.pickerY = ToInt16(g_pickerY);
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i) record.options[i] = *kOptionGlobals[i];
    for (std::size_t i = 0; i < kSettingsValueCount; ++i) record.values[i] = *kValueGlobals[i];
    record.fontName = g_fontName;
    record.pillarNames = g_pillarNames;
    if (auto field = PartsFolderField(g_partsFolder)) record.partsFolder = *field;
    record.pillarSize = g_pillarSize;
    record.wallColour = g_wallColour;
    record.wallWidth = g_wallWidth;
    record.penColours = g_penColours;
    record.penWidths = g_penWidths;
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

void ApplySettingsToGlobals(const SettingsRecord& record)
{
    g_pickerX = record.pickerX;
    g_pickerY = record.pickerY;
    for (std::size_t i = 0; i < kSettingsOptionCount; ++i) *kOptionGlobals[i] = record.options[i];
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
    for (std::size_t i = 0; i < kPillarKindCount; ++i) SetPillarName(i, record.pillarNames[i]);
    if (!record.partsFolder.empty()) {
        const std::string utf8 = Cp932ToUtf8(record.partsFolder);
        if (Utf8ToCp932(utf8) == record.partsFolder) g_partsFolder = utf8;
    }
}

StartupSettings LoadOrCreateSettings(const std::filesystem::path& file)
{
    // The first-run record is also the base under a short file, so that the
    // fields it lacks take sound values rather than zeros.
    StartupSettings startup{FirstRunSettingsRecord(), {}};
    SettingsRecord& record = startup.record;
    CopyGlobalsToSettings(record);
    if (!LoadSettingsFile(file, record)) {
        // Only a missing file is created: one that is there but cannot be
        // read still holds the user's settings, and so does whatever a path
        // that cannot even be looked at leads to.
        std::error_code ec;
        if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
            std::filesystem::create_directories(g_partsFolder, ec);
            SaveSettingsFile(file, record);
        } else {
            startup.message =
                "設定ファイル「" + file.string() +
                "」を読み込めませんでした。ファイルはそのままにして、今回は初期設定で起動します。";
        }
    }
    ApplySettingsToGlobals(record);
    return startup;
}

void ReloadSettingsForNewDrawing(const std::filesystem::path& file, SettingsRecord& record)
{
    LoadSettingsFile(file, record);
    CopyPenStylesToGlobals(record);
}
