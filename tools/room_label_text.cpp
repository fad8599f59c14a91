/*
 * Turns a room's area into square metres and tatami mats, and composes its label from preset name
 * and mat count.
 */
#include "tools/room_label_text.h"

#include "formats/room_presets_file.h"
#include "tools/feedback_geometry.h"

#include <cstdlib>

namespace {

constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;
constexpr double kTatamiArea = 1656200.0;     // 910 x 1820 mm
constexpr char kTatamiSuffix[] = "\x92\x9f";  // 帖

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

std::string RoomLabelText(std::int16_t attr, std::string_view name, std::string_view tatami)
{
    // The sign and the hundreds have no effect: 112 gives name digit 1 and size mode 2, so name,
    // number and suffix; 101 gives the number alone.
    const int digits = std::abs(int(attr));
    const bool showsName = (digits / 10) % 10 != 0;
    const int sizeMode = digits % 10;
    std::string label;
    if (showsName) label = name;
    if (sizeMode != 0) {
        label += tatami;
        if (sizeMode != 1) label += kTatamiSuffix;
    }
    return label;
}
