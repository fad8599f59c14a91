// The two ticks of the layer dialog, "表示" and "通常色", against the display
// state of a layer or of the floor below (view_state.h):
//   2 shown in its own colours      show, normal colour
//   1 shown in the dimmed colour    show
//   0 hidden                        -
//  -1 hidden, normal colour kept     normal colour
#pragma once

#include <cstdint>

struct DisplayTicks {
    bool show = false;
    bool normalColour = false;
    friend bool operator==(const DisplayTicks&, const DisplayTicks&) = default;
};

// A state outside -1..2 (from a damaged file) is hidden by the paint pass, so
// it shows as hidden too, both ticks clear, and goes back as 0.
DisplayTicks TicksOfDisplayState(int state);
std::int8_t DisplayStateOfTicks(DisplayTicks ticks);
