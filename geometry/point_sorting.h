// Ordering and thinning of the points where a line crosses a boundary
// (hatch lines cut by their boundary).
#pragma once

#include <cstddef>
#include <span>

// Sorts keys ascending by insertion, moving companions[i] with keys[i]; equal
// keys keep their order. Sorts the first min(keys.size(), companions.size()).
void SortWithCompanion(std::span<double> keys, std::span<double> companions);

// Compacts the points (xs[i], ys[i]) in place, keeping in order each point
// that does not lie within 0.05 on both axes of a point kept before it.
// Returns the number kept; the entries past it are left as they were.
std::size_t RemoveDuplicatePoints(std::span<double> xs, std::span<double> ys);
