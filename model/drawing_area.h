// Where an element may lie in a drawing: the one rule that every way into a
// drawing asks (the list itself, the tools' adding and editing steps, the
// imports and the parts picker) and every way out (the exports), so that a
// drawing holds only what it can save, show and write again, and what fails
// the rule is told the same way wherever it comes from.
#pragma once

#include "model/drawn_box.h"
#include "model/element_values.h"
#include "model/entity_record.h"

#include <cstdint>

// The drawing area: a stored drawing keeps coordinates within these bounds
// on both axes. The endless lines' far ends (-9999999, 9999999) are inside.
inline constexpr float kMinStoredCoordinate = -9999999.0f;
inline constexpr float kMaxStoredCoordinate = 100000000.0f;

// A stored value keeps its precision below this magnitude (2^27): a float
// steps there by at most 8 mm, as it does at the far edge of the drawing
// area. Beyond it the steps grow to 16 mm and more, and the curve of an arc
// whose centre lies that far would move with them.
inline constexpr double kMostPreciseMagnitude = 134217728.0;

// The group code under which a dimension (50) keeps its measured value: an
// area in square millimetres, which runs far past the drawing area (a room
// of 12 m x 10 m holds 1.2e8), so it need only be finite.
inline constexpr std::int16_t kDimensionValueCode = 10;

enum class AreaPlace : std::uint8_t {
    Inside,     // it may lie in a drawing
    NotFinite,  // a value is no finite number
    Imprecise,  // a value too large to keep its precision (kMostPreciseMagnitude)
    Outside,    // what it draws (DrawnBoxOf) reaches past the drawing area
};

// The rule, in the order above: every value finite; every value but a
// dimension's measured value within kMostPreciseMagnitude; and what the
// element draws within the drawing area: its box (DrawnBoxOf), and for a
// dimension the children it generates as well (its value texts and
// extension lines reach past its points). The reserved kinds, whose values
// a drawing does not keep, need only be finite; a kind that owns no values,
// and an element that draws nothing by its values, lie anywhere.
AreaPlace PlaceInDrawingArea(const ElementValues& element);
inline bool LiesInDrawingArea(const ElementValues& element)
{
    return PlaceInDrawingArea(element) == AreaPlace::Inside;
}
inline bool LiesInDrawingArea(const EntityRecord& element)
{
    return LiesInDrawingArea(ValuesOf(element));
}

// A point of the drawing area, and a box within it.
bool PointInDrawingArea(double x, double y);
bool BoxInDrawingArea(const DrawnBox& box);
