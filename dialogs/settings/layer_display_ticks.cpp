/*
 * Converts a display state to its two ticks and back.
 */
#include "dialogs/settings/layer_display_ticks.h"

DisplayTicks TicksOfDisplayState(int state)
{
    if (state < -1 || state > 2) return {};
    // State -1 gives show false and normalColour true.
    return {state > 0, state == -1 || state == 2};
}

std::int8_t DisplayStateOfTicks(DisplayTicks ticks)
{
    if (ticks.show) return ticks.normalColour ? 2 : 1;
    return ticks.normalColour ? -1 : 0;
}
