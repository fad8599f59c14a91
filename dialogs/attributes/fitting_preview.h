// The door and window dialog's preview: each of the 24 fittings as fixed
// pixel figures about a wall line at y = 57 in a box of about 110 x 117
// pixels, mirrored for its directions, with the blue direction labels; and
// which directions each fitting has.
#pragma once

#include "platform/device_context.h"

#include <optional>
#include <vector>

// The picker index of a kind and subkind; none when no button stands for it.
std::optional<int> FittingIndexOf(int kind, int subkind);

// 4, 2 or 0 directions.
int DirectionCountOf(int fittingIndex);
// A fitting's direction as the fitting chosen takes it: kept with four
// directions, above 1 made 0 with two, 0 with none.
int DirectionFor(int fittingIndex, int direction);

// One stroke of a preview: a polyline, or an arc from the ray through
// points[0] to the ray through points[1], counter-clockwise on the screen.
struct FittingStroke {
    bool arc = false;
    bool dotted = false;
    std::vector<IntPoint> points;
    IntPoint centre{};
    int radius = 0;
    friend bool operator==(const FittingStroke&, const FittingStroke&) = default;
};
// The strokes of a fitting in a direction; none for a direction the fitting
// has no drawing for.
std::vector<FittingStroke> FittingPreviewStrokes(int fittingIndex, int direction);

// The whole preview in the box's inner area: labels, then the strokes.
void DrawFittingPreview(DeviceContext& dc, int fittingIndex, int direction);
