// The settings file "quendol.pr2": a 920-byte little-endian record with no
// header and no version, most of whose fields mirror process-wide settings
// (model/global_settings.h). The record lives in memory as SettingsRecord and
// is converted field by field at its fixed offsets.
#pragma once

#include "platform/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

inline constexpr std::size_t kSettingsRecordSize = 920;
inline constexpr char kSettingsFileName[] = "quendol.pr2";

inline constexpr std::size_t kRoomPaletteSize = 32;
inline constexpr std::size_t kMemberPenCount = 6;
// Text fields, in bytes, their terminating NUL included.
inline constexpr std::size_t kFontNameFieldSize = 48;
inline constexpr std::size_t kPillarNameFieldSize = 15;
inline constexpr std::size_t kPartsFolderFieldSize = 81;

// The 16-bit options at offset 4, in file order.
enum SettingsOption : std::size_t {
    kOptWideLineMode,
    kOptWideLineCentre,
    kOptRadiusByMouse,
    kOptArcDirection,
    kOptPolyVertexCount,
    kOptShapeByMouse,
    kOptCornerTrimLine1,
    kOptCornerTrimLine2,
    kOptCornerMode,
    kOptHatchPattern,
    kOptEndMarkKind,
    kOptDimDecimals,
    kOptLeaderTextStyle,
    kOptTextStyle,
    kSettingsOptionCount
};

// The values of the numeric-entry boxes at offset 120, in file order.
enum SettingsValue : std::size_t {
    kValPointX,
    kValPointY,
    kValDistance,
    kValLineAngle,
    kValLineLength,
    kValWideLineLeftGap,
    kValWideLineRightGap,
    kValRadius,
    kValArcStartAngle,
    kValArcEndAngle,
    kValBoxWidth,
    kValBoxHeight,
    kValShapeAngle,
    kValPolyRadius,
    kValCornerDistance,
    kValMoveScale,
    kValMoveAngle,
    kValHatchSpacingX,
    kValHatchSpacingY,
    kValHatchAngle,
    kValDimTextSize,
    kValDimLeaderAbove,
    kValDimLeaderBelow,
    kValTextHeight,
    kValTextWidth,
    kValTextAngle,
    kSettingsValueCount
};

// The member pens at offset 44, in file order (the pen dialog lists them in
// another order).
enum MemberPenSlot : std::size_t {
    kTatamiPenSlot,
    kPillarPenSlot,
    kWallPenSlot,
    kFittingPenSlot,
    kStairsPenSlot,
    kEquipPenSlot
};

struct MemberPenEntry {
    std::int32_t pen = 0;                    // pen number 0..7
    std::array<std::int32_t, 2> reserved{};  // kept and written back unchanged

    bool operator==(const MemberPenEntry&) const = default;
};

// The record in memory, fields in file order; the comment gives each offset.
// Texts are CP932 bytes without the field's padding.
struct SettingsRecord {
    std::int16_t pickerX = 0;                                  // 0
    std::int16_t pickerY = 0;                                  // 2
    std::array<std::int16_t, kSettingsOptionCount> options{};  // 4
    std::array<std::int32_t, 3> reserved32{};                  // 32
    std::array<MemberPenEntry, kMemberPenCount> memberPens{};  // 44
    float module = 0.0f;                                       // 116
    std::array<float, kSettingsValueCount> values{};           // 120
    float pillarSize = 0.0f;                                   // 224
    float wallWidth = 0.0f;                                    // 228
    COLORREF wallColour = 0;                                   // 232
    std::array<COLORREF, 8> penColours{};                      // 236
    std::array<std::int32_t, 8> reserved268{};                 // 268
    std::array<float, 8> penWidths{};                          // 300
    std::array<float, 8> reservedWidths332{};                  // 332
    std::array<float, 8> reservedWidths364{};                  // 364
    std::array<COLORREF, 7> reservedColours396{};              // 396
    std::array<COLORREF, kRoomPaletteSize> roomColours{};      // 424
    std::array<COLORREF, 16> customColours{};                  // 552
    std::array<COLORREF, 12> equipColours1{};                  // 616
    std::array<COLORREF, 12> equipColours2{};                  // 664
    std::string fontName;                                      // 712, char[48]
    std::array<std::string, 5> pillarNames;                    // 760, char[5][15]
    std::string partsFolder;                                   // 835, char[81]
    std::array<std::uint8_t, 4> reserved916{};                 // 916

