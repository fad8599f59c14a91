#include "tools/framework/label_placement.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace {

// The edges a vertical line through the label may meet that are looked at.
constexpr std::size_t kMostFacingPoints = 5;

std::size_t Count(int n)
{
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

Point2 PointOf(const float* xs, const float* ys, std::size_t i)
{
    return {xs[i], ys[i]};
}

// The label's insertion point for a text centred on c.
void OffsetForText(Point2 c, float charSize, std::string_view text, float& outX, float& outY)
{
    const double length = double(text.size());
    outX = float(c.x - length * charSize * 0.5 + charSize * 0.5);
    outY = float(c.y + charSize);
}

// The vertical line x = xm.
Line2 VerticalThrough(double xm)
{
    Line2 line;
    LineFromPoints({xm, 0.0}, {xm, 1.0}, line);
    return line;
}

}  // namespace

void CentreTextInRect(int /*count*/, const float rect[4], float charSize, std::string_view text, float& outX,
                      float& outY)
{
    if (text.empty()) {
        outX = rect[0];
        outY = rect[1];
        return;
    }
    const Point2 middle{rect[0] + (double(rect[2]) - rect[0]) * 0.5,
                        rect[1] + (double(rect[3]) - rect[1]) * 0.5};
    OffsetForText(middle, charSize, text, outX, outY);
}

void GetRoomLabelPosition(int n, const float* xs, const float* ys, float charSize, std::string_view text,
                          float& outX, float& outY)
{
    if (text.empty()) {
        // The upper left corner of a rectangular room, whose ring starts at
        // its lower left corner and goes up.
        outX = n > 0 ? xs[0] : 0.0f;
        outY = n > 1 ? ys[1] : n > 0 ? ys[0] : 0.0f;
        return;
    }
    float cx = 0.0f, cy = 0.0f;
    if (HasSlantedEdges(n, xs, ys)) {
        double area = 0.0;
        GetPolygonCentroid(n, xs, ys, cx, cy, area);
    } else {
        GetOrthoLabelPoint(n, xs, ys, cx, cy);
    }
    OffsetForText({cx, cy}, charSize, text, outX, outY);
}

bool IsSlantedDirection(double dx, double dy)
{
    const int degrees = int(std::fabs(std::atan2(dy, dx)) * 180.0 / std::numbers::pi);
    return (degrees >= 6 && degrees <= 84) || (degrees >= 96 && degrees <= 174);
}

int HasSlantedEdges(int n, const float* xs, const float* ys)
{
    for (std::size_t i = 0; i + 1 < Count(n); ++i) {
        if (IsSlantedDirection(double(xs[i + 1]) - xs[i], double(ys[i + 1]) - ys[i])) return 1;
    }
    return 0;
}

void GetOrthoLabelPoint(int n, const float* xs, const float* ys, float& outX, float& outY)
{
    const std::size_t points = Count(n);
    double area = 0.0;
    if (points < 2) {
        GetPolygonCentroid(n, xs, ys, outX, outY, area);
        return;
    }
    // The widest edge across x; the first of equally wide ones.
    std::size_t widest = 0;
    double widestSpan = std::fabs(double(xs[1]) - xs[0]);
    for (std::size_t i = 1; i + 1 < points; ++i) {
        const double span = std::fabs(double(xs[i + 1]) - xs[i]);
        if (span > widestSpan) {
            widest = i;
            widestSpan = span;
        }
    }
    const Point2 a = PointOf(xs, ys, widest), b = PointOf(xs, ys, widest + 1);
    const Point2 left = a.x <= b.x ? a : b;
    const Point2 right = a.x <= b.x ? b : a;
    const double xm = (right.x - left.x) * 0.5 + left.x;
    const Line2 vertical = VerticalThrough(xm);

    // W: the middle of the widest edge.
    Point2 w{xm, left.y};
    Line2 edge;
    if (LineFromPoints(a, b, edge) != 0 || IntersectLines(vertical, edge, w) != 0) w = {xm, left.y};

    // The points where the vertical line meets the other edges.
    std::vector<Point2> facing;
    for (std::size_t i = 0; i + 1 < points && facing.size() < kMostFacingPoints; ++i) {
        const Point2 p = PointOf(xs, ys, i), q = PointOf(xs, ys, i + 1);
        Point2 meet;
        if (LineFromPoints(p, q, edge) != 0 || IntersectLines(vertical, edge, meet) != 0) continue;
        if (PointOnSegment(meet, p, q) == 0 && PointOnSegment(w, p, q) != 0) facing.push_back(meet);
    }
    if (facing.empty()) {
        GetPolygonCentroid(n, xs, ys, outX, outY, area);
        return;
    }
    double nearest = 9999999999.0;
    Point2 target = w;
    for (const Point2& k : facing) {
        if (k == w) continue;
        double distance = 0.0;
        PointDistance(w, k, distance);
        if (distance < nearest) {
            nearest = distance;
            target = k;
        }
    }
    const Point2 label = target == w ? w : PointAtDistance(w, target, nearest * 0.5);
    outX = float(label.x);
    outY = float(label.y);
}

void GetPolygonCentroid(int n, const float* xs, const float* ys, float& outCx, float& outCy, double& outArea)
{
    // The outline is taken whole, however many points the room tool let it
    // have.
    const std::size_t points = Count(n);
    double area = 0.0;
    Point2 centroid;
    RegionAreaCentroid(std::span<const float>(xs, points), std::span<const float>(ys, points), {}, area,
                       centroid);
    outCx = float(centroid.x);
    outCy = float(centroid.y);
    outArea = double(float(std::fabs(area)));
}
