// Positions within one cell of a grid, in kSteps equal steps of its side from
// its corner, clamped to the cell. The step rises with the position, so that
// two ranges that meet anywhere also meet in steps, in whichever cell both
// are taken: a cell's list can keep a range or a point in a few bits beside
// its id and turn away most of its entries without reading anything else
// about them.
#pragma once

#include <cstdint>

// Steps per unit of length in cells of side `size`.
template <unsigned kSteps>
double StepsPerUnit(double size)
{
    return double(kSteps) / size;
}

// The step of `coordinate` in the cell from `origin`, `perUnit` steps to a
// unit of length (StepsPerUnit); `ifNotNumber` for a coordinate that is not
// a number.
template <unsigned kSteps>
unsigned StepInCell(double coordinate, double origin, double perUnit, unsigned ifNotNumber)
{
    constexpr unsigned kLast = kSteps - 1;
    const double step = (coordinate - origin) * perUnit;
    if (step != step) return ifNotNumber;
    if (!(step > 0.0)) return 0;
    return step < double(kLast) ? static_cast<unsigned>(step) : kLast;
}
