/*
 * Builds the records of new dimensions from measured geometry and the current dimension settings.
 * The element functions list group codes and values side by side, and DimensionElement turns the
 * two lists into a drafting element with its subkind and pen. Codes and values are matched by
 * position, so a change to one list needs the same change at the same place in the other. The
 * settings are globals read at the moment of the call; a later change of them does not reach an
 * element already built.
 */
#include "tools/annotation/dimension_elements.h"

#include "model/dimension_values.h"
#include "model/global_settings.h"
#include "tools/framework/drafting_steps.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int kMostDecimals = 4;
// Both extension lines (thousands and hundreds digits); the tens digit takes
// the decimals.
constexpr float kFormatWordBase = 1100.0f;
// One in each of three digits, so multiplying by an end mark of 2 gives 22200. A mark above 9
// would carry into the next digit.
constexpr float kMarkWordDigits = 11100.0f;
// The perimeter's text has no decimals, and its marks none.
constexpr float kPerimeterWord = 1000.0f;

// Shortens the narrowing that the braced float lists require, as they do not accept a double
// variable. A float holds whole numbers exactly only up to 16,777,216.
float F(double value)
{
    return float(value);
}

// A new dimension of the subkind with the picker's pen number and colour.
Recreation DimensionElement(const CQuendolView& v, std::int16_t subkind, std::vector<std::int16_t> codes,
                            std::vector<float> values)
{
    Recreation element = NewDraftingElement(v, EK_DIMENSION, std::move(codes), std::move(values));
    // Set after NewDraftingElement, so these two replace whatever it put in the fields.
    element.input.subkind = subkind;
    element.input.penCode = std::int16_t(g_penIndex);
    return element;
}

}  // namespace

int DimensionDecimals()
{
    // A setting of 7 becomes 4 and one of -1 becomes 0. The explicit int lets clamp take a setting
    // of another integer type.
    return std::clamp<int>(g_dimDecimals, 0, kMostDecimals);
}

float DimensionFormatWord()
{
    // Two decimals give 1100 + 20 = 1120.
    return kFormatWordBase + 10.0f * float(DimensionDecimals());
}

float DimensionMarkWord()
{
    return kMarkWordDigits * float(g_endMarkKind);
}

std::string FormatDimensionValueToText(double value)
{
    // Uses the same limited count as the format word, so the text measured here and the stored
    // word agree on the decimals.
    return FormatDimensionValue(value, DimensionDecimals());
}

Recreation LinearDimensionElement(const CQuendolView& v, std::int16_t subkind, double length,
                                  const LinearDimension& line)
{
    // Fifteen codes for fifteen values. The leader lengths go in twice, once per extension line:
    // 15 and 16 above, 18 and 19 below.
    return DimensionElement(
        v, subkind, {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51},
        {F(length), g_dimTextSize, F(line.textAngle), DimensionFormatWord(), DimensionMarkWord(),
         g_dimLeaderAbove, g_dimLeaderAbove, g_dimLeaderBelow, g_dimLeaderBelow, F(line.reference.x),
         F(line.reference.y), F(line.first.x), F(line.first.y), F(line.second.x), F(line.second.y)});
}

Recreation RadiusDimensionElement(const CQuendolView& v, double radius, const RadiusDimension& line)
{
    // The leader lengths are 0 here. The text position comes before the line's end points, so
    // codes 42 and 43 stand ahead of 40 and 41.
    return DimensionElement(
        v, kRadiusDimension, {10, 11, 12, 13, 14, 15, 16, 18, 19, 42, 43, 40, 41, 50, 51},
        {F(radius), g_dimTextSize, F(line.textAngle), DimensionFormatWord(), DimensionMarkWord(), 0.0f, 0.0f,
         0.0f, 0.0f, F(line.textPosition.x), F(line.textPosition.y), F(line.first.x), F(line.first.y),
         F(line.second.x), F(line.second.y)});
}

