/*
 * Turns a dimension record into the list of its end marks, each a kind, a tip and a point that
 * gives the direction. The record's values are first read by group code, then the mark code under
 * 14 is split into mark kinds and sizes, and the subkind decides which points carry marks. Nothing
 * is kept between calls and the record is only read.
 */
#include "model/dimension_marks.h"

#include "geometry/plane_geometry.h"
#include "model/dimension_mark_code.h"
#include "model/dimension_values.h"
#include "model/entity_record.h"

#include <cmath>
#include <numbers>

namespace {

// Dimension subkinds.
constexpr std::int16_t kHorizontal = 1;
constexpr std::int16_t kVertical = 2;
constexpr std::int16_t kPerimeter = 3;
constexpr std::int16_t kRadius = 4;
constexpr std::int16_t kLinesAngle = 6;
constexpr std::int16_t kArcAngle = 7;
constexpr std::int16_t kArea = 8;

constexpr int kMarkCode = 14;
constexpr int kArcCentre = 23;  // x, then y under 24
constexpr int kArcRadius = 25;
constexpr int kArcStart = 26;
constexpr int kArcEnd = 27;

// How far from an angle's arc end the point lies that orients its mark along
// the arc.
constexpr double kArcTangentReach = 1000.0;

}  // namespace

DimensionMarks DimensionMarksOf(const EntityRecord& dimension)
{
    DimensionMarks out;
    if (dimension.subkind == kArea) return out;
    const DimensionValues values = ReadDimensionValues(dimension);
    // Leaving here keeps both sizes at 0 as well as the list empty.
    if (values.codeOutOfRange) return out;
    const DimensionMarkCode code = SplitMarkCode(values.Code(kMarkCode));
    out.dotSize = code.dotSize;
    out.arrowSize = code.arrowSize;
    auto& marks = out.marks;

    switch (dimension.subkind) {
        case kPerimeter:
        case kRadius:
            // The point count is not checked here: a point the record lacks reads as (0, 0).
            marks.push_back({code.firstEnd, values.LinePoint(0), values.LinePoint(1)});
            break;
        case kLinesAngle:
        case kArcAngle: {
            // Each mark points along the arc, away from it: the tangent at
            // either end comes from its angle, so that an arc of no radius
            // still has a direction.
            const Point2 centre = values.PointAt(kArcCentre);
            // Radians serve only the sine and cosine below; ArcEndPoints is given the stored
            // degrees.
            const double a1 = values.Code(kArcStart) * std::numbers::pi / 180.0;
            const double a2 = values.Code(kArcEnd) * std::numbers::pi / 180.0;
            Point2 start, end;
            ArcEndPoints(centre, values.Code(kArcRadius), values.Code(kArcStart), values.Code(kArcEnd), start,
                         end);
            // With centre (0, 0), radius 5 and start 0 the tip is (5, 0) and `from` is (5, 1000),
            // so the mark points down, clockwise out of the arc.
            marks.push_back(
                {code.firstEnd,
                 start,
                 {start.x - kArcTangentReach * std::sin(a1), start.y + kArcTangentReach * std::cos(a1)}});
            marks.push_back(
                {code.firstEnd,
                 end,
                 {end.x + kArcTangentReach * std::sin(a2), end.y - kArcTangentReach * std::cos(a2)}});
            break;
        }
        default: {
            const bool chain = dimension.subkind == kHorizontal || dimension.subkind == kVertical;
            // Must match the layout the linear builder uses, or marks leave the drawn line: a
            // chain of 19 values has (19 - 13) / 2 = 3 points, hence 4 marks.
            const int count = DimensionLinePointCount(dimension.valueCount, chain);
            if (count == 0) break;
            const Point2 first = values.LinePoint(0), last = values.LinePoint(count - 1);
            marks.push_back({code.firstEnd, first, last});
            marks.push_back({code.secondEnd, last, first});
            for (int i = 1; i + 1 < count; ++i) {
                marks.push_back({code.inner, values.LinePoint(i), values.LinePoint(i - 1)});
                marks.push_back({code.inner, values.LinePoint(i), values.LinePoint(i + 1)});
            }
            break;
        }
    }
    return out;
}
