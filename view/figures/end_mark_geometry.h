// The end marks of dimensions and leader texts: their kinds, their sizes by
// size index, and where the barbs of an arrow end.
#pragma once

#include "platform/device_context.h"

#include <vector>

// End-mark kinds (a leader text's subkind % 10, the digits of a dimension's
// mark code). Any other value draws no mark.
inline constexpr int kMarkNone = 0;
inline constexpr int kMarkDot = 1;
inline constexpr int kMarkOneSidedArrow = 2;  // one barb, on the right of the direction
inline constexpr int kMarkArrow = 3;
inline constexpr int kMarkReversedArrow = 4;  // barbs opening away from the from-point

// Sizes in mark units (one logical unit on the screen, a third of a
// millimetre in print) for size indices 0..4: dot radii 2..6, barb lengths
// 6..15. An index outside 0..4, which only a mark code from a file can hold,
// is held to the nearer end of the tables.
int DotRadiusUnits(int sizeIndex);
int BarbLengthUnits(int sizeIndex);

// The far ends of the barbs of a mark of `markKind` at `tip`, pointing the
// way from `from` to `tip` (logical units, y downwards), `length` long: one
// for the one-sided arrow, two for the arrow and the reversed arrow (the
// barb at -150 or -30 degrees from the direction first), none otherwise.
std::vector<IntPoint> BarbEnds(int markKind, IntPoint tip, IntPoint from, int length);
