// The tool state that all drawing tools share, and that the view's routing
// reads and writes as it hands them the mouse and switches between them: one
// tool is current at a time, so one copy serves all of them. Everything
// starts at 0.
#pragma once

#include <cstdint>

// The id of the current tool (tool_ids.h); 0, the select tool, at start.
extern std::int32_t g_currentToolId;
// The sub-mode of the current tool, chosen in the general-tool picker; 0
// after every tool command of the view.
extern std::int32_t g_toolSubMode;
// Points clicked so far in the current operation.
extern std::int32_t g_clickCount;
// 1 while the view cancels the current operation by a command (slot 7 with
// the point (0, 0)), and after a drafting or editing tool cancelled its
// operation.
extern std::int32_t g_operationFinished;
// The raster operation of a fresh client context of the view, saved at a
// button-down; every inverting figure puts it back afterwards.
extern std::int32_t g_savedRop2;
// A rubber band (rectangle, line or orthogonal line) is on screen.
extern std::int16_t g_rubberBandShown;
// The view's in-place text box is shown, or the select tool holds a picked
// element.
extern std::int16_t g_editActive;
// A symbol preview is on screen.
extern std::int16_t g_previewShown;
// The kind of the snap marker now shown at the cursor; 0 when none. A
// repaint wipes the marker, so the commands that repaint clear it.
extern std::int16_t g_snapMarkerKind;
// A number typed in the numeric-input dialog waits for the current tool.
extern std::int16_t g_numberTyped;
extern float g_typedNumber;
