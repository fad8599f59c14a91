// Rounding a world coordinate to the grid.
#pragma once

// The multiple of `step` nearest to v; a value exactly halfway keeps the
// multiple nearer to 0.
float RoundToGrid(float v, float step);
