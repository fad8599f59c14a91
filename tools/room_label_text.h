// The texts a room carries: its area in square metres and in tatami mats,
// and the label its preset asks for. The room tool and the select tool (a
// moved or reshaped room gets its label anew) build them alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct RoomAreaTexts {
    float squareMetres = 0.0f;
    // Mats of 910 x 1820 mm with one decimal, trailing zeros and then the
    // point dropped ("6", "6.5", "10").
    std::string tatami;
};
RoomAreaTexts RoomAreaTextsOf(double areaMm2);

// The name (CP932) of the room preset whose index is `subkind`; empty when
// no preset has it.
std::string RoomPresetName(std::int16_t subkind);

// The label of a room of attribute 100a + 10b + c: b non-zero shows the
// name, c the size (1 the tatami number, any other non-zero value the number
// and "帖"). Built whole, however long name and number are.
std::string RoomLabelText(std::int16_t attr, std::string_view name, std::string_view tatami);
