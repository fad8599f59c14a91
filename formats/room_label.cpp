/*
 * Packs a preset's fill, name flag and size mode into one decimal attribute, and later rebuilds a
 * room's label from its digits, with the area texts made separately.
 */
#include "formats/room_label.h"

#include "geometry/measurement_text.h"

#include <cstdlib>

namespace {

constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;
constexpr int kNoSize = 0;
constexpr int kSizeOnly = 1;

}  // namespace

RoomAreaTexts RoomAreaTextsOf(double areaMm2)
{
    return {static_cast<float>(areaMm2 / kSquareMillimetresPerSquareMetre),
            FormatMeasurement(areaMm2 / kTatamiArea)};
}

std::string RoomPresetName(std::int16_t subkind)
{
    for (const RoomPreset& preset : g_roomPresetList.Presets()) {
        if (preset.index == subkind) return preset.name;
    }
    return {};
}

std::int16_t RoomAttr(const RoomPreset& preset)
{
    return std::int16_t(100 * preset.fillPattern + 10 * preset.drawName + preset.sizeMode);
}

std::string RoomLabelText(std::int16_t attr, std::string_view name, std::string_view tatami)
{
    // Widened to int first, so that even -32768 has a magnitude. An attribute of 612 gives name
    // flag 1 and size mode 2; the fill digit 6 plays no part.
    const int digits = std::abs(int(attr));
    const bool showsName = (digits / 10) % 10 != 0;
    const int sizeMode = digits % 10;
    std::string label;
    if (showsName) label = name;
    if (sizeMode != kNoSize) {
        label += tatami;
        if (sizeMode != kSizeOnly) label += kTatamiUnit;
    }
    return label;
}
