/*
 * Defines the one instance of each shared tool global, constant-initialised and so set before any
 * dynamic initialiser runs.
 */
#include "view/state/shared_tool_state.h"

std::int32_t g_currentToolId = 0;
std::int32_t g_toolSubMode = 0;
std::int32_t g_clickCount = 0;
std::int32_t g_operationFinished = 0;
std::int32_t g_savedRop2 = 0;
std::int16_t g_rubberBandShown = 0;
std::int16_t g_editActive = 0;
std::int16_t g_previewShown = 0;
std::int16_t g_snapMarkerKind = 0;
std::int16_t g_numberTyped = 0;
float g_typedNumber = 0.0f;