// Starts with a fixed head of thirteen codes and appends a pair for every point. Code 10 holds the
// direction in radians, where the other dimensions have their measured value, and code 12 holds
// the same direction in degrees as the text angle.
Recreation ChainDimensionElement(const CQuendolView& v, bool vertical, double directionRadians,
                                 Point2 reference, std::span<const Point2> points)
{
    std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    std::vector<float> values = {
        F(directionRadians),   g_dimTextSize,       F(directionRadians * 180.0 / std::numbers::pi),
        DimensionFormatWord(), DimensionMarkWord(), g_dimLeaderAbove,
        g_dimLeaderAbove,      g_dimLeaderAbove,    g_dimLeaderBelow,
        g_dimLeaderBelow,      g_dimLeaderBelow,    F(reference.x),
        F(reference.y)};
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The first point gets codes 40 and 41, the second 50 and 51, the third 60 and 61.
        codes.push_back(std::int16_t(40 + 10 * k));
        codes.push_back(std::int16_t(41 + 10 * k));
        values.push_back(F(points[k].x));
        values.push_back(F(points[k].y));
    }
    return DimensionElement(v, vertical ? kVerticalChain : kHorizontalChain, std::move(codes),
                            std::move(values));
}

PerimeterLeader PlacePerimeterLeader(Point2 start, Point2 bend, double perimeter)
{
    const double size = g_dimTextSize;
    // Seven characters at size 100 make a width of (7 + 1) * 100 = 800. With the bend at x = 5000
    // and the start to its right, the end lies at 4200 and the text at 4250; otherwise they lie at
    // 5800 and 5050.
    const double width = double(FormatDimensionValueToText(perimeter).size() + 1) * size;
    const bool left = start.x > bend.x;
    const double endX = left ? bend.x - width : bend.x + width;
    const double textX = left ? bend.x - width + size / 2.0 : bend.x + size / 2.0;
    // The end keeps the bend's y, so the second part of the leader is horizontal, and the text
    // sits a third of its size above it.
    return {start, bend, {endX, bend.y}, {textX, bend.y + size / 3.0}};
}

Recreation PerimeterDimensionElement(const CQuendolView& v, double perimeter, const PerimeterLeader& leader)
{
    // The fixed word fills both the format and the mark place, so the box's decimals and end mark
    // have no effect on the stored perimeter.
    return DimensionElement(v, kPerimeterDimension, {10, 11, 12, 13, 14, 40, 41, 50, 51, 60, 61, 42, 43},
                            {F(perimeter), g_dimTextSize, 0.0f, kPerimeterWord, kPerimeterWord,
                             F(leader.start.x), F(leader.start.y), F(leader.bend.x), F(leader.bend.y),
                             F(leader.end.x), F(leader.end.y), F(leader.text.x), F(leader.text.y)});
}

Recreation AngleDimensionElement(const CQuendolView& v, std::int16_t subkind, Point2 vertex,
                                 const AngleArc& arc, Point2 text)
{
    // The text angle and the upper leader lengths are 0. The arc goes in as radius and two angles
    // in degrees about the vertex at codes 23 and 24.
    return DimensionElement(v, subkind, {10, 11, 12, 13, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 42, 43},
                            {F(arc.value), g_dimTextSize, 0.0f, DimensionFormatWord(), DimensionMarkWord(),
                             0.0f, 0.0f, g_dimLeaderBelow, g_dimLeaderBelow, F(vertex.x), F(vertex.y),
                             F(arc.radius), F(arc.startDegrees), F(arc.endDegrees), F(text.x), F(text.y)});
}

Recreation AreaDimensionElement(const CQuendolView& v, double area, Point2 centroid)
{
    // The shortest layout: with no dimension line there are no mark word and no leader lengths,
    // and the text's place is the centroid.
    return DimensionElement(
        v, kAreaDimension, {10, 11, 12, 13, 40, 41},
        {F(area), g_dimTextSize, 0.0f, DimensionFormatWord(), F(centroid.x), F(centroid.y)});
}
