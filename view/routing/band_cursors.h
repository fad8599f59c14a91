// The cursors of the view's own band: placing the area table (resource 263),
// dragging the band of an image to save (264) and waiting for its first
// corner (265). Drawn in code: a cross hair with a small sign of the task.
#pragma once

#include <QCursor>

inline constexpr int kCursorAreaTable = 263;
inline constexpr int kCursorImageBandDrag = 264;
inline constexpr int kCursorImageBandStart = 265;

// The cursor resource for the band's purpose and mouse mode; 0 for the
// window's default cursor (also while a zoom band runs).
int BandCursorResource(int bandPurpose, int mouseMode);
// The cursor of a resource id above.
QCursor BandCursor(int resource);
