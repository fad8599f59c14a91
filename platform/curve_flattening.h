// Curves of the device context as device polylines: elliptic arcs given by a
// bounding box and two radial points, and cubic Beziers. Paths keep curves in
// this form, and backends draw arcs from the same points so that an arc looks
// alike whether it is stroked directly or through a path.
#pragma once

#include "platform/device_context.h"
#include "platform/figure_clipping.h"

#include <span>
#include <vector>

// The arc of the ellipse inscribed in box, counter-clockwise as seen on a y-down
// device, from the ray through start to the ray through end; equal rays give
// the whole ellipse. The first point lies on the start ray, the last on the end
// ray; consecutive points are distinct.
std::vector<IntPoint> FlattenEllipseArc(const IntRect& box, IntPoint start, IntPoint end);
// The same into points (emptied first), whose memory serves again from one
// curve to the next.
void FlattenEllipseArc(const IntRect& box, IntPoint start, IntPoint end, std::vector<IntPoint>& points);

// The ellipse (cx + a cos t, cy - b sin t) from t = t0 over sweep radians,
// for a figure that may be far larger than region: in chords within a
// quarter pixel of the curve near region, and elsewhere in chords that keep
// as far from region as the curve they stand for. Cut to region
// (ClipPolylineToBox, ClipPolygonToBox) it shows what the true curve shows
// there, in a few hundred points however large it is. Non-finite input, and
// half axes beyond kLargestFlattenedRadius, give no points.
inline constexpr double kLargestFlattenedRadius =
    1099511627776.0;  // 2^40: doubles still place it within 1/4096 pixel
std::vector<PointF> FlattenEllipseNear(PointF centre, double a, double b, double t0, double sweep,
                                       const ClipBox& region);
// The arc of FlattenEllipseArc (the same box and rays), flattened near region.
std::vector<PointF> FlattenEllipseArcNear(const IntRect& box, IntPoint start, IntPoint end,
                                          const ClipBox& region);

// Cubic Bezier segments given as 1 + 3n control points (extra points at the end
// that do not make up a whole segment are ignored). The polyline starts and
// ends on the curve's end points; consecutive points are distinct.
std::vector<IntPoint> FlattenBeziers(std::span<const IntPoint> controlPoints);

// The centre pixel of the ellipse inscribed in box (a pie's apex).
IntPoint EllipseCentre(const IntRect& box);

// The box with left <= right and top <= bottom.
IntRect NormalizedRect(const IntRect& box);
