/*
 * Holds the single definition of the shared marker state, initially none.
 */
#include "tools/shared_tool_state.h"

std::int16_t g_snapMarkerKind = 0;
