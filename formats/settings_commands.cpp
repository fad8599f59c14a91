#include "formats/settings_commands.h"

#include "platform/cp932.h"

namespace {

std::string_view FirstChars(std::string_view cp932, std::size_t maxChars)
{
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < maxChars && end < cp932.size(); ++chars)
        end += Cp932CharLength(cp932, end);
    return cp932.substr(0, end);
}

}  // namespace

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
    // Twelve double-byte characters would not fit the 15-byte field of the
    // settings file; SetPillarName also cuts to the field.
    for (std::size_t i = 0; i < kPillarKindCount; ++i)
        SetPillarName(i, FirstChars(edited.pillarNames[i], kPillarNameMaxChars));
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
    LoadSettingsFile(file, base);
    return base;
}

bool ApplyPenSettings(const std::filesystem::path& file, const SettingsRecord& edited)
{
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
