// Cutting figures down to a box: segments, polylines and polygons in double
// precision. A figure far larger than the surface it is drawn on (a circle of
// a kilometre seen up close) is drawn only where it can show, so that no
// rasteriser is handed coordinates it cannot afford.
#pragma once

#include "platform/device_context.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

struct PointF {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// An axis-parallel box, edges included; the axes may point either way.
struct ClipBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

    bool Contains(PointF p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    bool Contains(const ClipBox& b) const
    {
        return b.minX >= minX && b.maxX <= maxX && b.minY >= minY && b.maxY <= maxY;
    }
    bool Empty() const { return !(minX <= maxX && minY <= maxY); }
    // An empty box meets nothing.
    bool Meets(const ClipBox& b) const
    {
        return !Empty() && b.minX <= maxX && b.maxX >= minX && b.minY <= maxY && b.maxY >= minY;
    }
    ClipBox Widened(double margin) const
    {
        return {minX - margin, minY - margin, maxX + margin, maxY + margin};
    }
    // 0 inside.
    double DistanceTo(PointF p) const;
};

// The box of device pixels of a rectangle (right and bottom edges exclusive).
ClipBox ClipBoxOf(const IntRect& r);
// The smallest box around the points (an empty span gives an empty box at 0).
ClipBox BoundsOf(std::span<const PointF> points);
// The same around the points at(0) to at(count - 1), made one by one and
// kept nowhere.
template <typename PointAt>
ClipBox BoundsOf(std::size_t count, const PointAt& at)
{
    if (count == 0) return {};
    const PointF first = at(std::size_t{0});
    ClipBox box{first.x, first.y, first.x, first.y};
    for (std::size_t i = 1; i < count; ++i) {
        const PointF p = at(i);
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}
ClipBox BoundsOf(std::span<const IntPoint> points);

// Cuts the segment a-b to the box: false when no part of it lies in the box,
// else true with the ends outside moved onto the edge where the segment
// crosses it (exactly onto that edge's coordinate). Ends inside stay as they
// are.
bool ClipSegmentToBox(const ClipBox& box, PointF& a, PointF& b);

// One run of a polyline that lies in a box, with how much of the polyline
// comes before it: along the major axis of each segment (how a one-pixel
// pen counts its dash runs) and along the segments themselves.
struct PolylinePiece {
    std::vector<PointF> points;
    double stepsBefore = 0.0;
    double lengthBefore = 0.0;
};
// The parts of the polyline inside the box, in order; consecutive segments
// that stay inside make one piece.
std::vector<PolylinePiece> ClipPolylineToBox(std::span<const PointF> points, const ClipBox& box);

// The closed polygon cut to the box (Sutherland-Hodgman): inside the box it
// covers the same points with the same winding numbers. Empty when nothing
// of it is left.
std::vector<PointF> ClipPolygonToBox(std::span<const PointF> polygon, const ClipBox& box);

std::vector<PointF> ToPointsF(std::span<const IntPoint> points);
IntPoint Rounded(PointF p);
