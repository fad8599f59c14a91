// The tool state that all drawing tools share: one tool is current at a
// time, so one copy serves all of them.
#pragma once

#include <cstdint>

// The kind of the snap marker now shown at the cursor; 0 when none. A
// repaint wipes the marker, so the commands that repaint clear it.
extern std::int16_t g_snapMarkerKind;
