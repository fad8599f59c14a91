#include "model/dimension_children.h"

#include "geometry/plane_geometry.h"
#include "model/dimension_values.h"
#include "model/entity_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};
constexpr std::int16_t kTextCodes[] = {10, 20, 30, 40, 50};
constexpr std::int16_t kArcCodes[] = {10, 20, 40, 50, 51};

// "R", "φ" and "°" in CP932.
constexpr std::string_view kRadiusPrefix = "R";
constexpr std::string_view kDiameterPrefix = "\x83\xD3";
constexpr std::string_view kDegreeSign = "\x81\x8B";

// Dimension subkinds whose builders read the subkind itself.
constexpr std::int16_t kRadiusSubkind = 4;
constexpr std::int16_t kDiameterSubkind = 5;
constexpr std::int16_t kArcAngleSubkind = 7;

// Points of the dimension line closer than this to its first point have no
// direction to turn an extension line from.
constexpr double kCoincide = 0.5;
// An overshoot up to this length draws none.
constexpr double kNoOvershoot = 0.05;

constexpr double kDegreesPerRadian = 57.29577951308232;

Point2 operator+(Point2 p, Point2 q)
{
    return {p.x + q.x, p.y + q.y};
}
Point2 operator-(Point2 p, Point2 q)
{
    return {p.x - q.x, p.y - q.y};
}
Point2 operator*(Point2 p, double k)
{
    return {p.x * k, p.y * k};
}
double Length(Point2 v)
{
    return std::hypot(v.x, v.y);
}
Point2 TurnedCounterClockwise(Point2 v)
{
    return {-v.y, v.x};
}
Point2 TurnedClockwise(Point2 v)
{
    return {v.y, -v.x};
}

