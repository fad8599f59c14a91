/*
 * Reads an element's flat list of values as x, y pairs and picks out the points that mark its
 * shape. Kinds of fixed size are checked for their minimum number of values first, because
 * StoredPoint does no bounds check of its own. An arc stores angles instead of end points, so its
 * ends are computed from centre, radius and angles.
 */
#include "model/feature_points.h"

#include "geometry/plane_geometry.h"

namespace {

// The values each kind needs for its points.
constexpr std::size_t kLineValues = 4;
constexpr std::size_t kCircleValues = 3;
constexpr std::size_t kArcValues = 5;
constexpr std::size_t kInsertionPointValues = 2;

}  // namespace

std::size_t StoredPointCount(const EntityRecord& record)
{
    // An odd value at the end is dropped: 5 values give 2 points.
    return record.values.size() / 2;
}

Point2 StoredPoint(const EntityRecord& record, std::size_t i)
{
    return {record.values[2 * i], record.values[2 * i + 1]};
}

std::optional<ArcEnds> ArcEndsOf(const EntityRecord& arc)
{
    const auto& v = arc.values;
    if (v.size() < kArcValues) return std::nullopt;
    ArcEnds ends;
    ArcEndPoints({v[0], v[1]}, v[2], v[3], v[4], ends.start, ends.end);
    return ends;
}

std::vector<Point2> FeaturePoints(const EntityRecord& element)
{
    const std::size_t values = element.values.size();
    switch (element.kind) {
        case EK_LINE:
            if (values < kLineValues) return {};
            return {StoredPoint(element, 0), StoredPoint(element, 1)};
        case EK_SPLINE: {
            std::vector<Point2> points;
            points.reserve(StoredPointCount(element));
            // No minimum is needed here: with fewer than two values the count is 0 and the list
            // stays empty.
            for (std::size_t i = 0; i < StoredPointCount(element); ++i)
                points.push_back(StoredPoint(element, i));
            return points;
        }
        case EK_CIRCLE:
            if (values < kCircleValues) return {};
            return {StoredPoint(element, 0)};
        case EK_ARC: {
            const std::optional<ArcEnds> ends = ArcEndsOf(element);
            if (!ends) return {};
            // Counter-clockwise: a clockwise arc runs from its end angle.
            if (element.subkind == 1) return {StoredPoint(element, 0), ends->start, ends->end};
            // An arc stored from 0 to 90 degrees gives its centre, the point at 90, then the point
            // at 0.
            return {StoredPoint(element, 0), ends->end, ends->start};
        }
        case EK_TEXT:
            if (values < kInsertionPointValues) return {};
            return {StoredPoint(element, 0)};
        default:
            return {};
    }
}
