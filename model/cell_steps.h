// Positions within one cell of a grid, in equal steps of its side from its
// corner (256 steps for 8 bits, 65,536 for 16), clamped to the cell. The step
// rises with the position, so that two ranges that meet anywhere also meet in
// steps, in whichever cell both are taken: a cell's list can keep a range or
// a point in a few bits beside its id and turn away most of its entries
// without reading anything else about them.
#pragma once

#include <cstdint>
#include <limits>

// Steps of type `Step` per unit of length in cells of side `size`.
template <typename Step>
double StepsPerUnit(double size)
{
    return (double(std::numeric_limits<Step>::max()) + 1.0) / size;
}

// The step of `coordinate` in the cell from `origin`, `perUnit` steps to a
// unit of length (StepsPerUnit); `ifNotNumber` for a coordinate that is not
// a number.
template <typename Step>
Step StepInCell(double coordinate, double origin, double perUnit, Step ifNotNumber)
{
    constexpr Step kLast = std::numeric_limits<Step>::max();
    const double step = (coordinate - origin) * perUnit;
    if (step != step) return ifNotNumber;
    if (!(step > 0.0)) return 0;
    return step < double(kLast) ? static_cast<Step>(step) : kLast;
}
