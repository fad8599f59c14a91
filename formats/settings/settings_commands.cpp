/*
 * Carries dialog results between the settings record, the globals and the settings file. Room
 * colours go to the record and partly to the globals, pillar, wall and folder values to the
 * globals alone. Only the pen and equipment commands write the file, starting from a base record
 * so that the fields they do not edit are written back too.
 */
#include "formats/settings/settings_commands.h"

#include "platform/cp932.h"

RoomColourSettings RoomColourSettingsFrom(const SettingsRecord& record)
{
    return {record.roomColours, g_customColours};
}

void ApplyRoomColourSettings(SettingsRecord& record, const RoomColourSettings& edited)
{
    record.roomColours = edited.roomColours;
    record.customColours = edited.customColours;
    g_customColours = edited.customColours;
}

PillarWallSettings PillarWallSettingsFromGlobals()
{
    return {g_wallWidth, g_pillarSize, g_wallColour, g_pillarNames};
}

void ApplyPillarWallSettings(const PillarWallSettings& edited)
{
    g_pillarSize = edited.pillarSize;
    g_wallWidth = edited.wallWidth;
    g_wallColour = edited.wallColour;
    for (std::size_t i = 0; i < kPillarKindCount; ++i)
        SetPillarName(i, TruncateCp932(edited.pillarNames[i], kPillarNameEditMaxBytes));
}

bool ApplyPartsFolderSetting(const std::filesystem::path& folder)
{
    if (!PartsFolderField(folder)) return false;
    g_partsFolder = folder;
    return true;
}

SettingsRecord SettingsCommandBaseRecord(const std::filesystem::path& file,
                                         const SettingsRecord& documentSettings)
{
    // The document's values go in first because loading overwrites only the fields the file is
    // long enough to hold. A failed load changes nothing, so its result needs no check.
    SettingsRecord base = documentSettings;
    LoadSettingsFile(file, base);
    return base;
}

std::error_code ApplyPenSettings(const std::filesystem::path& file, const SettingsRecord& edited)
{
    if (const std::error_code error = WriteSettingsFile(file, edited)) return error;
    CopyPenStylesToGlobals(edited);
    CopyMemberPensToGlobals(edited);
    return {};
}

void RestoreFactoryPenSettings(SettingsRecord& record)
{
    const SettingsRecord factory = FirstRunSettingsRecord();
    SettingsRecord current = record;
    // A scratch copy, since this call also overwrites pens, pillar size and names in its target.
    // Only the options, values and font are taken from it.
    CopyGlobalsToSettings(current);
    // Zero lies below the loader's range of 1 to 16384, so reading the saved record gives the
    // first-run position 40, 80.
    record.pickerX = 0;
    record.pickerY = 0;
    record.options = current.options;
    record.reserved32 = factory.reserved32;
    // The six entries' 18 words but the last, which the factory keeps.
    const std::int32_t lastWord = record.memberPens.back().reserved.back();
    record.memberPens = {};
    record.memberPens.back().reserved.back() = lastWord;
    record.module = factory.module;
    record.values = current.values;
    record.wallWidth = factory.wallWidth;
    record.wallColour = factory.wallColour;
    record.penColours = factory.penColours;
    record.penWidths = factory.penWidths;
    record.reservedColours396 = factory.reservedColours396;
    record.roomColours = factory.roomColours;
    record.customColours = factory.customColours;
    record.fontName = current.fontName;
}

std::error_code ApplyEquipmentColours(const std::filesystem::path& file, SettingsRecord base)
{
    base.equipColours1 = g_equipPaintColour1;
    base.equipColours2 = g_equipPaintColour2;
    return WriteSettingsFile(file, base);
}
