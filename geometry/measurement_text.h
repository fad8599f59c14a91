// Numbers as the program writes measures for the user: lengths beside a
// rubber band, a room's size and its area in tatami mats.
#pragma once

#include <string>

// One decimal as "%0.1f" gives it, then trailing zeros and a trailing point
// removed (12.0 gives "12", 12.5 stays); always with a point, whatever the
// locale.
std::string FormatMeasurement(double value);
