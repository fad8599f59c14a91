/*
 * Moves edited settings between the document's SettingsRecord, the globals and the settings file.
 * The room colour, pillar, wall and parts folder functions change memory only, while the pen and
 * equipment colour functions also write the file. SettingsCommandBaseRecord lays the file over a
 * copy of the document's record.
 */
#include "formats/settings_commands.h"

#include "platform/cp932.h"

RoomColourSettings RoomColourSettingsFrom(const SettingsRecord& record)
{
    // The custom colours come from the global, because CopyGlobalsToSettings does not refresh the
    // record's copy.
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
    SettingsRecord base = documentSettings;
    // A failed read leaves the document's settings in base, so the result needs no check.
    LoadSettingsFile(file, base);
    return base;
}

bool ApplyPenSettings(const std::filesystem::path& file, const SettingsRecord& edited)
{
    // Saving comes first, so a failed write leaves the globals as they were.
    if (!SaveSettingsFile(file, edited)) return false;
    CopyPenStylesToGlobals(edited);
    CopyMemberPensToGlobals(edited);
    return true;
}

bool ApplyEquipmentColours(const std::filesystem::path& file, SettingsRecord base)
{
    base.equipColours1 = g_equipPaintColour1;
    base.equipColours2 = g_equipPaintColour2;
    return SaveSettingsFile(file, base);
}
