// What the settings commands of the "設定" menu do to the settings once their
// dialog has closed. The document runs the dialog and hands its result here.
#pragma once

#include "formats/settings/settings_file.h"
#include "model/global_settings.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

// Room attributes (32823): the room colour palette of the document's record
// and the custom colours, as the presets dialog edits them.
struct RoomColourSettings {
    std::array<COLORREF, kRoomPaletteSize> roomColours{};
    std::array<COLORREF, 16> customColours{};
};
// The dialog's seed: the record's palette and the custom colours in force.
RoomColourSettings RoomColourSettingsFrom(const SettingsRecord& record);
// Taken back whatever the dialog's result: the palette into the record, the
// custom colours into the record and g_customColours. The file is not written.
void ApplyRoomColourSettings(SettingsRecord& record, const RoomColourSettings& edited);

// Pillar and wall attributes (32824). The name edits take 12 CP932 bytes
// (six double-byte characters).
inline constexpr std::size_t kPillarNameEditMaxBytes = 12;
struct PillarWallSettings {
    float wallWidth = 0.0f;
    float pillarSize = 0.0f;
    COLORREF wallColour = 0;
    std::array<std::string, kPillarKindCount> pillarNames;  // CP932
};
PillarWallSettings PillarWallSettingsFromGlobals();
// On OK: the globals take the values; each name is cut to its first 12 bytes
// on a character boundary. The file is not written.
void ApplyPillarWallSettings(const PillarWallSettings& edited);

// Parts folder (32825), on OK. The folder becomes g_partsFolder only when the
// settings file can hold it (PartsFolderField); false leaves it unchanged, for
// the caller to report.
bool ApplyPartsFolderSetting(const std::filesystem::path& folder);
// Said of a folder that ApplyPartsFolderSetting refuses.
inline constexpr char kPartsFolderRefused[] =
    "このフォルダは部品データの格納先にできません。\nパスが長すぎるか、使えない文字を含んでいます。";

// The record that the pen and equipment-colour commands start from: the
// file's content over the document's record, or the document's record alone
// when the file cannot be read.
SettingsRecord SettingsCommandBaseRecord(const std::filesystem::path& file,
                                         const SettingsRecord& documentSettings);

// Pens (32839), on OK with the dialog's edited copy of the base record: the
// copy is written whole; only when that succeeds do the pen colours, pen
// widths and member pens become the globals. The write's error when it failed.
std::error_code ApplyPenSettings(const std::filesystem::path& file, const SettingsRecord& edited);

// "出荷時設定" of the pen dialog, on its working copy of the record: the
// picker position 0, 0, the member pens and the words between them (offsets
// 44 to 111) 0, the
// options, box values and font as the globals hold them now, and the first-run
// values of the flags at 32, the module, wall width and colour, pens, the
// colours at 396, the room palette and the custom colours. The pillar size,
// the reserved pen fields, the equipment colours and everything from the
// pillar names on keep their values.
void RestoreFactoryPenSettings(SettingsRecord& record);

// Equipment colours (32841), on OK: the dialog has changed
// g_equipPaintColour1 and 2 directly; they go into the base record, which is
// written. The write's error when it failed (the globals keep the colours).
std::error_code ApplyEquipmentColours(const std::filesystem::path& file, SettingsRecord base);
