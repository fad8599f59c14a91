// The dimension elements (kind 50) that the dimension tool adds: the value
// layout of each subkind, filled from the dimension box's settings (text
// size, decimals, leader lengths, end mark) as they stand when it is added.
// A dimension carries the picker's pen number alone, never its line type, and
// its colour; the view's current floor and layer.
#pragma once

#include "geometry/dimension_geometry.h"
#include "geometry/point2.h"
#include "tools/framework/entity_recreation.h"

#include <cstdint>
#include <span>
#include <string>

class CQuendolView;

// The subkinds, as the dimension's children and painters read them.
enum DimensionSubkind : std::int16_t {
    kDistanceDimension = 0,
    kHorizontalChain = 1,
    kVerticalChain = 2,
    kPerimeterDimension = 3,
    kRadiusDimension = 4,
    kDiameterDimension = 5,
    kLinesAngleDimension = 6,
    kArcAngleDimension = 7,
    kAreaDimension = 8,
};

// The decimals of the dimension box held to 0..4, whatever was read into
// them: more would carry into the format word's hundreds digit.
int DimensionDecimals();
// The format word: thousands and hundreds digits 1 (both extension lines),
// tens digit the decimals.
float DimensionFormatWord();
// The end mark repeated in the ten-thousands, thousands and hundreds digits.
float DimensionMarkWord();
// The value as the dimension's text shows it with the box's decimals; the
// tool measures text widths with it.
std::string FormatDimensionValueToText(double value);

// Distance (subkind 0) and diameter (5): the measured length and the ordered
// line.
Recreation LinearDimensionElement(const CQuendolView& v, std::int16_t subkind, double length,
                                  const LinearDimension& line);
// Radius: the figure's radius and the placed line.
Recreation RadiusDimensionElement(const CQuendolView& v, double radius, const RadiusDimension& line);
// Horizontal or vertical chain: the line's direction (radians), the
// reference point and the points projected onto the line, in order.
Recreation ChainDimensionElement(const CQuendolView& v, bool vertical, double directionRadians,
                                 Point2 reference, std::span<const Point2> points);
// Perimeter: the value, the leader from `start` to its bend and on to its
// end, and the text position.
struct PerimeterLeader {
    Point2 start;
    Point2 bend;
    Point2 end;
    Point2 text;
};
// The leader runs left of the bend when the start lies right of it, else
// right, as long as the value's text and a character more.
PerimeterLeader PlacePerimeterLeader(Point2 start, Point2 bend, double perimeter);
Recreation PerimeterDimensionElement(const CQuendolView& v, double perimeter, const PerimeterLeader& leader);
// Angle between two lines (subkind 6) or of an arc (7).
Recreation AngleDimensionElement(const CQuendolView& v, std::int16_t subkind, Point2 vertex,
                                 const AngleArc& arc, Point2 text);
// Area: the absolute area at the centroid.
Recreation AreaDimensionElement(const CQuendolView& v, double area, Point2 centroid);