    bool operator==(const SettingsRecord&) const = default;
};

// First-run values of the fields that no global fills.
extern const std::array<COLORREF, kRoomPaletteSize> kFirstRunRoomColours;
extern const std::array<COLORREF, 12> kFirstRunEquipColours1;
extern const std::array<COLORREF, 12> kFirstRunEquipColours2;
extern const std::array<COLORREF, 7> kFirstRunReservedColours;

std::vector<std::uint8_t> EncodeSettingsRecord(const SettingsRecord& record);
// Reads every field that the bytes hold whole; fields beyond the end of a
// short file, and numbers that are not finite, keep the record's value. Texts
// end at their first NUL or one byte before the field's end.
void DecodeSettingsRecord(std::span<const std::uint8_t> bytes, SettingsRecord& record);
// Corrections applied to every record read from the file: each field outside
// its range takes its value in FirstRunSettingsRecord. So a module outside
// 500..3000 becomes 910, picker offsets of 0 or less become 40 and 80, pens
// lie in 0..7, colours have a zero top byte, pen widths lie in 0..99 mm,
// lengths and coordinates within +-9999999 mm (sizes from 0.001), angles and the
// options in the ranges their boxes give them, and texts are printable CP932.
// Flags read as 0 or 1. Reserved fields are kept as they are.
void CorrectLoadedSettings(SettingsRecord& record);

// The record a first run writes: the file's first-run column, whose mirrored
// fields hold the start values that ApplySettingStartValues gives their
// globals (lengths that start at the module with 910). The parts folder,
// which start-up finds, is empty. Corrections take their values from here.
SettingsRecord FirstRunSettingsRecord();

// Reads the file into the record (see DecodeSettingsRecord) and corrects it.
// False, with the record unchanged, when the file cannot be read.
bool LoadSettingsFile(const std::filesystem::path& file, SettingsRecord& record);
// Writes the whole record; the file's folder is created when missing. False
// when the file could not be written (an existing file is then untouched).
bool SaveSettingsFile(const std::filesystem::path& file, const SettingsRecord& record);
// SaveSettingsFile with the reason of a failure (an errno value, as
// ReplaceFile gives it); no error when the file was written.
std::error_code WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record);

// The fields that saving takes from the globals: picker offsets, options,
// box values, font, pillar names, parts folder, pillar size, wall colour and
// width, pen colours and widths and the member pens. The module, the room
// palette, custom colours, equipment colours and reserved fields are left.
// A parts folder that the field cannot hold leaves the field as it was.
void CopyGlobalsToSettings(SettingsRecord& record);
// Every field that has a global, module, custom and equipment colours
// included. A parts folder field that is empty or not valid CP932 leaves
// g_partsFolder as it is.
void ApplySettingsToGlobals(const SettingsRecord& record);
// The pen colours and widths alone (a new drawing).
void CopyPenStylesToGlobals(const SettingsRecord& record);
// The six member pens alone.
void CopyMemberPensToGlobals(const SettingsRecord& record);

// The parts folder as the settings file holds it: its CP932 form when that
// fits the field and converts back to the same folder, else nothing.
std::optional<std::string> PartsFolderField(const std::filesystem::path& folder);

// Start-up: the file's record on top of the first-run record, with the
// globals copied in. When nothing is at the file's path, that record is
// written to a new file (the parts folder is created first); when something
// is there that cannot be read, nothing is written and the message says so.
// The record is then copied into the globals and returned for the document to
// keep.
struct StartupSettings {
    SettingsRecord record;
    std::string message;  // UTF-8; empty unless the user is to be told
};
StartupSettings LoadOrCreateSettings(const std::filesystem::path& file);
// A new drawing: the file read again into the record (a failure keeps the
// record), and its pen colours and widths copied into the globals.
void ReloadSettingsForNewDrawing(const std::filesystem::path& file, SettingsRecord& record);
