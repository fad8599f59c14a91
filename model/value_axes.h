// Which of an element's values are coordinates, and of which axis: the
// values a move of the element shifts. The TRL writer makes them relative to
// the file's origin and the imports' recentring moves them back, so that a
// value the one shifts the other shifts too; the drawing measures dimensions
// and splines by them. An endless line's place is a coordinate, its far ends
// are not: they span the drawing however the line moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

enum class ValueAxis { None, X, Y };

// The axis of each of the `count` values of an element of `kind` with these
// group codes, into `axes` (whose storage is kept). The floor-plan elements
// and the module record have none.
void ValueAxes(std::int16_t kind, std::span<const std::int16_t> codes, std::size_t count,
               std::vector<ValueAxis>& axes);

// Each value of `from` into `to` (as many as `from` holds), the coordinates
// (ValueAxes) moved by (dx, dy) first: in double precision, so that each
// value is rounded once, where it is stored. `from` may be `to`.
void MoveValues(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const float> from,
                std::span<float> to, double dx, double dy);
void MoveValues(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const double> from,
                std::span<float> to, double dx, double dy);
// The same in place.
inline void MoveValues(std::int16_t kind, std::span<const std::int16_t> codes, std::span<float> values,
                       double dx, double dy)
{
    MoveValues(kind, codes, std::span<const float>(values), values, dx, dy);
}
