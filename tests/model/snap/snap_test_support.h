// Helpers of the snap-point tests: figures appended to an entity list, and
// the plain walks that registration and search must agree with.
#pragma once

#include "geometry/plane_geometry.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <ostream>
#include <tuple>
#include <vector>

// Points in failure messages, to the last bit.
inline void PrintTo(const Point2& p, std::ostream* os)
{
    *os << std::setprecision(17) << "(" << p.x << ", " << p.y << ")";
}

struct Figure {
    std::int16_t kind = 0;
    std::vector<float> values;
    std::int16_t subkind = 0;
};

// Appends a figure at top level (group codes are all 10: nothing here reads them).
inline EntityRecord* Append(EntityList& list, const Figure& figure)
{
    const EntityInput input{figure.kind, figure.subkind, 0, 1, 0, 0, std::int16_t(figure.values.size())};
    const std::vector<std::int16_t> codes(figure.values.size(), 10);
    EXPECT_EQ(list.AddEntity(input, codes, 0, figure.values), 0);
    return list.last();
}

inline Figure LineFig(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {x1, y1, x2, y2}};
}
inline Figure HorizontalFig(float y)
{
    return {EK_HORIZONTAL_LINE, {-9999999.0f, y, 9999999.0f, y}};
}
inline Figure VerticalFig(float x)
{
    return {EK_VERTICAL_LINE, {x, -9999999.0f, x, 9999999.0f}};
}
// A spline or a free curve through the points.
inline Figure CurveFig(std::int16_t kind, const std::vector<Point2>& points)
{
    Figure curve{kind, {}};
    for (Point2 p : points) curve.values.insert(curve.values.end(), {float(p.x), float(p.y)});
    return curve;
}
inline Figure CircleFig(float cx, float cy, float r)
{
    return {EK_CIRCLE, {cx, cy, r}};
}
inline Figure ArcFig(float cx, float cy, float r, float start, float end, std::int16_t direction)
{
    return {EK_ARC, {cx, cy, r, start, end}, direction};
}

// Registration as the plain walk does it: own points, then every earlier
// record of the list, walking back from the predecessor.
inline void RegisterByWalk(SnapPointList& points, EntityRecord& element)
{
    points.AddOwnPoints(element);
    for (EntityRecord* earlier = element.prev; earlier; earlier = earlier->prev) {
        points.AddIntersections(element, *earlier);
    }
}

// The nearest point by a walk of the whole list in order, first of equals.
inline SnapHit NearestByWalk(SnapPointList& points, double x, double y, double radius,
                             const SnapPointFilter& accept)
{
    SnapHit best{nullptr, radius};
    for (const SnapPoint* p = points.first(); p; p = p->next) {
        if (!p->owner || !accept(*p)) continue;
        if (std::fabs(p->x - x) > best.distance || std::fabs(p->y - y) > best.distance) continue;
        double distance = 0.0;
        PointDistance({p->x, p->y}, {x, y}, distance);
        if (distance < best.distance) best = {p, distance};
    }
    return best.point ? best : SnapHit{};
}

// A point as the tests compare them: kind, owner, position.
using PointRow = std::tuple<std::int16_t, const EntityRecord*, float, float>;

inline std::vector<PointRow> Rows(SnapPointList& points)
{
    std::vector<PointRow> rows;
    for (const SnapPoint* p = points.first(); p; p = p->next) {
        if (p->owner) rows.emplace_back(p->kind, p->owner, p->x, p->y);
    }
    return rows;
}
