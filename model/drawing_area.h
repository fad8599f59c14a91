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
#include <optional>

class EntityList;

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

// The rule, in the order above: every value finite; every value within
// kMostPreciseMagnitude but those that place nothing the element draws (a
// dimension's measured value, an endless line's far ends, a placed part's
// header, whose reference point lies in the part file's own coordinates);
// and what the element draws within the drawing area: its box (DrawnBoxOf:
// an endless line by its place), and for a dimension the children it
// generates as well (its value texts and extension lines reach past its
// points). The reserved kinds, whose values a drawing does not keep, need
// only be finite; a kind that owns no values, and an element that draws
// nothing by its values, lie anywhere.
//
// An element about to be made is measured with the children a dimension
// would generate; an element of a list with those it holds, which follow it.
struct AreaMeasure {
    AreaPlace place = AreaPlace::Inside;
    // What it draws (DrawnBoxOf); none when it draws nothing by its values,
    // or when a value is no number or too large.
    std::optional<DrawnBox> box;
};
AreaMeasure MeasureInDrawingArea(const ElementValues& element);
// The measure of the element alone: a dimension without its children.
AreaMeasure MeasureWithoutChildren(const ElementValues& element);

// What the list keeps of a record that joins it or is rewritten in it: its
// measure without its children, given, or taken now.
void KeepMeasure(EntityRecord& record, const AreaMeasure& measure);
void KeepMeasure(EntityRecord& record);
inline AreaPlace PlaceInDrawingArea(const ElementValues& element)
{
    return MeasureInDrawingArea(element).place;
}
// The place of a record alone: the one it keeps as an element of a list
// (KeepMeasure), or taken now when it keeps none (a record of no list).
inline AreaPlace PlaceWithoutChildren(const EntityRecord& element)
{
    if (element.measure.kept) return AreaPlace(element.measure.place);
    return MeasureWithoutChildren(ValuesOf(element)).place;
}
// The place of an element of a list by the place of each record alone
// (`placeOf`): a dimension's with the children that follow it.
template <class PlaceOf>
AreaPlace PlaceWithChildren(const EntityRecord& element, PlaceOf placeOf)
{
    AreaPlace place = placeOf(element);
    if (element.kind != EK_DIMENSION) return place;
    for (const EntityRecord* child = element.next;
         child && child->parent == &element && place == AreaPlace::Inside; child = child->next)
        place = placeOf(*child);
    return place;
}
inline AreaPlace PlaceInDrawingArea(const EntityRecord& element)
{
    return PlaceWithChildren(element, PlaceWithoutChildren);
}
inline bool LiesInDrawingArea(const ElementValues& element)
{
    return PlaceInDrawingArea(element) == AreaPlace::Inside;
}
inline bool LiesInDrawingArea(const EntityRecord& element)
{
    return PlaceInDrawingArea(element) == AreaPlace::Inside;
}

// The box of what the elements of a list draw that lie in the drawing area,
// by the measure each keeps, whatever their state, floor or layer; the
// endless lines, which span the area whatever they mark, add nothing. None
// when nothing adds to it. What fit-all frames and the exports take their
// origin from, walked for every element of a drawing.
std::optional<DrawnBox> DrawnBoxInDrawingArea(const EntityList& list);

// A point of the drawing area, and a box within it.
bool PointInDrawingArea(double x, double y);
bool BoxInDrawingArea(const DrawnBox& box);