// Records hold floats; a double beyond their range is held at its limit
// rather than converted (which C++ leaves undefined).
float Stored(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

int AppendChild(EntityList& list, EntityRecord& dimension, std::int16_t kind, std::int16_t subkind,
                std::span<const std::int16_t> codes, std::initializer_list<double> values,
                std::string_view text = {})
{
    try {
        auto child = std::make_unique<EntityRecord>();
        child->parent = &dimension;
        child->kind = kind;
        child->subkind = subkind;
        child->attr = dimension.attr;
        child->penCode = dimension.penCode;
        child->floor = dimension.floor;
        child->layer = dimension.layer;
        child->valueCount = static_cast<std::int16_t>(codes.size());
        child->memberValue = dimension.memberValue;
        child->widthValue = dimension.widthValue;
        child->areaValue = dimension.areaValue;
        child->colour = dimension.colour;
        child->codes.assign(codes.begin(), codes.end());
        for (double v : values) child->values.push_back(Stored(v));
        if (kind == EK_TEXT) {
            child->text = text;
            child->fontName = kDefaultFontName;
        }
        list.AppendRecord(std::move(child));
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int AddLine(EntityList& list, Point2 from, Point2 to, EntityRecord& dimension)
{
    return AddDimensionLine(list, from.x, from.y, to.x, to.y, dimension);
}

// An extension line through q, a point of the dimension line: `reach` towards
// the measured object along the unit vector `towardsObject`, and `overshoot`
// beyond the dimension line. Without a direction it collapses onto q.
void AddExtensionLine(EntityList& list, Point2 q, std::optional<Point2> towardsObject, double reach,
                      double overshoot, EntityRecord& dimension)
{
    if (!towardsObject) {
        AddLine(list, q, q, dimension);
        return;
    }
    const Point2 u = *towardsObject;
    AddLine(list, q + u * reach, overshoot > kNoOvershoot ? q - u * overshoot : q, dimension);
}

// Whether the extension lines leave the dimension line turning clockwise from
// its direction, given the direction codes of the line and of the measured
// object seen from the line's first point, and the line's angle in degrees.
bool ExtensionsTurnClockwise(int lineCode, int objectCode, double lineAngle)
{
    if (lineCode < 1 || objectCode < 1) return false;
    switch (lineCode) {
        case 1:
            return objectCode == 3;
        case 2:
            return objectCode == 4;
        case 3:
            if (objectCode == 3) return lineAngle >= 0.0;
            return objectCode == 2 || objectCode == 4;
        case 4:
            return objectCode == 1;
        default:
            return false;
    }
}

// A segment's text reads from its second point to its first when the segment
// or the measured object has no direction, when the segment points down with
// the object to the left, or points left with the object above or below.
bool TextReadsBackwards(int segmentCode, int objectCode)
{
    return segmentCode < 1 || objectCode < 1 || (segmentCode == 2 && objectCode == 4) ||
           (segmentCode == 4 && (objectCode == 1 || objectCode == 2));
}

// Where the text of the segment a -> b starts: centred on the segment by its
// estimated width (half the height per byte) and a third of the height to the
// left of the segment's direction. A segment of no length takes the direction
// the text reads in (its angle in degrees).
Point2 SegmentTextPosition(Point2 a, Point2 b, std::size_t bytes, double height, double angle)
{
    const double length = Length(b - a);
    const double width = height / 2.0 * static_cast<double>(bytes);
    const Point2 direction =
        length > 0.0 ? (b - a) * (1.0 / length)
                     : Point2{std::cos(angle / kDegreesPerRadian), std::sin(angle / kDegreesPerRadian)};
    const Point2 start = a + direction * (length / 2.0 - width / 2.0);
    return start + TurnedCounterClockwise(direction) * (height / 3.0);
}

// The text of a dimension with its value formatted as the settings ask.
int AddValueText(EntityList& list, const DimensionValues& values, Point2 at, std::string_view prefix,
                 std::string_view suffix, EntityRecord& dimension)
{
    const int decimals = DimensionFormatOf(values.Code(13)).decimals;
    const std::string text =
        std::string(prefix) + FormatDimensionValue(values.Code(10), decimals) + std::string(suffix);
    return AddDimensionText(list, at.x, at.y, values.Code(11), values.Code(12), text, dimension);
}

// The end of the radial line of an arc angle: the distance `extension` beyond
// the arc end e, away from the centre. An end on the centre stays there.
Point2 RadialLineEnd(Point2 centre, Point2 e, double extension)
{
    Line2 line;
    Point2 end;
    if (LineFromPoints(centre, e, line) != 0) return e;
    if (PointAlongLine(e, line, extension, DirectionCode(centre, e), end) != 0) return e;
    return end;
}

}  // namespace

int AddDimensionText(EntityList& list, double x, double y, double height, double angle, std::string_view text,
                     EntityRecord& dimension)
{
    // The width of a dimension's text equals its height.
    return AppendChild(list, dimension, EK_TEXT, 0, kTextCodes, {x, y, height, height, angle}, text);
}

int AddDimensionLine(EntityList& list, double x1, double y1, double x2, double y2, EntityRecord& dimension)
{
    return AppendChild(list, dimension, EK_LINE, dimension.subkind, kLineCodes, {x1, y1, x2, y2});
}

void BuildLinearDimension(EntityList& list, bool chain, EntityRecord& dimension)
{
    const DimensionValues values = ReadDimensionValues(dimension);
    if (values.codeOutOfRange) return;
    const int pointCount = DimensionLinePointCount(dimension.valueCount, chain);
    if (pointCount == 0) return;

    const Point2 p0 = values.LinePoint(0);
    const Point2 last = values.LinePoint(pointCount - 1);
    const Point2 object = values.PointAt(21);
    const DimensionFormat format = DimensionFormatOf(values.Code(13));
    const double height = values.Code(11);
    const double angle = values.Code(12);

    AddLine(list, p0, last, dimension);

    if (format.firstExtensionLine) {
        double distance = 0.0;
        std::optional<Point2> towardsObject;
        if (PointDistance(p0, object, distance) == 0) towardsObject = (object - p0) * (1.0 / distance);
        AddExtensionLine(list, p0, towardsObject, values.Code(15), values.Code(18), dimension);
    }

    const int objectCode = DirectionCode(p0, object);
    const bool clockwise = ExtensionsTurnClockwise(
        DirectionCode(p0, last), objectCode, std::atan2(last.y - p0.y, last.x - p0.x) * kDegreesPerRadian);
    // The unit normal of the dimension line at q, on the side of the object.
    auto normalAt = [&](Point2 q) -> std::optional<Point2> {
        const double distance = Length(q - p0);
        if (distance <= kCoincide) return std::nullopt;
        const Point2 along = (q - p0) * (1.0 / distance);
        return clockwise ? TurnedClockwise(along) : TurnedCounterClockwise(along);
    };
    if (format.lastExtensionLine) {
        AddExtensionLine(list, last, normalAt(last), values.Code(16), values.Code(19), dimension);
    }

    // The text of the segment from point k to point k + 1.
    auto addSegmentText = [&](int k, const std::string& text) {
        Point2 a = values.LinePoint(k);
        Point2 b = values.LinePoint(k + 1);
        if (TextReadsBackwards(DirectionCode(a, b), objectCode)) std::swap(a, b);
        const Point2 at = SegmentTextPosition(a, b, text.size(), height, angle);
        AddDimensionText(list, at.x, at.y, height, angle, text, dimension);
    };
    auto segmentLength = [&](int k) {
        double length = 0.0;
        PointDistance(values.LinePoint(k), values.LinePoint(k + 1), length);
        return FormatDimensionValue(length, format.decimals);
    };

    if (dimension.subkind == kRadiusSubkind) {
        AddValueText(list, values, values.PointAt(42), kRadiusPrefix, {}, dimension);
    } else if (dimension.subkind == kDiameterSubkind) {
        addSegmentText(0,
                       std::string(kDiameterPrefix) + FormatDimensionValue(values.Code(10), format.decimals));
    } else {
        addSegmentText(0, segmentLength(0));
    }

    for (int i = 1; i <= pointCount - 2; ++i) {
        const Point2 pi = values.LinePoint(i);
        AddExtensionLine(list, pi, normalAt(pi), values.Code(17), values.Code(20), dimension);
        addSegmentText(i, segmentLength(i));
    }
}

void BuildPerimeterDimension(EntityList& list, EntityRecord& dimension)
{
    const DimensionValues values = ReadDimensionValues(dimension);
    AddValueText(list, values, values.PointAt(42), {}, {}, dimension);
    AddLine(list, values.PointAt(40), values.PointAt(50), dimension);
    AddLine(list, values.PointAt(50), values.PointAt(60), dimension);
}

void BuildAngleDimension(EntityList& list, EntityRecord& dimension)
{
    const DimensionValues values = ReadDimensionValues(dimension);
    const Point2 centre = values.PointAt(23);
    const double radius = values.Code(25);
    const double start = values.Code(26);
    const double end = values.Code(27);
    // The arc always turns counter-clockwise from its start to its end.
    AppendChild(list, dimension, EK_ARC, 1, kArcCodes, {centre.x, centre.y, radius, start, end});
    AddValueText(list, values, values.PointAt(42), {}, kDegreeSign, dimension);
    if (dimension.subkind != kArcAngleSubkind) return;
    Point2 startPoint;
    Point2 endPoint;
    ArcEndPoints(centre, radius, start, end, startPoint, endPoint);
    const double extension = values.Code(18);
    AddLine(list, centre, RadialLineEnd(centre, startPoint, extension), dimension);
    AddLine(list, centre, RadialLineEnd(centre, endPoint, extension), dimension);
}

void BuildAreaDimension(EntityList& list, EntityRecord& dimension)
{
    const DimensionValues values = ReadDimensionValues(dimension);
    AddValueText(list, values, values.PointAt(40), {}, {}, dimension);
}

void BuildDimensionChildren(EntityList& list, EntityRecord& dimension)
{
    switch (dimension.subkind) {
        case 0:
        case 4:
        case 5:
            BuildLinearDimension(list, false, dimension);
            break;
        case 1:
        case 2:
            BuildLinearDimension(list, true, dimension);
            break;
        case 3:
            BuildPerimeterDimension(list, dimension);
            break;
        case 6:
        case 7:
            BuildAngleDimension(list, dimension);
            break;
        case 8:
            BuildAreaDimension(list, dimension);
            break;
        default:
            break;
    }
}
