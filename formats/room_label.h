// The texts a room carries: its area in square metres and in tatami mats,
// and the label its attribute asks for. One rule for every room, whoever
// makes it: the room tool, the select tool giving a moved or reshaped room
// its label anew, the change of a room's attributes. Texts are CP932.
#pragma once

#include "formats/settings/room_presets_file.h"

#include <cstdint>
#include <string>
#include <string_view>

// The floor area of one tatami mat (帖), 910 x 1820 mm, in square millimetres.
inline constexpr double kTatamiArea = 1656200.0;
inline constexpr char kTatamiUnit[] = "\x92\x9f";  // 帖

struct RoomAreaTexts {
    float squareMetres = 0.0f;
    // "%0.1f" of the mats, trailing zeros and then the point dropped ("6",
    // "6.5", "10"), as long as the area needs.
    std::string tatami;
};
RoomAreaTexts RoomAreaTextsOf(double areaMm2);

// The name of the room preset whose index is `subkind`; empty when no preset
// has it.
std::string RoomPresetName(std::int16_t subkind);

// The attribute of a room drawn with the preset: 100 x fill pattern + 10 x
// draw-name flag + size mode.
std::int16_t RoomAttr(const RoomPreset& preset);

// The label of a room of attribute 100a + 10b + c, read from the digits of
// its magnitude, since a stored room may hold any value: b non-zero shows
// the name; c is the size mode, 0 no size, 1 the tatami number, any other
// digit the number and 帖. Built whole, however long name and number are.
std::string RoomLabelText(std::int16_t attr, std::string_view name, std::string_view tatami);
